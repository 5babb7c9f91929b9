/*
 * Runs the splash screen inside a framework on virtual time, from the first picture through the
 * loading stages to the hand-over to the next screen. A test makes its ProgramFolder first,
 * because StartSplash reads the picture lists, and then calls Frame until the screen reports a
 * change of phase. The splash screen also changes the framework's pointer and pause settings and
 * fills the game data's lists, so the tests read results from those objects too.
 */
#include "shell/splash_screen.h"

#include <gtest/gtest.h>

#include "foundation/audio_clip.h"
#include "platform/display.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"
#include "shell_fixture.h"
#include "support/after_splash_screen.h"

namespace {

class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override { shell_test::RegisterSyntheticAssets(); }
  // Both pointers are tested because the error test closes the display itself and leaves fw_ null.
  void TearDown() override {
    if (fw_) fw_->CloseDisplay();
    if (gameData_) gameData_->FreeLists();
  }
  // The framework and game data as the main program leaves them before the loop.
  void StartSplash() {
    fw_ = Framework::Create(2);
    gameData_ = GameData::Create();
    gameData_->CreateLists();
    fw_->OpenDisplay(1, 16, 0);
    fw_->CreateLists();
    splash_ = SplashScreen::Create(fw_, gameData_, 0, wimsels_test::AfterSplashFactory());
    fw_->PushScreen(splash_, 1);
  }
  // One pass of the main loop. The number of updates comes from TakeSteps, so a frame and an
  // update step need not be the same thing.
  void Frame() {
    fw_->WaitFrame();
    fw_->ClearScreen();
    fw_->InputStep();
    const int steps = fw_->TakeSteps();
    for (int i = 0; i < steps; ++i) fw_->UpdateStep();
    fw_->DrawStep();
  }

  shell_test::VirtualTime time_;
  std::shared_ptr<Framework> fw_;
  std::shared_ptr<GameData> gameData_;
  std::shared_ptr<SplashScreen> splash_;
};

TEST_F(SplashTest, EachSplashPictureShowsForJustOver2000MsAndTheLastEndsThePhase) {
  // The argument is the number of splash pictures, which SplashCount reads back below.
  shell_test::ProgramFolder folder(3);
  StartSplash();
  EXPECT_EQ(splash_->SplashCount(), 3);
  EXPECT_EQ(splash_->LogoCount(), 1);
  // Opening the window and reading the pictures took a while before the first frame.
  time_.Clock().Advance(1500);
  Frame();
  // Taken after one frame has run, so the 1500 ms advance is not counted in the first picture's
  // time.
  const int start = fw_->GetTime();  // the first picture's first frame on screen
  std::vector<int> changes;          // game-clock times at which the phase moved on
  int count = splash_->SplashCount();
  while (splash_->IsShowingSplash()) {
    Frame();
    ASSERT_LT(fw_->GetTime() - start, 10000) << "the splash phase never ended";
    // A picture change shows as a drop in the count, but the last picture stays in the list, so
    // its end shows only in the phase. Three pictures give 3 to 2, 2 to 1, and then the end of the
    // phase at count 1: three changes.
    if (splash_->SplashCount() != count || !splash_->IsShowingSplash()) {
      changes.push_back(fw_->GetTime() - start);
      count = splash_->SplashCount();
    }
  }
  ASSERT_EQ(changes.size(), 3u);
  for (size_t i = 0; i < changes.size(); ++i) {
    // The entries are times since start, so a picture's own time is the difference from the entry
    // before it.
    const int shown = changes[i] - (i == 0 ? 0 : changes[i - 1]);
    EXPECT_GT(shown, 2000) << "picture " << i + 1;
    // The upper bound is 2036 ms: room for two frames counted at 17 ms, plus 2 ms.
    EXPECT_LE(shown, 2000 + 2 * 17 + 2) << "picture " << i + 1;
  }
  EXPECT_EQ(splash_->SplashCount(), 1) << "the last picture is not removed";
  EXPECT_EQ(splash_->GetStage(), 1) << "the first loading stage runs in the same frame";
  EXPECT_EQ(gameData_->ImageCount(), kImageCount);
}

