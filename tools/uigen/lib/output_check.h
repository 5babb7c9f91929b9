// Checks a run's outputs against the game's asset manifest: every interface picture and font
// picture this tool owns exists, decodes, and has the size the game relies on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Returns one message per problem; empty when everything is in place.
std::vector<std::string> CheckInterfaceOutputs(const std::filesystem::path& embeddedRoot,
                                               const std::filesystem::path& diskRoot);
