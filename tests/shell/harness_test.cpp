// The shared harness itself: a seeded run repeats exactly, a stall fails the test
// naming what was awaited, and scripted input reaches the game.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/input.h"
#include "platform/random.h"
#include "scene/image_strip.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/splash_screen.h"
#include "support/after_splash_screen.h"
#include "support/game_harness.h"

namespace {

using wimsels_test::GameHarness;
using wimsels_test::HarnessOptions;

// What one run leaves for comparison with another: the raw bytes of the screenshot files, the
// names of the sounds played and the number of frames run.
struct SplashRun {
  std::vector<std::vector<uint8_t>> screenshots;
  std::vector<std::string> sounds;
  int frames = 0;
};

// The splash from its first frame to the screen after it, a screenshot every 40 frames.
SplashRun RunSplashToNextScreen(int64_t seed) {
  HarnessOptions options;
  options.seed = seed;
  options.loadAssets = false;
  GameHarness game(options);
  SplashRun run;
  auto splash = game.StartAtSplash();
  // Null until the top screen is an AfterSplashScreen; for a screen of another type on top the
  // cast fails, and the run goes on.
  auto atNext = [&] {
    return std::dynamic_pointer_cast<wimsels_test::AfterSplashScreen>(game.Framework().TopScreen());
  };
  int frame = 0;
  const bool reached = game.RunUntil(
      [&] {
        // The post-increment makes the first call take a picture, then calls 40, 80 and so on.
        if (frame++ % 40 == 0) {
          // The same file is overwritten each time, so its bytes are read back at once.
          const auto path = game.Folder().Path() / "shot.png";
          game.Screenshot(path.string());
          run.screenshots.push_back(wimsels_test::ReadFileBytes(path));
        }
        return atNext() != nullptr;
      },
      600, "the screen after the splash");
  // An ASSERT cannot be used here, as it returns without a value and this function returns a
  // SplashRun.
  EXPECT_TRUE(reached);
  // A few more passes, so that the last picture is taken with the next screen already on top.
  game.Run(5);
  const auto last = game.Folder().Path() / "last.png";
  game.Screenshot(last.string());
  run.screenshots.push_back(wimsels_test::ReadFileBytes(last));
  run.sounds = game.Sounds().Played();
  run.frames = game.FramesRun();
  return run;
}

TEST(GameHarness, ASeededSplashRunRepeatsExactly) {
  // The first harness is gone when the call returns, so the second run starts from a new one and
  // not from what the first left.
  const SplashRun first = RunSplashToNextScreen(77);
  const SplashRun second = RunSplashToNextScreen(77);
  ASSERT_GT(first.screenshots.size(), 3u);
  // The splash picture, the loading bar, the curtain and the next screen look different.
  int changes = 0;
  // Counts neighbours that differ: pictures A, A, B, C give 2.
  for (size_t i = 1; i < first.screenshots.size(); ++i)
    changes += first.screenshots[i] != first.screenshots[i - 1] ? 1 : 0;
  EXPECT_GE(changes, 2);
  EXPECT_EQ(first.frames, second.frames);
  // Fatal, because the loop below uses the first run's size to index the second.
  ASSERT_EQ(first.screenshots.size(), second.screenshots.size());
  for (size_t i = 0; i < first.screenshots.size(); ++i) {
    // Two empty pictures would compare equal and prove nothing.
    EXPECT_FALSE(first.screenshots[i].empty()) << "screenshot " << i;
    EXPECT_EQ(first.screenshots[i], second.screenshots[i]) << "screenshot " << i;
  }
  // The curtain's sounds and the title music, in the same order both times.
  EXPECT_FALSE(first.sounds.empty());
  EXPECT_EQ(first.sounds, second.sounds);
  EXPECT_EQ(first.sounds.back(), "../../Music/Music_Title.ogg");
}

TEST(GameHarness, EverythingIsLoadedAndEachPassAdvancesOneFrameStep) {
  GameHarness game;
  EXPECT_EQ(game.Game().ImageCount(), kImageCount);
  EXPECT_EQ(game.Game().ImageStripCount(), kStripCount);
  EXPECT_EQ(game.Game().VoiceCount(), kVoiceCount);
  EXPECT_EQ(game.Game().SoundCount(), kSoundCount);
  EXPECT_EQ(game.Game().MusicCount(), kMusicCount);
  EXPECT_EQ(game.Game().GetImageStrip(IdleStripIndex(9, 8))->GetFrameCount(), 7);
  game.Framework().PushScreen(wimsels_test::AfterSplashScreen::Create(game.Fw(), game.Data(), 0), 1);
  // Read after the push, so that the ten passes alone are measured. The exact equality below holds
  // only if real time has no part in this clock.
  const int64_t before = game.Clock().Millisecs();
  game.Run(10);
  EXPECT_EQ(game.Clock().Millisecs() - before, 10 * GameHarness::kFrameMs);
  EXPECT_EQ(game.FramesRun(), 10);
}

TEST(GameHarness, TheSeedDecidesTheGamesDraws) {
  // A new harness for each call, so that equal seeds start from equal states; on a shared one the
  // second call would go on in the sequence.
  auto draws = [](int64_t seed) {
    HarnessOptions options;
    options.seed = seed;
    options.loadAssets = false;
    GameHarness game(options);
    std::vector<int> values;
    // Eight draws out of 1000 values make a chance match between two seeds very unlikely.
    for (int i = 0; i < 8; ++i) values.push_back(game.Random().Rand(1, 1000));
    return values;
  };
  EXPECT_EQ(draws(5), draws(5));
  EXPECT_NE(draws(5), draws(6));
}

TEST(GameHarness, AStallFailsNamingWhatWasAwaited) {
  // The macro wants exactly one non-fatal failure containing this text. RunUntil must therefore
  // also return false, or the EXPECT_FALSE inside would add a second one.
  EXPECT_NONFATAL_FAILURE(
      {
        HarnessOptions options;
        options.loadAssets = false;
        GameHarness game(options);
        game.StartAtSplash();
        EXPECT_FALSE(game.RunUntil([] { return false; }, 3, "a door that never opens"));
      },
      "stalled waiting for a door that never opens: not reached after 3 frames");
}

// Ctrl+C or a kill ends a test program at its next pass (the platform's handlers only
// note the signal), not after the last frame of a long run.
TEST(GameHarnessDeathTest, ASignalEndsTheProgramAtTheNextPass) {
  // This style starts the test program afresh for the child instead of only forking it, which
  // matters once threads may be running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The three outcomes stay apart: unarmed handlers would let SIGTERM kill the child, which is no
  // exit code at all, and an ignored signal would reach exit(0).
  EXPECT_EXIT(
      {
        HarnessOptions options;
        options.loadAssets = false;
        GameHarness game(options);
        game.StartAtSplash();
        game.Run(1);  // the first pass arms the handlers
        std::raise(SIGTERM);
        game.Run(5);
        std::exit(0);
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "stopped by a signal at frame 1");
}

TEST(GameHarness, ScriptedInputReachesThePlatformState) {
  HarnessOptions options;
  options.loadAssets = false;
  GameHarness game(options);
  platform::Input& in = platform::In();
  game.MoveMouse(123, 456);
  EXPECT_EQ(in.MouseX(), 123);
  EXPECT_EQ(in.MouseY(), 456);
  // A click is a press and a release: the hit is counted, but the button is up again.
  game.Click(2);
  EXPECT_EQ(in.MouseHit(2), 1);
  EXPECT_FALSE(in.MouseDown(2));
  game.Press(1);
  EXPECT_TRUE(in.MouseDown(1));
  game.Release(1);
  EXPECT_FALSE(in.MouseDown(1));
  game.KeyHit(platform::kKeySpace);
  EXPECT_EQ(in.KeyHit(platform::kKeySpace), 1);
  game.HoldKey(platform::kKeyA);
  EXPECT_TRUE(in.KeyDown(platform::kKeyA));
  game.ReleaseKey(platform::kKeyA);
  EXPECT_FALSE(in.KeyDown(platform::kKeyA));
  // The last character is a single byte above 127. It must come back as 233 and not as the
  // negative value a signed char would give.
  game.TypeText("Ab\xE9");
  EXPECT_EQ(in.GetChar(), 'A');
  EXPECT_EQ(in.GetChar(), 'b');
  EXPECT_EQ(in.GetChar(), 0xE9);
  // An emptied queue answers 0.
  EXPECT_EQ(in.GetChar(), 0);
}

}  // namespace
