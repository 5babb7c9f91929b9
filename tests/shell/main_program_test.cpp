/*
 * Runs the whole program headless on a virtual clock, with a callback that is both script and
 * probe: it looks at the framework after a pass, feeds input for the next one and notes what it
 * saw in locals of the test. Run() then returns the exit code, and the test compares those notes,
 * the shutdown count and the files of the temporary folder. The locals are captured by reference,
 * so they have to outlive Run(). Input goes through the process-wide platform::In(), so a test
 * that starts more than one program resets it between runs.
 */
#include "shell/main_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "data/data_set.h"
#include "data/options.h"
#include "foundation/audio_clip.h"
#include "platform/error.h"
#include "platform/input.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/splash_screen.h"
#include "shell/transition_screen.h"
#include "shell_fixture.h"
#include "support/after_splash_screen.h"

namespace {

using shell_test::ProgramFolder;
using DataFiles = std::map<std::string, std::vector<uint8_t>>;

// Headless runs of the whole program on a virtual clock, in a temporary program folder.
class MainProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { shell_test::RegisterSyntheticAssets(); }

  // The tests use relative paths such as "Data", so the working directory has to be the temporary
  // folder during a run.
  static MainProgram::Settings Headless(std::function<void(MainProgram&)> afterPass) {
    MainProgram::Settings settings;
    settings.enterProgramFolder = false;
    settings.afterPass = std::move(afterPass);
    settings.screenAfterSplash = wimsels_test::AfterSplashFactory();
    return settings;
  }
  // True once the screen after the splash is the top and the curtain has opened.
  static bool MenuShown(MainProgram& program) {
    const Framework& fw = *program.GetFramework();
    // The cast gives null while another screen is on top. The curtain tween may not exist yet
    // either, so it is tested before it is asked whether it has finished.
    return std::dynamic_pointer_cast<wimsels_test::AfterSplashScreen>(fw.TopScreen()) != nullptr &&
           fw.curtainOutTween && fw.curtainOutTween->IsFinished();
  }
  // Sends the press without a release, so the key is still down when the program next looks at it.
  static void HoldEscape() { platform::In().OnKey(platform::kKeyEscape, true); }
  // Ends a run that goes on too long (exit code 99).
  static void Guard(const MainProgram& program) {
    // Callbacks call this last, so the step of the current pass is done before the limit is
    // tested. ADD_FAILURE just records the failure; the throw is what ends the run.
    if (program.Passes() < 2000) return;
    ADD_FAILURE() << "still running after 2000 passes";
    throw ExitRequest{99};
  }

  // Every file that is in both sets differs, and no file went missing.
  static void ExpectAllRewritten(const DataFiles& before, const DataFiles& after) {
    // Compares contents, not file times: a save that produced identical bytes would count as not
    // rewritten, so the check relies on two saves differing even when the values are the same.
    // Files found only in the second set are ignored. The ASSERT leaves this helper, not the
    // calling test.
    for (const auto& [name, bytes] : before) {
      ASSERT_TRUE(after.count(name)) << name << " went missing";
      EXPECT_NE(after.at(name), bytes) << name << " was not rewritten";
    }
  }

  // As a fixture member it is built before the test body and destroyed after it, so the clock
  // outlives the folder and the program held in the test's locals.
  shell_test::VirtualTime time_;
};

