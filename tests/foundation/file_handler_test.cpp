/*
 * Checks the file handler against real files in a temporary folder, in text and in binary form.
 * One handler is opened, used, closed and opened again within a test, while ReadBytes and
 * WriteBytes go round it, so that a mistake made alike in writing and reading cannot cancel out.
 * The tests also fix when failures surface: opening for reading raises at once, opening for
 * writing only at the first write.
 */
#include "foundation/file_handler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "platform/error.h"
#include "temp_dir.h"

namespace {

// Binary mode keeps CR LF pairs as they are on disk. A file that cannot be opened also yields "",
// so an empty result alone does not prove that the file exists.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the handler opens the file.
  std::ofstream(path, std::ios::binary) << bytes;
}

class FileHandlerTest : public ::testing::Test {
 protected:
  // Declared before file_ and therefore destroyed after it, so the fixture lets go of its handler
  // before the folder object goes.
  TempDir dir_;
  std::shared_ptr<FileHandler> file_ = FileHandler::Create();
};

TEST_F(FileHandlerTest, ExistsAndCreate) {
  const std::string path = dir_.File("new.txt");
  EXPECT_FALSE(FileHandler::FileExists(path));
  FileHandler::CreateFile(path);
  EXPECT_TRUE(FileHandler::FileExists(path));
  EXPECT_EQ(ReadBytes(path), "");
  EXPECT_TRUE(FileHandler::FileExists(dir_.Path().string()));  // folders count too
  // Missing parent folders are not created along the way.
  EXPECT_THROW(FileHandler::CreateFile(dir_.File("no/such/folder.txt")), GameError);
}

TEST_F(FileHandlerTest, LinesAreWrittenWithCrLfAndReadBackUntrimmed) {
  const std::string path = dir_.File("lines.txt");
  file_->OpenWrite(path);
  file_->WriteLine(" 32 5 7");  // a metric line for the blank starts with a blank
  file_->WriteLine("");
  file_->WriteLine("tab\tend ");
  file_->Close();
  EXPECT_EQ(ReadBytes(path), " 32 5 7\r\n\r\ntab\tend \r\n");

  // Opening returns the size in bytes: 7, 0 and 8 characters plus three CR LF pairs make 21.
  EXPECT_EQ(file_->OpenRead(path), 21);
  EXPECT_EQ(file_->ReadLine(), " 32 5 7");
  EXPECT_FALSE(file_->Eof());
  EXPECT_EQ(file_->ReadLine(), "");
  EXPECT_EQ(file_->ReadLine(), "tab\tend ");
  EXPECT_TRUE(file_->Eof());
  EXPECT_EQ(file_->ReadLine(), "");  // at the end a read gives nothing
  file_->Close();
}

TEST_F(FileHandlerTest, ReadsLfOnlyLinesAndALastLineWithoutBreak) {
  const std::string path = dir_.File("mixed.txt");
  // The three lines end in LF, in CR LF and in nothing; none of these endings may appear in the
  // text returned.
  WriteBytes(path, "one\ntwo\r\nthree");
  file_->OpenRead(path);
  EXPECT_EQ(file_->ReadLine(), "one");
  EXPECT_EQ(file_->ReadLine(), "two");
  EXPECT_FALSE(file_->Eof());
  EXPECT_EQ(file_->ReadLine(), "three");
  EXPECT_TRUE(file_->Eof());
}

TEST_F(FileHandlerTest, IntegersAreLittleEndian) {
  const std::string path = dir_.File("ints.bin");
  const std::vector<int32_t> values = {
      0, 1, -1, 0x01020304, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
  file_->OpenWrite(path);
  for (int32_t v : values) file_->WriteInt(v);
  file_->WriteByte(0x1AB);  // only the low byte
  file_->Close();
  const std::string bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), values.size() * 4 + 1);
  // The fourth integer starts at byte 3 * 4 = 12, with its lowest byte, 04, first.
  EXPECT_EQ(bytes.substr(12, 4), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0xAB);

  EXPECT_EQ(file_->OpenRead(path), static_cast<int64_t>(bytes.size()));
  for (int32_t v : values) EXPECT_EQ(file_->ReadInt(), v);
  EXPECT_EQ(file_->Position(), 24);
  EXPECT_EQ(file_->ReadByte(), 0xAB);
  EXPECT_TRUE(file_->Eof());
}

TEST_F(FileHandlerTest, ReadingPastTheEndRaises) {
  const std::string path = dir_.File("short.bin");
  WriteBytes(path, "abcde");
  file_->OpenRead(path);
  // The letters abcd are the bytes 61 62 63 64 in hex, and the first is the lowest, hence
  // 0x64636261.
  EXPECT_EQ(file_->ReadInt(), 0x64636261);
  EXPECT_THROW(file_->ReadInt(), GameError);  // one byte left
  // Seeking to the size itself is allowed; only the read from there raises.
  file_->Seek(5);
  EXPECT_THROW(file_->ReadByte(), GameError);
}

TEST_F(FileHandlerTest, PositionSeekAndSizeInReadWriteMode) {
  const std::string path = dir_.File("rw.bin");
  WriteBytes(path, std::string(8, '\0'));
  EXPECT_EQ(file_->OpenReadWrite(path), 8);
  file_->Seek(4);
  file_->WriteInt(77);
  EXPECT_EQ(file_->Position(), 8);
  file_->Seek(0);
  EXPECT_EQ(file_->ReadInt(), 0);
  // The read has left the position at 4, so -5 replaces the 77 written there and the size stays 8.
  file_->WriteInt(-5);  // switching from reading to writing overwrites in place
  EXPECT_EQ(file_->Size(), 8);
  file_->Seek(8);
  file_->WriteInt(9);  // writing at the end appends
  EXPECT_EQ(file_->Size(), 12);
  file_->Seek(0);
  EXPECT_EQ(file_->ReadInt(), 0);
  EXPECT_EQ(file_->ReadInt(), -5);
  EXPECT_EQ(file_->ReadInt(), 9);
  EXPECT_TRUE(file_->Eof());
  file_->Close();
  EXPECT_EQ(ReadBytes(path).size(), 12u);
  EXPECT_THROW(file_->Seek(-1), GameError);  // nothing open
}

TEST_F(FileHandlerTest, OpeningAMissingFileNamesIt) {
  const std::string path = dir_.File("missing.txt");
  // Both openers run through a member pointer, so the same checks apply to each.
  for (auto open : {&FileHandler::OpenRead, &FileHandler::OpenReadWrite}) {
    try {
      ((*file_).*open)(path);
      ADD_FAILURE() << "no error";
    } catch (const GameError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_FALSE(file_->IsOpen());
  // With nothing open Eof is true, so a loop that reads until Eof ends instead of running on.
  EXPECT_TRUE(file_->Eof());
  EXPECT_THROW(file_->OpenRead(dir_.Path().string()), GameError);  // a folder is no file
}

TEST_F(FileHandlerTest, UnopenableWriteRaisesOnFirstWrite) {
  const std::string path = dir_.File("no/such/folder/out.txt");
  // This open fails without a word. The handler keeps the path, so the error at the first write
  // can still name it.
  file_->OpenWrite(path);
  try {
    file_->WriteLine("lost");
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  file_->Close();
}

TEST_F(FileHandlerTest, OperationsWithoutAnOpenFileRaise) {
  EXPECT_THROW(file_->ReadLine(), GameError);
  EXPECT_THROW(file_->WriteInt(1), GameError);
  EXPECT_THROW(file_->Size(), GameError);
  file_->Close();  // closing twice is harmless
}

}  // namespace
