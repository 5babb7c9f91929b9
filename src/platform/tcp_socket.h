#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The first IPv4 address of a host name or dotted address, in host byte order; 0 when
// it cannot be resolved. 0.0.0.0 itself also gives 0: connecting to it would reach
// this machine, which is never what an unresolved name should mean.
uint32_t ResolveHostIPv4(const std::string& host);

// A blocking-style TCP client stream over a POSIX socket, with every wait bounded.
// Bytes map one to one onto characters (the low 8 bits of each char are sent). The
// waits use the operating system's clock, not the injectable game clock: a network
// peer runs in real time whatever clock the game is on.
class TcpSocket {
 public:
  static constexpr int kDefaultReadTimeoutMs = 5000;
  static constexpr int kDefaultExchangeTimeoutMs = 12000;
  static constexpr size_t kDefaultReadLimit = 1 << 20;
  static constexpr size_t kMaxLineLength = 1 << 16;

  // A new unconnected TCP socket; when the system refuses one, every operation fails.
  static std::shared_ptr<TcpSocket> Create();
  TcpSocket() = default;
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Starts a connection without waiting for it; false when it failed at once.
  bool StartConnect(uint32_t address, int port);
  // Waits at most timeoutMs for the started connection; true once it is established.
  // A refused connection returns false at once.
  bool WaitConnected(int timeoutMs);
  // Whether the connection is established (and not closed by us).
  bool IsConnected() const { return fd_ >= 0 && connected_; }

  // Sends every byte; false when the peer is gone (never raises SIGPIPE).
  bool Write(const std::string& bytes);
  // The text, then CR LF.
  bool WriteLine(const std::string& text);

  // Each wait for the peer (for incoming data, or for room to send) lasts at most this
  // long; a read wait that runs out ends the stream (Eof becomes true and TimedOut
  // tells why), a send wait that runs out fails the write.
  void SetReadTimeout(int ms) { readTimeoutMs_ = ms; }
  // Every wait ends at the latest this long after the connection was started, so a
  // peer that trickles a byte now and then cannot hold the stream open for longer;
  // reaching it ends the stream as a read time-out does.
  void SetExchangeTimeout(int ms) { exchangeTimeoutMs_ = ms; }
  // At most this many bytes are taken from the peer; after them the stream has ended.
  void SetReadLimit(size_t bytes) { readLimit_ = bytes; }

  // Bytes up to a LF, a NUL or the end of the data; CR bytes are dropped, the LF or
  // NUL is consumed. A line longer than kMaxLineLength is cut there.
  std::string ReadLine();
  // One byte 0..255, or -1 at the end of the stream.
  int ReadByte();
  // True once the peer has closed (or the stream failed or timed out) and every
  // received byte has been read. May wait up to the read time-out.
  bool Eof();
  bool TimedOut() const { return timedOut_; }

  void Close();

 private:
  // Makes at least one unread byte available; false at the end of the stream.
  bool Fill();

  int fd_ = -1;
  bool connected_ = false;
  bool ended_ = false;
  bool timedOut_ = false;
  // The end of the waits of a read or a send starting now.
  std::chrono::steady_clock::time_point WaitDeadline() const;

  int readTimeoutMs_ = kDefaultReadTimeoutMs;
  int exchangeTimeoutMs_ = kDefaultExchangeTimeoutMs;
  std::chrono::steady_clock::time_point started_{};
  size_t readLimit_ = kDefaultReadLimit;
  size_t received_ = 0;
  std::string buffer_;
  size_t readPos_ = 0;
};

}  // namespace platform