TEST_F(MainProgramTest, WholeRunFromSplashToMenuEndsOnEscapeWithEveryFileSaved) {
  ProgramFolder folder(2);
  const DataFiles before = folder.DataFiles();

  std::vector<int> splashChanges;  // game-clock times at which the splash phase moved on
  // -1 means that no pass has been seen yet; without it the first pass would be recorded as a
  // change.
  int lastSplashCount = -1, startMs = -1;
  bool curtainClosed = false, barFull = false;
  std::shared_ptr<SplashScreen> splash;
  std::shared_ptr<AudioClip> titleMusic;  // playing when the menu shows
  auto program = MainProgram::Create(Headless([&](MainProgram& p) {
    Framework& fw = *p.GetFramework();
    // Taken from the first pass and kept, so the splash can still be queried once another screen
    // is on top.
    if (!splash) {
      splash = std::dynamic_pointer_cast<SplashScreen>(fw.TopScreen());
      ASSERT_NE(splash, nullptr) << "the splash screen comes first";
      startMs = 0;
    }
    // Counts as 0 once the splash images are over, so a drop from the last non-zero count is
    // recorded as a change as well.
    const int count = splash->IsShowingSplash() ? splash->SplashCount() : 0;
    if (count != lastSplashCount && lastSplashCount != -1) splashChanges.push_back(fw.GetTime());
    lastSplashCount = count;
    // This flag and the next are latched, because their conditions need to hold in just one pass
    // and may be gone by the end of the run.
    if (splash->GetBarLayer()->GetViewportWidth() == 600) barFull = true;
    if (fw.curtainInTween && fw.curtainInTween->IsFinished() && fw.slime1->GetScaleX() > 2.2f)
      curtainClosed = true;
    if (MenuShown(p)) {
      // Holding the clip keeps it alive after the program has emptied its music list, so it can be
      // asked afterwards whether it was stopped.
      titleMusic = p.GetGameData()->GetMusic(kMusicTitle);
      EXPECT_TRUE(titleMusic->IsPlaying());
      // The first value, 77, is the sound effect volume and the seventh, 1, the colour-blind mode;
      // the second start looks for these two. They are set just before Escape, so it is the save
      // at the end that has to carry them.
      p.GetGameData()->options->SetAll(77, 33, 0, 16, 0, 1, 1, 0);
      HoldEscape();
    }
    Guard(p);
  }));
  EXPECT_EQ(program->Run(), 0);
  EXPECT_EQ(program->ShutDownRuns(), 1);
  ASSERT_EQ(splashChanges.size(), 2u);
  // The first change is measured from 0, not from an observed change, so it gets a lower bound
  // alone. The second must come between 2000 and 2100 ms after the first, which leaves room for
  // the length of a pass.
  EXPECT_GT(splashChanges[0] - startMs, 2000);
  EXPECT_GT(splashChanges[1] - splashChanges[0], 2000);
  EXPECT_LT(splashChanges[1] - splashChanges[0], 2100);
  EXPECT_TRUE(barFull);
  EXPECT_TRUE(curtainClosed);
  EXPECT_FALSE(program->GetFramework()->GraphicsOpen());
  ASSERT_NE(titleMusic, nullptr);
  EXPECT_FALSE(titleMusic->IsPlaying()) << "the end handler stops the music";
  EXPECT_EQ(program->GetGameData()->MusicCount(), 0) << "and frees the lists";
  const DataFiles afterFirst = folder.DataFiles();
  ExpectAllRewritten(before, afterFirst);

  // A second start reads back what the first one saved, and writes all of it anew.
  platform::In().Reset();
  // -1 matches neither expected value, so the checks below fail if the callback does not run.
  int sfx = -1, colourBlind = -1;
  auto second = MainProgram::Create(Headless([&](MainProgram& p) {
    sfx = p.GetGameData()->options->GetSfxVolume();
    colourBlind = p.GetGameData()->options->GetColourBlindMode();
    // Pressed from the first pass on, without waiting for the menu: a run ended this early must
    // still save all its files.
    HoldEscape();
  }));
  EXPECT_EQ(second->Run(), 0);
  EXPECT_EQ(sfx, 77);
  EXPECT_EQ(colourBlind, 1);
  ExpectAllRewritten(afterFirst, folder.DataFiles());
}

// The screens are let go at the end wherever the run stands, also halfway through a
// transition, when the transition and the screen it leaves still refer to each other.
TEST_F(MainProgramTest, EndingMidTransitionLetsGoOfEveryScreen) {
  ProgramFolder folder(1);
  // Weak references, so that the test itself does not keep the screens alive.
  std::vector<std::weak_ptr<Screen>> screens;
  auto program = MainProgram::Create(Headless([&](MainProgram& p) {
    const Framework& fw = *p.GetFramework();
    auto transition = std::dynamic_pointer_cast<TransitionScreen>(fw.TopScreen());
    // The empty list makes this happen once, in the first pass that finds the transition on top.
    if (transition && screens.empty()) {
      ASSERT_FALSE(fw.curtainInTween->IsFinished()) << "the curtain is still closing";
      screens = {transition, transition->GetFromScreen(), transition->GetToScreen()};
      HoldEscape();
    }
    Guard(p);
  }));
  EXPECT_EQ(program->Run(), 0);
  // Without this an empty list would pass the loop below unnoticed.
  ASSERT_EQ(screens.size(), 3u);
  for (size_t i = 0; i < screens.size(); ++i) {
    // The program object still exists here, so it is the end of Run() that has to release the
    // screens, not the program's destructor.
    EXPECT_TRUE(screens[i].expired()) << "screen " << i << " (transition, splash, menu) still held";
  }
}

