#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Files built into the program, opened by name like files. Names are registered as
// "../../" + folder + "/" + file; lookups accept that form or the bare "folder/file".
void RegisterEmbedded(std::string_view name, std::span<const uint8_t> bytes);
std::optional<std::span<const uint8_t>> FindEmbedded(std::string_view name);
// Drops every registration (tests).
void ClearEmbedded();
// The canonical key of a name: leading "../" and "./" parts removed.
std::string EmbeddedKey(std::string_view name);

// Reads an asset by name: the embedded file when registered, else the file on disk.
// Empty when neither exists or the file cannot be read.
std::optional<std::vector<uint8_t>> ReadAsset(const std::string& name);

}  // namespace platform
