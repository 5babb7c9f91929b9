#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The nested-block text shared by every data file and by the score service's
// download reply: "key=count" lines opening "{" ... "}" blocks, and "key=value"
// leaves, each line ending in CR LF, one byte per character.

// Where a reader takes its lines from: a deciphered memory buffer, a plain text,
// or a network reply. ReadLine is only called while AtEnd is false.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual bool AtEnd() = 0;
  // The next line without its LF (a CR before it may remain; the reader trims it).
  virtual std::string ReadLine() = 0;
};

// A line source over a text held in memory. It ends as a memory buffer does: once
// the position reaches the last byte, so a text's final LF never reads as a line.
class TextLineSource : public LineSource {
 public:
  static std::shared_ptr<TextLineSource> Create(std::string text);
  bool AtEnd() override;
  std::string ReadLine() override;

 private:
  std::string text_;
  size_t position_ = 0;
};

// One line as the reader sees it: trimmed, then split at the first "=" (a value
// holding a further "=" is cut there). A line without "=" has an empty value.
struct BlockLine {
  std::string text;
  std::string key;
  std::string value;
  // Empty lines and lone braces: the outer loops of the readers pass over them.
  bool IsFiller() const { return text.size() <= 1; }
};

// Removes the characters of code 32 or below from both ends.
std::string TrimBlockText(const std::string& text);
BlockLine SplitBlockLine(const std::string& rawLine);
// The pieces of an array text as the data files and the score service's upload
// replies read it: every "[", "]" and "," removed, the rest split at each single
// blank (n blanks give n + 1 pieces, an empty rest one empty piece).
std::vector<std::string> SplitBlockArray(const std::string& text);
// "[1, 2, 3]" -> {1, 2, 3}: the pieces of SplitBlockArray, each read as a saturating
// integer (an empty piece is 0), so "[]" reads as one element, 0. This is not the
// foundation's IntArrayFromString, which splits at commas and reads "[]" as no
// element: the files have always been read by this rule, so "[1,2]" stays 12 here.
std::vector<int32_t> ParseBlockIntArray(const std::string& text);
int32_t ParseBlockInt(const std::string& text);
// The lines as one text, every line ended by CR LF.
std::string JoinBlockLines(const std::vector<std::string>& lines);

// Reads a block text line by line. Lines asked for beyond the end read as empty,
// so a text cut short can never make a reader step outside its data; the stores
// decide whether what they got is usable.
class BlockReader {
 public:
  static std::shared_ptr<BlockReader> Create(std::shared_ptr<LineSource> source);
  bool AtEnd();
  BlockLine ReadLine();
  // The next line that is not filler (see BlockLine::IsFiller), or an empty line at the end.
  BlockLine ReadEntryLine();
  void SkipLines(int count);
  // The value of the next line, whatever its key says.
  std::string ReadValue();
  int32_t ReadInt();
  std::vector<int32_t> ReadIntArray();

 private:
  std::shared_ptr<LineSource> source_;
};

// Builds a block text with the writers' layout: one more tab per nesting level,
// braces at the indentation of their key line.
class BlockWriter {
 public:
  static std::shared_ptr<BlockWriter> Create();
  void OpenBlock(const std::string& key, int64_t count);
  void CloseBlock();
  // A text value; a line feed in it is written as a blank.
  void Leaf(const std::string& key, const std::string& value);
  void Leaf(const std::string& key, int64_t value);
  void Leaf(const std::string& key, const std::vector<int32_t>& values);
  // The lines written so far, without line ends.
  const std::vector<std::string>& Lines() const { return lines_; }
  std::string Text() const { return JoinBlockLines(lines_); }

 private:
  void Line(const std::string& text);
  std::vector<std::string> lines_;
  int depth_ = 0;
};
