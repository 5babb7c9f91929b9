/*
 * Exchanges scores and profiles with the score service, one request per connection, and checks
 * each reply before it changes the player's data. Downloads parse into a scratch Highscores, test
 * every row and only then copy into the real tables. Uploads send encoded text and get back ids,
 * and for profiles also names, which are matched to local entries by position. SyncAll tests the
 * connection and then runs the steps in order. All transfers but the connection test share
 * connection_, so they have to run one after another.
 */
#include "data/online_scores.h"

#include <charconv>
#include <iostream>

#include "data/block_text.h"
#include "data/game_stats.h"
#include "data/http_connection.h"
#include "data/profiles.h"
#include "foundation/string_utils.h"
#include "platform/error.h"

namespace {

// The reply of a download, line by line, up to the end of the stream.
constexpr size_t kMaxStampLength = 32;  // dates and times of downloaded rows

bool IsPrintableAscii(const std::string& text) {
  for (unsigned char c : text) {
    // Control characters and every byte of a multi-byte UTF-8 character fall outside 32 to 126.
    // Empty text passes, so callers test for that themselves.
    if (c < 32 || c > 126) return false;
  }
  return true;
}

bool IsAcceptableStamp(const std::string& text) {
  return !text.empty() && text.size() <= kMaxStampLength && IsPrintableAscii(text);
}

// A whole piece of decimal digits, 0 or above, within 32 bits.
bool ParseNumber(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Comparing ptr with end refuses trailing text such as "12a", and 2147483648 fails as out of
  // range. "-5" parses and is refused by the last test with value already set, so value may be
  // used only after true.
  return result.ec == std::errc() && result.ptr == end && value >= 0;
}

// Passes the reply's lines to the reader and notes a score or score id that is not a
// number: the reader, lenient with the player's own files, would take it as 0.
class CheckedReplySource : public LineSource {
 public:
  explicit CheckedReplySource(std::shared_ptr<HttpConnection> connection)
      : connection_(std::move(connection)) {}
  bool AtEnd() override { return connection_->Eof() != 0; }
  std::string ReadLine() override {
    std::string line = connection_->ReadLine();
    const BlockLine split = SplitBlockLine(line);
    int32_t value = 0;
    // The line is passed on unchanged and the flag is never reset, so one look at BadNumber after
    // reading covers the whole reply.
    if ((split.key == "Score" || split.key == "ScoreID") && !ParseNumber(split.value, value))
      badNumber_ = true;
    return line;
  }
  bool BadNumber() const { return badNumber_; }

 private:
  std::shared_ptr<HttpConnection> connection_;
  bool badNumber_ = false;
};

bool IsAcceptableRow(const HighScoreEntry& row) {
  return row.GetScoreID() >= 0 && row.GetScore() >= 0 && row.GetScore() <= GameStats::kScoreCap &&
         OnlineScores::IsAcceptableName(row.GetName()) && IsAcceptableStamp(row.GetDate()) &&
         IsAcceptableStamp(row.GetTime());
}

}  // namespace

std::shared_ptr<OnlineScores> OnlineScores::Create(OnlineSettings settings) {
  return std::make_shared<OnlineScores>(std::move(settings));
}

OnlineScores::OnlineScores(OnlineSettings settings)
    : settings_(std::move(settings)), connection_(HttpConnection::Create()) {
  // Set once for the object's life; each later Connect passes the values on to its new socket.
  connection_->SetPort(settings_.port);
  connection_->SetReadTimeout(settings_.readTimeoutMs);
  connection_->SetExchangeTimeout(settings_.exchangeTimeoutMs);
}

int OnlineScores::ConnectionTest(const std::string& path) const {
  // Runs on a connection of its own, so connection_ is left untouched.
  return HttpConnection::ConnectionTest(settings_.host, path, settings_.connectTimeoutMs, settings_.port,
                                        settings_.readTimeoutMs);
}

int OnlineScores::DownloadAllTime(Highscores& highscores, const std::string& path) {
  return Download(highscores, path, "Global_AllTime", Highscores::kAllTime);
}

int OnlineScores::DownloadDaily(Highscores& highscores, const std::string& path) {
  return Download(highscores, path, "Global_Daily", Highscores::kDaily);
}

