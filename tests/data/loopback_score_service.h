#pragma once
// The score service's side of the exchange, served on 127.0.0.1 for the tests. It
// answers the connection test, takes both uploads (told apart by their form fields,
// the body read as sent: scrambled Base64, no URL decoding), gives new ids, and
// serves all-time and daily tables in the block text. Faults can be switched on to
// see how the game copes with a misbehaving service.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "data/block_text.h"
#include "data/loopback_server.h"
#include "foundation/string_utils.h"

struct ServiceRequest {
  std::string method;
  std::string path;
  std::string raw;  // request line, header lines and the empty line, as received
  std::map<std::string, std::string> headers;
  std::string body;
  std::map<std::string, std::string> form;  // body fields, split at "&" and the first "="
  std::string decoded;                      // profiles or highscores field, unscrambled and decoded
};

enum class ServiceFault {
  kNone,
  kNoMarker,          // a reply without any "200" line
  kStatusOnly,        // "200" only in the status line
  kPaddedMarker,      // the marker with blanks around it (still a marker)
  kCloseAfterMarker,  // the connection ends right after the marker
  kCloseMidBlock,     // a download cut in the middle of a row
  kTwentyOneRows,     // a table of 21 rows (downloads) or 21 ids (uploads)
  kExtraRow,          // 21 rows under a header that declares 20
  kNeverAnswer,       // the request is read, then silence
  kKeepOpen,          // a full reply, but the connection stays open
};

class LoopbackScoreService {
 public:
  static constexpr int kHoldMs = 3000;  // longest silence of the service

  LoopbackScoreService() : server_([this](LoopbackPeer& peer) { Serve(peer); }) {}

  int Port() const { return server_.Port(); }
  int Connections() const { return server_.Accepted(); }