TEST_F(MainProgramTest, DamagedSettingsAreBroughtIntoRangeSoEveryStartStillRuns) {
  // A volume of 500 would put a clip of base volume 4 at 20, beyond any clip's range;
  // depth 7, screen mode 5 and driver 9 would ask the display for modes that do not exist.
  ProgramFolder folder(1, [](DataSet& set) { set.GetOptions()->SetAll(500, -3, 0, 7, 5, 9, 3, -4); });
  std::vector<int> seen;
  auto program = MainProgram::Create(Headless([&](MainProgram& p) {
    if (MenuShown(p)) {
      const Options& o = *p.GetGameData()->options;
      seen = {o.GetSfxVolume(),
              o.GetMusicVolume(),
              o.GetScreenDepth(),
              o.GetScreenMode(),
              o.GetGraphicsDriver(),
              o.GetColourBlindMode(),
              o.GetLastPlayerIndex(),
              p.GetFramework()->GetDepth(),
              p.GetFramework()->GetScreenMode(),
              p.GetFramework()->GetDriver()};
      HoldEscape();
    }
    Guard(p);
  }));
  EXPECT_EQ(program->Run(), 0);
  // Traced from the damaged values: volume 500 becomes 100 and -3 becomes 0, depth 7 becomes 16,
  // screen mode 5 becomes 1, driver 9 becomes 2, colour-blind mode 3 becomes 1 and player index -4
  // becomes 0. The last three entries come from the framework and show that it works with the
  // repaired depth, mode and driver too.
  EXPECT_EQ(seen, (std::vector<int>{100, 0, 16, 1, 2, 1, 0, 16, 1, 2}));
}

TEST_F(MainProgramTest, AutoPauseFollowsFocusAndResumesOnAClickThatTheScreenNeverSees) {
  ProgramFolder folder(1);
  // Each phase is named after what the test did last. Its case first checks how the program
  // reacted, then supplies the next input, because input given after a pass can take effect in the
  // following pass at the earliest.
  enum Phase {
    kLoading,
    kMenu,
    kUnfocused,
    kClickedUnfocused,
    kBackWithPendingClick,
    kUnfocusedAgain,
    kRefocused,
    kClicked,
    kDone
  };
  Phase phase = kLoading;
  // Broken expectations are collected as text, so the comparison with an empty list at the end
  // prints them together.
  std::vector<std::string> trouble;
  auto program = MainProgram::Create(Headless([&](MainProgram& p) {
    Framework& fw = *p.GetFramework();
    platform::Input& in = platform::In();
    // Looked up at the moment of the call, since this lambda is also created in passes where the
    // music is not loaded yet.
    auto music = [&p] { return p.GetGameData()->GetMusic(kMusicTitle); };
    // A looping effect, so it is still playing when the game pauses.
    auto sound = [&p] { return p.GetGameData()->GetSound(kSoundClockTick); };
    auto splash = std::dynamic_pointer_cast<SplashScreen>(fw.TopScreen());
    // Press and release arrive together, between two passes, so the program has to notice the
    // click from the stored hit and not from the button's current state.
    auto click = [&in](int button) {
      in.OnMouseButton(button, true);
      in.OnMouseButton(button, false);
    };
    switch (phase) {
      // Focus is set anew in each pass of this phase: off from the end of the splash images to the
      // last load stage, on otherwise. It is therefore back before the menu shows.
      case kLoading:
        // Losing focus while the assets load must not pause.
        in.OnFocus(!(splash && !splash->IsShowingSplash() && splash->GetStage() < GameData::kLoadStages));
        if (fw.IsPaused()) trouble.push_back("paused while loading");
        if (MenuShown(p)) phase = kMenu;
        break;
      case kMenu:
        if (fw.IsPaused()) trouble.push_back("paused with focus");
        if (!music()->IsPlaying()) trouble.push_back("title music not playing");
        sound()->Play();
        in.OnFocus(false);
        phase = kUnfocused;
        break;
      case kUnfocused:
        if (!fw.IsPaused()) trouble.push_back("focus lost but not paused");
        if (!music()->IsGroupPaused()) trouble.push_back("music not paused with the game");
        if (!sound()->IsGroupPaused() || sound()->IsPlaying())
          trouble.push_back("sound not paused with the game");
        // This click stays unread while the focus is away; two phases later it is the one that
        // resumes the game.
        click(1);
        phase = kClickedUnfocused;
        break;
      case kClickedUnfocused:
        if (!fw.IsPaused()) trouble.push_back("a click while unfocused resumed at once");
        in.OnFocus(true);
        phase = kBackWithPendingClick;
        break;
      case kBackWithPendingClick:
        // The press is still unread when the window is back, and it is what resumes.
        if (fw.IsPaused()) trouble.push_back("the pending click did not resume");
        // MouseHit returning 0 shows that the program used up the click when it resumed.
        if (in.MouseHit(1) != 0) trouble.push_back("the resuming click was left for the screen");
        // Starts a second round in which the focus returns with no click waiting, so the pause has
        // to hold until the click with button 2.
        in.OnFocus(false);
        phase = kUnfocusedAgain;
        break;
      case kUnfocusedAgain:
        if (!fw.IsPaused()) trouble.push_back("focus lost again but not paused");
        in.OnFocus(true);
        phase = kRefocused;
        break;
      case kRefocused:
        if (!fw.IsPaused()) trouble.push_back("focus back resumed without a click");
        click(2);
        phase = kClicked;
        break;
      case kClicked:
        if (fw.IsPaused()) trouble.push_back("the click did not resume");
        if (!music()->IsPlaying()) trouble.push_back("music not resumed");
        if (!sound()->IsPlaying()) trouble.push_back("sound not resumed");
        if (in.MouseHit(2) != 0) trouble.push_back("the resuming click was left for the screen");
        phase = kDone;
        HoldEscape();
        break;
      case kDone:
        break;
    }
    Guard(p);
  }));
  EXPECT_EQ(program->Run(), 0);
  // An empty trouble list alone would also fit a run that ended before the later phases; this
  // proves that the script got to its end.
  EXPECT_EQ(phase, kDone);
  EXPECT_EQ(trouble, std::vector<std::string>{});
}

