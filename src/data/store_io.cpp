/*
 * Carries block text to and from its storage: text is put into a memory buffer, lines are drawn
 * from a buffer or file through a common interface, and lines are written to a plain file.
 */
#include "data/store_io.h"

#include <utility>

#include "foundation/file_handler.h"
#include "foundation/memory_buffer.h"

void PutBufferText(MemoryBuffer& buffer, const std::string& text) {
  buffer.Init(0);
  for (char c : text) buffer.WriteByte(static_cast<unsigned char>(c));
  // Writing leaves the position behind the last byte, so it is moved back for the next reader.
  buffer.Seek(0);
}

// The buffer is shared, so reading lines here moves its own position.
std::shared_ptr<BufferLineSource> BufferLineSource::Create(std::shared_ptr<MemoryBuffer> buffer) {
  auto source = std::make_shared<BufferLineSource>();
  source->buffer_ = std::move(buffer);
  return source;
}

bool BufferLineSource::AtEnd() { return buffer_->AtEnd(); }

std::string BufferLineSource::ReadLine() { return buffer_->ReadLine(); }

std::shared_ptr<FileLineSource> FileLineSource::Create(std::shared_ptr<FileHandler> file) {
  auto source = std::make_shared<FileLineSource>();
  source->file_ = std::move(file);
  return source;
}

bool FileLineSource::AtEnd() { return file_->Eof(); }

std::string FileLineSource::ReadLine() { return file_->ReadLine(); }

void WritePlainText(FileHandler& file, const std::string& path, const std::vector<std::string>& lines) {
  file.OpenWrite(path);
  for (const std::string& line : lines) file.WriteLine(line);
  file.Close();
}