  void SetFault(ServiceFault fault) {
    std::lock_guard<std::mutex> hold(lock_);
    fault_ = fault;
  }
  // A plain reply text for the uploads, encoded as the service encodes its replies.
  void SetUploadReply(const std::string& plain) {
    std::lock_guard<std::mutex> hold(lock_);
    uploadReply_ = plain;
  }
  // A name the service gives back in place of the one uploaded (blanks as "^").
  void RenamePlayer(const std::string& from, const std::string& to) {
    std::lock_guard<std::mutex> hold(lock_);
    renames_[from] = to;
  }
  std::vector<ServiceRequest> Requests() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }

  // The world table the service serves for a source key, game mode and time mode.
  static int WorldScore(int gameMode, int timeMode, int row) {
    return 900'000 - gameMode * 100'000 - timeMode * 10'000 - row * 1000;
  }
  static std::string WorldName(const std::string& sourceKey, int gameMode, int timeMode, int row) {
    return (sourceKey == "Global_Daily" ? "Day " : "All ") + std::to_string(gameMode) +
           std::to_string(timeMode) + " No" + std::to_string(row + 1);
  }

  // The download text as the service writes it.
  static std::vector<std::string> DownloadLines(const std::string& sourceKey, int rows, int declaredRows) {
    auto writer = BlockWriter::Create();
    const char* const gameModes[2] = {"Arcade", "Classic"};
    const char* const timeModes[2] = {"Normal", "Speed"};
    writer->OpenBlock("Highscores", 2);
    // Classic first: the blocks' keys, not their order, choose the tables.
    for (int gm = 2; gm >= 1; --gm) {
      writer->OpenBlock(gameModes[gm - 1], 2);
      for (int tm = 1; tm <= 2; ++tm) {
        writer->OpenBlock(timeModes[tm - 1], 1);
        writer->OpenBlock(sourceKey, declaredRows);
        for (int row = 0; row < rows; ++row) {
          writer->Leaf("Pos", row + 1);
          writer->Leaf("ScoreID", 5000 + gm * 100 + tm * 30 + row);
          writer->Leaf("Score", WorldScore(gm, tm, row));
          writer->Leaf("Name", WorldName(sourceKey, gm, tm, row));
          writer->Leaf("Date", "19 Dec 2026");
          writer->Leaf("Time", "01:02:03");
        }
        writer->CloseBlock();
        writer->CloseBlock();
      }
      writer->CloseBlock();
    }
    writer->CloseBlock();
    return writer->Lines();
  }

  // How the service encodes a reply line: Base64 on one line, then scrambled.
  static std::string EncodeReply(const std::string& plain) {
    std::string base64;
    for (char c : Base64Encode(plain, false)) {
      if (c != '\r' && c != '\n') base64.push_back(c);
    }
    return ScrambleString(base64);
  }

 private:
  static std::vector<std::string> ValuesOf(const std::string& decoded) {
    std::string kept;
    for (char c : decoded) {
      if (c != '[' && c != ']' && c != ',') kept.push_back(c);
    }
    return Split(kept, " ");
  }

  static std::string Join(const std::vector<std::string>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : ", ") + values[i];
    return text + "]";
  }

  void Serve(LoopbackPeer& peer) {
    ServiceRequest request;
    std::string line;
    if (!peer.ReadLine(line)) return;
    request.raw = line + "\r\n";
    const size_t space = line.find(' ');
    request.method = line.substr(0, space);
    request.path = line.substr(space + 1, line.rfind(' ') - space - 1);
    while (peer.ReadLine(line) && !line.empty()) {
      request.raw += line + "\r\n";
      const size_t colon = line.find(": ");
      if (colon != std::string::npos) request.headers[line.substr(0, colon)] = line.substr(colon + 2);
    }
    request.raw += "\r\n";
    if (request.method == "POST") {
      const size_t length = std::stoul(request.headers["Content-Length"]);
      peer.ReadBytes(request.body, length);
      std::string tail;
      peer.ReadBytes(tail, 4, 500);  // the body's CR LF and the final one
      for (const std::string& field : Split(request.body, "&")) {
        const size_t eq = field.find('=');
        if (eq != std::string::npos) request.form[field.substr(0, eq)] = field.substr(eq + 1);
      }
      const std::string key = request.form.count("profiles") != 0 ? "profiles" : "highscores";
      request.decoded = TrimBlockText(Base64Decode(UnscrambleString(request.form[key])));
    }

    ServiceFault fault;
    std::string uploadReply;
    {
      std::lock_guard<std::mutex> hold(lock_);
      requests_.push_back(request);
      fault = fault_;
      uploadReply = uploadReply_;
    }
    if (fault == ServiceFault::kNeverAnswer) {
      peer.Hold(kHoldMs);
      return;
    }

    std::vector<std::string> data;  // the lines after the marker
    if (request.path.ends_with("databasetest.php")) {
      // The marker alone is the answer.
    } else if (request.path.ends_with("uploadwebdata.php")) {
      data.push_back(EncodeReply(uploadReply.empty() ? UploadAnswer(request, fault) : uploadReply));
    } else if (request.path.ends_with("_alltime.php") || request.path.ends_with("_daily.php")) {
      const std::string key = request.path.ends_with("_daily.php") ? "Global_Daily" : "Global_AllTime";
      const int rows = fault == ServiceFault::kTwentyOneRows || fault == ServiceFault::kExtraRow ? 21 : 20;
      data = DownloadLines(key, rows, fault == ServiceFault::kExtraRow ? 20 : rows);
      // Half-way is the end of the first game-mode block; ten lines on is inside a row.
      if (fault == ServiceFault::kCloseMidBlock) data.resize(data.size() / 2 + 10);
    } else {
      peer.Write("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\nno such page\r\n");
      return;
    }

    std::string reply =
        fault == ServiceFault::kNoMarker ? "HTTP/1.1 500 Internal Server Error\r\n" : "HTTP/1.1 200 OK\r\n";
    reply += "Content-Type: text/plain\r\nConnection: close\r\n\r\n";
    if (fault == ServiceFault::kPaddedMarker) {
      reply += " 200 \r\n";
    } else if (fault != ServiceFault::kNoMarker && fault != ServiceFault::kStatusOnly) {
      reply += "200\r\n";
    }
    if (fault != ServiceFault::kCloseAfterMarker) {
      for (const std::string& l : data) reply += l + "\r\n";
    }
    peer.Write(reply);
    if (fault == ServiceFault::kKeepOpen) peer.Hold(kHoldMs);
  }

  // New ids for what has none yet; names come back with their "^", renamed if asked.
  std::string UploadAnswer(const ServiceRequest& request, ServiceFault fault) {
    std::vector<std::string> values = ValuesOf(request.decoded);
    std::lock_guard<std::mutex> hold(lock_);
    if (request.form.count("profiles") != 0) {
      for (size_t k = 0; k + 1 < values.size(); k += 2) {
        if (values[k] == "0") values[k] = std::to_string(nextPlayerID_++);
        if (renames_.count(values[k + 1]) != 0) values[k + 1] = renames_[values[k + 1]];
      }
      return Join(values);
    }
    for (size_t k = 0; k + 2 < values.size(); k += 3) {
      if (values[k] == "0") values[k] = std::to_string(nextScoreID_++);
    }
    if (fault == ServiceFault::kTwentyOneRows) {
      for (const char* extra : {"999", "1", "Extra"}) values.push_back(extra);
    }
    return Join(values);
  }

  mutable std::mutex lock_;
  ServiceFault fault_ = ServiceFault::kNone;
  std::string uploadReply_;
  std::map<std::string, std::string> renames_;
  std::vector<ServiceRequest> requests_;
  int nextPlayerID_ = 700;
  int nextScoreID_ = 4100;
  LoopbackServer server_;  // last: it stops before the state it serves from goes
};
