// The groups of files uigen writes, by name, and a run over all of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

using GroupWriter = void (*)(const std::filesystem::path& embeddedRoot,
                             const std::filesystem::path& diskRoot);

struct OutputGroup {
  const char* name;
  GroupWriter write;
};

// fonts, panels, widgets, words, startup.
const std::vector<OutputGroup>& OutputGroups();

// Writes every group under outRoot/embedded and outRoot/disk and checks the result against
// the asset manifest; returns the problems found (empty on success).
std::vector<std::string> GenerateAll(const std::filesystem::path& outRoot);
