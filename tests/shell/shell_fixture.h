#pragma once
// Shared fixtures of the shell tests: a synthetic set of embedded assets (every
// manifest entry, with the sizes and frame counts the game relies on), a program
// folder with its data files, start-up lists and font metrics, recording screens,
// and a scope that installs a virtual clock and fresh input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/code_table.h"
#include "data/data_set.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/puzzles.h"
#include "platform/clock.h"
#include "platform/embedded.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/random.h"
#include "scene/effect.h"
#include "shell/asset_manifest.h"
#include "shell/screen.h"

namespace shell_test {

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
  std::vector<uint8_t> b;
  auto put = [&b](const void* p, size_t n) {
    const auto* c = static_cast<const uint8_t*>(p);
    b.insert(b.end(), c, c + n);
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
  b.resize(b.size() + dataSize, 0);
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

// A temporary program folder, entered for the object's life: the data set installed
// (puzzles, default scores and options), the two start-up lists with their pictures
// and the three font-metric files.
class ProgramFolder {
 public:
  // customise changes the installed data set before it is written.
  explicit ProgramFolder(int splashPictures = 2, std::function<void(DataSet&)> customise = {}) {
    path_ = std::filesystem::temp_directory_path() /
            ("wimsels_shell_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_ / "Data");
    InstallData(customise);
    std::string logo;
    WriteBytes("Logo/Logo1.png", PngBytes(100, 50, 0xFFFFFF00));
    logo += "File=Logo1.png\r\nX=10\r\nY=20\r\n";
    WriteText(path_ / "Logo/Logo.txt", logo);
    std::string splash;
    for (int i = 0; i < splashPictures; ++i) {
      const std::string file = "Splash" + std::to_string(i + 1) + ".png";
      WriteBytes("Splash/" + file, PngBytes(800, 600, 0xFF000000 | uint32_t(40 * (i + 1)) << 8));
      splash += "File=" + file + "\r\nX=0\r\nY=0\r\n";
    }
    WriteText(path_ / "Splash/Splash.txt", splash);
    for (const char* font : {"Fonts/Mandingo20pt.ini", "Fonts/Porkys30pt.ini", "Fonts/Numbers.ini"})
      WriteText(path_ / font, FontMetrics());
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ProgramFolder() {
    std::error_code ec;
    std::filesystem::current_path(saved_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // Every file of Data/ with its bytes.
  std::map<std::string, std::vector<uint8_t>> DataFiles() const {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(path_ / "Data"))
      files[entry.path().filename().string()] = ReadFileBytes(entry.path());
    return files;
  }

 private:
  void InstallData(const std::function<void(DataSet&)>& customise) {
    auto set = DataSet::Create((path_ / "Data").string() + "/");
    DataSet::ConfigureCodeTable(*set->GetCodeTable());
    // The table is drawn from the shared generator, seeded from the (virtual) clock; a
    // seed of its own keeps the installed table apart from the one the run generates.
    platform::Rng().Seed(987654321 + counter_);
    set->GetCodeTable()->Generate();
    for (int i = 0; i < 4; ++i) set->GetPuzzles()->AddPuzzle(std::vector<int32_t>(64, 8001 + i), {i});
    set->GetHighscores()->FillDefaults();
    set->GetOptions()->SetDefaults();
    if (customise) customise(*set);
    set->Save();
  }

  static inline int counter_ = 0;
  std::filesystem::path path_;
  std::filesystem::path saved_;
};

// Installs a virtual clock and a fresh input state for one test, and restores the
// system clock after it.
class VirtualTime {
 public:
  explicit VirtualTime(int64_t start = 100000) : clock_(platform::VirtualClock::Create(start)) {
    platform::SetClock(clock_);
    platform::In().Reset();
    Effect::ResetClassState();
  }
  ~VirtualTime() {
    platform::SetClock(nullptr);
    platform::In().Reset();
    Effect::ResetClassState();
  }
  platform::VirtualClock& Clock() { return *clock_; }

 private:
  std::shared_ptr<platform::VirtualClock> clock_;
};

// A screen that writes every call it receives into a shared log as "name.Call".
class RecordingScreen : public Screen {
 public:
  static std::shared_ptr<RecordingScreen> Create(std::string name,
                                                 std::shared_ptr<std::vector<std::string>> log) {
    auto screen = std::make_shared<RecordingScreen>();
    screen->name_ = std::move(name);
    screen->log_ = std::move(log);
    return screen;
  }
  void Start() override { Note("Start"); }
  void Reset() override { Note("Reset"); }
  void Leave() override { Note("Leave"); }
  void Resume() override { Note("Resume"); }
  void Pause() override { Note("Pause"); }
  void Input() override { Note("Input"); }
  void Update() override { Note("Update"); }
  void Draw() override { Note("Draw"); }
  void Switch() override { Note("Switch"); }
  void Proceed() override { Note("Proceed"); }
  void GoBack() override { Note("GoBack"); }

 private:
  void Note(const char* call) { log_->push_back(name_ + "." + call); }
  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace shell_test
