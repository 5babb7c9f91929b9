// Panel pictures: "Inner" backdrops drawn under a panel's content, "Outer" frames drawn over
// it (transparent where the content shows), sized and cut to the screens' layouts.
#pragma once

#include <filesystem>

void WritePanels(const std::filesystem::path& embeddedRoot, const std::filesystem::path& diskRoot);
