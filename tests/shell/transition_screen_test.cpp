/*
 * Drives the slime curtain between two screens and checks which screen is paused, reset, resumed
 * or on top at each point. A test names the screens, clears the flags, sets the flag for the kind
 * of change, starts the slimes and puts the transition on the framework's stack; Frame then runs
 * the main loop. Both recording screens write to one shared log, so the order of calls can be
 * compared across them. The curtain's tweens are read from the framework.
 */
#include "shell/transition_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/audio_clip.h"
#include "platform/display.h"
#include "scene/effect.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell_fixture.h"

namespace {

using shell_test::RecordingScreen;
using Log = std::vector<std::string>;

class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::RegisterSyntheticAssets();
    fw_ = Framework::Create(2);
    gameData_ = GameData::Create();
    gameData_->CreateLists();
    // StartSlimesIn plays a sound and a voice from these lists, so both are loaded before a
    // transition begins.
    gameData_->LoadVoices();
    gameData_->LoadSoundEffects();
    fw_->OpenDisplay(1, 16, 0);
    fw_->CreateLists();
    log_ = std::make_shared<Log>();
    menu_ = RecordingScreen::Create("menu", log_);
    game_ = RecordingScreen::Create("game", log_);
    transition_ = TransitionScreen::Create(fw_, gameData_, 0);
    transition_->Start();
  }
  void TearDown() override {
    fw_->CloseDisplay();
    gameData_->FreeLists();
  }

  // One main-loop pass on the virtual clock.
  void Frame() {
    fw_->WaitFrame();
    fw_->InputStep();
    const int steps = fw_->TakeSteps();
    for (int i = 0; i < steps; ++i) fw_->UpdateStep();
    fw_->DrawStep();
  }
  // Passes until the call shows in the log (at most limit passes); the passes run.
  int FramesUntil(const std::string& call, int limit = 400) {
    for (int n = 1; n <= limit; ++n) {
      // Cleared before every pass, so on success the log holds the calls of the matching pass
      // alone. Tests rely on this to see what else happened in that pass; earlier calls are lost.
      log_->clear();
      Frame();
      if (std::find(log_->begin(), log_->end(), call) != log_->end()) return n;
    }
    // A negative result makes the callers' greater-than-zero checks fail when the call never came.
    return -1;
  }
  // Sees all calls since the last clear: one pass after FramesUntil, but several when a test runs
  // Frame by itself.
  bool Logged(const std::string& call) const {
    return std::find(log_->begin(), log_->end(), call) != log_->end();
  }

  shell_test::VirtualTime time_;
  std::shared_ptr<Framework> fw_;
  std::shared_ptr<GameData> gameData_;
  std::shared_ptr<Log> log_;
  std::shared_ptr<RecordingScreen> menu_, game_;
  std::shared_ptr<TransitionScreen> transition_;
};

TEST_F(TransitionTest, ForwardReplacesBehindTheClosedCurtainAndGatesInputUntilItOpens) {
  fw_->PushScreen(menu_, 0);
  transition_->SetScreens(menu_, game_);
  transition_->SetAllFlags(0);
  transition_->SetReplaceFlag(1);
  transition_->StartSlimesIn();
  fw_->PushScreen(transition_, 0);
  // Compared as a whole, so by now the menu has been paused once and neither screen has had
  // another call.
  EXPECT_EQ(*log_, Log{"menu.Pause"});

  // Closing: the menu is drawn under the growing slimes and gets no input.
  Frame();
  EXPECT_TRUE(Logged("menu.Draw"));
  EXPECT_FALSE(Logged("menu.Input"));
  // The slimes wait out their 500 ms start delay before they grow.
  for (int i = 0; i < 25; ++i) Frame();
  // 26 frames have run, about 442 ms at 17 ms each, so the delay is not over yet.
  EXPECT_EQ(fw_->slime1->GetScaleX(), 0.0f);
  const int framesToClose = FramesUntil("game.Resume");
  ASSERT_GT(framesToClose, 0);
  EXPECT_TRUE(fw_->curtainInTween->IsFinished());
  EXPECT_FLOAT_EQ(fw_->slime4->GetScaleX(), 2.3f);
  EXPECT_EQ(fw_->TopScreen(), game_);
  EXPECT_EQ(fw_->ScreenCount(), 2) << "the menu stays below";
  EXPECT_FALSE(Logged("game.Input"));

  // Opening: the game is drawn beneath the moving slimes and waits for its input.
  ASSERT_NE(fw_->curtainOutTween, nullptr);
  // Cleared so that the next two checks look at one frame only.
  log_->clear();
  Frame();
  EXPECT_TRUE(Logged("game.Draw"));
  EXPECT_FALSE(Logged("game.Input"));
  const int framesToOpen = FramesUntil("game.Input");
  ASSERT_GT(framesToOpen, 0);
  EXPECT_TRUE(fw_->curtainOutTween->IsFinished());
  EXPECT_GE(fw_->slime1->GetYInt(), 900);
  // About 500 ms plus 80 steps after the change.
  EXPECT_GE(framesToOpen + 1, 80 + 500 / 17);
  EXPECT_EQ(transition_->GetFromScreen(), nullptr) << "lets go of both screens once done";
}

