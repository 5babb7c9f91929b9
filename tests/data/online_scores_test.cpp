/*
 * Runs the online exchange of highscores and player profiles against a score service on 127.0.0.1.
 * The fixture gives each test a fresh service, client, tables and profiles; a test then sets a
 * fault or a reply, runs an exchange, and compares the return value, the recorded requests and the
 * local data. Faults stay in force until they are set again, and the request list keeps growing,
 * so loops reset the one and count from a saved size of the other. The rule behind many of the
 * checks is that a failed exchange must not alter local tables or players.
 */
#include "data/online_scores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "data/highscores.h"
#include "data/loopback_score_service.h"
#include "data/profiles.h"
#include "foundation/string_utils.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class OnlineScoresTest : public ::testing::Test {
 protected:
  // The port is ephemeral, so the settings can only be filled in once service_ is running; as a
  // member it is constructed before SetUp is called.
  void SetUp() override {
    OnlineSettings settings;
    settings.host = "127.0.0.1";
    settings.from = "tester@wimsels.example";
    settings.port = service_.Port();
    settings.connectTimeoutMs = 2000;
    // Keeps the cases with a silent service short; their time bounds of 2000 ms rely on this
    // value.
    settings.readTimeoutMs = 300;
    online_ = OnlineScores::Create(settings);
    highscores_ = Highscores::Create();
    highscores_->FillDefaults();
    profiles_ = Profiles::Create();
  }

  // Every local table as its upload text: what must survive a failed exchange.
  std::vector<std::string> LocalTexts() const {
    // The order is 1/1, 1/2, 2/1, 2/2, the same in which the tables are uploaded, so text i can be
    // compared with request i.
    std::vector<std::string> texts;
    for (int gm = 1; gm <= 2; ++gm) {
      for (int tm = 1; tm <= 2; ++tm) texts.push_back(highscores_->ExportTable(gm, tm));
    }
    return texts;
  }

  // Adds up the four tables of one source: 80 after a full download of 20 rows each, 0 when the
  // source was emptied.
  int SourceRows(Highscores::Source source) const {
    int rows = 0;
    for (int gm = 1; gm <= 2; ++gm) {
      for (int tm = 1; tm <= 2; ++tm) rows += highscores_->GetTable(gm, tm, source)->Count();
    }
    return rows;
  }

  // Ids in row order, so index 3 is the fourth row of the table.
  std::vector<int32_t> ScoreIDs(int gm, int tm) const {
    std::vector<int32_t> ids;
    auto table = highscores_->GetLocalTable(gm, tm);
    for (int32_t k = 0; k < table->Count(); ++k) ids.push_back(table->GetEntry(k)->GetScoreID());
    return ids;
  }

  LoopbackScoreService service_;
  std::shared_ptr<OnlineScores> online_;
  std::shared_ptr<Highscores> highscores_;
  std::shared_ptr<Profiles> profiles_;
};

}  // namespace

TEST_F(OnlineScoresTest, ConnectionTestUsesTheSettings) {
  // Takes no arguments: host, port and time-outs can only have come from the settings made in
  // SetUp.
  EXPECT_EQ(online_->ConnectionTest(), 1);
  ASSERT_EQ(service_.Requests().size(), 1u);
  EXPECT_EQ(service_.Requests()[0].path, "/global/wimsels/databasetest.php");
}

