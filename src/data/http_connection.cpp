/*
 * Sends one text request over a fresh socket and reads the reply line by line until the success
 * marker appears. A caller connects, sends, waits for the marker, reads its data and closes;
 * Connect drops any earlier socket, so one object can serve many exchanges in turn. Without a
 * socket, reads give empty results, writes do nothing and Eof reports 1, so the read loops end by
 * themselves.
 */
#include "data/http_connection.h"

#include "data/block_text.h"
#include "platform/tcp_socket.h"

namespace {

const char* const kLineEnd = "\r\n";

// The whole trimmed line has to be "200", so a status line such as "HTTP/1.1 200 OK" does not
// count as the marker.
bool IsMarker(const std::string& line) { return TrimBlockText(line) == "200"; }

}  // namespace

std::shared_ptr<HttpConnection> HttpConnection::Create() { return std::make_shared<HttpConnection>(); }

int HttpConnection::ConnectionTest(const std::string& host, const std::string& path, int timeoutMs, int port,
                                   int readTimeoutMs) {
  auto connection = Create();
  connection->SetPort(port);
  connection->SetReadTimeout(readTimeoutMs);
  if (connection->Connect(host, timeoutMs) == 0) {
    connection->Close();
    return 0;
  }
  connection->SendGet(host, path);
  while (connection->Eof() == 0) {
    if (IsMarker(connection->ReadLine())) {
      connection->Close();
      return 1;
    }
  }
  connection->Close();
  return 0;
}

int HttpConnection::Connect(const std::string& host, int timeoutMs) {
  Close();
  const uint32_t address = platform::ResolveHostIPv4(host);
  if (address == 0) return 0;
  socket_ = platform::TcpSocket::Create();
  // Time-outs are handed over before connecting and only here, so a setter called later takes
  // effect at the next Connect.
  socket_->SetReadTimeout(readTimeoutMs_);
  socket_->SetExchangeTimeout(exchangeTimeoutMs_);
  if (!socket_->StartConnect(address, port_)) return 0;
  return socket_->WaitConnected(timeoutMs) ? 1 : 0;
}

int HttpConnection::IsConnected() const { return socket_ && socket_->IsConnected() ? 1 : 0; }

std::string HttpConnection::ReadLine() { return socket_ ? socket_->ReadLine() : std::string(); }

void HttpConnection::WriteLine(const std::string& text) {
  if (socket_) socket_->WriteLine(text);
}

int HttpConnection::ReadByte() { return socket_ ? socket_->ReadByte() : -1; }

void HttpConnection::WriteByte(int byte) {
  // Only the low eight bits are sent: 256 goes out as 0 and -1 as 255.
  if (socket_) socket_->Write(std::string(1, static_cast<char>(byte & 0xFF)));
}

int HttpConnection::Eof() { return !socket_ || socket_->Eof() ? 1 : 0; }

int HttpConnection::TimedOut() const { return socket_ && socket_->TimedOut() ? 1 : 0; }

void HttpConnection::Close() {
  if (socket_) socket_->Close();
  // Dropping the socket also drops its state: TimedOut answers 0 from here on, so it must be asked
  // before closing.
  socket_.reset();
}

std::string HttpConnection::GetRequest(const std::string& host, const std::string& path) {
  // The second line end makes the empty line that closes the request header.
  return "GET " + path + " HTTP/1.1" + kLineEnd + "Host: " + host + kLineEnd + kLineEnd;
}

std::string HttpConnection::GetRequest(const std::string& host, const std::string& path,
                                       const std::string& from, const std::string& agent) {
  return "GET " + path + " HTTP/1.1" + kLineEnd + "Host: " + host + kLineEnd + "From: " + from + kLineEnd +
         "User-Agent: " + agent + kLineEnd + kLineEnd;
}

std::string HttpConnection::PostRequest(const std::string& host, const std::string& path,
                                        const std::string& from, const std::string& agent,
                                        const std::string& body) {
  // The two line ends after the body are not counted: for the body "a=1" the length is 3, while
  // seven bytes follow the header.
  return "POST " + path + " HTTP/1.1" + kLineEnd + "Host: " + host + kLineEnd + "From: " + from + kLineEnd +
         "User-Agent: " + agent + kLineEnd + "Content-Type: application/x-www-form-urlencoded" + kLineEnd +
         "Content-Length: " + std::to_string(body.size()) + kLineEnd + kLineEnd + body + kLineEnd + kLineEnd;
}

// Each request goes out as one write; the last CR LF is the one a line write adds.
void HttpConnection::SendGet(const std::string& host, const std::string& path) {
  if (socket_) socket_->Write(GetRequest(host, path));
}

void HttpConnection::SendGet(const std::string& host, const std::string& path, const std::string& from,
                             const std::string& agent) {
  if (socket_) socket_->Write(GetRequest(host, path, from, agent));
}

void HttpConnection::SendPost(const std::string& host, const std::string& path, const std::string& from,
                              const std::string& agent, const std::string& body) {
  if (socket_) socket_->Write(PostRequest(host, path, from, agent, body));
}

int HttpConnection::WaitForMarker() {
  while (Eof() == 0) {
    // Lines before the marker, reply headers included, are read and dropped. A marker with nothing
    // after it gives 0.
    if (IsMarker(ReadLine())) return Eof() == 0 ? 1 : 0;
  }
  return 0;
}