TEST_F(SplashTest, SixStagesFillTheBarInHundredPixelStepsThenHandOver) {
  shell_test::ProgramFolder folder(1);
  StartSplash();
  // These three settings hold while the screen is loading; after the hand-over the same three are
  // checked for the opposite values.
  EXPECT_EQ(fw_->GetNoAutoPause(), 1) << "minimising does not pause while loading";
  EXPECT_EQ(fw_->GetShowSystemPointer(), 1);
  EXPECT_EQ(fw_->handPointer->GetVisible(), 0);
  // The bar's width after every frame, each new width noted once.
  std::vector<int> widths;
  int frames = 0;
  while (!splash_->IsLoadingDone()) {
    Frame();
    const int width = splash_->GetBarLayer()->GetViewportWidth();
    // Repeated widths are skipped, so the whole picture phase at width 0 leaves a single 0 at the
    // front of the list.
    if (widths.empty() || widths.back() != width) widths.push_back(width);
    // Tested after the frame has run, so the frame that ends the picture phase and already runs
    // stage 1 is counted as well.
    if (!splash_->IsShowingSplash()) ++frames;
  }
  EXPECT_EQ(widths, (std::vector<int>{0, 100, 200, 300, 400, 500, 600}));
  EXPECT_EQ(frames, 7) << "six stages, one per frame, and the frame that finds them done";
  EXPECT_EQ(splash_->GetStage(), 7);
  EXPECT_EQ(gameData_->ImageCount(), kImageCount);
  EXPECT_EQ(gameData_->ImageStripCount(), kStripCount);
  EXPECT_EQ(gameData_->VoiceCount(), kVoiceCount);
  EXPECT_EQ(gameData_->SoundCount(), kSoundCount);
  EXPECT_EQ(gameData_->MusicCount(), kMusicCount);
  EXPECT_EQ(gameData_->GetImageStrip(IdleStripIndex(9, 8))->GetFrameCount(), 7);
  EXPECT_EQ(gameData_->GetImageStrip(DieStripIndex(1))->GetFrameCount(), 10);
  EXPECT_EQ(gameData_->GetImageStrip(kStripSymbols)->GetFrameCount(), 8);

  // The hand-over: pointer and auto-pause given back, the transition on top.
  EXPECT_EQ(fw_->GetNoAutoPause(), 0);
  EXPECT_EQ(fw_->GetShowSystemPointer(), 0);
  EXPECT_EQ(fw_->handPointer->GetVisible(), 1);
  EXPECT_EQ(fw_->TopScreen(), splash_->GetTransition());
  // This is the object built by the factory given to SplashScreen::Create; the cast gives access
  // to its start and resume counters.
  auto menu = std::dynamic_pointer_cast<wimsels_test::AfterSplashScreen>(splash_->GetMainMenu());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetStartCount(), 1);
  // The menu has been started but not resumed while the transition is on top. The limit of 200
  // frames turns a transition that never ends into a failed check instead of an endless loop.
  for (int i = 0; i < 200 && fw_->TopScreen() != menu; ++i) Frame();
  EXPECT_EQ(fw_->TopScreen(), menu);
  EXPECT_EQ(menu->GetResumeCount(), 1);
  EXPECT_TRUE(gameData_->GetMusic(kMusicTitle)->IsPlaying());
  EXPECT_EQ(fw_->ScreenCount(), 2) << "the splash screen stays at the bottom";
}

TEST_F(SplashTest, LoadingBarIsDrawnToTheWidthOfTheFinishedStages) {
  shell_test::ProgramFolder folder(1);
  StartSplash();
  while (splash_->IsShowingSplash()) Frame();
  while (splash_->GetStage() < 3) Frame();
  const platform::Pixmap shot = platform::Gfx().ReadPixels();
  // The bar lies at (100, 500): the fill (full colour) ends at 100 + 3 x 100 pixels,
  // the faint track goes on.
  EXPECT_EQ(shot.At(390, 530), shell_test::kBarColour);
  // The two samples lie 10 pixels either side of the fill's end at x 400.
  EXPECT_NE(shot.At(410, 530), shell_test::kBarColour);
}

TEST_F(SplashTest, AnEmptySplashListShowsNothingForItsPhase) {
  shell_test::ProgramFolder folder(0);
  StartSplash();
  EXPECT_EQ(splash_->SplashCount(), 0);
  // Moves the pointer picture off the screen, so that it cannot cover the pixel sampled at (400,
  // 300).
  fw_->handPointer->SetPosition(-100, -100);
  Frame();
  EXPECT_EQ(platform::Gfx().ReadPixels().At(400, 300), 0xFF000000u);
  int frames = 0;
  while (splash_->IsShowingSplash() && frames < 1000) {
    Frame();
    ++frames;
  }
  // The phase keeps its length without pictures: at 17 ms a frame it takes at least 118 frames,
  // since 117 x 17 is 1989 and 118 x 17 is 2006.
  EXPECT_GE(frames * 17, 2000);
  EXPECT_LT(frames, 1000);
}

TEST_F(SplashTest, BadStartUpFilesRaiseTheirErrors) {
  struct Case {
    const char* what;
    const char* file;
    const char* text;
    const char* fragment;
  };
  const Case cases[] = {
      {"missing splash list", "Splash/Splash.txt", nullptr, "Splash/Splash.txt"},
      {"missing logo list", "Logo/Logo.txt", nullptr, "Logo/Logo.txt"},
      {"picture that does not load", "Splash/Splash.txt", "File=Nowhere.png\r\nX=0\r\nY=0\r\n",
       "Failed to load image Splash/Nowhere.png"},
      {"line without =", "Logo/Logo.txt", "File Logo1.png\r\nX=0\r\nY=0\r\n", "no \"=\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    shell_test::ProgramFolder folder(1);
    // A null text stands for a file that is removed; otherwise the file is overwritten with the
    // text.
    if (c.text == nullptr) {
      std::filesystem::remove(folder.Path() / c.file);
    } else {
      shell_test::WriteText(folder.Path() / c.file, c.text);
    }
    try {
      // The error has to come out of start-up itself, as no frame is run here.
      StartSplash();
      ADD_FAILURE() << "no error";
    } catch (const GameError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
    }
    // TearDown runs once, after the last case, so each case closes its own display before the next
    // StartSplash creates a new framework.
    fw_->CloseDisplay();
    fw_ = nullptr;
  }
}

}  // namespace