TEST_F(OnlineScoresTest, DownloadsFillTheTablesOfTheirSourceOnly) {
  struct Case {
    Highscores::Source source;
    const char* key;
    const char* path;
  };
  const Case cases[] = {
      {Highscores::kAllTime, "Global_AllTime", "/global/wimsels/downloadwebdata_alltime.php"},
      {Highscores::kDaily, "Global_Daily", "/global/wimsels/downloadwebdata_daily.php"}};
  const auto local = LocalTexts();
  for (const Case& c : cases) {
    const int result = c.source == Highscores::kAllTime ? online_->DownloadAllTime(*highscores_)
                                                        : online_->DownloadDaily(*highscores_);
    ASSERT_EQ(result, 1) << c.key;
    for (int gm = 1; gm <= 2; ++gm) {
      for (int tm = 1; tm <= 2; ++tm) {
        auto table = highscores_->GetTable(gm, tm, c.source);
        ASSERT_EQ(table->Count(), 20);
        // The first and the last row are enough to show that the order was kept and that no row
        // slipped by one.
        for (int32_t row : {0, 19}) {
          auto entry = table->GetEntry(row);
          EXPECT_EQ(entry->GetScore(), LoopbackScoreService::WorldScore(gm, tm, row));
          EXPECT_EQ(entry->GetName(), LoopbackScoreService::WorldName(c.key, gm, tm, row));  // blanks as sent
          // Every row of a source has its own id: table 1/1 starts at 5000 + 100 + 30 + 0 = 5130,
          // and 2/2 ends at 5000 + 200 + 60 + 19 = 5279. A row stored in the wrong table would
          // therefore show.
          EXPECT_EQ(entry->GetScoreID(), 5000 + gm * 100 + tm * 30 + row);
          EXPECT_EQ(entry->GetDate(), "19 Dec 2026");
          EXPECT_EQ(entry->GetTime(), "01:02:03");
        }
      }
    }
    // The list spans both downloads, so the latest request is the one that belongs to this case.
    const ServiceRequest request = service_.Requests().back();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, c.path);
    EXPECT_EQ(request.headers.at("Host"), "127.0.0.1");
    EXPECT_EQ(request.headers.at("From"), "tester@wimsels.example");
    EXPECT_EQ(request.headers.at("User-Agent"), "mrjeltby");
  }
  EXPECT_EQ(LocalTexts(), local);
}

TEST_F(OnlineScoresTest, FailedDownloadLeavesItsTablesEmptyAndTheRestIntact) {
  // An open connection is a failure here although the connection test and the uploads accept it: a
  // download is only complete once the reply has ended.
  const ServiceFault faults[] = {ServiceFault::kNoMarker,         ServiceFault::kStatusOnly,
                                 ServiceFault::kCloseAfterMarker, ServiceFault::kCloseMidBlock,
                                 ServiceFault::kTwentyOneRows,    ServiceFault::kExtraRow,
                                 ServiceFault::kNeverAnswer,      ServiceFault::kKeepOpen};
  const auto local = LocalTexts();
  for (ServiceFault fault : faults) {
    // Both sources are filled again before each fault. Otherwise the zero rows checked below could
    // be left over from the previous case instead of showing that the failed download emptied
    // them.
    service_.SetFault(ServiceFault::kNone);
    ASSERT_EQ(online_->DownloadDaily(*highscores_), 1);
    ASSERT_EQ(online_->DownloadAllTime(*highscores_), 1);
    service_.SetFault(fault);
    testing::internal::CaptureStdout();
    const auto start = Clock::now();
    EXPECT_EQ(online_->DownloadAllTime(*highscores_), 0) << static_cast<int>(fault);
    EXPECT_LT(MsSince(start), 2000) << static_cast<int>(fault);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(SourceRows(Highscores::kAllTime), 0) << static_cast<int>(fault);
    // The other source keeps its 4 x 20 rows, so only the tables being downloaded are emptied.
    EXPECT_EQ(SourceRows(Highscores::kDaily), 80) << static_cast<int>(fault);
    EXPECT_EQ(LocalTexts(), local);
    // Only the two faults with a wrong number of rows have their message checked; for the others
    // the output is captured but not compared.
    if (fault == ServiceFault::kTwentyOneRows) {
      EXPECT_EQ(out, "Number of elements don't match in data file.\n");
    } else if (fault == ServiceFault::kExtraRow) {
      EXPECT_EQ(out, "Error is highscores data file.\n");
    }
  }
}

