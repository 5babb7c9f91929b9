/*
 * Checks the in-memory counterpart of a file: a byte buffer with one position that reads and
 * writes share. Tests write, seek back to 0 and read, since a read straight after a write would
 * start behind the new bytes. Seeking forward is free, and the limits apply when a byte is read or
 * written.
 */
#include "foundation/memory_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/error.h"

namespace {

TEST(MemoryBufferTest, LinesKeepTheirCrAndAtEndSkipsTheFinalLf) {
  auto buffer = MemoryBuffer::Create();
  // Init already sets the size to 6, so the six writes fill the buffer and do not extend it.
  buffer->Init(6);
  for (char c : std::string("a\r\nb\r\n")) buffer->WriteByte(c);
  EXPECT_EQ(buffer->Size(), 6);
  buffer->Seek(0);
  EXPECT_FALSE(buffer->AtEnd());
  // Only the LF is dropped. The CR stays in the text, unlike with FileHandler::ReadLine, so
  // callers must strip it themselves.
  EXPECT_EQ(buffer->ReadLine(), "a\r");
  EXPECT_FALSE(buffer->AtEnd());
  EXPECT_EQ(buffer->ReadLine(), "b\r");
  EXPECT_TRUE(buffer->AtEnd());
}

TEST(MemoryBufferTest, GrowsWhenWrittenIntoAFreshEmptyBuffer) {
  auto buffer = MemoryBuffer::Create();
  buffer->Init(0);
  EXPECT_TRUE(buffer->AtEnd());
  buffer->WriteLine("first");
  buffer->WriteLine(" second");
  // Each line gains CR and LF: 5 + 2 + 7 + 2 = 16.
  EXPECT_EQ(buffer->Size(), 16);
  EXPECT_EQ(buffer->Position(), 16);
  buffer->Seek(0);
  std::vector<std::string> lines;
  while (!buffer->AtEnd()) lines.push_back(buffer->ReadLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"first\r", " second\r"}));
}

TEST(MemoryBufferTest, WritesOnlyTheLowByte) {
  auto buffer = MemoryBuffer::Create();
  buffer->WriteByte(0x141);
  buffer->WriteByte(-1);
  // 0xE9 is negative where char is signed, so it must be masked on the way in or out to come back
  // as 233.
  buffer->WriteLine(std::string(1, static_cast<char>(0xE9)));
  buffer->Seek(0);
  EXPECT_EQ(buffer->ReadByte(), 0x41);
  EXPECT_EQ(buffer->ReadByte(), 255);
  EXPECT_EQ(buffer->ReadByte(), 0xE9);  // read back as 0..255, never negative
  EXPECT_EQ(buffer->ReadByte(), 13);
  EXPECT_EQ(buffer->ReadByte(), 10);
}

TEST(MemoryBufferTest, OverwritesInPlaceAndFillsGapsWithZeros) {
  auto buffer = MemoryBuffer::Create();
  buffer->Init(4);
  buffer->Seek(1);
  buffer->WriteByte('x');
  EXPECT_EQ(buffer->Size(), 4);
  // Seeking beyond the end does not grow the buffer. The write does, to 6 + 1 = 7, and positions 4
  // and 5 become zeros.
  buffer->Seek(6);
  buffer->WriteByte('y');
  EXPECT_EQ(buffer->Size(), 7);
  buffer->Seek(0);
  std::string bytes;
  for (int i = 0; i < 7; ++i) bytes += static_cast<char>(buffer->ReadByte());
  // The length is given because the text contains zero bytes, which would otherwise end it at
  // once.
  EXPECT_EQ(bytes, std::string("\0x\0\0\0\0y", 7));
}

TEST(MemoryBufferTest, ReadingPastTheEndRaises) {
  auto buffer = MemoryBuffer::Create();
  buffer->Init(0);
  EXPECT_THROW(buffer->ReadByte(), GameError);
  EXPECT_THROW(buffer->ReadLine(), GameError);
  buffer->WriteByte('z');
  buffer->Seek(0);
  EXPECT_EQ(buffer->ReadLine(), "z");  // a last line without LF is still returned
  EXPECT_THROW(buffer->ReadLine(), GameError);
  buffer->Seek(50);
  EXPECT_THROW(buffer->ReadByte(), GameError);
  EXPECT_THROW(buffer->Seek(-1), GameError);
  EXPECT_THROW(buffer->Init(-1), GameError);
}

TEST(MemoryBufferTest, HugeSizesAndWritesFarOutRaiseTheGamesError) {
  const int64_t huge[] = {MemoryBuffer::kMaxSize + 1, int64_t(1) << 40, INT64_MAX};
  for (int64_t size : huge) {
    auto buffer = MemoryBuffer::Create();
    try {
      buffer->Init(size);
      ADD_FAILURE() << "Init(" << size << ") was accepted";
    } catch (const GameError& e) {
      EXPECT_EQ(std::string(e.what()), "Memory buffer size out of range: " + std::to_string(size));
    }
    // A refused Init leaves the buffer usable, so the same one serves for the write check.
    buffer->Init(4);
    buffer->Seek(size);
    try {
      // For INT64_MAX the size needed, position + 1, does not fit in int64_t, so the limit must be
      // tested without forming that sum.
      buffer->WriteByte('x');
      ADD_FAILURE() << "a write at " << size << " was accepted";
    } catch (const GameError& e) {
      EXPECT_EQ(std::string(e.what()), "Memory buffer position out of range: " + std::to_string(size));
    }
    EXPECT_EQ(buffer->Size(), 4) << "a refused write leaves the buffer as it was";
  }
  auto buffer = MemoryBuffer::Create();
  buffer->Init(MemoryBuffer::kMaxSize - 1);
  // The last valid position is one below the maximum size; after this write the position equals
  // the maximum, and the next write is refused.
  buffer->Seek(MemoryBuffer::kMaxSize - 1);
  buffer->WriteByte('y');  // the last byte allowed
  EXPECT_EQ(buffer->Size(), MemoryBuffer::kMaxSize);
  EXPECT_THROW(buffer->WriteByte('z'), GameError);
}

TEST(MemoryBufferTest, CloseDropsTheBytes) {
  auto buffer = MemoryBuffer::Create();
  buffer->WriteLine("abc");
  buffer->Close();
  EXPECT_EQ(buffer->Size(), 0);
  EXPECT_EQ(buffer->Position(), 0);
  // Size and position are both 0 after Close, so a read raises as it does on an empty buffer.
  EXPECT_THROW(buffer->ReadByte(), GameError);
}

}  // namespace
