#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "data/http_connection.h"
#include "data/loopback_score_service.h"
#include "data/online_scores.h"

namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Short, so that a silent service is given up well before the 1500 ms bound on each connection
// test.
constexpr int kReadTimeoutMs = 300;

}  // namespace

TEST(OnlineHttpTest, RequestsAreWrittenLineForLineWithCrLf) {
  EXPECT_EQ(HttpConnection::GetRequest("scores.test", "/a/b.php"),
            "GET /a/b.php HTTP/1.1\r\nHost: scores.test\r\n\r\n");
  EXPECT_EQ(HttpConnection::GetRequest("scores.test", "/d.php", "me@x.test", "mrjeltby"),
            "GET /d.php HTTP/1.1\r\nHost: scores.test\r\nFrom: me@x.test\r\nUser-Agent: mrjeltby\r\n\r\n");
  // Content-Length counts the body alone, CR LF pairs inside it included.
  EXPECT_EQ(HttpConnection::PostRequest("scores.test", "/u.php", "me@x.test", "mrjeltby", "a=1\r\nb"),
            "POST /u.php HTTP/1.1\r\nHost: scores.test\r\nFrom: me@x.test\r\nUser-Agent: mrjeltby\r\n"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 6\r\n\r\na=1\r\nb\r\n\r\n");
}

TEST(OnlineHttpTest, ConnectionTestDependsOnAMarkerLineInTheBody) {
  struct Case {
    ServiceFault fault;
    int result;
  };
  const Case cases[] = {
      {ServiceFault::kNone, 1},
      {ServiceFault::kPaddedMarker, 1},      // " 200 " trims to the marker
      {ServiceFault::kCloseAfterMarker, 1},  // the test needs nothing after it
      {ServiceFault::kKeepOpen, 1},          // and does not wait for the close
      {ServiceFault::kStatusOnly, 0},        // the status line's 200 is not a marker
      {ServiceFault::kNoMarker, 0},
      {ServiceFault::kNeverAnswer, 0},  // silence: given up after the read time-out
  };
  // One service takes the whole list and keeps its requests, so the count at the end must equal
  // the number of cases, the silent one included.
  LoopbackScoreService service;
  for (const Case& c : cases) {
    service.SetFault(c.fault);
    const auto start = Clock::now();
    EXPECT_EQ(HttpConnection::ConnectionTest("127.0.0.1", OnlineScores::kTestPath, 2000, service.Port(),
                                             kReadTimeoutMs),
              c.result)
        << static_cast<int>(c.fault);
    EXPECT_LT(MsSince(start), 1500) << static_cast<int>(c.fault);
  }
  const auto requests = service.Requests();
  ASSERT_EQ(requests.size(), std::size(cases));
  // The test's GET has neither From nor User-Agent.
  EXPECT_EQ(requests[0].raw, "GET /global/wimsels/databasetest.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
}

TEST(OnlineHttpTest, UnreachableServiceFailsWithoutConnectingAnywhere) {
  LoopbackScoreService service;
  // 0.0.0.0 would reach the service on this machine; it must count as unresolved.
  EXPECT_EQ(HttpConnection::ConnectionTest("0.0.0.0", OnlineScores::kTestPath, 500, service.Port()), 0);
  EXPECT_EQ(HttpConnection::ConnectionTest("", OnlineScores::kTestPath, 500, service.Port()), 0);
  // The service is listening on this very port, so zero connections shows that neither address got
  // through to it.
  EXPECT_EQ(service.Connections(), 0);
  auto connection = HttpConnection::Create();
  connection->SetPort(service.Port());
  EXPECT_EQ(connection->Connect("0.0.0.0", 500), 0);
  EXPECT_EQ(connection->IsConnected(), 0);
  EXPECT_EQ(connection->Eof(), 1);
  EXPECT_EQ(connection->ReadLine(), "");
  connection->WriteLine("ignored");  // harmless without a connection
  connection->Close();
}

TEST(OnlineHttpTest, ConnectionReadsTheReplyLineByLineUntilItsEnd) {
  LoopbackServer server([](LoopbackPeer& peer) {
    std::string line;
    // The request is read to its blank line first, because closing a socket with unread bytes can
    // reset the connection and lose the reply.
    while (peer.ReadLine(line) && !line.empty()) {
    }
    peer.Write("HTTP/1.1 200 OK\r\n\r\n\t200\t\r\ndata\r\n");
  });
  auto connection = HttpConnection::Create();
  connection->SetPort(server.Port());
  connection->SetReadTimeout(kReadTimeoutMs);
  ASSERT_EQ(connection->Connect("127.0.0.1", 2000), 1);
  EXPECT_EQ(connection->IsConnected(), 1);
  connection->SendGet("127.0.0.1", "/x");
  // Passes over the status line and the blank line; the tabs around 200 are trimmed before it
  // counts as the marker.
  EXPECT_EQ(connection->WaitForMarker(), 1);
  EXPECT_EQ(connection->ReadLine(), "data");
  EXPECT_EQ(connection->Eof(), 1);
  // The end was seen through the server's close, not through 300 ms of silence.
  EXPECT_EQ(connection->TimedOut(), 0);
  connection->Close();
  EXPECT_EQ(connection->IsConnected(), 0);
}

// Unlike the connection test, which is content with the marker alone, WaitForMarker returns 0 when
// nothing follows it.
TEST(OnlineHttpTest, MarkerAtTheVeryEndMeansNoData) {
  LoopbackServer server([](LoopbackPeer& peer) { peer.Write("HTTP/1.1 200 OK\r\n\r\n200\r\n"); });
  auto connection = HttpConnection::Create();
  connection->SetPort(server.Port());
  connection->SetReadTimeout(kReadTimeoutMs);
  ASSERT_EQ(connection->Connect("127.0.0.1", 2000), 1);
  EXPECT_EQ(connection->WaitForMarker(), 0);
}

TEST(OnlineHttpTest, ByteAccessReadsAndWritesSingleBytes) {
  // Declared before the server so that they outlive its thread, which the server's destructor
  // joins.
  std::string got;
  std::mutex lock;
  LoopbackServer server([&](LoopbackPeer& peer) {
    std::string bytes;
    peer.ReadBytes(bytes, 2);
    {
      std::lock_guard<std::mutex> hold(lock);
      got = bytes;
    }
    peer.Write("\x80");
  });
  auto connection = HttpConnection::Create();
  connection->SetPort(server.Port());
  ASSERT_EQ(connection->Connect("127.0.0.1", 2000), 1);
  connection->WriteByte(0x141);  // only the low 8 bits go out
  connection->WriteByte('B');
  // The byte comes back as 128, not as a negative char, which keeps -1 free to mean the end.
  EXPECT_EQ(connection->ReadByte(), 0x80);
  EXPECT_EQ(connection->ReadByte(), -1);
  std::lock_guard<std::mutex> hold(lock);
  // 0x141 has 0x41 in its low byte, which is the 'A' here.
  EXPECT_EQ(got, "AB");
}
