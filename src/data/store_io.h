#pragma once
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

// Writes the lines to a plain file, each ended by CR LF.
void WritePlainText(FileHandler& file, const std::string& path, const std::vector<std::string>& lines);
