/*
 * Keeps bytes in a vector with one position shared by reading and writing. Reads stop at the
 * current size, while writes extend it up to kMaxSize. Text passes through the byte methods or the
 * same position, so lines and single bytes can be mixed.
 */
#include "foundation/memory_buffer.h"

#include "platform/error.h"

std::shared_ptr<MemoryBuffer> MemoryBuffer::Create() { return std::make_shared<MemoryBuffer>(); }

void MemoryBuffer::Init(int64_t size) {
  if (size < 0 || size > kMaxSize)
    throw GameError("Memory buffer size out of range: " + std::to_string(size));
  bank_.assign(static_cast<size_t>(size), 0);
  position_ = 0;
}

void MemoryBuffer::Seek(int64_t position) {
  if (position < 0) throw GameError("Memory buffer position out of range: " + std::to_string(position));
  position_ = position;
}

std::string MemoryBuffer::ReadLine() {
  // Unlike FileHandler, which returns an empty line at the end, this raises; callers test AtEnd
  // first.
  if (position_ >= Size()) throw GameError("Read past the end of the memory buffer.");
  std::string line;
  while (position_ < Size()) {
    const uint8_t b = bank_[static_cast<size_t>(position_++)];
    if (b == '\n') break;
    line += static_cast<char>(b);
  }
  return line;
}

void MemoryBuffer::WriteLine(const std::string& text) {
  for (char c : text) WriteByte(static_cast<unsigned char>(c));
  WriteByte('\r');
  WriteByte('\n');
}

int32_t MemoryBuffer::ReadByte() {
  if (position_ >= Size()) throw GameError("Read past the end of the memory buffer.");
  return bank_[static_cast<size_t>(position_++)];
}

void MemoryBuffer::WriteByte(int32_t value) {
  if (position_ >= kMaxSize)
    throw GameError("Memory buffer position out of range: " + std::to_string(position_));
  const auto at = static_cast<size_t>(position_);
  // Seek(5) on an empty buffer followed by one write gives 6 bytes, the first five 0.
  if (at >= bank_.size()) bank_.resize(at + 1, 0);
  bank_[at] = static_cast<uint8_t>(value & 255);
  ++position_;
}

void MemoryBuffer::Close() {
  bank_.clear();
  // clear alone keeps the capacity; this asks for the memory to be released.
  bank_.shrink_to_fit();
  position_ = 0;
}
