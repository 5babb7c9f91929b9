#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/highscores.h"

class HttpConnection;
class Profiles;

// Where the score service lives and how long the game waits for it.
struct OnlineSettings {
  std::string host = "scores.wimsels.example";
  std::string from = "player@wimsels.example";  // sent in the "From: " header
  std::string agent = "mrjeltby";
  int port = 80;
  int connectTimeoutMs = 5000;
  // Longest silence accepted while a reply is expected; the exchange then gives 0.
  int readTimeoutMs = 5000;
  // Longest time one request and its reply may take in all, from the connection on,
  // however the service trickles its bytes; the exchange then gives 0.
  int exchangeTimeoutMs = 12000;
};

// The exchange with the online score service: the connection test, the uploads of
// the players and of the four local high-score tables, and the downloads of the
// all-time and daily world tables. Every operation blocks until the service has
// answered, closed, or stayed silent for the read time-out, and returns 1 on success
// and 0 otherwise. What the service sends is checked before it replaces anything
// local; a reply that fails a check changes nothing and gives 0.
class OnlineScores {
 public:
  static constexpr const char* kTestPath = "/global/wimsels/databasetest.php";
  static constexpr const char* kUploadPath = "/global/wimsels/uploadwebdata.php";
  static constexpr const char* kAllTimePath = "/global/wimsels/downloadwebdata_alltime.php";
  static constexpr const char* kDailyPath = "/global/wimsels/downloadwebdata_daily.php";
  // Longest name accepted from the service. A typed name is limited by its drawn
  // width, not by a count: narrow glyphs fit up to 43 characters in the name field,
  // and the service hands every name back, so the cap must lie well above that.
  static constexpr size_t kMaxNameLength = 64;

  static std::shared_ptr<OnlineScores> Create(OnlineSettings settings = {});

  const OnlineSettings& GetSettings() const { return settings_; }

  // 1 when the service answers the test page with the marker line.
  int ConnectionTest(const std::string& path = kTestPath) const;
  // Empty the four tables of their source first, whatever the outcome; on success they
  // hold the service's rows.
  int DownloadAllTime(Highscores& highscores, const std::string& path = kAllTimePath);
  int DownloadDaily(Highscores& highscores, const std::string& path = kDailyPath);
  // Sends the local tables in the order Arcade Normal, Arcade Speed, Classic Normal,
  // Classic Speed, one request each, and takes the ScoreIDs the service gives back.
  // A failing request ends the upload; the tables before it keep their new ids.
  int UploadHighscores(Highscores& highscores, const std::string& path = kUploadPath);
  // Sends the players' ids and names and takes back each player's id and name.
  int UploadProfiles(Profiles& profiles, const std::string& path = kUploadPath);

  // One step of the exchange, as the high-score panel runs it, one step per frame:
  // 0 the connection test (its result is returned), 1 the players' upload, 3 the
  // tables' upload, 4 the all-time and 5 the daily download; any other step does
  // nothing. With noUpload the uploads are skipped and every step but 0 writes
  // "data not uploaded!" to standard output. Every step but 0 returns 1.
  int SyncStep(int step, bool noUpload, Highscores& highscores, Profiles& profiles);
  // The whole exchange at once: the connection test (on failure "##### CONNECTION
  // ERROR #####" goes to standard output and the result is 0), then steps 1, 3, 4
  // and 5 with the uploads; 1.
  int SyncAll(Highscores& highscores, Profiles& profiles);

  // The form bodies as they are posted (scrambled Base64, no URL encoding).
  static std::string HighscoresBody(int32_t gameMode, int32_t timeMode, const std::string& tableText);
  static std::string ProfilesBody(const std::string& summaryText);
  // Reads an upload reply line into its values: unscramble, Base64-decode, trim, drop
  // "[", "]" and ",", split at single blanks.
  static std::vector<std::string> DecodeReplyValues(const std::string& line);
  // Whether a text from the service may stand as a name: 1 to kMaxNameLength
  // printable ASCII characters, not blank at either end.
  static bool IsAcceptableName(const std::string& name);

  explicit OnlineScores(OnlineSettings settings);

 private:
  int Download(Highscores& highscores, const std::string& path, const char* sourceKey,
               Highscores::Source source);
  // Connects, posts, waits for the marker and returns the reply's data line; false
  // when any of it fails (the connection is then closed).
  bool PostForReply(const std::string& path, const std::string& body, std::string& reply);

  OnlineSettings settings_;
  std::shared_ptr<HttpConnection> connection_;
};
