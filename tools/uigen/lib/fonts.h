// The game's three bitmap fonts: picture and metrics file, written together.
#pragma once

#include <filesystem>
#include <vector>

#include "lib/bitmap_font.h"

std::vector<BitmapFontSpec> GameFontSpecs();
// Writes Fonts/<name>.png under embeddedRoot and Fonts/<name>.ini under diskRoot.
void WriteGameFonts(const std::filesystem::path& embeddedRoot, const std::filesystem::path& diskRoot);
