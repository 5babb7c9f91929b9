#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The in-memory twin of FileHandler: a byte buffer with a position, in which the data
// stores build and read the plain text of an enciphered file. Writing at or past the
// end grows the buffer, so a text of unknown length can be written into a fresh empty
// one; Size() is then the number of bytes written. Reading past the end raises
// GameError.
class MemoryBuffer {
 public:
  static std::shared_ptr<MemoryBuffer> Create();

  // No store's text comes near this; a size or a write beyond it is a fault (a damaged
  // length field, a runaway position) and raises GameError rather than exhausting memory.
  static constexpr int64_t kMaxSize = int64_t(1) << 26;

  MemoryBuffer() = default;
  virtual ~MemoryBuffer() = default;

  // A buffer of size bytes, all 0, positioned at 0; a negative size or one above
  // kMaxSize raises.
  void Init(int64_t size);
  int64_t Position() const { return position_; }
  // Any position from 0 on; a write past the end fills the gap with zeros (a write at
  // kMaxSize or beyond raises).
  void Seek(int64_t position);
  int64_t Size() const { return static_cast<int64_t>(bank_.size()); }

  // The bytes up to the next LF as characters of codes 0 to 255; the LF is dropped,
  // a CR before it stays. Without a further LF it gives the rest of the buffer.
  std::string ReadLine();
  // Each character as one byte, then CR LF.
  void WriteLine(const std::string& text);
  int32_t ReadByte();
  // The low 8 bits of value.
  void WriteByte(int32_t value);
  // True when Position() >= Size() - 1, so the final LF of a text is never read as a
  // line of its own.
  bool AtEnd() const { return position_ >= Size() - 1; }
  // Drops the bytes; the buffer is empty again.
  void Close();

 private:
  std::vector<uint8_t> bank_;
  int64_t position_ = 0;
};