TEST_F(OnlineScoresTest, DownloadRejectsRowsThatCannotStandInATable) {
  // A reply whose rows are well-formed block text but hold what no table may show.
  // Lines: Highscores, {, Classic, {, Normal, {, source, {, Pos, ScoreID, Score, Name.
  constexpr size_t kScoreID = 9, kScore = 10, kName = 11;
  struct Case {
    size_t index;  // the line of the first row it replaces
    const char* line;
  };
  // Each case spoils a single line of the first row and leaves the block structure whole, so only
  // a check of the value itself can refuse it. The long name has 65 characters, one more than
  // IsAcceptableName lets through.
  const Case cases[] = {
      {kName, "\t\t\t\tName="},
      {kName, "\t\t\t\tName=Be\x07ll"},
      {kName, "\t\t\t\tName=ThisNameIsFarTooLongToBeTypedByAnyoneEvenInTheNarrowestLettersXYZ"},
      // Not numbers: the lenient reader would take them as 0.
      {kScore, "\t\t\t\tScore=lots"},
      {kScore, "\t\t\t\tScore=12abc"},
      {kScore, "\t\t\t\tScore="},
      {kScoreID, "\t\t\t\tScoreID=first"}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = LoopbackScoreService::DownloadLines("Global_AllTime", 20, 20);
    // Makes sure the index really points at the field to be replaced: four tabs of indentation put
    // the key at position 4. Searching for "Score=" cannot hit the id line, which reads
    // "ScoreID=".
    ASSERT_EQ(lines[c.index].find(c.index == kScore  ? "Score="
                                  : c.index == kName ? "Name="
                                                     : "ScoreID="),
              4u);
    lines[c.index] = c.line;
    // The marker goes in only after the replacement, because it moves every line down by one and
    // the indexes count from the block's first line.
    lines.insert(lines.begin(), "200");
    const std::string reply = "HTTP/1.1 200 OK\r\n\r\n" + JoinBlockLines(lines);
    // Holding the reply by reference is fine, since the server is declared after it and joins its
    // thread before the reply is destroyed.
    LoopbackServer server([&reply](LoopbackPeer& peer) {
      std::string line;
      while (peer.ReadLine(line) && !line.empty()) {
      }
      peer.Write(reply);
    });
    OnlineSettings settings = online_->GetSettings();
    settings.port = server.Port();
    auto online = OnlineScores::Create(settings);
    EXPECT_EQ(online->DownloadAllTime(*highscores_), 0) << c.line;
    // One bad row costs the whole download; the good rows around it are not kept either.
    EXPECT_EQ(SourceRows(Highscores::kAllTime), 0);
  }
}

TEST_F(OnlineScoresTest, HighscoreUploadSendsFourTablesAndTakesTheNewIds) {
  // The score lands in row 3 of table 1/1 and has id 0, which marks it as not yet known to the
  // service.
  ASSERT_EQ(highscores_->InsertLocalScore(0, 60000, "Blue Sky", 1, 1), 3);
  // Taken before the upload, because the ids in the reply change the table texts.
  const auto sent = LocalTexts();
  ASSERT_EQ(online_->UploadHighscores(*highscores_), 1);

  const auto requests = service_.Requests();
  ASSERT_EQ(requests.size(), 4u);
  const char* const modes[4][2] = {{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}};
  for (size_t i = 0; i < 4; ++i) {
    const ServiceRequest& r = requests[i];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/global/wimsels/uploadwebdata.php");
    EXPECT_EQ(r.headers.at("From"), "tester@wimsels.example");
    EXPECT_EQ(r.headers.at("User-Agent"), "mrjeltby");
    EXPECT_EQ(r.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.headers.at("Content-Length"), std::to_string(r.body.size()));
    EXPECT_EQ(r.form.at("gamemode"), modes[i][0]);
    EXPECT_EQ(r.form.at("timemode"), modes[i][1]);
    EXPECT_EQ(r.decoded, sent[i]);  // "[id, score, name, ...]" arrives intact
    // The Base64 line breaks go as they are (the scramble moves them about).
    const std::string base64 = Base64Encode(sent[i], false);
    // Without a line break in the Base64 text the next comparison would pass as 0 equals 0 and
    // prove nothing.
    ASSERT_GT(std::count(base64.begin(), base64.end(), '\r'), 0);
    EXPECT_EQ(std::count(r.body.begin(), r.body.end(), '\r'), std::count(base64.begin(), base64.end(), '\r'));
    // The form prefix has 33 characters: "gamemode=1" is 10, "&timemode=1" is 11 and
    // "&highscores=" is 12. The scramble adds and drops nothing.
    EXPECT_EQ(r.body.size(), 33 + base64.size());
    EXPECT_EQ(
        r.body.rfind("gamemode=" + std::string(modes[i][0]) + "&timemode=" + modes[i][1] + "&highscores=", 0),
        0u);
  }
  // A blank in a name travels as ^, and the id of the new row is still 0.
  EXPECT_NE(sent[0].find("0, 60000, Blue^Sky"), std::string::npos);
  // Only the new row had no id; the service gave it one and the others keep theirs.
  std::vector<int32_t> expected(20, 1);
  expected[3] = 4100;
  EXPECT_EQ(ScoreIDs(1, 1), expected);
  EXPECT_EQ(ScoreIDs(2, 2), std::vector<int32_t>(20, 1));
}

