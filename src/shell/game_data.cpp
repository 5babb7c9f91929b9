/*
 * Builds the stores and fonts empty, then fills them in separate calls: LoadData reads the data
 * files, and the stage methods decode assets and hand them to the bank. Pictures, strips, voices
 * and sounds are decoded on worker threads, but added by the calling thread in table order,
 * because screens fetch them by position. The volumes set in the later stages come from the
 * options, so LoadData has to run before those stages for the saved settings to count.
 */
#include "shell/game_data.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "data/data_set.h"
#include "data/game_stats.h"
#include "data/online_scores.h"
#include "data/options.h"
#include "foundation/asset_manifest.h"
#include "foundation/audio_clip.h"
#include "platform/error.h"
#include "platform/image.h"
#include "platform/random.h"
#include "scene/base_image.h"
#include "scene/bitmap_font.h"
#include "scene/image_strip.h"
#include "shell/parallel_load.h"

namespace {

// The manifest entry of a name the loaders' tables list; the two always agree, so a
// miss is a build fault worth a clear message.
const AssetEntry& ManifestEntry(std::string_view name) {
  const AssetEntry* entry = FindAsset(name);
  // In the stages that decode in parallel this is thrown on a worker thread; LoadInParallel
  // catches it there and rethrows it on the calling thread.
  if (entry == nullptr) throw GameError("Asset not in the manifest: " + std::string(name));
  return *entry;
}

std::shared_ptr<AudioClip> LoadClip(std::string_view name) {
  const AssetEntry& entry = ManifestEntry(name);
  return AudioClip::CreateFromFile(std::string(name), entry.base_volume, entry.loops ? 1 : 0);
}

struct FontFiles {
  const char* metrics;
  const char* picture;
};

}  // namespace

std::shared_ptr<GameData> GameData::Create() { return std::make_shared<GameData>(); }

GameData::GameData()
    : bank_(ResourceBank::Create()),
      dataSet_(DataSet::Create(kDataFolder)),
      online_(OnlineScores::Create()),
      random_(std::make_shared<platform::Random>(platform::RunSeed())) {
  // The store pointers are fetched here once and not again after LoadData, so the data set must go
  // on using these same objects when it loads.
  codeTable = dataSet_->GetCodeTable();
  highscores = dataSet_->GetHighscores();
  options = dataSet_->GetOptions();
  profiles = dataSet_->GetProfiles();
  puzzles = dataSet_->GetPuzzles();
  stats = GameStats::Create();
  fontMandingo = BitmapFont::Create();
  fontPorkys = BitmapFont::Create();
  fontNumbers = BitmapFont::Create();
}

GameData::~GameData() = default;

void GameData::LoadData() {
  // Only a missing puzzle file is turned into an error here; an exception thrown by Load itself
  // passes through to the caller.
  if (dataSet_->Load() == DataSet::LoadResult::kPuzzlesMissing) {
    throw GameError("The puzzle file " + dataSet_->PathOf(DataSet::kPuzzlesFile) +
                    " is missing; the game cannot run without it.");
  }
}

void GameData::SaveData() { dataSet_->Save(); }

void GameData::CommitData() {
  // An exception from starting the save stops here, so a running frame carries on. SaveData has no
  // such catch, and there a failure reaches its caller.
  try {
    dataSet_->SaveInBackground();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::fflush(stderr);
  }
}

void GameData::LoadItemImages() {
  // A failed decode is rethrown before the loop below starts, so the bank gets either the whole
  // table or nothing from this stage.
  auto images = LoadInParallel<platform::Image>(
      kImageList.size(), [](size_t i) { return BaseImage::LoadImage(std::string(kImageList[i]), -1); });
  for (auto& image : images) AddImage(std::move(image));
}

void GameData::LoadPieceImages() {
  auto strips = LoadInParallel<ImageStrip>(kStripList.size(), [](size_t i) {
    const std::string_view name = kStripList[i];
    return BaseImage::LoadImageStrip(std::string(name), ManifestEntry(name).frames, -1);
  });
  for (auto& strip : strips) AddImageStrip(std::move(strip));
}

void GameData::LoadFonts() {
  const FontFiles files[3] = {{kMandingoMetrics, "../../Fonts/Mandingo20pt.png"},
                              {kPorkysMetrics, "../../Fonts/Porkys30pt.png"},
                              {kNumbersMetrics, "../../Fonts/Numbers.png"}};
  // Paired with the files above by position, so both arrays must keep the same order.
  const std::shared_ptr<BitmapFont> fonts[3] = {fontMandingo, fontPorkys, fontNumbers};
  for (int i = 0; i < 3; ++i) {
    fonts[i]->LoadMetrics(files[i].metrics);
    fonts[i]->LoadImage(files[i].picture);
    // Cutting comes last, once the metrics and the picture are both in place.
    fonts[i]->CutGlyphs();
  }
}

void GameData::LoadVoices() {
  for (auto& clip :
       LoadInParallel<AudioClip>(kVoiceList.size(), [](size_t i) { return LoadClip(kVoiceList[i]); }))
    AddVoice(std::move(clip));
  // The volume applies to clips already in the bank, so it is set after adding them. A clip with
  // base volume 80 at 50 percent plays at 40.
  SetSoundVolume(options->GetSfxVolume());
}

void GameData::LoadSoundEffects() {
  for (auto& clip :
       LoadInParallel<AudioClip>(kSoundList.size(), [](size_t i) { return LoadClip(kSoundList[i]); }))
    AddSound(std::move(clip));
  // Set again although the voice stage did so, because the sound effects were not yet in the bank
  // then.
  SetSoundVolume(options->GetSfxVolume());
}

void GameData::LoadMusic() {
  // Music streams from its embedded bytes; nothing is decoded here.
  for (std::string_view name : kMusicList) AddMusic(LoadClip(name));
  SetMusicVolume(options->GetMusicVolume());
}

void GameData::LoadStage(int stage) {
  // A new stage needs a case here and a higher kLoadStages, or LoadAllAssets never reaches it.
  switch (stage) {
    case 0:
      LoadItemImages();
      break;
    case 1:
      LoadPieceImages();
      break;
    case 2:
      LoadFonts();
      break;
    case 3:
      LoadVoices();
      break;
    case 4:
      LoadSoundEffects();
      break;
    case 5:
      LoadMusic();
      break;
    default:
      break;
  }
}

void GameData::LoadAllAssets() {
  for (int stage = 0; stage < kLoadStages; ++stage) {
    LoadStage(stage);
    // Multiplying before the integer division keeps the fraction: six stages print 16, 33, 50, 66,
    // 83 and 100, where dividing first would give 0 until the last.
    std::printf("Loading...\n%d%%\n", (stage + 1) * 100 / kLoadStages);
  }
  std::fflush(stdout);
}

int GameData::WebSyncStep(int step, int noUpload) {
  // Goes through online_ at the time of the call, so a service set with SetOnline is used from the
  // next step on.
  return online_->SyncStep(step, noUpload != 0, *highscores, *profiles);
}

int GameData::WebSyncAll() { return online_->SyncAll(*highscores, *profiles); }
