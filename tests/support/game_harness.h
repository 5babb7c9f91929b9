#pragma once
// The shared headless harness: one game set up as the main program sets it up (a
// temporary program folder with its data files, synthetic assets, the framework and
// the game data with every asset stage and the fonts loaded, the display opened on the
// offscreen driver), a virtual clock, scripted pointer, keys and typing, a recording
// of the sounds that played, and frame-by-frame running.
//
//   wimsels_test::GameHarness game;                 // everything loaded, no screen yet
//   game.Framework().PushScreen(MyScreen::Create(game.Fw(), game.Data(), 0), 1);
//   game.MoveMouse(400, 300);
//   game.Click();
//   game.Run(10);
//   ASSERT_TRUE(game.RunUntil([&] { return screen->IsDone(); }, 600, "the screen ends"));
//   game.Screenshot("after.png");
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pixmap.h"
#include "support/program_folder.h"
#include "support/sound_recorder.h"
#include "support/virtual_time.h"

class DataSet;
class Framework;
class GameData;
class Screen;
class SplashScreen;
namespace platform {
class Random;
class VirtualClock;
}  // namespace platform

namespace wimsels_test {

struct HarnessOptions {
  // The game's generator is seeded with this, so a run repeats exactly.
  int64_t seed = 20261219;
  // Pictures of the splash list in the program folder.
  int splashPictures = 1;
  // Changes the installed data set (players, scores, options) before it is written.
  std::function<void(DataSet&)> customise;
  // Runs on the program folder after its data files are written and before they are
  // read: a test damages a file here (support/damaged_store.h).
  std::function<void(const ProgramFolder&)> afterInstall;
  // Read the data files from the program folder, as the game does at start-up.
  bool loadData = true;
  // Load the six asset stages (images, strips, fonts, voices, sounds, music) at once;
  // off when the test runs the splash, which loads them itself.
  bool loadAssets = true;
  // Open the (dummy-driver) audio device, so sounds report playing while they play.
  bool openAudio = true;
  // The virtual clock's start time in milliseconds.
  int64_t startMs = 100000;
  // Draw only one main-loop pass in this many (drawing is most of a headless run's
  // cost; every screen state still goes through its drawing code now and then). 1
  // draws every pass; Pixels() after a pass without drawing shows the last drawn one.
  int drawEvery = 1;
};

class GameHarness {
 public:
  static constexpr int kFrameMs = 17;

  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Pushes the splash screen as the main program does; next makes the screen after it
  // (empty: an AfterSplashScreen, support/after_splash_screen.h).
  std::shared_ptr<SplashScreen> StartAtSplash(
      std::function<std::shared_ptr<Screen>(const std::shared_ptr<Framework>&,
                                            const std::shared_ptr<GameData>&)>
          next = {});

  // Main-loop passes in the main program's order (wait for the frame, clear, input
  // step, update steps, frame count, draw step, flip); each pass advances the clock
  // by one frame step (17 ms at 60 Hz).
  void Run(int frames = 1);
  // Runs passes until done() holds, at most maxFrames. On a stall the test fails with
  // a message naming what was awaited, the frames run, the game time and the top
  // screen; the result says whether done() was reached.
  bool RunUntil(const std::function<bool()>& done, int maxFrames, std::string_view what = "the condition");
  int FramesRun() const { return frames_; }
  // One pass, drawn or not, whatever drawEvery says (a long run draws one pass in
  // several: the picture costs most of a pass).
  void Pass(bool draw);

  // Scripted input, seen by the next pass.
  void MoveMouse(int x, int y);
  // Press and release between two passes: one hit, not held.
  void Click(int button = 1);
  void Press(int button = 1);
  void Release(int button = 1);
  // Key down and up between two passes: one hit.
  void KeyHit(int code);
  void HoldKey(int code);
  void ReleaseKey(int code);
  // Each character arrives as a typed character (Latin-1).
  void TypeText(std::string_view text);

  // The picture on screen after the last pass, read back from the display.
  platform::Pixmap Pixels() const;
  // Writes Pixels() as PNG; fails the test when it cannot be written.
  bool Screenshot(const std::string& path) const;

  const std::shared_ptr<::Framework>& Fw() const { return framework_; }
  const std::shared_ptr<GameData>& Data() const { return gameData_; }
  ::Framework& Framework() const { return *framework_; }
  GameData& Game() const { return *gameData_; }
  platform::Random& Random() const;
  platform::VirtualClock& Clock() { return time_.Clock(); }
  const ProgramFolder& Folder() const { return *folder_; }
  // The sounds that started, in order, by their asset names.
  SoundRecorder& Sounds() { return sounds_; }
  // The name of the top screen's class, for messages.
  std::string TopScreenName() const;

 private:
  void Pass();  // drawn every drawEvery passes

  HarnessOptions options_;
  VirtualTime time_;
  std::optional<ProgramFolder> folder_;
  SoundRecorder sounds_;
  std::shared_ptr<::Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  int frames_ = 0;
};

}  // namespace wimsels_test
