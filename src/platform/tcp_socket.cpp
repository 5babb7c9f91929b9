/*
 * Turns a non-blocking socket into a stream whose waits end at a deadline: a call tries the system
 * first and polls only when it would block. A caller creates the socket, starts the connection,
 * waits for it, then writes and reads; before it is established, reads and writes fail. Reading
 * goes through one buffer that Fill replaces once it is used up, and ReadByte, ReadLine and Eof
 * all rest on Fill. The start time noted in StartConnect also bounds the later reads and writes.
 */
#include "platform/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative time-out as no time-out at all; a deadline 20 ms past
// gives 0, a poll that only looks. The upper bound keeps the cast to int in range.
int RemainingMs(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// Waits for the events on fd until the deadline; the poll result (0 on time-out).
int PollUntil(int fd, short events, SteadyClock::time_point deadline, short* revents) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, RemainingMs(deadline));
    // The time left is worked out again after a signal, so repeated signals do not lengthen the
    // wait.
    if (r < 0 && errno == EINTR) continue;
    *revents = p.revents;
    // Errors and hang-ups also give a positive result; callers learn of them from their next
    // socket call.
    return r;
  }
}

}  // namespace

uint32_t ResolveHostIPv4(const std::string& host) {
  if (host.empty()) return 0;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return 0;
  uint32_t address = 0;
  for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
    if (a->ai_family == AF_INET && a->ai_addr != nullptr) {
      address = ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
      break;
    }
  }
  ::freeaddrinfo(found);
  return address;
}

std::shared_ptr<TcpSocket> TcpSocket::Create() {
  auto socket = std::make_shared<TcpSocket>();
  socket->fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  return socket;
}

TcpSocket::~TcpSocket() { Close(); }

std::chrono::steady_clock::time_point TcpSocket::WaitDeadline() const {
  // The earlier limit wins: with the defaults, a wait begun 10 s after the start ends at 12 s, not
  // at 15 s. Negative settings count as 0.
  const auto silence = SteadyClock::now() + std::chrono::milliseconds(std::max(readTimeoutMs_, 0));
  const auto whole = started_ + std::chrono::milliseconds(std::max(exchangeTimeoutMs_, 0));
  return std::min(silence, whole);
}

bool TcpSocket::StartConnect(uint32_t address, int port) {
  if (fd_ < 0 || address == 0 || port <= 0 || port > 65535) return false;
  started_ = SteadyClock::now();
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(address);
  const int r = ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  if (r == 0) {
    connected_ = true;
    return true;
  }
  // The usual answer of a non-blocking connect; WaitConnected finds out how the attempt went.
  return errno == EINPROGRESS;
}

bool TcpSocket::WaitConnected(int timeoutMs) {
  if (fd_ < 0) return false;
  if (connected_) return true;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  short revents = 0;
  if (PollUntil(fd_, POLLOUT, deadline, &revents) <= 0) return false;
  int error = 0;
  socklen_t size = sizeof error;
  // A failed attempt makes the socket writable too, so SO_ERROR decides between established and
  // refused.
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) return false;
  connected_ = true;
  return true;
}

bool TcpSocket::Write(const std::string& bytes) {
  if (!IsConnected()) return false;
  size_t sent = 0;
  // Taken once, so all the waits of one call share it however many partial sends are needed.
  const auto deadline = WaitDeadline();
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      short revents = 0;
      if (PollUntil(fd_, POLLOUT, deadline, &revents) > 0) continue;
    }
    return false;
  }
  return true;
}

bool TcpSocket::WriteLine(const std::string& text) { return Write(text + "\r\n"); }

bool TcpSocket::Fill() {
  // Nothing is received while unread bytes remain, so replacing the buffer loses none.
  if (readPos_ < buffer_.size()) return true;
  buffer_.clear();
  readPos_ = 0;
  if (ended_ || !IsConnected()) return false;
  if (received_ >= readLimit_) {
    ended_ = true;
    return false;
  }
  const auto deadline = WaitDeadline();
  // Tested before receiving because recv needs no poll while bytes are ready, and the deadline
  // would then not be consulted.
  if (SteadyClock::now() >= started_ + std::chrono::milliseconds(std::max(exchangeTimeoutMs_, 0))) {
    // The exchange has had all its time, however steadily the bytes came.
    timedOut_ = true;
    ended_ = true;
    return false;
  }
  char chunk[4096];
  for (;;) {
    // With 1000 bytes left under the limit, 1000 are asked for, not 4096. The limit test above
    // keeps this above 0; a request for 0 bytes would return 0 and look like a closed peer.
    const size_t want = std::min(sizeof chunk, readLimit_ - received_);
    const ssize_t n = ::recv(fd_, chunk, want, 0);
    if (n > 0) {
      received_ += static_cast<size_t>(n);
      buffer_.assign(chunk, static_cast<size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      short revents = 0;
      const int r = PollUntil(fd_, POLLIN, deadline, &revents);
      if (r > 0) continue;
      if (r == 0) timedOut_ = true;
    }
    // Closed by the peer, failed, or silent for too long: the stream has ended.
    ended_ = true;
    return false;
  }
}

int TcpSocket::ReadByte() {
  if (!Fill()) return -1;
  // The cast makes byte 0xFF read as 255, not as the -1 that marks the end.
  return static_cast<unsigned char>(buffer_[readPos_++]);
}

std::string TcpSocket::ReadLine() {
  std::string line;
  // Only kept characters count towards the limit; the rest of a cut line stays for the next call.
  // An empty result can be an empty line or the end, which Eof tells apart.
  while (line.size() < kMaxLineLength) {
    const int b = ReadByte();
    if (b < 0 || b == '\n' || b == 0) break;
    if (b != '\r') line.push_back(static_cast<char>(b));
  }
  return line;
}

bool TcpSocket::Eof() { return !Fill(); }

void TcpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second Close, such as the destructor's, do nothing to a descriptor number that may
  // since have been reused.
  fd_ = -1;
  connected_ = false;
  buffer_.clear();
  readPos_ = 0;
}

}  // namespace platform
