/*
 * Drives the framework by hand, one input, update or draw step at a time, instead of through its
 * main loop. Two recording screens write their calls into one shared log, so a test can compare
 * both which screen was called and in what order. Time comes from a virtual clock that moves only
 * when a test advances it or the framework sleeps. Tests that look at pictures, pixels or the hand
 * pointer call Open first; the others work on the bare framework with its lists created in SetUp.
 */
#include "shell/framework.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "foundation/time_counter.h"
#include "platform/display.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "recording_graphics.h"
#include "scene/property_tweens.h"
#include "scene/simple_image.h"
#include "scene/static_image.h"
#include "shell_fixture.h"

namespace {

using shell_test::RecordingScreen;
using Log = std::vector<std::string>;

// The virtual time is the first member, so it is in place before SetUp creates the framework and
// goes away only after the framework and the screens are gone.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The synthetic pictures are registered before any test can call Open, which loads them.
    shell_test::RegisterSyntheticAssets();
    fw_ = Framework::Create(2);
    fw_->CreateLists();
    log_ = std::make_shared<Log>();
    // Both screens get the same log object, so tests must empty it with clear() rather than
    // replace it.
    a_ = RecordingScreen::Create("a", log_);
    b_ = RecordingScreen::Create("b", log_);
  }
  void TearDown() override {
    fw_->CloseDisplay();
    platform::CloseDisplay();
  }
  // Opens the real (offscreen) display with its pictures, windowed.
  void Open(int screenMode = 0) { fw_->OpenDisplay(1, 16, screenMode); }

  shell_test::VirtualTime time_;
  std::shared_ptr<Framework> fw_;
  std::shared_ptr<Log> log_;
  std::shared_ptr<RecordingScreen> a_, b_;
};

