/*
 * Supplies the low-level input and output for data files: a bounded read of a whole file, line
 * sources over a buffer or an open file, and conversion between bytes and 32-bit integers.
 * ReadDataFile reports a file of the wrong kind or size through a status and a reason, but throws
 * GameError when the system fails to open or read it.
 */
#include "data/store_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "foundation/file_handler.h"
#include "foundation/memory_buffer.h"
#include "platform/error.h"

// Leaves the position at the start, so that the next read begins with the first byte of the text.
void PutBufferText(MemoryBuffer& buffer, const std::string& text) {
  buffer.Init(0);
  for (char c : text) buffer.WriteByte(static_cast<unsigned char>(c));
  buffer.Seek(0);
}

std::shared_ptr<BufferLineSource> BufferLineSource::Create(std::shared_ptr<MemoryBuffer> buffer) {
  auto source = std::make_shared<BufferLineSource>();
  source->buffer_ = std::move(buffer);
  return source;
}

bool BufferLineSource::AtEnd() { return buffer_->AtEnd(); }

std::string BufferLineSource::ReadLine() { return buffer_->ReadLine(); }

std::shared_ptr<FileLineSource> FileLineSource::Create(std::shared_ptr<FileHandler> file) {
  auto source = std::make_shared<FileLineSource>();
  source->file_ = std::move(file);
  return source;
}

bool FileLineSource::AtEnd() { return file_->Eof(); }

std::string FileLineSource::ReadLine() { return file_->ReadLine(); }

namespace {

// Names the kind for the refusal message. Its caller has already ruled out regular files.
std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a plain file";
}

std::string SizeText(int64_t bytes) {
  constexpr int64_t kMiB = int64_t{1} << 20;
  // Whole mebibytes are shortened: 3145728 gives "3 MiB", while 3145729 gives "3145729 bytes".
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// Closes the descriptor however the reading ends.
struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

}  // namespace

StoreFileRead ReadDataFile(const std::string& path, int64_t maxBytes) {
  StoreFileRead result;
  auto refuse = [&](StoreFileRead::Status status, const std::string& why) {
    result.status = status;
    result.why = path + " is " + why;
    return result;
  };
  // Non-blocking, so that opening a named pipe returns at once instead of waiting
  // for a writer; for a regular file the flag changes nothing.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A socket cannot be opened at all.
    if (errno == ENXIO) return refuse(StoreFileRead::Status::kNotRegular, "not a regular file");
    throw GameError("Cannot open the file " + path);
  }
  // Made after the test for a failed open, so it holds a real descriptor, and it closes that on
  // every return and throw below.
  const FdCloser closer{fd};
  struct stat st {};
  // Asks about the open descriptor, not the path, so the file checked is the file read even if the
  // path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) throw GameError("Cannot read the file " + path);
  if (!S_ISREG(st.st_mode)) {
    return refuse(StoreFileRead::Status::kNotRegular, "not a regular file (" + KindOf(st.st_mode) + ")");
  }
  const std::string tooLarge = "larger than " + SizeText(maxBytes);
  if (st.st_size > maxBytes) return refuse(StoreFileRead::Status::kTooLarge, tooLarge);
  // The size may change while the file is read; the bound holds for what is read.
  result.bytes.resize(static_cast<size_t>(st.st_size) + 1);
  // The buffer has one byte more than the reported size, so a file that has not grown reaches its
  // end without enlarging the buffer.
  size_t have = 0;
  while (true) {
    // A full buffer means the file grew. With a limit of 100 and a reported size of 60, the buffer
    // goes from 61 to 101 bytes; filling all 101 proves the file too large.
    if (have == result.bytes.size()) {
      if (static_cast<int64_t>(have) > maxBytes) {
        result.bytes.clear();
        return refuse(StoreFileRead::Status::kTooLarge, tooLarge);
      }
      result.bytes.resize(std::min(result.bytes.size() * 2, static_cast<size_t>(maxBytes) + 1));
    }
    const ssize_t n = ::read(fd, result.bytes.data() + have, result.bytes.size() - have);
    // A signal interrupted the call before it read anything, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw GameError("Cannot read the file " + path);
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  result.bytes.resize(have);
  return result;
}

// Bytes after the last whole group of four are dropped: 10 bytes give two integers.
std::vector<int32_t> LittleEndianInts(const std::string& bytes) {
  std::vector<int32_t> ints(bytes.size() / 4);
  for (size_t i = 0; i < ints.size(); ++i) {
    uint32_t v = 0;
    // The cast to unsigned char keeps bytes of 128 and more from spreading sign bits over the
    // higher ones. Bytes 1, 2, 0, 0 give 1 + 2 x 256 = 513.
    for (size_t k = 0; k < 4; ++k) v |= uint32_t(static_cast<unsigned char>(bytes[i * 4 + k])) << (8 * k);
    ints[i] = static_cast<int32_t>(v);
  }
  return ints;
}

std::string LittleEndianBytes(const std::vector<int32_t>& ints) {
  std::string bytes(ints.size() * 4, '\0');
  for (size_t i = 0; i < ints.size(); ++i) {
    // Shifting the unsigned form gives the same bytes on any machine; -1 becomes four bytes of
    // 255, which LittleEndianInts turns back into -1.
    const auto v = static_cast<uint32_t>(ints[i]);
    for (size_t k = 0; k < 4; ++k) bytes[i * 4 + k] = static_cast<char>((v >> (8 * k)) & 255);
  }
  return bytes;
}

void WritePlainText(FileHandler& file, const std::string& path, const std::vector<std::string>& lines) {
  file.OpenWrite(path);
  for (const std::string& line : lines) file.WriteLine(line);
  file.Close();
}