TEST_F(OnlineScoresTest, UploadReplyIdsGoToTheRowsInOrder) {
  struct Case {
    const char* reply;
    int result;
    std::vector<int32_t> firstIds;  // rows 0..2 of Arcade Normal afterwards
  };
  // Values come in threes with the id first, so the first reply gives 41 to row 0 and 42 to row 1,
  // while row 2 keeps its 1. The fifth reply starts with a good triple and yet changes nothing, so
  // the ids are checked as a whole before one is stored. 99999999999 does not fit into 32 bits.
  const Case cases[] = {
      {"[41, 5200, 0, 42, 4000, 0]", 1, {41, 42, 1}},
      {"[41, 5200, Zed, 42]", 1, {41, 1, 1}},  // an incomplete triple is ignored
      {"[]", 1, {1, 1, 1}},
      {"[x41, 5200, 0]", 0, {1, 1, 1}},  // not a number: nothing taken
      {"[41, 5200, 0, -5, 1, 0]", 0, {1, 1, 1}},
      {"[99999999999, 1, 0]", 0, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    // Puts the ids back to 1, so that ids taken in an earlier case cannot pass for a result of
    // this one.
    highscores_->ResetLocalScores();
    service_.SetUploadReply(c.reply);
    EXPECT_EQ(online_->UploadHighscores(*highscores_), c.result) << c.reply;
    const auto ids = ScoreIDs(1, 1);
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 3), c.firstIds) << c.reply;
  }
}

TEST_F(OnlineScoresTest, FailedHighscoreUploadStopsAndKeepsTheTables) {
  const ServiceFault faults[] = {ServiceFault::kNoMarker, ServiceFault::kStatusOnly,
                                 ServiceFault::kCloseAfterMarker, ServiceFault::kTwentyOneRows,
                                 ServiceFault::kNeverAnswer};
  // Adds a row without an id, so an id taken from a failed reply would change the table text.
  highscores_->InsertLocalScore(0, 60000, "Blue Sky", 1, 1);
  const auto local = LocalTexts();
  for (ServiceFault fault : faults) {
    service_.SetFault(fault);
    const size_t before = service_.Requests().size();
    const auto start = Clock::now();
    EXPECT_EQ(online_->UploadHighscores(*highscores_), 0) << static_cast<int>(fault);
    EXPECT_LT(MsSince(start), 2000);
    // The first table fails and ends the upload, so one request is added instead of four.
    EXPECT_EQ(service_.Requests().size(), before + 1);  // the remaining tables are not sent
    EXPECT_EQ(LocalTexts(), local);
  }
  // A service that keeps the connection open after its reply line is still heard.
  service_.SetFault(ServiceFault::kKeepOpen);
  EXPECT_EQ(online_->UploadHighscores(*highscores_), 1);
  // Only a lower bound is checked: the service has already received this row in the five failed
  // uploads, so its id need not be 4100 itself.
  EXPECT_GE(ScoreIDs(1, 1)[3], 4100);
}

TEST_F(OnlineScoresTest, UnreachableServiceUploadsAndDownloadsNothing) {
  OnlineSettings settings = online_->GetSettings();
  // This address counts as unresolved, although the service is running on this machine and the
  // port is the right one.
  settings.host = "0.0.0.0";
  auto offline = OnlineScores::Create(settings);
  profiles_->AddPlayer("Zed");
  const auto local = LocalTexts();
  EXPECT_EQ(offline->ConnectionTest(), 0);
  EXPECT_EQ(offline->UploadProfiles(*profiles_), 0);
  EXPECT_EQ(offline->UploadHighscores(*highscores_), 0);
  EXPECT_EQ(offline->DownloadDaily(*highscores_), 0);
  // Four exchanges were tried with data at hand to send, and none of them opened a connection.
  EXPECT_EQ(service_.Connections(), 0);
  EXPECT_EQ(LocalTexts(), local);
  EXPECT_EQ(profiles_->GetPlayerName(0), "Zed");
}

