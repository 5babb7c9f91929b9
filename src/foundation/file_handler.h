#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

// One open file with the few operations the game needs: text lines written with CR LF,
// 32-bit little-endian integers, single bytes, position, size and the end test.
// Failures raise GameError naming the file; nothing fails silently.
class FileHandler {
 public:
  static std::shared_ptr<FileHandler> Create();
  // True when path names an existing file or folder.
  static bool FileExists(const std::string& path);
  // Creates an empty file (an existing one is truncated).
  static void CreateFile(const std::string& path);

  FileHandler() = default;
  FileHandler(const FileHandler&) = delete;
  FileHandler& operator=(const FileHandler&) = delete;
  virtual ~FileHandler() = default;

  // Both return the file's size in bytes; a missing or unreadable file raises.
  int64_t OpenReadWrite(const std::string& path);
  int64_t OpenRead(const std::string& path);
  // Creates or truncates path. When it cannot be opened, the first write raises.
  void OpenWrite(const std::string& path);

  // The bytes up to the next LF, without the LF and a CR before it; nothing else is
  // trimmed (a line may start with a blank). At the end of the file it gives "".
  std::string ReadLine();
  void WriteLine(const std::string& text);
  // Raises when fewer than 4 bytes are left.
  int32_t ReadInt();
  void WriteInt(int32_t value);
  // Raises at the end of the file.
  int32_t ReadByte();
  void WriteByte(int32_t value);

  int64_t Position();
  void Seek(int64_t position);
  int64_t Size();
  // True once every byte has been read (also when nothing is open).
  bool Eof();
  void Close();
  bool IsOpen() const { return stream_ != nullptr; }

 private:
  enum class LastAccess { kNone, kRead, kWrite };

  int64_t Open(const std::string& path, std::ios::openmode mode);
  std::fstream& Stream();
  // A file stream must be repositioned between reading and writing.
  void Switch(LastAccess access);
  void WriteBytes(const char* bytes, std::streamsize n);
  [[noreturn]] void ReadPastEnd() const;

  std::unique_ptr<std::fstream> stream_;
  std::string path_;
  LastAccess last_ = LastAccess::kNone;
  // Set when OpenWrite could not open its file; reported by the first write.
  bool writeFailed_ = false;
};
