#pragma once
// A TCP test server on 127.0.0.1 with an ephemeral port. It serves one connection at
// a time on its own thread with the given handler, and stops by itself: when it is
// destroyed, or at the latest when its lifetime has run out. Every wait it makes is
// bounded, so a test can never hang on it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

// The server's side of one accepted connection.
class LoopbackPeer {
 public:
  LoopbackPeer(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}

  // One line up to LF with CR dropped; false when the client closed or stayed silent
  // for timeoutMs before a LF arrived (what was read so far is still in line).
  bool ReadLine(std::string& line, int timeoutMs = 2000) {
    line.clear();
    for (;;) {
      const int b = ReadByte(timeoutMs);
      if (b < 0) return false;
      if (b == '\n') return true;
      if (b != '\r') line.push_back(static_cast<char>(b));
    }
  }

  // Exactly count bytes, or false.
  bool ReadBytes(std::string& bytes, size_t count, int timeoutMs = 2000) {
    bytes.clear();
    while (bytes.size() < count) {
      const int b = ReadByte(timeoutMs);
      if (b < 0) return false;
      bytes.push_back(static_cast<char>(b));
    }
    return true;
  }

  bool Write(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<size_t>(n);
    }
    return true;
  }

  // Keeps the connection open without a word for up to ms, or until the client
  // closes it or the server stops.
  void Hold(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) {
        char c;
        if (::recv(fd_, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return;  // client closed
        if ((p.revents & (POLLERR | POLLHUP)) != 0) return;
        // Unread request bytes: drop them and keep waiting.
        char sink[256];
        if (::recv(fd_, sink, sizeof sink, MSG_DONTWAIT) <= 0) return;
      }
    }
  }

 private:
  int ReadByte(int timeoutMs) {
    if (pos_ < got_) return static_cast<unsigned char>(buf_[pos_++]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!stopping_) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return -1;
      pollfd p{fd_, POLLIN, 0};
      const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 20)));
      if (r < 0) return -1;
      if (r == 0) continue;
      const ssize_t n = ::recv(fd_, buf_, sizeof buf_, 0);
      if (n <= 0) return -1;
      got_ = static_cast<size_t>(n);
      pos_ = 0;
      return static_cast<unsigned char>(buf_[pos_++]);
    }
    return -1;
  }

  int fd_;
  const std::atomic<bool>& stopping_;
  char buf_[4096];
  size_t got_ = 0;
  size_t pos_ = 0;
};

class LoopbackServer {
 public:
  using Handler = std::function<void(LoopbackPeer&)>;

  explicit LoopbackServer(Handler handler, int lifetimeMs = 20000) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("loopback server: no socket");
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // 127.0.0.1 only
    at.sin_port = 0;                              // ephemeral
    socklen_t size = sizeof at;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listenFd_, 8) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
      ::close(listenFd_);
      throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(at.sin_port);
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
    thread_ = std::thread([this] { Run(); });
  }

  ~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    ::close(listenFd_);
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  int Accepted() const { return accepted_; }

 private:
  void Run() {
    while (!stopping_ && std::chrono::steady_clock::now() < deadline_) {
      pollfd p{listenFd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      ++accepted_;
      LoopbackPeer peer(fd, stopping_);
      try {
        handler_(peer);
      } catch (...) {
        // A failing handler only ends its connection; the test sees the result.
      }
      ::close(fd);
    }
  }

  Handler handler_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};
