/*
 * Carries a store's content between its data file and its parsed form, enciphering on the way out
 * and deciphering on the way in. Loading turns file bytes into codes, codes into text, and hands
 * that text through buffer_ to Read; saving joins TextLines into buffer_, enciphers it and writes
 * one integer per byte. Both directions share buffer_, so each path fills it before using it. The
 * LoadText and SaveText pair skips the cipher.
 */
#include "data/encoded_store.h"

#include <array>
#include <cstdio>

#include "data/block_text.h"
#include "data/code_table.h"
#include "data/store_io.h"
#include "foundation/file_handler.h"
#include "foundation/memory_buffer.h"
#include "platform/error.h"

EncodedStore::EncodedStore() : file_(FileHandler::Create()), buffer_(MemoryBuffer::Create()) {}

// Each byte value owns a run of precision codes, and its own counter cycles through them, so
// repeated letters get different codes. With precision 4, byte 65 takes entries 260, 261, 262, 263
// and then 260 again.
std::vector<int32_t> EncodedStore::Encipher(const std::string& text, const CodeTable& codeTable) {
  const int32_t precision = codeTable.GetPrecision();
  const std::vector<int32_t>& codes = codeTable.GetCodeTable();
  // Guards the indexing below: with precision 4 the highest entry used is 255 * 4 + 3 = 1023, so
  // 1024 codes are needed.
  if (precision < 1 || codes.size() < static_cast<size_t>(precision) * 256) {
    throw GameError("No code table to encipher the data files with.");
  }
  std::array<int32_t, 256> counters{};
  std::vector<int32_t> out;
  out.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    out.push_back(codes[size_t(b) * size_t(precision) + size_t(counters[b])] ^ codeTable.GetKey());
    if (++counters[b] == precision) counters[b] = 0;
  }
  return out;
}

std::string EncodedStore::Decipher(const std::vector<int32_t>& codes, const CodeTable& codeTable) {
  const std::vector<int32_t>& values = codeTable.GetValueTable();
  std::string text;
  text.reserve(codes.size());
  for (int32_t v : codes) {
    // The second XOR with the same key undoes the one in Encipher. A code with no position in the
    // table adds no character, so damage can shorten the text instead of stopping the load.
    for (int32_t n : codeTable.PositionsOf(v ^ codeTable.GetKey())) {
      text.push_back(static_cast<char>(values[static_cast<size_t>(n)] & 255));
    }
  }
  return text;
}

std::string EncodedStore::DecipherBytes(const std::string& bytes, const CodeTable& codeTable) {
  return Decipher(LittleEndianInts(bytes), codeTable);
}

// Unlike the member Load, this one throws on any file that was not read, a missing one included if
// it is reported that way.
void EncodedStore::Load(const std::string& path, const CodeTable& codeTable, MemoryBuffer& buffer) {
  const StoreFileRead file = ReadDataFile(path);
  if (file.status != StoreFileRead::Status::kRead) throw GameError("The data file " + file.why + ".");
  PutBufferText(buffer, DecipherBytes(file.bytes, codeTable));
}

void EncodedStore::Save(const std::string& path, const CodeTable& codeTable, MemoryBuffer& buffer) {
  buffer.Seek(0);
  std::string text;
  const int64_t size = buffer.Size();
  text.reserve(static_cast<size_t>(size));
  for (int64_t i = 0; i < size; ++i) text.push_back(static_cast<char>(buffer.ReadByte()));
  const std::vector<int32_t> codes = Encipher(text, codeTable);
  auto file = FileHandler::Create();
  file->OpenWrite(path);
  for (int32_t code : codes) file->WriteInt(code);
  file->Close();
  buffer.Close();
}

int64_t EncodedStore::ReadBuffer() {
  buffer_->Seek(0);
  const int64_t size = buffer_->Size();
  auto reader = BlockReader::Create(BufferLineSource::Create(buffer_));
  // Keeps warnings from an earlier read out of this one's report.
  warnings_.clear();
  Read(*reader, false);
  buffer_->Close();
  return size;
}

int64_t EncodedStore::WriteBuffer() {
  PutBufferText(*buffer_, JoinBlockLines(TextLines()));
  return buffer_->Size();
}

void EncodedStore::ReadText(const std::string& text) {
  PutBufferText(*buffer_, text);
  ReadBuffer();
}

void EncodedStore::SaveText(const std::string& path) { WritePlainText(*file_, path, TextLines()); }

namespace {

std::string BufferText(MemoryBuffer& buffer) {
  buffer.Seek(0);
  std::string text;
  text.reserve(static_cast<size_t>(buffer.Size()));
  for (int64_t i = 0; i < buffer.Size(); ++i) text.push_back(static_cast<char>(buffer.ReadByte()));
  buffer.Seek(0);
  return text;
}

}  // namespace

void EncodedStore::Load(const std::string& path, const CodeTable& codeTable) {
  // Cleared before the early returns, so a reload never keeps the text or damage state of the
  // previous file.
  loadedText_.clear();
  loadedWithDamage_ = false;
  refusal_.clear();
  if (!FileHandler::FileExists(path)) {
    OnMissingFile();
    return;
  }
  const StoreFileRead file = ReadDataFile(path);
  if (file.status != StoreFileRead::Status::kRead) {
    // Nothing of it is read: the store starts as without a file, and the file is
    // kept aside at the first save, as any damaged one.
    refusal_ = "The data file " + file.why;
    loadedWithDamage_ = true;
    OnRefusedFile(refusal_);
    return;
  }
  PutBufferText(*buffer_, DecipherBytes(file.bytes, codeTable));
  // Taken before ReadBuffer closes the buffer; the damage check below compares against it.
  loadedText_ = BufferText(*buffer_);
  ReadBuffer();
  for (const std::string& warning : warnings_) std::fprintf(stderr, "%s\n", warning.c_str());
  std::fflush(stderr);
  // A whole file reads back as the very text the store writes.
  loadedWithDamage_ = JoinBlockLines(TextLines()) != loadedText_;
}

// Bypasses TextLines, so whatever parsing dropped or repaired is still written as it was loaded.
void EncodedStore::SaveLoadedText(const std::string& path, const CodeTable& codeTable) {
  PutBufferText(*buffer_, loadedText_);
  Save(path, codeTable, *buffer_);
}

void EncodedStore::LoadText(const std::string& path) {
  if (!FileHandler::FileExists(path)) {
    OnMissingFile();
    return;
  }
  file_->OpenRead(path);
  auto reader = BlockReader::Create(FileLineSource::Create(file_));
  warnings_.clear();
  Read(*reader, true);
  file_->Close();
}

void EncodedStore::Save(const std::string& path, const CodeTable& codeTable) {
  WriteBuffer();
  Save(path, codeTable, *buffer_);
}
