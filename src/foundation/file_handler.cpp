/*
 * Wraps one std::fstream and works on its buffer directly, so reads and writes leave the stream's
 * state flags alone. Opening a file first closes the one held before. Reading, writing and
 * positioning then reach the stream through Stream(), which raises when there is none. Switch
 * repositions the buffer when the direction changes, and Seek and Size reset what it remembers.
 * Close reports data lost in the final flush.
 */
#include "foundation/file_handler.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/error.h"

std::shared_ptr<FileHandler> FileHandler::Create() { return std::make_shared<FileHandler>(); }

bool FileHandler::FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

void FileHandler::CreateFile(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw GameError("Cannot create the file " + path);
}

int64_t FileHandler::Open(const std::string& path, std::ios::openmode mode) {
  // Comes first, so the former file is closed even when one of the checks below raises.
  Close();
  if (!FileExists(path)) throw GameError("File not found: " + path);
  std::error_code ec;
  // Some platforms let a folder be opened for reading, which would pass the is_open test below.
  if (std::filesystem::is_directory(path, ec))
    throw GameError("Cannot open the folder " + path + " as a file");
  auto stream = std::make_unique<std::fstream>(path, mode | std::ios::binary);
  if (!stream->is_open()) throw GameError("Cannot open the file " + path);
  stream_ = std::move(stream);
  path_ = path;
  return Size();
}

int64_t FileHandler::OpenReadWrite(const std::string& path) {
  return Open(path, std::ios::in | std::ios::out);
}

int64_t FileHandler::OpenRead(const std::string& path) { return Open(path, std::ios::in); }

void FileHandler::OpenWrite(const std::string& path) {
  Close();
  // Set before the attempt so that Stream() can name the file when it reports the failure.
  path_ = path;
  auto stream = std::make_unique<std::fstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!stream->is_open()) {
    writeFailed_ = true;
    return;
  }
  stream_ = std::move(stream);
}

std::fstream& FileHandler::Stream() {
  // Must precede the null test: after a failed OpenWrite stream_ is null too, and the message
  // would lose the path.
  if (writeFailed_) throw GameError("Cannot open the file " + path_ + " for writing");
  if (stream_ == nullptr) throw GameError("No file is open.");
  return *stream_;
}

void FileHandler::Switch(LastAccess access) {
  std::fstream& s = Stream();
  // After kNone no move is needed. Otherwise seeking by 0 bytes writes out pending output or drops
  // read-ahead and leaves the position as it was.
  if (last_ != LastAccess::kNone && last_ != access) {
    s.clear();
    s.rdbuf()->pubseekoff(0, std::ios::cur);
  }
  last_ = access;
}

void FileHandler::ReadPastEnd() const { throw GameError("Read past the end of the file " + path_); }

std::string FileHandler::ReadLine() {
  Switch(LastAccess::kRead);
  std::streambuf* buf = Stream().rdbuf();
  std::string line;
  // An int keeps byte 255 distinct from the end marker.
  for (int c = buf->sbumpc(); c != std::char_traits<char>::eof() && c != '\n'; c = buf->sbumpc()) {
    line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void FileHandler::WriteBytes(const char* bytes, std::streamsize n) {
  Switch(LastAccess::kWrite);
  if (Stream().rdbuf()->sputn(bytes, n) != n) throw GameError("Cannot write to the file " + path_);
}

void FileHandler::WriteLine(const std::string& text) {
  WriteBytes(text.data(), static_cast<std::streamsize>(text.size()));
  WriteBytes("\r\n", 2);
}

int32_t FileHandler::ReadInt() {
  Switch(LastAccess::kRead);
  std::array<char, 4> b{};
  if (Stream().rdbuf()->sgetn(b.data(), 4) != 4) ReadPastEnd();
  uint32_t v = 0;
  // Goes from the highest byte down: 01 02 00 00 gives 2, then 2 * 256 + 1 = 513. Without the
  // unsigned char cast, bytes above 127 would sign-extend over the others.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}

void FileHandler::WriteInt(int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  const std::array<char, 4> b = {static_cast<char>(v & 255), static_cast<char>((v >> 8) & 255),
                                 static_cast<char>((v >> 16) & 255), static_cast<char>((v >> 24) & 255)};
  WriteBytes(b.data(), 4);
}

int32_t FileHandler::ReadByte() {
  Switch(LastAccess::kRead);
  const int c = Stream().rdbuf()->sbumpc();
  if (c == std::char_traits<char>::eof()) ReadPastEnd();
  return c & 255;
}

void FileHandler::WriteByte(int32_t value) {
  const char b = static_cast<char>(value & 255);
  WriteBytes(&b, 1);
}

int64_t FileHandler::Position() {
  const auto pos = Stream().rdbuf()->pubseekoff(0, std::ios::cur);
  return static_cast<int64_t>(pos);
}

void FileHandler::Seek(int64_t position) {
  std::streambuf* buf = Stream().rdbuf();
  if (position < 0 || buf->pubseekpos(position) == std::streampos(-1)) {
    throw GameError("Cannot seek to " + std::to_string(position) + " in the file " + path_);
  }
  last_ = LastAccess::kNone;
}

int64_t FileHandler::Size() {
  std::streambuf* buf = Stream().rdbuf();
  const auto here = buf->pubseekoff(0, std::ios::cur);
  const auto end = buf->pubseekoff(0, std::ios::end);
  // Measuring moves the one shared position to the end, so it is put back for the next read or
  // write.
  buf->pubseekpos(here);
  last_ = LastAccess::kNone;
  return static_cast<int64_t>(end);
}

bool FileHandler::Eof() {
  if (stream_ == nullptr) return true;
  return Position() >= Size();
}

void FileHandler::Close() {
  // Both flags are reset before anything can raise, so another file can be opened even after a
  // failed close.
  last_ = LastAccess::kNone;
  writeFailed_ = false;
  if (stream_ == nullptr) return;
  // Closing flushes what is still buffered; a failed flush means lost data.
  stream_->close();
  const bool failed = stream_->fail();
  stream_.reset();
  if (failed) throw GameError("Cannot write to the file " + path_);
}
