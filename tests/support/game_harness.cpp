/*
 * Builds a complete headless game on a virtual clock and runs it one main-loop pass at a time. The
 * constructor enters a temporary program folder and loads the game there, and the destructor takes
 * it down again. Scripted input goes straight to the platform's input object and takes effect when
 * the next pass reaches its input step. Run and RunUntil both go through Pass, which counts frames
 * and decides which are drawn.
 */
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/screen.h"
#include "shell/splash_screen.h"
#include "support/after_splash_screen.h"

namespace wimsels_test {

// The start time is read from options_, since the parameter has been moved from by then; this
// relies on options_ being declared before time_.
GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)), time_(options_.startMs) {
  RegisterSyntheticAssets();
  // Entering the folder changes the working directory, so it comes before anything that reads
  // files by relative path.
  folder_.emplace(options_.splashPictures, options_.customise);
  if (options_.afterInstall) options_.afterInstall(*folder_);
  // As the main program does it, in its order: audio, the data files, the display.
  framework_ = ::Framework::Create(2);
  gameData_ = GameData::Create();
  // Seeded before the lists and data are made, so draws during loading repeat too.
  gameData_->GetRandom()->Seed(options_.seed);
  if (options_.openAudio) platform::OpenAudio();
  gameData_->CreateLists();
  if (options_.loadData) gameData_->LoadData();
  framework_->OpenDisplay(1, 16, 0);
  framework_->CreateLists();
  if (options_.loadAssets) {
    for (int stage = 0; stage < GameData::kLoadStages; ++stage) gameData_->LoadStage(stage);
  }
}

// The members go after this body in reverse order of declaration, so the game data and framework
// are released before the folder is left and deleted.
GameHarness::~GameHarness() {
  // Screens and effects go before the assets they show.
  if (framework_) framework_->CloseDisplay();
  if (gameData_) {
    gameData_->StopSounds();
    gameData_->StopMusic();
    gameData_->FreeLists();
  }
  if (options_.openAudio) platform::CloseAudio();
}

std::shared_ptr<SplashScreen> GameHarness::StartAtSplash(
    std::function<std::shared_ptr<Screen>(const std::shared_ptr<::Framework>&,
                                          const std::shared_ptr<GameData>&)>
        next) {
  auto splash = SplashScreen::Create(framework_, gameData_, 0, next ? std::move(next) : AfterSplashFactory());
  framework_->PushScreen(splash, 1);
  return splash;
}

// Frame 0 is drawn; with drawEvery 4 so are 4, 8 and 12. Testing for <= 1 first keeps a zero out
// of the modulo.
void GameHarness::Pass() { Pass(options_.drawEvery <= 1 || frames_ % options_.drawEvery == 0); }

void GameHarness::Pass(bool draw) {
  ::Framework& fw = *framework_;
  fw.WaitFrame();
  if (draw) fw.ClearScreen();
  fw.InputStep();
  // Ctrl+C or a kill ends a test program as it ends the game (the platform's handlers
  // turn both into a request that only a frame reads), not after a long soak's last frame.
  if (platform::In().TerminateRequested()) {
    std::fprintf(stderr, "stopped by a signal at frame %lld\n", static_cast<long long>(frames_));
    std::_Exit(EXIT_FAILURE);
  }
  // The framework decides how many updates a pass makes, so frames and update steps need not
  // match.
  const int steps = fw.TakeSteps();
  for (int i = 0; i < steps; ++i) fw.UpdateStep();
  fw.CountFrame();
  if (draw) {
    fw.DrawStep();
    fw.FlipDisplay();
  }
  ++frames_;
}

void GameHarness::Run(int frames) {
  for (int i = 0; i < frames; ++i) Pass();
}

// The condition is tested before each pass and once after the last, so maxFrames 3 tests it after
// 0, 1, 2 and 3 passes. The failure is non-fatal: the caller must check the result to stop.
bool GameHarness::RunUntil(const std::function<bool()>& done, int maxFrames, std::string_view what) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Pass();
  }
  if (done()) return true;
  ADD_FAILURE() << "stalled waiting for " << what << ": not reached after " << maxFrames
                << " frames (game time " << framework_->GetTime() << " ms, top screen " << TopScreenName()
                << ")";
  return false;
}

std::string GameHarness::TopScreenName() const {
  const std::shared_ptr<Screen> top = framework_->TopScreen();
  if (!top) return "none";
  const Screen& screen = *top;
  return typeid(screen).name();
}

void GameHarness::MoveMouse(int x, int y) { platform::In().OnMouseMove(x, y); }

void GameHarness::Click(int button) {
  platform::In().OnMouseButton(button, true);
  platform::In().OnMouseButton(button, false);
}

void GameHarness::Press(int button) { platform::In().OnMouseButton(button, true); }
void GameHarness::Release(int button) { platform::In().OnMouseButton(button, false); }

void GameHarness::KeyHit(int code) {
  platform::In().OnKey(code, true);
  platform::In().OnKey(code, false);
}

void GameHarness::HoldKey(int code) { platform::In().OnKey(code, true); }
void GameHarness::ReleaseKey(int code) { platform::In().OnKey(code, false); }

void GameHarness::TypeText(std::string_view text) {
  // Where char is signed, 0xE9 would arrive as -23 without the cast instead of 233.
  for (char c : text) platform::In().OnText(static_cast<unsigned char>(c));
}

platform::Pixmap GameHarness::Pixels() const { return platform::Gfx().ReadPixels(); }

bool GameHarness::Screenshot(const std::string& path) const {
  const bool written = platform::WritePng(Pixels(), path);
  EXPECT_TRUE(written) << "the screenshot " << path << " could not be written";
  return written;
}

platform::Random& GameHarness::Random() const { return *gameData_->GetRandom(); }

}  // namespace wimsels_test
