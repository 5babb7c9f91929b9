// Buttons, the close box, sliders, tick boxes, arrows, cursors and the small interface icons.
#pragma once

#include <filesystem>

void WriteWidgets(const std::filesystem::path& embeddedRoot, const std::filesystem::path& diskRoot);
