/*
 * Exercises TcpSocket over real loopback connections, mostly against a LoopbackServer whose
 * callback plays the peer. The tests follow a socket from connecting through line and byte reads
 * to the end of the stream, which can come from a close, a time-out or a size limit. Eof() reports
 * all of these, and TimedOut() tells a silent or slow peer from a closed one. Timing checks use a
 * steady clock and wide margins, so a busy machine does not fail them.
 */
#include "platform/tcp_socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "data/loopback_server.h"

namespace {

// Addresses are passed in host byte order, with the first octet in the highest byte.
constexpr uint32_t kLoopback = 0x7F000001;  // 127.0.0.1

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// ASSERT needs a void function, so EXPECT is used here: a failed connect is recorded and the
// caller still gets the socket.
std::shared_ptr<platform::TcpSocket> ConnectTo(int port) {
  auto socket = platform::TcpSocket::Create();
  EXPECT_TRUE(socket->StartConnect(kLoopback, port));
  EXPECT_TRUE(socket->WaitConnected(2000));
  return socket;
}

// A port on 127.0.0.1 that nothing listens on: bound once, then released.
int ClosedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, which lets the kernel pick a free one; getsockname then reads back which it
  // was.
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
  ::close(fd);
  return ntohs(at.sin_port);
}

}  // namespace

// An address of 0 stands for failure, both as the resolver's result and as an argument that
// StartConnect refuses.
TEST(TcpSocketTest, ResolvesNumericAddressesAndRefusesTheAnyAddress) {
  EXPECT_EQ(platform::ResolveHostIPv4("127.0.0.1"), kLoopback);
  EXPECT_EQ(platform::ResolveHostIPv4("127.1.2.3"), 0x7F010203u);
  // Neither an empty name nor 0.0.0.0 may turn into a connection to this machine.
  EXPECT_EQ(platform::ResolveHostIPv4(""), 0u);
  EXPECT_EQ(platform::ResolveHostIPv4("0.0.0.0"), 0u);
  auto socket = platform::TcpSocket::Create();
  EXPECT_FALSE(socket->StartConnect(0, 80));
  EXPECT_FALSE(socket->IsConnected());
}

TEST(TcpSocketTest, WritesLinesAndReadsLinesUpToLfOrNulDroppingCr) {
  std::mutex lock;
  std::string request;
  LoopbackServer server([&](LoopbackPeer& peer) {
    std::string got;
    // Nine bytes are the whole request: three for the text, two for the CR LF that WriteLine adds
    // and four from Write, which adds nothing.
    peer.ReadBytes(got, 9);
    {
      std::lock_guard<std::mutex> hold(lock);
      request = got;
    }
    // The length 20 covers the literal up to "nul". The NUL is appended as its own string because
    // it would end a C string early. The CR inside "sec\rond" must vanish as well, and "last" has
    // no terminator at all.
    peer.Write(std::string("first\r\nsec\rond\n\r\nnul", 20) + std::string(1, '\0') + "after\nlast");
  });
  auto socket = ConnectTo(server.Port());
  ASSERT_TRUE(socket->IsConnected());
  EXPECT_TRUE(
      socket->WriteLine("A\xE9"
                        "c"));
  EXPECT_TRUE(socket->Write("xyzw"));
  EXPECT_EQ(socket->ReadLine(), "first");
  EXPECT_EQ(socket->ReadLine(), "second");
  EXPECT_EQ(socket->ReadLine(), "");
  EXPECT_EQ(socket->ReadLine(), "nul");
  EXPECT_EQ(socket->ReadLine(), "after");
  // "last" is still unread, so this is not the end yet. The unterminated rest counts as a line,
  // and only then does the close show.
  EXPECT_FALSE(socket->Eof());
  EXPECT_EQ(socket->ReadLine(), "last");
  EXPECT_TRUE(socket->Eof());
  EXPECT_FALSE(socket->TimedOut());
  EXPECT_EQ(socket->ReadByte(), -1);
  // The peer stores the request before it sends its reply, so once the lines have been read the
  // text is complete.
  std::lock_guard<std::mutex> hold(lock);
  EXPECT_EQ(request,
            "A\xE9"
            "c\r\nxyzw");
}

// Byte 0xFF must come back as 255, since a sign-extended value would look like the -1 that marks
// the end.
TEST(TcpSocketTest, ReadsSingleBytesAsUnsignedValues) {
  LoopbackServer server([](LoopbackPeer& peer) {
    peer.Write(
        "\xFF"
        "A");
  });
  auto socket = ConnectTo(server.Port());
  EXPECT_EQ(socket->ReadByte(), 255);
  EXPECT_EQ(socket->ReadByte(), 'A');
  EXPECT_EQ(socket->ReadByte(), -1);
  EXPECT_TRUE(socket->Eof());
}

TEST(TcpSocketTest, RefusedConnectionFailsWithoutWaitingForTheTimeOut) {
  auto socket = platform::TcpSocket::Create();
  const auto start = Clock::now();
  const bool started = socket->StartConnect(kLoopback, ClosedPort());
  // A refusal may show up at once in StartConnect or only during the wait; either is accepted. The
  // limit of 2000 ms below lies well under the 5000 ms wait, so waiting it out would fail.
  EXPECT_FALSE(started && socket->WaitConnected(5000));
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_LT(MsSince(start), 2000);
  EXPECT_TRUE(socket->Eof());
  EXPECT_FALSE(socket->WriteLine("nobody"));
}