TEST_F(OnlineScoresTest, ProfileUploadSendsTheSummaryAndTakesIdsAndNames) {
  profiles_->AddPlayer("Zed");
  profiles_->AddPlayer("Blue Sky");  // goes to the front
  // New players go to the front, so Blue Sky is at 0 and Zed at 1; it is Zed who already has an
  // id.
  profiles_->GetPlayer(1)->SetPlayerID(33);
  // The service may answer with another name than the one sent; the ^ in it becomes a blank when
  // the profile takes it, giving "Zed Two" below.
  service_.RenamePlayer("Zed", "Zed^Two");
  ASSERT_EQ(online_->UploadProfiles(*profiles_), 1);
  const auto requests = service_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].form.at("distributorID"), "1");
  // Pairs of id and name in list order, where 0 stands for a player without an id.
  EXPECT_EQ(requests[0].decoded, "[0, Blue^Sky, 33, Zed]");
  EXPECT_EQ(requests[0].headers.at("Content-Length"), std::to_string(requests[0].body.size()));
  // Blue Sky had no id and gets the service's first one, 700, while Zed keeps 33.
  EXPECT_EQ(profiles_->GetPlayerID(0), 700);
  EXPECT_EQ(profiles_->GetPlayerName(0), "Blue Sky");
  EXPECT_EQ(profiles_->GetPlayerID(1), 33);
  EXPECT_EQ(profiles_->GetPlayerName(1), "Zed Two");

  // The longest name the name field takes comes back from the service and still
  // lets every player get an id.
  const std::string longest(38, 'I');
  // The new player is at index 0 again, so the two checks after the upload are about this name.
  profiles_->AddPlayer(longest);
  ASSERT_EQ(online_->UploadProfiles(*profiles_), 1);
  EXPECT_NE(profiles_->GetPlayerID(0), 0);
  EXPECT_EQ(profiles_->GetPlayerName(0), longest);
}

TEST_F(OnlineScoresTest, ProfileReplyIsCheckedBeforeAnythingChanges) {
  struct Case {
    const char* reply;
    int result;
    int32_t firstID;
    const char* firstName;
  };
  // A refused reply must leave both id and name alone, even where its id 7 is good and only the
  // name is not. The third reply holds three pairs for two players.
  const Case cases[] = {
      {"[7, Blue^Sky]", 1, 7, "Blue Sky"},
      {"[7, Blue^Sky, 8]", 1, 7, "Blue Sky"},  // an incomplete pair is ignored
      {"[7, A, 8, B, 9, C]", 0, 0, "Zed"},     // more players than there are
      {"[seven, Blue]", 0, 0, "Zed"},
      {"[7, ^Blue]", 0, 0, "Zed"},  // would start with a blank
      {"[7, Bl\x01ue]", 0, 0, "Zed"},
      {"[7, ThisNameIsFarTooLongToBeTypedByAnyoneEvenInTheNarrowestLettersXYZ]", 0, 0, "Zed"},
  };
  for (const Case& c : cases) {
    // An accepted reply changes ids and names, so each case starts from new profiles.
    profiles_ = Profiles::Create();
    profiles_->AddPlayer("Zed");
    profiles_->AddPlayer("Amy");
    service_.SetUploadReply(c.reply);
    EXPECT_EQ(online_->UploadProfiles(*profiles_), c.result) << c.reply;
    EXPECT_EQ(profiles_->GetPlayerID(0), c.firstID) << c.reply;
    // Amy was added last and is at the front, so hers is the name that must survive a refusal;
    // firstName only counts for accepted replies.
    EXPECT_EQ(profiles_->GetPlayerName(0), c.result == 1 ? c.firstName : "Amy") << c.reply;
    // The accepted replies hold one complete pair, so the second player is untouched in every
    // case.
    EXPECT_EQ(profiles_->GetPlayerName(1), "Zed") << c.reply;
  }
}

