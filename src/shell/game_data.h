#pragma once
#include <memory>
#include <string>
#include <utility>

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
// statistics, the three bitmap fonts and the resource bank with the loaded assets
// (its operations are offered here as well, as every screen reads its assets here). It loads the data files
// at start-up and saves them at the end, loads the assets in six stages (one per frame, driven by the splash
// screen) and runs the online score exchange one step at a time.
class GameData {
 public:
  static constexpr const char* kDataFolder = "Data/";
  static constexpr const char* kMandingoMetrics = "Fonts/Mandingo20pt.ini";
  static constexpr const char* kPorkysMetrics = "Fonts/Porkys30pt.ini";
  static constexpr const char* kNumbersMetrics = "Fonts/Numbers.ini";

  static std::shared_ptr<GameData> Create();
  GameData();
  ~GameData();

  // The code table and the four stores; a data folder or a puzzles file that is not
  // there raises GameError saying so (the game cannot run). Afterwards the table is
  // fresh, for this run's saves.
  void LoadData();
  // Every data file and the code table (crash-safe: the old set or the new one).
  void SaveData();
  // Writes the set as SaveData does, for a change the player is told is kept (a game
  // saved, a player added, renamed or removed, options confirmed, scores entered or
  // reset, a puzzle solved), so that a crash or a kill afterwards loses none of it.
  // The content is taken now; the disk is written by the data set's own thread, off
  // the frame. A write that fails is reported on standard error and the game goes on
  // (the end of the program writes the set again).
  void CommitData();

  // Loading stages 0 to 5.
  void LoadItemImages();
  void LoadPieceImages();
  void LoadFonts();
  void LoadVoices();
  void LoadSoundEffects();
  void LoadMusic();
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

  // The resource bank and its operations.
  const std::shared_ptr<ResourceBank>& GetBank() const { return bank_; }
  void CreateLists() { bank_->CreateLists(); }
  void FreeLists() { bank_->FreeLists(); }
  std::shared_ptr<platform::Image> GetImage(int index) const { return bank_->GetImage(index); }
  std::shared_ptr<ImageStrip> GetImageStrip(int index) const { return bank_->GetImageStrip(index); }
  std::shared_ptr<AudioClip> GetVoice(int index) const { return bank_->GetVoice(index); }
  std::shared_ptr<AudioClip> GetSound(int index) const { return bank_->GetSound(index); }
  std::shared_ptr<AudioClip> GetMusic(int index) const { return bank_->GetMusic(index); }
  void AddImage(std::shared_ptr<platform::Image> image) { bank_->AddImage(std::move(image)); }
  void AddImageStrip(std::shared_ptr<ImageStrip> strip) { bank_->AddImageStrip(std::move(strip)); }
  void AddVoice(std::shared_ptr<AudioClip> clip) { bank_->AddVoice(std::move(clip)); }
  void AddSound(std::shared_ptr<AudioClip> clip) { bank_->AddSound(std::move(clip)); }
  void AddMusic(std::shared_ptr<AudioClip> clip) { bank_->AddMusic(std::move(clip)); }
  void SetSoundVolume(int percent) { bank_->SetSoundVolume(percent); }
  void PauseSounds() { bank_->PauseSounds(); }
  void ResumeSounds() { bank_->ResumeSounds(); }
  void StopSounds() { bank_->StopSounds(); }
  void SetMusicVolume(int percent) { bank_->SetMusicVolume(percent); }
  void PauseMusic() { bank_->PauseMusic(); }
  void ResumeMusic() { bank_->ResumeMusic(); }
  void StopMusic() { bank_->StopMusic(); }
  int ImageCount() const { return bank_->ImageCount(); }
  int ImageStripCount() const { return bank_->ImageStripCount(); }
  int VoiceCount() const { return bank_->VoiceCount(); }
  int SoundCount() const { return bank_->SoundCount(); }
  int MusicCount() const { return bank_->MusicCount(); }

  const std::shared_ptr<DataSet>& GetDataSet() const { return dataSet_; }
  const std::shared_ptr<OnlineScores>& GetOnline() const { return online_; }
  // Tests point the exchange at a service of their own.
  void SetOnline(std::shared_ptr<OnlineScores> online) { online_ = std::move(online); }

  // The game's one generator, seeded once at start-up (differently at every run);
  // every board, screen and panel draws from it. Tests seed it to repeat a run.
  const std::shared_ptr<platform::Random>& GetRandom() const { return random_; }

 private:
  std::shared_ptr<ResourceBank> bank_;
  std::shared_ptr<DataSet> dataSet_;
  std::shared_ptr<OnlineScores> online_;
  std::shared_ptr<platform::Random> random_;
};