TEST(TcpSocketTest, SilentPeerEndsTheStreamAfterTheReadTimeOut) {
  LoopbackServer server([](LoopbackPeer& peer) {
    peer.Write("partial");
    peer.Hold(3000);
  });
  auto socket = ConnectTo(server.Port());
  socket->SetReadTimeout(150);
  const auto start = Clock::now();
  // The peer sends no line end and stays connected for 3 seconds, so only the 150 ms read time-out
  // can end this call. The text received so far is still returned.
  EXPECT_EQ(socket->ReadLine(), "partial");
  EXPECT_TRUE(socket->Eof());
  EXPECT_TRUE(socket->TimedOut());
  const long long elapsed = MsSince(start);
  EXPECT_GE(elapsed, 100);
  EXPECT_LT(elapsed, 1500);
}

TEST(TcpSocketTest, APeerTricklingBytesIsCutOffAtTheExchangeTimeOut) {
  LoopbackServer server([](LoopbackPeer& peer) {
    // A byte every 50 ms, each well within the read time-out, for three seconds.
    for (int i = 0; i < 60 && peer.Write("x"); ++i) peer.Hold(50);
  });
  auto socket = platform::TcpSocket::Create();
  socket->SetReadTimeout(400);
  // Gaps of 50 ms never reach the 400 ms read time-out, so the limit on the whole exchange has to
  // stop the reading.
  socket->SetExchangeTimeout(600);
  const auto start = Clock::now();
  ASSERT_TRUE(socket->StartConnect(kLoopback, server.Port()));
  ASSERT_TRUE(socket->WaitConnected(2000));
  const std::string line = socket->ReadLine();
  EXPECT_TRUE(socket->Eof());
  EXPECT_TRUE(socket->TimedOut());
  const long long elapsed = MsSince(start);
  EXPECT_GE(elapsed, 550);
  EXPECT_LT(elapsed, 1500) << "the trickle held the stream";
  // About 12 bytes fit into 600 ms at one per 50 ms; the bounds allow for slow scheduling on
  // either side.
  EXPECT_GT(line.size(), 3u);
  EXPECT_LT(line.size(), 30u);
}

TEST(TcpSocketTest, WritingToAClosedPeerFailsInsteadOfRaisingSigpipe) {
  LoopbackServer server([](LoopbackPeer&) {});  // accepts and closes at once
  auto socket = ConnectTo(server.Port());
  EXPECT_TRUE(socket->Eof());  // wait for the close to arrive
  const std::string chunk(64 * 1024, 'x');
  bool failed = false;
  // The first writes may succeed, because the kernel buffers them before the peer's reset arrives.
  // Up to 64 chunks, 4 MiB in all, are tried until one fails.
  for (int i = 0; i < 64 && !failed; ++i) failed = !socket->Write(chunk);
  EXPECT_TRUE(failed);  // and the process is still alive to check it
}

TEST(TcpSocketTest, ReadLimitEndsAnOversizedReply) {
  LoopbackServer server([](LoopbackPeer& peer) { peer.Write(std::string(10000, 'y')); });
  auto socket = ConnectTo(server.Port());
  // The limit makes the stream end after 100 bytes although the peer sent 10000; what was read
  // still comes back as a line.
  socket->SetReadLimit(100);
  EXPECT_EQ(socket->ReadLine(), std::string(100, 'y'));
  EXPECT_TRUE(socket->Eof());
}

TEST(TcpSocketTest, OverlongLineIsCutAtTheLineLimit) {
  const size_t limit = platform::TcpSocket::kMaxLineLength;
  LoopbackServer server([limit](LoopbackPeer& peer) { peer.Write(std::string(limit + 3, 'z') + "\n"); });
  auto socket = ConnectTo(server.Port());
  // Cutting a line loses nothing: the three characters beyond the limit are returned by the next
  // read.
  EXPECT_EQ(socket->ReadLine().size(), limit);
  EXPECT_EQ(socket->ReadLine(), "zzz");
  EXPECT_TRUE(socket->Eof());
}

TEST(TcpSocketTest, CloseEndsTheStreamAndIsRepeatable) {
  // The peer keeps its side open for 2 seconds, so the end of the stream must come from the local
  // Close().
  LoopbackServer server([](LoopbackPeer& peer) { peer.Hold(2000); });
  auto socket = ConnectTo(server.Port());
  socket->Close();
  socket->Close();
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_TRUE(socket->Eof());
  EXPECT_EQ(socket->ReadLine(), "");
}

TEST(TcpSocketTest, ConnectionThatIsNeverAcceptedGivesUpAtItsTimeOut) {
  // A listener with a full backlog: the kernel leaves further handshakes unanswered.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  // Even with a backlog of 0 the kernel may complete a connection or so, which is why the loop
  // below makes up to four attempts and needs just one to time out.
  ASSERT_EQ(::listen(fd, 0), 0);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
  const int port = ntohs(at.sin_port);
  std::vector<std::shared_ptr<platform::TcpSocket>> queued;
  bool timedOut = false;
  for (int i = 0; i < 4 && !timedOut; ++i) {
    auto socket = platform::TcpSocket::Create();
    const auto start = Clock::now();
    const bool connected = socket->StartConnect(kLoopback, port) && socket->WaitConnected(200);
    const long long elapsed = MsSince(start);
    if (!connected) {
      timedOut = true;
      EXPECT_GE(elapsed, 150);
      EXPECT_LT(elapsed, 1500);
      EXPECT_FALSE(socket->IsConnected());
    }
    // Holding on to the sockets keeps their connections open, so their places in the backlog stay
    // taken for the next attempt.
    queued.push_back(socket);
  }
  EXPECT_TRUE(timedOut);
  ::close(fd);
}