TEST(OnlineScoresCodingTest, BodiesAndRepliesRoundTrip) {
  const std::string table = "[0, 5200, Blue^Sky, 17, 4000, Zed]";
  const std::string body = OnlineScores::HighscoresBody(1, 1, table);
  ASSERT_EQ(body.rfind("gamemode=1&timemode=1&highscores=", 0), 0u);
  // Undoes the coding in reverse: cut the 33 characters of form prefix, then the scramble, then
  // the Base64.
  EXPECT_EQ(TrimBlockText(Base64Decode(UnscrambleString(body.substr(33)))), table);
  EXPECT_EQ(OnlineScores::ProfilesBody("[7, Zed]").rfind("distributorID=1&profiles=", 0), 0u);
  // The brackets and the blanks after the commas are gone, but ^ is still in the name; turning it
  // into a blank is left to a later step.
  EXPECT_EQ(OnlineScores::DecodeReplyValues(LoopbackScoreService::EncodeReply(table)),
            (std::vector<std::string>{"0", "5200", "Blue^Sky", "17", "4000", "Zed"}));
  // An empty reply gives one empty value, not an empty list, so a caller cannot rely on empty() to
  // notice it.
  EXPECT_EQ(OnlineScores::DecodeReplyValues(""), (std::vector<std::string>{""}));
}

TEST(OnlineScoresCodingTest, AcceptableNames) {
  // The longest names the name field takes: narrow letters, or narrow letters and blanks.
  const std::string narrow(38, 'I');
  // Grows by two characters from one, so it stops at exactly 43: 22 letters with 21 blanks between
  // them.
  std::string spaced = "I";
  while (spaced.size() < 43) spaced += " I";
  // 64 characters are the most a name may have; 65 are refused below.
  for (const std::string& good : {std::string("Zed"), std::string("Blue Sky"), std::string("A"), narrow,
                                  spaced, std::string(64, 'x')}) {
    EXPECT_TRUE(OnlineScores::IsAcceptableName(good)) << good;
  }
  // Blanks are fine inside a name but not at either end, and control characters and bytes beyond
  // ASCII are refused anywhere.
  for (const std::string& bad : {std::string(), std::string(" Zed"), std::string("Zed "),
                                 std::string("Tab\tbed"), std::string("\xE9t\xE9"), std::string(65, 'x')}) {
    EXPECT_FALSE(OnlineScores::IsAcceptableName(bad)) << bad;
  }
}

TEST_F(OnlineScoresTest, SyncStepsRunTheExchangeOnePieceAtATime) {
  profiles_->AddPlayer("Zed");
  struct Case {
    int step;
    bool noUpload;
    int result;
    const char* path;  // the request the step makes, or "" for none
    bool notice;       // "data not uploaded!" written
  };
  // Steps 2 and 6 send nothing even when uploading is allowed. With noUpload the notice appears
  // for steps 1 to 5, so the two download steps write it as well and still fetch their tables.
  const Case cases[] = {
      {0, false, 1, "/global/wimsels/databasetest.php", false},
      {1, false, 1, "/global/wimsels/uploadwebdata.php", false},
      {2, false, 1, "", false},
      {3, false, 1, "/global/wimsels/uploadwebdata.php", false},  // the last of four
      {4, false, 1, "/global/wimsels/downloadwebdata_alltime.php", false},
      {5, false, 1, "/global/wimsels/downloadwebdata_daily.php", false},
      {6, false, 1, "", false},
      {0, true, 1, "/global/wimsels/databasetest.php", false},
      {1, true, 1, "", true},
      {2, true, 1, "", true},
      {3, true, 1, "", true},
      {4, true, 1, "/global/wimsels/downloadwebdata_alltime.php", true},
      {5, true, 1, "/global/wimsels/downloadwebdata_daily.php", true},
  };
  for (const Case& c : cases) {
    const size_t before = service_.Requests().size();
    testing::internal::CaptureStdout();
    EXPECT_EQ(online_->SyncStep(c.step, c.noUpload, *highscores_, *profiles_), c.result);
    const std::string out = testing::internal::GetCapturedStdout();
    const auto requests = service_.Requests();
    const std::string label = std::to_string(c.step) + (c.noUpload ? " no upload" : "");
    EXPECT_EQ(out, c.notice ? "data not uploaded!\n" : "") << label;
    if (std::string(c.path).empty()) {
      EXPECT_EQ(requests.size(), before) << label;
    } else {
      // More than one request may be added, since step 3 sends four; only the last path is
      // compared.
      ASSERT_GT(requests.size(), before) << label;
      EXPECT_EQ(requests.back().path, c.path) << label;
    }
  }
  // The id comes from step 1 of the first round and is still there after the round without
  // uploads.
  EXPECT_EQ(profiles_->GetPlayerID(0), 700);
  EXPECT_EQ(SourceRows(Highscores::kDaily), 80);
  // A failed connection test is the only failure a step reports.
  service_.SetFault(ServiceFault::kNoMarker);
  EXPECT_EQ(online_->SyncStep(0, false, *highscores_, *profiles_), 0);
  // The download fails, yet the step returns 1; the failure shows only in the emptied tables.
  EXPECT_EQ(online_->SyncStep(4, false, *highscores_, *profiles_), 1);
  EXPECT_EQ(SourceRows(Highscores::kAllTime), 0);
}

