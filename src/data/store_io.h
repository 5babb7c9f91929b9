#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/block_text.h"

class FileHandler;
class MemoryBuffer;

// Glue between the stores' block texts and where those texts live: a memory
// buffer (the enciphered files' plain content) or a plain text file.

// Gives the buffer a fresh content holding exactly the text, positioned at 0.
void PutBufferText(MemoryBuffer& buffer, const std::string& text);

class BufferLineSource : public LineSource {
 public:
  static std::shared_ptr<BufferLineSource> Create(std::shared_ptr<MemoryBuffer> buffer);
  bool AtEnd() override;
  std::string ReadLine() override;

 private:
  std::shared_ptr<MemoryBuffer> buffer_;
};

// Lines of an open plain file, up to the file's end.
class FileLineSource : public LineSource {
 public:
  static std::shared_ptr<FileLineSource> Create(std::shared_ptr<FileHandler> file);
  bool AtEnd() override;
  std::string ReadLine() override;

 private:
  std::shared_ptr<FileHandler> file_;
};

// A data file read whole, or why it was not. Only a regular file of a sane size is
// read: a named pipe, a device or a folder in a file's place, or a file far larger
// than the game ever writes, would otherwise hang the start or fill the memory.
struct StoreFileRead {
  enum class Status { kRead, kNotRegular, kTooLarge };
  Status status = Status::kRead;
  std::string bytes;  // the whole file when read
  std::string why;    // otherwise what is wrong, as "<path> is ..."
};

// The bound on a data file's size: far above what the stores write (well under
// 1 MiB), far below what would hurt to read.
constexpr int64_t kMaxDataFileBytes = int64_t{16} << 20;

// Opens the file without blocking, checks what it is and reads it whole. A file that
// cannot be opened or read raises GameError naming it.
StoreFileRead ReadDataFile(const std::string& path, int64_t maxBytes = kMaxDataFileBytes);

// The 32-bit little-endian integers of a file's bytes; a cut last one is left out.
std::vector<int32_t> LittleEndianInts(const std::string& bytes);
// The bytes of integers as a data file stores them (the reverse of LittleEndianInts).
std::string LittleEndianBytes(const std::vector<int32_t>& ints);

// Writes the lines to a plain file, each ended by CR LF.
void WritePlainText(FileHandler& file, const std::string& path, const std::vector<std::string>& lines);
