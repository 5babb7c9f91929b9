/*
 * Keeps a process-wide map from normalised names to byte spans, and reads assets from it before
 * trying the disk. Registering and finding both pass names through EmbeddedKey, so different
 * spellings of one path meet in the same entry. The map holds views, not copies: registered bytes
 * must outlive their entry and every span handed out. ReadAsset copies them into a vector the
 * caller owns.
 */
#include "platform/embedded.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace platform {
namespace {

// Loading stages look names up from several worker threads at once, and nothing stops
// a registration from running beside them: every access takes the lock.
struct Registry {
  std::shared_mutex lock;
  std::map<std::string, std::span<const uint8_t>, std::less<>> entries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::string EmbeddedKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  size_t start = 0;
  for (;;) {
    // Only leading parts go: "..\..\gfx\a.png" becomes "gfx/a.png", while "gfx/../a.png" stays as
    // it is.
    if (key.compare(start, 3, "../") == 0) {
      start += 3;
    } else if (key.compare(start, 2, "./") == 0) {
      start += 2;
    } else {
      break;
    }
  }
  return key.substr(start);
}

void RegisterEmbedded(std::string_view name, std::span<const uint8_t> bytes) {
  std::string key = EmbeddedKey(name);
  Registry& registry = TheRegistry();
  std::unique_lock guard(registry.lock);
  // A name registered twice keeps the later bytes.
  registry.entries[std::move(key)] = bytes;
}

std::optional<std::span<const uint8_t>> FindEmbedded(std::string_view name) {
  const std::string key = EmbeddedKey(name);
  Registry& registry = TheRegistry();
  std::shared_lock guard(registry.lock);
  const auto it = registry.entries.find(key);
  if (it == registry.entries.end()) return std::nullopt;
  return it->second;
}

void ClearEmbedded() {
  Registry& registry = TheRegistry();
  std::unique_lock guard(registry.lock);
  registry.entries.clear();
}

std::optional<std::vector<uint8_t>> ReadAsset(const std::string& name) {
  if (const auto bytes = FindEmbedded(name)) return std::vector<uint8_t>(bytes->begin(), bytes->end());
  std::error_code error;
  // The disk sees the name as given, not its key; the error_code overload turns a failed check
  // into an empty result instead of an exception.
  if (!std::filesystem::is_regular_file(name, error)) return std::nullopt;
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return data;
}

}  // namespace platform
