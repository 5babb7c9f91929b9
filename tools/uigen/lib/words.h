// Word pictures: the panel titles and button labels (Texts) and the big board banners
// (Titles), each the words its name says.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/canvas.h"
#include "lib/text.h"

struct WordSpec {
  std::string name;          // file name without ".png"
  std::string text;          // may hold "\n" for a two-line banner
  int width = 0;             // canvas width; 0 = fit the ink
  int height = 0;            // canvas height; 0 = fit the ink
  Rgba fillTop{0, 0, 0, 0};  // overrides the look's fill when its alpha is above 0
  Rgba fillBottom{0, 0, 0, 0};
  double size = 0;  // pixel size to start from instead of the look's usual one
};

enum class WordLook { kSmall, kMedium, kLarge, kTitle, kLogo };

// Renders one word picture: at the look's usual size, shrunk only when the text would not
// fit; on a fixed canvas the text is centred horizontally and on a common baseline.
std::shared_ptr<Canvas> RenderWord(const WordSpec& spec, WordLook look);

std::vector<WordSpec> SmallTexts();
std::vector<WordSpec> LargeTexts();
std::vector<WordSpec> TitleWords();

void WriteWords(const std::filesystem::path& embeddedRoot, const std::filesystem::path& diskRoot);
