#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BlockReader;
class CodeTable;
class FileHandler;
class MemoryBuffer;

// The base of the four data stores. A store's content is one block text, built in
// its memory buffer and enciphered into its ".enc" file (one int32 per byte,
// little-endian), or written as a plain text file for development.
class EncodedStore {
 public:
  virtual ~EncodedStore() = default;

  // Deciphers the file into a fresh buffer content, positioned at 0. A code that
  // stands for no byte adds nothing; trailing bytes short of a whole code are ignored.
  static void Load(const std::string& path, const CodeTable& codeTable, MemoryBuffer& buffer);
  // Enciphers the buffer's whole content into the file, then closes the buffer.
  static void Save(const std::string& path, const CodeTable& codeTable, MemoryBuffer& buffer);

  // The cipher itself, without files.
  static std::vector<int32_t> Encipher(const std::string& text, const CodeTable& codeTable);
  static std::string Decipher(const std::vector<int32_t>& codes, const CodeTable& codeTable);
  // Deciphers a file's bytes (one little-endian code per four bytes).
  static std::string DecipherBytes(const std::string& bytes, const CodeTable& codeTable);

  // The store's file: a missing one means what OnMissingFile says; otherwise it is
  // deciphered and read (Load) or read as plain text (LoadText). Load reads only a
  // regular file of at most kMaxDataFileBytes; any other is refused unread (see
  // Refusal).
  void Load(const std::string& path, const CodeTable& codeTable);
  void LoadText(const std::string& path);
  // WriteBuffer, then enciphers it into the file.
  virtual void Save(const std::string& path, const CodeTable& codeTable);

  // Whether the last Load read a file whose text the store would not write back as it
  // was: a cut file, fewer entries than its header says, rows filled in with defaults
  // or values brought into range. Such a file may still hold what the store dropped.
  bool LoadedWithDamage() const { return loadedWithDamage_; }
  // When the last Load refused its file unread (damaged too), why: "The data file
  // <path> is not a regular file (a named pipe)", "... is larger than 16 MiB"; else "".
  const std::string& Refusal() const { return refusal_; }
  // What the last read set aside, one message each (a saved game or a puzzle whose
  // item codes are not safe). Load writes them to standard error.
  const std::vector<std::string>& Warnings() const { return warnings_; }
  // The plain text the last Load deciphered, as it was in the file.
  const std::string& LoadedText() const { return loadedText_; }
  // Enciphers the text the last Load read, unchanged, into the file.
  void SaveLoadedText(const std::string& path, const CodeTable& codeTable);

  // Replaces the store's content by a whole text (header included). plainFile
  // only changes the wording of the options store's count error.
  virtual void Read(BlockReader& reader, bool plainFile) = 0;
  // The store's text, one entry per line, without line ends.
  virtual std::vector<std::string> TextLines() const = 0;

  // Parses the buffer's text, then closes the buffer; returns the text's size.
  int64_t ReadBuffer();
  // Writes the text into a fresh buffer content; returns its size.
  int64_t WriteBuffer();
  // Reads a text held in memory, as the buffer would be read.
  void ReadText(const std::string& text);
  void SaveText(const std::string& path);
  std::shared_ptr<MemoryBuffer> GetBuffer() const { return buffer_; }

 protected:
  EncodedStore();
  // What a missing file gives: the defaults, an empty store, or the end of the program.
  virtual void OnMissingFile() = 0;
  // What a refused file gives: as a missing one, unless the store cannot do without it.
  virtual void OnRefusedFile(const std::string& /*why*/) { OnMissingFile(); }
  void Warn(const std::string& message) { warnings_.push_back(message); }

 private:
  std::shared_ptr<FileHandler> file_;
  std::shared_ptr<MemoryBuffer> buffer_;
  std::string loadedText_;
  std::string refusal_;
  bool loadedWithDamage_ = false;
  std::vector<std::string> warnings_;
};
