#pragma once
// Synthetic stand-ins for the embedded assets: every manifest entry gets a file of the
// size and frame count the game relies on (pictures of one colour, short silent
// sounds), so a test can load every asset stage without the generated set.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/asset_manifest.h"
#include "platform/embedded.h"
#include "platform/pixmap.h"

namespace wimsels_test {

inline std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// PNG bytes of a picture filled with one colour.
inline std::vector<uint8_t> PngBytes(int width, int height, uint32_t argb) {
  const auto path =
      std::filesystem::temp_directory_path() / ("wimsels_shell_png_" + std::to_string(::getpid()) + ".png");
  platform::WritePng(platform::Pixmap::Create(width, height, argb), path.string());
  std::vector<uint8_t> bytes = ReadFileBytes(path);
  std::filesystem::remove(path);
  return bytes;
}

// A short silent 16-bit stereo WAV at 44.1 kHz; the loader picks WAV by signature,
// so it serves under the ".ogg" names too.
inline std::vector<uint8_t> WavBytes(int frames = 441) {
  const uint32_t dataSize = uint32_t(frames) * 4;
  // The 44-byte header written into a buffer of its final size.
  std::vector<uint8_t> b(44 + size_t(dataSize), 0);
  size_t at = 0;
  auto put = [&b, &at](const void* p, size_t n) {
    std::memcpy(b.data() + at, p, n);
    at += n;
  };
  auto u32 = [&put](uint32_t v) { put(&v, 4); };
  auto u16 = [&put](uint16_t v) { put(&v, 2); };
  put("RIFF", 4);
  u32(36 + dataSize);
  put("WAVE", 4);
  put("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  put("data", 4);
  u32(dataSize);
  return b;
}

// Distinct colours for the pictures the shell tests look at on screen.
inline constexpr uint32_t kSlimeColour = 0xFF20C040;
inline constexpr uint32_t kBarColour = 0xFFE03030;
inline constexpr uint32_t kPausedColour = 0xFF3050E0;
inline constexpr uint32_t kBackdropColour = 0xFF806020;

inline uint32_t ColourOf(std::string_view name) {
  if (name.ends_with("/Slime.png")) return kSlimeColour;
  if (name.ends_with("/Load_Bar.png")) return kBarColour;
  if (name.ends_with("/Game_Paused.jpg")) return kPausedColour;
  if (name.find("/Backdrop_0") != std::string_view::npos) return kBackdropColour;
  if (name.ends_with("/Quorvane_Logo_Large.png")) return 0xFF101010;
  return 0xFF808080;
}

// Registers a synthetic file for every manifest entry. The bytes live for the whole
// test program, as the registry keeps only views of them.
inline void RegisterSyntheticAssets() {
  static std::map<std::string, std::vector<uint8_t>> store;
  if (store.empty()) {
    std::map<std::string, std::vector<uint8_t>> pictures;  // by size and colour
    const std::vector<uint8_t> wav = WavBytes();
    for (const AssetEntry& entry : kAssetManifest) {
      if (entry.kind == AssetKind::kOgg || entry.kind == AssetKind::kWav) {
        store[std::string(entry.name)] = wav;
        continue;
      }
      int w = entry.width > 0 ? entry.width : 40;
      int h = entry.height > 0 ? entry.height : 30;
      if (entry.frames > 0) {
        w = entry.frames * kStripFrameSize;
        h = kStripFrameSize;
      }
      if (entry.group == AssetGroup::kFont) {
        w = 95 * 8;  // the synthetic metrics give each glyph 8 pixels
        h = 20;
      }
      const uint32_t colour = ColourOf(entry.name);
      const std::string key = std::to_string(w) + "x" + std::to_string(h) + "/" + std::to_string(colour);
      if (!pictures.count(key)) pictures[key] = PngBytes(w, h, colour);
      store[std::string(entry.name)] = pictures[key];
    }
  }
  for (const auto& [name, bytes] : store) platform::RegisterEmbedded(name, bytes);
}

// Metrics for the printable characters, 8 pixels each, side by side.
inline std::string FontMetrics() {
  std::string text = "[Font]\r\n";
  for (int c = 32; c <= 126; ++c) {
    text += char(c);
    text += "=[" + std::to_string((c - 32) * 8) + ", 8]\r\n";
  }
  return text;
}

}  // namespace wimsels_test
