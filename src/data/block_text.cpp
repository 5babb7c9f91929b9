/*
 * Reads and writes nested "key=value" text one line at a time. A BlockReader pulls raw lines from
 * its LineSource, trims and splits them, and converts the value on request; it goes by position
 * and leaves checking keys to its caller. A BlockWriter gathers indented lines that JoinBlockLines
 * turns into one text.
 */
#include "data/block_text.h"

#include <algorithm>
#include <utility>

#include "foundation/string_utils.h"

std::shared_ptr<TextLineSource> TextLineSource::Create(std::string text) {
  auto source = std::make_shared<TextLineSource>();
  source->text_ = std::move(text);
  return source;
}

// Adding 1 to the position, rather than taking 1 from the size, keeps an empty text from wrapping
// the unsigned size. For "a=1" with CR LF, 5 bytes, the position after the first line is 5, which
// ends the text.
bool TextLineSource::AtEnd() { return position_ + 1 >= text_.size(); }

std::string TextLineSource::ReadLine() {
  size_t end = text_.find('\n', position_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(position_, end - position_);
  // Steps over the LF; a last line without one leaves the position at the size, never beyond it.
  position_ = end < text_.size() ? end + 1 : end;
  return line;
}

std::string TrimBlockText(const std::string& text) {
  // The unsigned cast matters: with a signed char, bytes of 128 and above would be negative and
  // count as blanks.
  auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

BlockLine SplitBlockLine(const std::string& rawLine) {
  BlockLine line;
  line.text = TrimBlockText(rawLine);
  std::vector<std::string> pieces = Split(line.text, "=");
  // Relies on Split giving at least one piece even for an empty line.
  line.key = pieces[0];
  if (pieces.size() > 1) line.value = pieces[1];
  return line;
}

int32_t ParseBlockInt(const std::string& text) { return ParseInt(text); }

std::vector<std::string> SplitBlockArray(const std::string& text) {
  std::string rest;
  rest.reserve(text.size());
  for (char c : text) {
    if (c != '[' && c != ']' && c != ',') rest.push_back(c);
  }
  return Split(rest, " ");
}

std::vector<int32_t> ParseBlockIntArray(const std::string& text) {
  return StringsToInts(SplitBlockArray(text));
}

std::shared_ptr<BlockReader> BlockReader::Create(std::shared_ptr<LineSource> source) {
  auto reader = std::make_shared<BlockReader>();
  reader->source_ = std::move(source);
  return reader;
}

bool BlockReader::AtEnd() { return source_->AtEnd(); }

BlockLine BlockReader::ReadLine() {
  if (source_->AtEnd()) return BlockLine{};
  return SplitBlockLine(source_->ReadLine());
}

BlockLine BlockReader::ReadEntryLine() {
  while (!source_->AtEnd()) {
    // Each turn consumes a line, so the loop ends with the source. An entry of a single character
    // is passed over like a brace.
    BlockLine line = ReadLine();
    if (!line.IsFiller()) return line;
  }
  return BlockLine{};
}

void BlockReader::SkipLines(int count) {
  for (int i = 0; i < count && !source_->AtEnd(); ++i) source_->ReadLine();
}

std::string BlockReader::ReadValue() { return ReadLine().value; }

int32_t BlockReader::ReadInt() { return ParseBlockInt(ReadValue()); }

std::vector<int32_t> BlockReader::ReadIntArray() { return ParseBlockIntArray(ReadValue()); }

std::shared_ptr<BlockWriter> BlockWriter::Create() { return std::make_shared<BlockWriter>(); }

void BlockWriter::Line(const std::string& text) {
  lines_.push_back(std::string(static_cast<size_t>(depth_), '\t') + text);
}

void BlockWriter::OpenBlock(const std::string& key, int64_t count) {
  // The count is written as given, so the caller must add that many entries itself.
  Line(key + "=" + std::to_string(count));
  Line("{");
  ++depth_;
}

void BlockWriter::CloseBlock() {
  // Lowered before the brace is written, to align it with its key line. The depth must not drop
  // below 0, because Line casts it to an unsigned length.
  if (depth_ > 0) --depth_;
  Line("}");
}

void BlockWriter::Leaf(const std::string& key, const std::string& value) {
  // A line break inside a value (a typed name, say) would split the leaf in two and
  // shift every later line of the file; it is written as a blank instead.
  std::string safe = value;
  std::replace(safe.begin(), safe.end(), '\n', ' ');
  Line(key + "=" + safe);
}

void BlockWriter::Leaf(const std::string& key, int64_t value) { Leaf(key, std::to_string(value)); }

void BlockWriter::Leaf(const std::string& key, const std::vector<int32_t>& values) {
  Leaf(key, IntArrayToString(values));
}

std::string JoinBlockLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}
