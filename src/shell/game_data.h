#pragma once
#include <memory>
#include <string>

#include "shell/resource_bank.h"

class BitmapFont;
class CodeTable;
class DataSet;
class GameStats;
class Highscores;
class OnlineScores;
class Options;
class Profiles;
class Puzzles;
namespace platform {
class Random;
}

// All data of the game: the data stores with their code table, the live game
// statistics, the three bitmap fonts and (through the resource bank) the loaded
// assets. It loads the data files at start-up and saves them at the end, loads the
// assets in six stages (one per frame, driven by the splash screen) and runs the
// online score exchange one step at a time.
class GameData : public ResourceBank {
 public:
  static constexpr const char* kDataFolder = "Data/";
  static constexpr const char* kMandingoMetrics = "Fonts/Mandingo20pt.ini";
  static constexpr const char* kPorkysMetrics = "Fonts/Porkys30pt.ini";
  static constexpr const char* kNumbersMetrics = "Fonts/Numbers.ini";

  static std::shared_ptr<GameData> Create();
  GameData();
  ~GameData() override;

  // The code table and the four stores; a missing puzzles file ends the program at
  // once (exit code 0). Afterwards the table is fresh, for this run's saves.
  void LoadData() override;
  // Every data file and the code table (crash-safe: the old set or the new one).
  void SaveData() override;

  // Loading stages 0 to 5.
  void LoadItemImages() override;
  void LoadPieceImages() override;
  void LoadFonts();
  void LoadVoices() override;
  void LoadSoundEffects() override;
  void LoadMusic() override;
  // Every stage at once, with a progress line after each (tools).
  void LoadAllAssets();
  // The stage of the given number (0 to 5); other numbers do nothing.
  void LoadStage(int stage);
  static constexpr int kLoadStages = 6;

  // One step of the online exchange (0 the connection test, 1 and 3 the uploads,
  // 4 and 5 the downloads); and the whole exchange at once.
  int WebSyncStep(int step, int noUpload);
  int WebSyncAll();

  // The stores and fonts, as every screen and panel reads them.
  std::shared_ptr<CodeTable> codeTable;
  std::shared_ptr<Highscores> highscores;
  std::shared_ptr<Options> options;
  std::shared_ptr<Profiles> profiles;
  std::shared_ptr<Puzzles> puzzles;
  std::shared_ptr<GameStats> stats;
  std::shared_ptr<BitmapFont> fontMandingo;
  std::shared_ptr<BitmapFont> fontPorkys;
  std::shared_ptr<BitmapFont> fontNumbers;

  const std::shared_ptr<DataSet>& GetDataSet() const { return dataSet_; }
  const std::shared_ptr<OnlineScores>& GetOnline() const { return online_; }
  // Tests point the exchange at a service of their own.
  void SetOnline(std::shared_ptr<OnlineScores> online) { online_ = std::move(online); }

  // The game's one generator, seeded once at start-up (differently at every run);
  // every board, screen and panel draws from it. Tests seed it to repeat a run.
  const std::shared_ptr<platform::Random>& GetRandom() const { return random_; }

 private:
  std::shared_ptr<DataSet> dataSet_;
  std::shared_ptr<OnlineScores> online_;
  std::shared_ptr<platform::Random> random_;
};
