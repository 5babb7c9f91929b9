#pragma once
#include <memory>
#include <string>

namespace platform {
class TcpSocket;
}

// The minimal HTTP/1.1 client of the score exchange: one request per TCP connection,
// written as text lines, and a reply read line by line. The service puts a line
// reading "200" (the success marker) directly before the data the game reads.
class HttpConnection {
 public:
  static constexpr int kDefaultPort = 80;
  static constexpr int kDefaultReadTimeoutMs = 5000;
  static constexpr int kDefaultExchangeTimeoutMs = 12000;

  static std::shared_ptr<HttpConnection> Create();

  // Whether the service at host answers path with the marker. Makes a connection of
  // its own; 1 when a reply line trims to "200" before the reply ends, else 0.
  static int ConnectionTest(const std::string& host, const std::string& path, int timeoutMs,
                            int port = kDefaultPort, int readTimeoutMs = kDefaultReadTimeoutMs);

  // Port and read time-out of the following connections (the port exists so tests
  // can reach a loopback server).
  void SetPort(int port) { port_ = port; }
  int GetPort() const { return port_; }
  void SetReadTimeout(int ms) { readTimeoutMs_ = ms; }
  // The whole of each following exchange (connection, request, reply) ends by then.
  void SetExchangeTimeout(int ms) { exchangeTimeoutMs_ = ms; }

  // A new socket to the host's first IPv4 address; 1 once connected within timeoutMs.
  // An unresolvable host fails without any connection attempt.
  int Connect(const std::string& host, int timeoutMs);
  int IsConnected() const;
  // One reply line: bytes up to LF, NUL or the end, CR dropped. Empty at the end.
  std::string ReadLine();
  // The text and CR LF.
  void WriteLine(const std::string& text);
  int ReadByte();
  void WriteByte(int byte);
  // The reply has ended: the service closed it, it failed, or it stayed silent for
  // the read time-out. Without a connection the stream counts as ended.
  int Eof();
  // Whether the reply ended because the service stopped answering.
  int TimedOut() const;
  void Close();

  // Requests. The GET of the connection test has no From and User-Agent lines; the
  // downloads pass both. The POST body is sent as it is (no URL encoding), and its
  // Content-Length counts the body's characters alone.
  void SendGet(const std::string& host, const std::string& path);
  void SendGet(const std::string& host, const std::string& path, const std::string& from,
               const std::string& agent);
  void SendPost(const std::string& host, const std::string& path, const std::string& from,
                const std::string& agent, const std::string& body);

  // Reads reply lines until one trims to "200" or the reply ends. 1 when the marker
  // was found and more data follows it; 0 otherwise (no data to read).
  int WaitForMarker();

  // The request texts, exactly as they go out (CR LF line ends included).
  static std::string GetRequest(const std::string& host, const std::string& path);
  static std::string GetRequest(const std::string& host, const std::string& path, const std::string& from,
                                const std::string& agent);
  static std::string PostRequest(const std::string& host, const std::string& path, const std::string& from,
                                 const std::string& agent, const std::string& body);

  HttpConnection() = default;

 private:
  std::shared_ptr<platform::TcpSocket> socket_;
  int port_ = kDefaultPort;
  int readTimeoutMs_ = kDefaultReadTimeoutMs;
  int exchangeTimeoutMs_ = kDefaultExchangeTimeoutMs;
};
