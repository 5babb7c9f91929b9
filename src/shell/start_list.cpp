/*
 * Turns the text of a start-up list into pictures with positions. ReadStartList collects the lines
 * of the file, and ParseStartList trims them, takes the value of each and groups the values in
 * threes. Bad input ends in a GameError, not in a partial list.
 */
#include "shell/start_list.h"

#include "foundation/file_handler.h"
#include "foundation/string_utils.h"
#include "platform/error.h"

// The cast to unsigned keeps bytes from 128 up, which could otherwise count as negative and be cut
// off. A tab before and a carriage return after "x=5" leave "x=5"; text of blanks alone becomes
// empty.
std::string TrimControl(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) < 33) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) < 33) --end;
  return text.substr(begin, end - begin);
}

std::vector<StartPicture> ParseStartList(const std::vector<std::string>& lines, const std::string& path) {
  std::vector<std::string> values;
  int lineNumber = 0;
  for (const std::string& raw : lines) {
    // Counted before blank lines are skipped, so an error names the line as an editor shows it.
    ++lineNumber;
    const std::string line = TrimControl(raw);
    if (line.empty()) continue;
    const std::vector<std::string> pieces = Split(line, "=");
    if (pieces.size() < 2) {
      std::string message = "Start-up list ";
      message.append(path).append(", line ").append(std::to_string(lineNumber));
      message.append(R"(: no "=" in ")").append(line).append("\"");
      throw GameError(message);
    }
    // The text between the first and a second "="; the key before it is ignored.
    values.push_back(TrimControl(pieces[1]));
  }
  // Checked before grouping, so the reads at i + 1 and i + 2 stay in range. Six values make two
  // pictures, seven raise the error, and none give an empty list.
  if (values.size() % 3 != 0) {
    throw GameError("Start-up list " + path + " has " + std::to_string(values.size()) +
                    " entries; each picture takes three (file, x, y)");
  }
  std::vector<StartPicture> pictures;
  for (size_t i = 0; i < values.size(); i += 3) {
    pictures.push_back(StartPicture{values[i], ParseInt(values[i + 1]), ParseInt(values[i + 2])});
  }
  return pictures;
}

std::vector<StartPicture> ReadStartList(const std::string& path) {
  auto file = FileHandler::Create();
  file->OpenRead(path);
  std::vector<std::string> lines;
  while (!file->Eof()) lines.push_back(file->ReadLine());
  // Closed before parsing, so a parse error does not leave the file open.
  file->Close();
  return ParseStartList(lines, path);
}