TEST_F(TransitionTest, GoingBackResetsAndPausesTheGameOnlyWhenTheCurtainHasClosed) {
  fw_->PushScreen(menu_, 0);
  fw_->PushScreen(game_, 0);
  log_->clear();
  // No target screen is given: the one to go back to is whatever lies below on the stack, here the
  // menu.
  transition_->SetScreens(game_, nullptr);
  transition_->SetAllFlags(0);
  transition_->SetPopFlag(1);
  transition_->StartSlimesIn();
  // The transition takes the game's place on the stack, so the later pop uncovers the menu and
  // leaves one screen.
  fw_->ReplaceScreen(transition_);
  EXPECT_TRUE(log_->empty()) << "replace calls nothing";
  Frame();
  EXPECT_FALSE(Logged("game.Reset"));
  const int frames = FramesUntil("menu.Resume");
  ASSERT_GT(frames, 1);
  EXPECT_TRUE(fw_->curtainInTween->IsFinished());
  // The log covers only the pass that resumed the menu, so all three calls must fall in that one
  // pass. Iterator order is then call order, and a missing pause would be the end iterator and
  // fail the second comparison.
  const auto reset = std::find(log_->begin(), log_->end(), "game.Reset");
  const auto pause = std::find(log_->begin(), log_->end(), "game.Pause");
  const auto resume = std::find(log_->begin(), log_->end(), "menu.Resume");
  ASSERT_NE(reset, log_->end());
  EXPECT_LT(reset, pause);
  EXPECT_LT(pause, resume);
  EXPECT_EQ(fw_->TopScreen(), menu_);
  EXPECT_EQ(fw_->ScreenCount(), 1);
}

TEST_F(TransitionTest, CurtainTweensAndSoundsAreTheOnesTheCurtainIsMadeOf) {
  fw_->PushScreen(menu_, 0);
  auto slimeSound = gameData_->GetSound(24);
  auto titleVoice = gameData_->GetVoice(1);
  ASSERT_FALSE(slimeSound->IsPlaying());
  transition_->SetScreens(menu_, game_);
  transition_->SetAllFlags(0);
  transition_->SetReplaceFlag(1);
  transition_->StartSlimesIn();
  EXPECT_TRUE(slimeSound->IsPlaying()) << "Sfx_Slime";
  EXPECT_TRUE(titleVoice->IsPlaying()) << "Voice_Wimsels";

  // Closing: one scale tween per slime, the newest (slime4's) first in the list.
  EXPECT_EQ(fw_->EffectCount(), 4);
  auto in = std::dynamic_pointer_cast<ScaleToTween>(fw_->curtainInTween);
  ASSERT_NE(in, nullptr);
  // The framework keeps slime1's tween as the curtain's own, although slime4's is the newest in
  // the effect list.
  EXPECT_EQ(in->GetTarget(), fw_->slime1);
  EXPECT_EQ(fw_->GetLastEffect()->GetTarget(), fw_->slime4);
  EXPECT_EQ(in->GetSteps(), 40);
  EXPECT_EQ(in->GetEaseType(), 29);
  EXPECT_EQ(in->GetParams(), (EaseParams{0, 0}));
  EXPECT_EQ(in->GetDelay(), 500);

  // Opening: from slime1's place, its x truncated, down to y 900.
  fw_->PushScreen(transition_, 0);
  // The fraction makes the truncation visible: 250.75 must end as 250, where rounding would give
  // 251.
  fw_->slime1->SetX(250.75f);
  // Ending slime1's tween alone is enough for the next frame to begin the opening; the other three
  // slimes are not waited for.
  in->Finish();
  Frame();
  auto out = std::dynamic_pointer_cast<MoveToTween>(fw_->curtainOutTween);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->GetTarget(), fw_->slime1);
  EXPECT_EQ(fw_->GetLastEffect()->GetTarget(), fw_->slime4);
  EXPECT_EQ(out->GetSteps(), 80);
  EXPECT_EQ(out->GetEaseType(), 4);
  EXPECT_EQ(out->GetParams(), (EaseParams{0, 0}));
  EXPECT_EQ(out->GetDelay(), 500);
  for (int i = 0; i < 400 && !out->IsFinished(); ++i) Frame();
  ASSERT_TRUE(out->IsFinished());
  EXPECT_EQ(fw_->slime1->GetX(), 250.0f);
  EXPECT_EQ(fw_->slime1->GetY(), 900.0f);
}

TEST_F(TransitionTest, PushFlagPausesTheOldAndPushesTheNewOverTheTransition) {
  fw_->PushScreen(menu_, 0);
  transition_->SetScreens(menu_, game_);
  transition_->SetAllFlags(0);
  transition_->SetPushFlag(1);
  transition_->SetReplaceFlag(1);  // push wins over the others
  transition_->StartSlimesIn();
  fw_->PushScreen(transition_, 0);
  ASSERT_GT(FramesUntil("game.Resume"), 0);
  // The screen it leaves is paused in the same step, before the new one resumes.
  const auto paused = std::find(log_->begin(), log_->end(), "menu.Pause");
  ASSERT_NE(paused, log_->end()) << "the transition did not pause the screen it leaves";
  EXPECT_LT(paused, std::find(log_->begin(), log_->end(), "game.Resume"));
  EXPECT_EQ(fw_->TopScreen(), game_);
  // Menu, transition and game are all on the stack. Had the replace flag decided, the count would
  // be 2, as in the forward test.
  EXPECT_EQ(fw_->ScreenCount(), 3);
}

}  // namespace