TEST_F(FrameworkTest, StackOperationsCallTheScreensInOrder) {
  struct Case {
    const char* what;
    std::function<void(Framework&, std::shared_ptr<Screen>, std::shared_ptr<Screen>)> ops;
    Log expected;
    const char* top;  // "a", "b" or "" for an empty stack
    int count;
  };
  // The second argument of PushScreen says whether the new screen gets its Start call. The old top
  // is paused either way, as the pop case shows with both pushes at 0.
  const Case cases[] = {
      {"push and start on empty",
       [](Framework& f, auto a, auto) { f.PushScreen(a, 1); },
       {"a.Start"},
       "a",
       1},
      {"push without start", [](Framework& f, auto a, auto) { f.PushScreen(a, 0); }, {}, "a", 1},
      {"push pauses the old top",
       [](Framework& f, auto a, auto b) {
         f.PushScreen(a, 0);
         f.PushScreen(b, 1);
       },
       {"a.Pause", "b.Start"},
       "b",
       2},
      {"pop resumes the new top",
       [](Framework& f, auto a, auto b) {
         f.PushScreen(a, 0);
         f.PushScreen(b, 0);
         f.PopScreen();
       },
       {"a.Pause", "a.Resume"},
       "a",
       1},
      {"popping the last screen calls nothing",
       [](Framework& f, auto a, auto) {
         f.PushScreen(a, 0);
         f.PopScreen();
         f.PopScreen();
       },
       {},
       "",
       0},
      {"replace calls no screen operation",
       [](Framework& f, auto a, auto b) {
         f.PushScreen(a, 0);
         f.ReplaceScreen(b);
       },
       {},
       "b",
       1},
      {"change leaves the old top and starts the new",
       [](Framework& f, auto a, auto b) {
         f.PushScreen(a, 0);
         f.ChangeScreen(b);
       },
       {"a.Leave", "b.Start"},
       "b",
       1},
      {"change on an empty stack only starts",
       [](Framework& f, auto, auto b) { f.ChangeScreen(b); },
       {"b.Start"},
       "b",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Creating the lists anew empties the screen stack, so a case does not see the screens left by
    // the one before.
    fw_->CreateLists();
    log_->clear();
    c.ops(*fw_, a_, b_);
    EXPECT_EQ(*log_, c.expected);
    EXPECT_EQ(fw_->ScreenCount(), c.count);
    // The table names the top screen by letter because a_ and b_ are made per test; an empty name
    // stands for a null top.
    const std::shared_ptr<Screen> expectedTop = std::string(c.top) == "a"   ? a_
                                                : std::string(c.top) == "b" ? b_
                                                                            : nullptr;
    EXPECT_EQ(fw_->TopScreen(), expectedTop);
  }
}

TEST_F(FrameworkTest, StepsOnAnEmptyStackRaiseTheListError) {
  // SetUp leaves the stack empty, and these calls need a top screen. PopScreen and ChangeScreen
  // accept an empty stack, as the table above shows.
  EXPECT_THROW(fw_->ReplaceScreen(a_), GameError);
  EXPECT_THROW(fw_->InputStep(), GameError);
  EXPECT_THROW(fw_->UpdateStep(), GameError);
  EXPECT_THROW(fw_->DrawStep(), GameError);
}

TEST_F(FrameworkTest, FrameStepFollowsTheRefreshRate) {
  // The step is 1000 / rate rounded to the nearest ms: 16.67 gives 17, 13.33 gives 13 and 11.76
  // gives 12.
  const int rates[][2] = {{60, 17}, {75, 13}, {85, 12}};
  for (const auto& rate : rates) {
    fw_->SetGraphicsMode(800, 600, 16, 0, rate[0]);
    EXPECT_EQ(fw_->GetFrameStepMs(), rate[1]) << rate[0] << " Hz";
    // Setting a mode also restarts the schedule at the current time, which the catch-up test below
    // uses to begin each case with no lateness.
    EXPECT_EQ(fw_->GetNextFrameMs(), time_.Clock().Millisecs());
  }
}

TEST_F(FrameworkTest, UpdateStepsCatchUpOnALatePass) {
  // Columns are ms late, steps due and ms the schedule moves on. For 60 ms, 3 steps of 17 make 51,
  // and the other 9 ms are left for a later pass.
  const int cases[][3] = {{17, 1, 17}, {33, 1, 17}, {34, 2, 34}, {60, 3, 51}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    fw_->SetGraphicsMode(800, 600, 16, 0, 60);
    fw_->CreateLists();
    fw_->PushScreen(a_, 0);
    log_->clear();
    const int64_t start = fw_->GetNextFrameMs();
    time_.Clock().Advance(c[0]);
    // TakeSteps only counts the steps and moves the schedule; the caller runs them.
    const int steps = fw_->TakeSteps();
    for (int i = 0; i < steps; ++i) fw_->UpdateStep();
    EXPECT_EQ(steps, c[1]);
    EXPECT_EQ(fw_->GetStepsThisPass(), c[1]);
    EXPECT_EQ(std::count(log_->begin(), log_->end(), "a.Update"), c[1]);
    EXPECT_EQ(fw_->GetNextFrameMs() - start, c[2]);
  }
}

TEST_F(FrameworkTest, WaitFrameSleepsUntilTheNextStepIsDue) {
  fw_->SetGraphicsMode(800, 600, 16, 0, 60);
  const int64_t start = time_.Clock().Millisecs();
  fw_->WaitFrame();
  EXPECT_EQ(time_.Clock().Millisecs() - start, 17) << "the virtual clock only moves by sleeping";
  // The schedule still stands at the start because no steps were taken, so the clock is now 57 ms
  // past it, more than one step.
  time_.Clock().Advance(40);
  const int64_t late = time_.Clock().Millisecs();
  fw_->WaitFrame();
  EXPECT_EQ(time_.Clock().Millisecs(), late) << "a late pass does not wait";
}

TEST_F(FrameworkTest, PausedStepsStandStillExceptThePointer) {
  Open();
  fw_->PushScreen(a_, 0);
  auto sprite = StaticImage::Create(nullptr, nullptr, 0, 0);
  // Ten steps are more than the two running cases use, so the tween cannot finish midway and its
  // counter shows whether effects were updated.
  auto tween = ScaleToTween::Create(sprite, 3, 3, 10, 0);
  fw_->AddEffect(tween);

  struct Case {
    int paused;
    const char* call;
    bool effectMoves;
    bool clockMoves;
  };
  // Running again after the pause shows that the effect and the game time carry on from where they
  // stopped.
  const Case cases[] = {
      {0, "a.Update", true, true}, {1, "a.Pause", false, false}, {0, "a.Update", true, true}};
  int pointerX = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paused ? "paused" : "running");
    fw_->SetPaused(c.paused);
    // Cleared after SetPaused, so the log holds only what UpdateStep itself calls. A paused step
    // calls Pause on the screen in place of Update.
    log_->clear();
    const int stepsBefore = tween->GetCounter();
    const int clockBefore = fw_->GetTime();
    platform::In().OnMouseMove(pointerX, 200);
    time_.Clock().Advance(17);
    fw_->UpdateStep();
    EXPECT_EQ(*log_, Log{c.call});
    EXPECT_EQ(tween->GetCounter() != stepsBefore, c.effectMoves);
    EXPECT_EQ(fw_->GetTime() != clockBefore, c.clockMoves);
    if (c.clockMoves) {
      EXPECT_GE(fw_->GetTime() - clockBefore, 17);
    }
    // The picture is drawn 13 left of and 8 above the mouse position, so y 200 becomes 192. The
    // mouse moves 50 further each round, so a pointer left standing would be noticed.
    EXPECT_EQ(fw_->handPointer->GetX(), pointerX - 13) << "the pointer moves while paused too";
    EXPECT_EQ(fw_->handPointer->GetY(), 192);
    pointerX += 50;
  }
}

