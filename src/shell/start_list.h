#pragma once
#include <string>
#include <vector>

// One picture of a start-up list ("Logo/Logo.txt", "Splash/Splash.txt"): three lines
// per picture, file name, x and y, each "key=value" of which only the value counts.
struct StartPicture {
  std::string file;
  int x = 0;
  int y = 0;
};

// Characters below code 33 removed at both ends.
std::string TrimControl(const std::string& text);

// Reads the list at path. Lines that are empty after trimming are skipped (a trailing
// blank line is common), values are trimmed. A missing file, a line without "=" or a
// count of lines that is not a multiple of three raises GameError naming the list.
std::vector<StartPicture> ReadStartList(const std::string& path);
// The same over the lines of a list already read (path names it in errors).
std::vector<StartPicture> ParseStartList(const std::vector<std::string>& lines, const std::string& path);
