#pragma once
// A temporary program folder, entered for the object's life: the data files, the two
// start-up lists with their pictures and the three font-metric files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/code_table.h"
#include "data/data_set.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/puzzles.h"
#include "platform/random.h"
#include "support/synthetic_assets.h"

namespace wimsels_test {

// A temporary program folder, entered for the object's life: the data set installed
// (puzzles, default scores and options), the two start-up lists with their pictures
// and the three font-metric files.
class ProgramFolder {
 public:
  // customise changes the installed data set before it is written.
  explicit ProgramFolder(int splashPictures = 2, std::function<void(DataSet&)> customise = {}) {
    path_ = std::filesystem::temp_directory_path() /
            ("wimsels_program_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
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
    // A generator of its own keeps the installed table the same at every run and apart
    // from the one the game draws.
    platform::Random random(987654321 + counter_);
    set->GetCodeTable()->Generate(random);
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

}  // namespace wimsels_test