TEST_F(FrameworkTest, InputWaitsForThePauseAndTheOpeningCurtain) {
  Open();
  fw_->PushScreen(a_, 0);
  auto sprite = StaticImage::Create(nullptr, nullptr, 0, 0);
  // Two steps long, so the two updates below are just enough to finish it and let input through.
  fw_->curtainOutTween = ScaleToTween::Create(sprite, 2, 2, 2, 0);
  fw_->AddEffect(fw_->curtainOutTween);

  fw_->InputStep();
  EXPECT_TRUE(log_->empty()) << "curtain still opening";
  fw_->UpdateStep();
  fw_->UpdateStep();
  ASSERT_TRUE(fw_->curtainOutTween->IsFinished());
  log_->clear();
  fw_->InputStep();
  EXPECT_EQ(*log_, Log{"a.Input"});
  fw_->SetPaused(1);
  log_->clear();
  fw_->InputStep();
  EXPECT_TRUE(log_->empty()) << "paused";
}

TEST_F(FrameworkTest, TheNewestEffectIsFinishedFirst) {
  auto sprite = StaticImage::Create(nullptr, nullptr, 0, 0);
  auto a = ScaleToTween::Create(sprite, 2, 2, 10, 0);
  auto b = ScaleToTween::Create(sprite, 3, 3, 10, 0);
  EXPECT_EQ(fw_->GetLastEffect(), nullptr);
  // With an empty list this must do nothing rather than raise an error.
  fw_->FinishLastEffect();  // nothing to finish
  fw_->AddEffect(a);
  fw_->AddEffect(b);
  EXPECT_EQ(fw_->GetLastEffect(), b);
  fw_->FinishLastEffect();
  EXPECT_TRUE(b->IsFinished());
  EXPECT_FALSE(a->IsFinished());
  // Finishing the newest effect also takes it off the list, so the one added before it becomes the
  // last.
  EXPECT_EQ(fw_->GetLastEffect(), a);
  EXPECT_EQ(fw_->EffectCount(), 1);
}

