/*
 * Turns metrics text into per-glyph offsets and widths, silently skipping lines that do not fit
 * the format. ReadMetrics loads the bytes and hands them to ParseMetrics, which relies on ParseInt
 * to reject partial numbers.
 */
#include "lib/metrics_reader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// std::stoi stops at the first non-digit, so comparing the used length rejects "12x"; its
// exceptions for non-numbers and overflow also become false.
bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    out = std::stoi(s, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == s.size();
}

}  // namespace

FontMetrics ParseMetrics(const std::string& text) {
  FontMetrics m;
  std::istringstream in(text);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      continue;
    }
    std::string clean;
    for (char c : line) {
      if (c != '\t') clean += c;
    }
    if (clean.size() <= 1) continue;
    const int code = static_cast<unsigned char>(clean[0]);
    // This range keeps code - 1 within the 126 array slots.
    if (code < 1 || code > 126) continue;
    std::string rest = clean.size() > 2 ? clean.substr(2) : "";
    const size_t b = rest.find_first_not_of(' ');
    const size_t e = rest.find_last_not_of(' ');
    rest = (b == std::string::npos) ? "" : rest.substr(b, e - b + 1);
    std::string bare;
    for (char c : rest) {
      if (c != '[' && c != ']' && c != ',') bare += c;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
      const size_t sp = bare.find(' ', start);
      // At the last part sp is npos and substr clamps the huge length to the end. Double spaces
      // yield an empty part, so such a line fails the two-part test.
      parts.push_back(bare.substr(start, sp - start));
      if (sp == std::string::npos) break;
      start = sp + 1;
    }
    int offset = 0, width = 0;
    // "A=[10, 12]" becomes "10 12" and fills index 64, whereas "A=[10,12]" becomes the single part
    // "1012" and is skipped. A repeated glyph overwrites the earlier entry.
    if (parts.size() == 2 && ParseInt(parts[0], offset) && ParseInt(parts[1], width)) {
      m.offsets[code - 1] = offset;
      m.widths[code - 1] = width;
      m.present[code - 1] = true;
    }
  }
  return m;
}

FontMetrics ReadMetrics(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream buffer;
  buffer << in.rdbuf();
  return ParseMetrics(buffer.str());
}