TEST_F(MainProgramTest, AMinimisedWindowPausesAndAClickAfterItIsBackResumes) {
  ProgramFolder folder(1);
  // Shared by reference between the callback, which changes it, and the windowMinimised setting,
  // through which the program reads it.
  bool minimised = false;
  enum Phase { kLoading, kMenu, kMinimised, kRestored, kClicked, kDone };
  Phase phase = kLoading;
  std::vector<std::string> trouble;
  MainProgram::Settings settings = Headless([&](MainProgram& p) {
    Framework& fw = *p.GetFramework();
    platform::Input& in = platform::In();
    auto sound = [&p] { return p.GetGameData()->GetSound(kSoundClockTick); };
    switch (phase) {
      case kLoading:
        if (MenuShown(p)) phase = kMenu;
        break;
      case kMenu:
        sound()->Play();
        minimised = true;
        phase = kMinimised;
        break;
      case kMinimised:
        if (!fw.IsPaused()) trouble.push_back("minimised but not paused");
        if (!sound()->IsGroupPaused()) trouble.push_back("sound not paused");
        // Confirms that the focus was kept, so the pause seen here comes from the minimised
        // window.
        if (in.Suspended()) trouble.push_back("the test lost focus");
        minimised = false;
        phase = kRestored;
        break;
      case kRestored:
        if (!fw.IsPaused()) trouble.push_back("restored resumed without a click");
        in.OnMouseButton(1, true);
        in.OnMouseButton(1, false);
        phase = kClicked;
        break;
      case kClicked:
        if (fw.IsPaused()) trouble.push_back("the click did not resume");
        if (!sound()->IsPlaying()) trouble.push_back("sound not resumed");
        phase = kDone;
        HoldEscape();
        break;
      case kDone:
        break;
    }
    Guard(p);
  });
  // Has to be set before the settings are moved into Create.
  settings.windowMinimised = [&minimised] { return minimised; };
  auto program = MainProgram::Create(std::move(settings));
  EXPECT_EQ(program->Run(), 0);
  EXPECT_EQ(phase, kDone);
  EXPECT_EQ(trouble, std::vector<std::string>{});
}