// Counts what reaches the screen.
class PresentCounter : public RecordingGraphics {
 public:
  // Recorded without drawing, so the order of clearing and presenting can be read from the log.
  void Cls() override { log.push_back("Cls"); }
  void Flip() override { log.push_back("Flip"); }
  std::vector<std::string> log;
};

TEST_F(FrameworkTest, ANewWindowShowsAClearedPictureBeforeAnythingLoads) {
  for (int screenMode : {0, 1}) {
    SCOPED_TRACE(screenMode);
    auto counter = std::make_shared<PresentCounter>();
    // Installed before the mode is set, so the calls made while the window opens are recorded.
    platform::SetGraphics(counter);
    fw_->SetGraphicsMode(800, 600, 16, screenMode, 60);
    // Presented once, cleared, before anything else is drawn.
    ASSERT_GE(counter->log.size(), 2u);
    EXPECT_EQ(std::count(counter->log.begin(), counter->log.end(), "Flip"), 1);
    EXPECT_EQ(counter->log.back(), "Flip");
    // The size check above keeps this index in range. Cls directly before Flip means that the one
    // picture presented was an empty one.
    EXPECT_EQ(counter->log[counter->log.size() - 2], "Cls");
    platform::SetGraphics(nullptr);
    fw_->CloseGraphics();
  }
}

TEST_F(FrameworkTest, SystemPointerShowsNearTheWindowButtonsOnlyWhenWindowed) {
  struct Case {
    int screenMode, x, y, forced, shown;
  };
  // Windowed, the pointer shows from x = 780 rightwards or from y = 20 upwards, both limits
  // included; 779 and 21 are just outside. In mode 1 the position does not matter, and the forced
  // flag shows it in either mode.
  const Case cases[] = {
      {0, 400, 300, 0, 0}, {0, 780, 300, 0, 1}, {0, 779, 300, 0, 0}, {0, 400, 20, 0, 1},
      {0, 400, 21, 0, 0},  {0, 400, 300, 1, 1}, {1, 780, 10, 0, 0},  {1, 400, 300, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.screenMode << " at " << c.x << "," << c.y);
    fw_->SetGraphicsMode(800, 600, 16, c.screenMode, 60);
    fw_->CreateLists();
    // InputStep needs a top screen, so each case pushes one onto the fresh stack.
    fw_->PushScreen(a_, 0);
    fw_->SetShowSystemPointer(c.forced);
    platform::In().OnMouseMove(c.x, c.y);
    fw_->InputStep();
    EXPECT_EQ(fw_->SystemPointerShown(), c.shown);
    // What the platform itself shows, not only what the framework last told it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE, c.shown != 0);
  }
}

TEST_F(FrameworkTest, PausedDrawShowsThePausePictureInPlaceOfScreenAndCurtain) {
  Open();
  fw_->PushScreen(a_, 0);
  fw_->slime1->SetScale(2.3f, 2.3f);
  fw_->slime1->SetPosition(0, 0);  // the curtain covers the top-left corner
  // Kept well away from (20, 20), the pixel read below.
  fw_->handPointer->SetPosition(700, 500);

  fw_->ClearScreen();
  fw_->DrawStep();
  // The screen is drawn, but the pixel shows the curtain, which lies over it.
  EXPECT_EQ(*log_, Log{"a.Draw"});
  EXPECT_EQ(platform::Gfx().ReadPixels().At(20, 20), shell_test::kSlimeColour);

  fw_->SetPaused(1);
  log_->clear();
  fw_->ClearScreen();
  fw_->DrawStep();
  EXPECT_TRUE(log_->empty());
  EXPECT_EQ(platform::Gfx().ReadPixels().At(20, 20), shell_test::kPausedColour);
}