TEST_F(OnlineScoresTest, SyncAllUploadsAndDownloadsOrReportsTheConnectionError) {
  profiles_->AddPlayer("Zed");
  EXPECT_EQ(online_->SyncAll(*highscores_, *profiles_), 1);
  std::vector<std::string> paths;
  // Keeps what follows the last slash, which is enough to tell the scripts apart.
  for (const auto& r : service_.Requests()) paths.push_back(r.path.substr(r.path.rfind('/') + 1));
  // One connection test, one profile upload, four highscore uploads and two downloads: eight
  // requests in a fixed order, with uploads first.
  EXPECT_EQ(paths, (std::vector<std::string>{"databasetest.php", "uploadwebdata.php", "uploadwebdata.php",
                                             "uploadwebdata.php", "uploadwebdata.php", "uploadwebdata.php",
                                             "downloadwebdata_alltime.php", "downloadwebdata_daily.php"}));
  // The 200 in the status line is not a marker, so the connection test fails and the sync ends
  // there.
  service_.SetFault(ServiceFault::kStatusOnly);
  testing::internal::CaptureStdout();
  EXPECT_EQ(online_->SyncAll(*highscores_, *profiles_), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "##### CONNECTION ERROR #####\n");
  EXPECT_EQ(service_.Requests().size(), paths.size() + 1);  // nothing after the test
}

TEST_F(OnlineScoresTest, AServiceTricklingItsReplyIsCutOffAtTheExchangeTimeOut) {
  // The reply itself is complete and correct, so its slowness is the only thing that can make the
  // download fail.
  const std::string reply = "HTTP/1.1 200 OK\r\n\r\n200\r\n" +
                            JoinBlockLines(LoopbackScoreService::DownloadLines("Global_AllTime", 20, 20));
  LoopbackServer server([&reply](LoopbackPeer& peer) {
    std::string line;
    while (peer.ReadLine(line) && !line.empty()) {
    }
    // Every byte well within the read time-out, the whole far beyond the exchange's.
    for (char c : reply) {
      // Write fails once the client has given up; leaving the loop then ends the handler, so the
      // server's destructor need not wait for the rest of the reply.
      if (!peer.Write(std::string(1, c))) break;
      peer.Hold(20);
    }
  });
  OnlineSettings settings = online_->GetSettings();
  settings.port = server.Port();
  // Limits the exchange as a whole, while the read time-out of 300 ms starts anew with each wait.
  // At 20 ms a byte, about 25 bytes arrive in 500 ms, hardly more than the 24 up to the end of the
  // marker line.
  settings.exchangeTimeoutMs = 500;
  auto online = OnlineScores::Create(settings);
  const auto start = Clock::now();
  EXPECT_EQ(online->DownloadAllTime(*highscores_), 0);
  EXPECT_LT(MsSince(start), 1500);
  EXPECT_EQ(SourceRows(Highscores::kAllTime), 0);
}
