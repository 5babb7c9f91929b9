// The start-up files beside the program: "Splash/Splash.txt" with the splash pictures shown
// first, and "Logo/Logo.txt" with the pictures drawn over the loading screen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ListedPicture {
  std::string file;
  int x = 0, y = 0;
};

// Three lines per picture: "File=<name>", "X=<x>", "Y=<y>".
std::string PictureListText(const std::vector<ListedPicture>& pictures);

void WriteStartup(const std::filesystem::path& embeddedRoot, const std::filesystem::path& diskRoot);