int OnlineScores::Download(Highscores& highscores, const std::string& path, const char* sourceKey,
                           Highscores::Source source) {
  // Clearing before connecting means that any failure leaves this source empty instead of showing
  // scores from an earlier download.
  highscores.ClearTables(source);
  if (connection_->Connect(settings_.host, settings_.connectTimeoutMs) == 0) {
    connection_->Close();
    return 0;
  }
  connection_->SendGet(settings_.host, path, settings_.from, settings_.agent);
  if (connection_->WaitForMarker() == 0) {
    connection_->Close();
    return 0;
  }
  // The reply is read into a scratch store and taken over only once it is complete
  // and every row passes the checks, so a bad reply leaves the tables empty.
  auto scratch = Highscores::Create();
  try {
    // The checker shares connection_ with this method, so closing the connection also ends the
    // stream that the reader uses.
    auto checked = std::make_shared<CheckedReplySource>(connection_);
    auto reader = BlockReader::Create(checked);
    if (reader->ReadLine().key != "Highscores") throw GameError("Error in highscores data file.");
    scratch->ReadModeBlocks(*reader, sourceKey, source);
    // Asked only after the blocks are read, because the flag builds up line by line.
    if (checked->BadNumber()) throw GameError("Error in highscores data file.");
  } catch (const GameError& error) {
    // A damaged reply is the service's fault, not the player's: report it and go on.
    std::cout << error.what() << std::endl;
    connection_->Close();
    return 0;
  }
  // Must be asked before Close, which discards the answer. To the reader a silent service looks
  // like a normal end, so a reply that stalls between two mode blocks parses without an error and
  // is caught only here.
  const bool cutShort = connection_->TimedOut() != 0;
  connection_->Close();
  if (cutShort) return 0;
  // All tables are checked before the first row is copied, so one bad row rejects the whole reply.
  // A mode absent from the reply has no rows and passes.
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) {
      const auto table = scratch->GetTable(gm, tm, source);
      for (int32_t row = 0; row < table->Count(); ++row) {
        if (!IsAcceptableRow(*table->GetEntry(row))) return 0;
      }
    }
  }
  for (int gm = 1; gm <= 2; ++gm) {
    for (int tm = 1; tm <= 2; ++tm) {
      const auto from = scratch->GetTable(gm, tm, source);
      const auto to = highscores.GetTable(gm, tm, source);
      for (int32_t row = 0; row < from->Count(); ++row) {
        const auto entry = from->GetEntry(row);
        // Cannot overflow: the target was emptied at the start and the scratch table holds 20 rows
        // at most. Appending keeps the order of the reply.
        to->AddScore(entry->GetScoreID(), entry->GetScore(), entry->GetName(), entry->GetDate(),
                     entry->GetTime());
      }
    }
  }
  return 1;
}

bool OnlineScores::PostForReply(const std::string& path, const std::string& body, std::string& reply) {
  if (connection_->Connect(settings_.host, settings_.connectTimeoutMs) == 0) {
    connection_->Close();
    return false;
  }
  connection_->SendPost(settings_.host, path, settings_.from, settings_.agent, body);
  if (connection_->WaitForMarker() == 0) {
    connection_->Close();
    return false;
  }
  // Only the first line after the marker is used. It is stored even when the result is false, so
  // callers look at it only after true.
  reply = connection_->ReadLine();
  const bool cutShort = connection_->TimedOut() != 0;
  connection_->Close();
  return !cutShort;
}

int OnlineScores::UploadHighscores(Highscores& highscores, const std::string& path) {
  for (int32_t gm = 1; gm <= 2; ++gm) {
    for (int32_t tm = 1; tm <= 2; ++tm) {
      const auto table = highscores.GetLocalTable(gm, tm);
      std::string reply;
      // Each table is its own exchange. When a later one fails, the ids already set in earlier
      // tables stay.
      if (!PostForReply(path, HighscoresBody(gm, tm, highscores.ExportTable(gm, tm)), reply)) return 0;
      // Triples of ScoreID, score and name; an incomplete last triple is ignored.
      const std::vector<std::string> values = DecodeReplyValues(reply);
      // Whole division drops an incomplete tail: seven values make two rows, and the last value is
      // not looked at.
      const size_t rows = values.size() / 3;
      // Each row of the reply needs a local row to receive its id, so a longer reply is refused
      // before anything is changed.
      if (rows > static_cast<size_t>(table->Count())) return 0;
      std::vector<int32_t> ids(rows);
      for (size_t k = 0; k < rows; ++k) {
        // All ids are parsed before the first is set, so a bad number leaves this table as it was.
        if (!ParseNumber(values[k * 3], ids[k])) return 0;
      }
      // The k-th triple belongs to position k; its score and name are not compared with the row.
      for (size_t k = 0; k < rows; ++k) table->SetScoreID(ids[k], static_cast<int32_t>(k));
    }
  }
  return 1;
}