TEST_F(FrameworkTest, CurtainIsDrawnOnlyWhileAboveTheBottomLine) {
  Open();
  fw_->PushScreen(a_, 0);
  fw_->slime1->SetScale(2.3f, 2.3f);
  fw_->slime1->SetPosition(0, 0);
  fw_->handPointer->SetPosition(700, 500);
  fw_->ClearScreen();
  fw_->DrawSlimes();
  EXPECT_EQ(platform::Gfx().ReadPixels().At(20, 20), shell_test::kSlimeColour);
  // At exactly 900 the curtain already counts as gone. Only slime1 is tested for this, so slime2
  // stays hidden although it now covers the pixel.
  fw_->slime1->SetY(900);
  fw_->slime2->SetScale(2.3f, 2.3f);
  fw_->slime2->SetPosition(0, 0);
  fw_->ClearScreen();
  fw_->DrawSlimes();
  EXPECT_EQ(platform::Gfx().ReadPixels().At(20, 20), 0xFF000000u) << "slime1 past 900 hides all four";
}

TEST_F(FrameworkTest, SlimesRestInvisibleAtTheirFourPlacesUntilTheCurtainCloses) {
  Open();
  struct Place {
    float x, y;
    int depth;
  };
  const Place places[4] = {{250, 150, 100}, {670, 150, 110}, {260, 490, 120}, {680, 500, 130}};
  // These are the same objects the framework holds, so the second check also shows that
  // ResetSlimes puts the existing slimes back instead of making new ones.
  const std::shared_ptr<StaticImage> slimes[4] = {fw_->slime1, fw_->slime2, fw_->slime3, fw_->slime4};
  auto expectAtRest = [&](const char* when) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << when << ", slime" << i + 1);
      EXPECT_EQ(slimes[i]->GetX(), places[i].x);
      EXPECT_EQ(slimes[i]->GetY(), places[i].y);
      // A scale of 0 is what makes a resting slime invisible.
      EXPECT_EQ(slimes[i]->GetScaleX(), 0.0f);
      EXPECT_EQ(slimes[i]->GetScaleY(), 0.0f);
    }
  };
  expectAtRest("made");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "slime" << i + 1);
    EXPECT_EQ(slimes[i]->GetDepth(), places[i].depth);
    EXPECT_EQ(slimes[i]->GetBlend(), platform::kBlendAlpha);
    EXPECT_EQ(slimes[i]->GetCentreHandle(), 0);
    EXPECT_EQ(slimes[i]->GetImage(), fw_->slime1->GetImage()) << "one picture for all four";
  }
  // Moves and enlarges the slimes as a closed curtain might leave them, so the reset has something
  // to undo.
  for (const auto& slime : slimes) {
    slime->SetPosition(333, 950);
    slime->SetScale(2.3f, 2.3f);
  }
  fw_->ResetSlimes();
  expectAtRest("reset");
}

TEST_F(FrameworkTest, EscapeHeldEndsTheLoopUnlessSwitchedOff) {
  EXPECT_TRUE(fw_->KeepRunning());
  platform::In().OnKey(platform::kKeyEscape, true);
  EXPECT_FALSE(fw_->KeepRunning());
  fw_->DisableEscapeQuit();
  // The key is still held here; only the switch changes the answer.
  EXPECT_TRUE(fw_->KeepRunning());
}

TEST_F(FrameworkTest, ResetCursorEndsThePointerFlash) {
  Open();
  auto flash = ScaleToTween::Create(fw_->handPointer, 2, 2, 10, 0);
  // The flash is not in the effect list, so ResetCursor must reach it through this field. The test
  // keeps its own reference to check it after the field is cleared.
  fw_->pointerEffect = flash;
  fw_->handPointer->SetColour(10, 20, 30);
  fw_->ResetCursor();
  EXPECT_TRUE(flash->IsFinished());
  EXPECT_EQ(fw_->pointerEffect, nullptr);
  EXPECT_EQ(fw_->handPointer->GetRed(), 255);
  EXPECT_EQ(fw_->handPointer->GetBlue(), 255);
}

}  // namespace