// How each kind of end leaves the program folder.
TEST_F(MainProgramTest, EveryEndGivesItsExitCodeAndSavesOnlyAfterStartUp) {
  struct Case {
    const char* what;
    // Damages the folder before the snapshot is taken, so the test's own change does not count as
    // something the run wrote.
    std::function<void(ProgramFolder&)> prepare;
    std::function<void(MainProgram&)> duringRun;  // once the first pass has run
    int code;
    bool saved;
    // "?" accepts whatever message appears, as long as there is one.
    const char* message;  // a fragment of standard error; "" for none at all
  };
  // An error during start-up gives -1 and leaves the files alone, so good data is not replaced by
  // half-loaded data. An error once the game runs gives -1 as well, but the files are saved.
  const Case cases[] = {
      {"missing puzzles file",
       [](ProgramFolder& f) { std::filesystem::remove(f.Path() / "Data/puzzles.enc"); }, nullptr, -1, false,
       "The puzzle file Data/puzzles.enc is missing; the game cannot run without it."},
      {"damaged options file",
       [](ProgramFolder& f) { shell_test::WriteText(f.Path() / "Data/options.enc", "not a data file"); },
       nullptr, -1, false, "?"},
      {"missing splash list",
       [](ProgramFolder& f) { std::filesystem::remove(f.Path() / "Splash/Splash.txt"); }, nullptr, -1, false,
       "Splash/Splash.txt"},
      {"missing font-metric file",
       [](ProgramFolder& f) { std::filesystem::remove(f.Path() / "Fonts/Numbers.ini"); }, nullptr, 0, true,
       ""},
      {"window closed", nullptr, [](MainProgram&) { platform::In().OnCloseRequest(); }, 0, true, ""},
      {"an error deep in the game", nullptr, [](MainProgram&) { throw GameError("Something broke"); }, -1,
       true, "Something broke"},
      {"the quit panel's immediate end", nullptr, [](MainProgram&) { throw ExitRequest{0}; }, 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left behind, such as the close request, which could otherwise
    // end this run too.
    platform::In().Reset();
    ProgramFolder folder(1);
    if (c.prepare) c.prepare(folder);
    const DataFiles before = folder.DataFiles();
    auto program = MainProgram::Create(Headless([&](MainProgram& p) {
      // An empty std::function throws when called, hence the test; when set, it is called again in
      // each further pass.
      if (c.duringRun) c.duringRun(p);
      Guard(p);
    }));
    testing::internal::CaptureStderr();
    const int code = program->Run();
    // Ends the capture before the checks, so their own output does not land in the captured text.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code);
    if (std::string(c.message).empty()) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_NE(err, "") << "its message";
      if (std::string(c.message) != "?") {
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
      }
    }
    EXPECT_EQ(program->ShutDownRuns(), c.saved ? 1 : 0);
    if (c.saved) {
      ExpectAllRewritten(before, folder.DataFiles());
    } else {
      // Compares the whole sets, so a newly created data file would fail here as well as a changed
      // one.
      EXPECT_EQ(folder.DataFiles(), before) << "nothing written";
    }
  }
}

TEST_F(MainProgramTest, ASecondInstanceEndsAtOnceAndTouchesNothing) {
  ProgramFolder folder(1);
  const DataFiles before = folder.DataFiles();
  // The first instance: another open description of the data folder holding its lock.
  const int fd = ::open("Data", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  // A flock lock belongs to the open file description, so it also conflicts with a separate open
  // of the folder in this same process. LOCK_NB makes the call fail at once instead of waiting.
  // The descriptor stays open until the checks are done, because closing it gives up the lock.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  bool ran = false;
  auto program = MainProgram::Create(Headless([&](MainProgram&) { ran = true; }));
  // Finding another instance is not treated as an error, so the code is 0.
  EXPECT_EQ(program->Run(), 0);
  EXPECT_FALSE(ran) << "no main loop";
  EXPECT_EQ(program->GetGameData()->ImageCount(), 0);
  EXPECT_EQ(folder.DataFiles(), before);
  ::close(fd);
}

TEST_F(MainProgramTest, AnErrorInsideTheEndHandlerIsReportedOnceAndDoesNotLoop) {
  ProgramFolder folder(1);
  auto program = MainProgram::Create(Headless([&](MainProgram&) {
    // A folder where the save wants to write its first temporary file.
    std::filesystem::create_directories(folder.Path() / "Data/highscores.enc.new");
    // A file inside keeps the folder from being removed or replaced like an empty one, so the save
    // cannot clear its way.
    shell_test::WriteText(folder.Path() / "Data/highscores.enc.new/blocker", "x");
    HoldEscape();
  }));
  testing::internal::CaptureStderr();
  const int code = program->Run();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, -1);
  // The end handler counts as run although it failed, and it must not be entered a second time for
  // its own error.
  EXPECT_EQ(program->ShutDownRuns(), 1);
  EXPECT_NE(err.find("highscores.enc"), std::string::npos) << err;
  // The first line break must be the last character: for "abc\n" both sides are 3. Empty text
  // would pass too, as both sides wrap to the same largest value, but the check above already
  // rules that out.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << "one message: " << err;
  EXPECT_FALSE(program->GetFramework()->GraphicsOpen());
}

}  // namespace