int OnlineScores::UploadProfiles(Profiles& profiles, const std::string& path) {
  const std::string body = ProfilesBody(profiles.SummaryText());
  std::string reply;
  if (!PostForReply(path, body, reply)) return 0;
  // Pairs of PlayerID and name; an incomplete last pair is ignored.
  const std::vector<std::string> values = DecodeReplyValues(reply);
  const size_t players = values.size() / 2;
  // Players are matched by index, so a reply naming more of them than exist is refused.
  if (players > static_cast<size_t>(profiles.GetPlayerCount())) return 0;
  std::vector<int32_t> ids(players);
  std::vector<std::string> names(players);
  for (size_t k = 0; k < players; ++k) {
    // The blanks are restored before the name is checked, so the rules apply to the name as it
    // will be stored: "^Bob" becomes " Bob" and is refused for its leading blank.
    names[k] = ReplaceChar(values[k * 2 + 1], '^', " ");
    if (!ParseNumber(values[k * 2], ids[k]) || !IsAcceptableName(names[k])) return 0;
  }
  // Ids and names are changed only after every pair has passed, so a refused reply changes no
  // profile.
  for (size_t k = 0; k < players; ++k) {
    const auto index = static_cast<int32_t>(k);
    profiles.GetPlayer(index)->SetPlayerID(ids[k]);
    profiles.SetPlayerName(index, names[k]);
  }
  return 1;
}

int OnlineScores::SyncStep(int step, bool noUpload, Highscores& highscores, Profiles& profiles) {
  // Step 0 alone reports its outcome. The other steps return 1 even when their transfer fails, and
  // step 2 or an unknown number transfers nothing.
  if (step == 0) return ConnectionTest();
  switch (step) {
    case 1:
      if (!noUpload) UploadProfiles(profiles);
      break;
    case 3:
      if (!noUpload) UploadHighscores(highscores);
      break;
    case 4:
      DownloadAllTime(highscores);
      break;
    case 5:
      DownloadDaily(highscores);
      break;
    default:
      break;
  }
  if (noUpload) std::cout << "data not uploaded!" << std::endl;
  return 1;
}

int OnlineScores::SyncAll(Highscores& highscores, Profiles& profiles) {
  if (ConnectionTest() == 0) {
    std::cout << "##### CONNECTION ERROR #####" << std::endl;
    return 0;
  }
  // The results are not looked at, so a failed upload does not hold back the downloads, and the
  // final 1 says only that the connection test passed.
  for (int step : {1, 3, 4, 5}) SyncStep(step, false, highscores, profiles);
  return 1;
}

std::string OnlineScores::HighscoresBody(int32_t gameMode, int32_t timeMode, const std::string& tableText) {
  // The table text is encoded in Base64 and then scrambled; replies are undone in the reverse
  // order by DecodeReplyValues.
  return "gamemode=" + std::to_string(gameMode) + "&timemode=" + std::to_string(timeMode) +
         "&highscores=" + ScrambleString(Base64Encode(tableText, false));
}

std::string OnlineScores::ProfilesBody(const std::string& summaryText) {
  return "distributorID=1&profiles=" + ScrambleString(Base64Encode(summaryText, false));
}

// The line is trimmed before unscrambling so that blanks around it do not become part of the
// encoded text.
std::vector<std::string> OnlineScores::DecodeReplyValues(const std::string& line) {
  // Trimming after decoding also removes the zero characters a padded ending gives.
  return SplitBlockArray(TrimBlockText(Base64Decode(UnscrambleString(TrimBlockText(line)))));
}

bool OnlineScores::IsAcceptableName(const std::string& name) {
  // The test for empty has to stay first, because front and back are undefined on an empty string.
  return !name.empty() && name.size() <= kMaxNameLength && IsPrintableAscii(name) && name.front() != ' ' &&
         name.back() != ' ';
}
