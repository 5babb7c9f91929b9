// The small questions and notices of a game, the time-mode question, credits and quit.
#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "panels/continue_panel.h"
#include "panels/credits_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/quit_panel.h"
#include "panels/time_mode_panel.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"

namespace {

using panel_test::PanelFixture;

// Opens the small question and notice panels of a game and checks the number their buttons hand to
// the host, their texts and their hover growth. Panels are made inside each test and opened one
// after another, since a visible panel holds the input. Quitting is checked through the
// framework's run flag, as it ends the main loop and does not just close a panel. The credits have
// a fixture of their own, whose tests follow the scroll step by step.
class GameFlowPanelsTest : public PanelFixture {};

TEST_F(GameFlowPanelsTest, EachButtonGivesItsResult) {
  auto saved = Host<GameSavedPanel>();
  auto noMoves = Host<NoMovesLeftPanel>();
  auto question = Host<ContinuePanel>();
  auto timeMode = Host<TimeModePanel>();
  auto quit = Host<QuitPanel>();
  auto credits = Host<CreditsPanel>();
  // button points into the panel, which the shared pointer beside it keeps alive.
  struct Case {
    std::shared_ptr<MenuPanel> panel;
    HoverButton* button;
    int result;
  };
  // The numbers mean something only within their own panel: 1 is Ok in one and No in another, and
  // the time modes use 10 and 20. The Yes of the quit panel is left out because it requests the
  // exit, which would break the check after the loop.
  const Case cases[] = {
      {saved, &saved->GetOkButton(), 1},
      {saved, &saved->GetCloseBox(), 1},
      {noMoves, &noMoves->GetScrambleButton(), 1},
      {noMoves, &noMoves->GetCloseBox(), 1},
      {question, &question->GetYesButton(), 2},
      {question, &question->GetNoButton(), 1},
      {timeMode, &timeMode->GetNormalButton(), 10},
      {timeMode, &timeMode->GetSpeedButton(), 20},
      {timeMode, &timeMode->GetCloseBox(), 1},
      {quit, &quit->GetNoButton(), 1},
      {quit, &quit->GetCloseBox(), 1},
      {credits, &credits->GetMainMenuButton(), 1},
      {credits, &credits->GetCloseBox(), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "expected result " << c.result);
    OpenAndWait(c.panel);
    Silence(c.panel->GetClickSound());
    ClickOn(*c.button->picture);
    EXPECT_EQ(c.panel->GetResult(), c.result);
    EXPECT_TRUE(Played(c.panel->GetClickSound()));
    EXPECT_TRUE(c.panel->IsClosing());
    // The next panel is opened only once this one is hidden. The frames of the fade also give the
    // host its poll, which sets the result back to 0.
    RunUntil([&] { return !c.panel->IsVisible(); });
    EXPECT_EQ(c.panel->GetResult(), 0) << "the host took it";
  }
  EXPECT_FALSE(fw_->ExitRequested()) << "No and the close box leave the game running";
}

TEST_F(GameFlowPanelsTest, NoMovesLeftMessageWithAndWithoutTheCount) {
  auto panel = Host<NoMovesLeftPanel>();
  const auto& message = panel->GetMessage();
  EXPECT_TRUE(message->IsEmpty());
  panel->SetScramblesLeft(2);
  ASSERT_EQ(message->LineCount(), 4);
  EXPECT_EQ(message->GetLines(0), "Press the scramble button");
  EXPECT_EQ(message->GetLines(1), "to Continue!");
  EXPECT_EQ(message->GetLines(2), "");
  EXPECT_EQ(message->GetLines(3), "Scrambles Left : 2");
  panel->HideScramblesLeft();
  // Without the count the text is a line shorter, and the blank line moves from above the count to
  // the top.
  ASSERT_EQ(message->LineCount(), 3);
  EXPECT_EQ(message->GetLines(0), "");
  EXPECT_EQ(message->GetLines(1), "Press the scramble button");
  EXPECT_EQ(message->GetLines(2), "to Continue!");
}

TEST_F(GameFlowPanelsTest, MovingFromYesStraightOntoNoGrowsNoAndShrinksYes) {
  auto panel = Host<ContinuePanel>();
  OpenAndWait(panel, PanelHost::Opening::kFadeIn);
  HoverButton& yes = panel->GetYesButton();
  HoverButton& no = panel->GetNoButton();
  PointAt(*yes.picture);
  Frames(26);
  EXPECT_FLOAT_EQ(yes.picture->GetScaleX(), 1.2f);
  PointAt(*no.picture);
  // Leaving one button and entering the other are handled in separate frames, so moving straight
  // across takes two frames before No starts to grow.
  Frame();  // leaving Yes
  Frame();  // entering No
  Frames(25);
  EXPECT_FLOAT_EQ(no.picture->GetScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(no.label->GetScaleX(), 1.1f);
  EXPECT_FLOAT_EQ(yes.picture->GetScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(yes.label->GetScaleX(), 1.0f);
  // Onto Yes and off again leaves both of its pictures at 1.0.
  PointAt(*yes.picture);
  // Three frames leave the growth of Yes unfinished, so the shrinking starts from a scale in
  // between and must still end at exactly 1.0.
  Frames(3);
  MoveTo(2, 2);
  Frames(26);
  EXPECT_FLOAT_EQ(yes.picture->GetScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(yes.label->GetScaleX(), 1.0f);
}

TEST_F(GameFlowPanelsTest, TimeModeShowsTheArcadeTitleAtLoadAndHoversSilently) {
  auto panel = Host<TimeModePanel>();
  EXPECT_TRUE(panel->GetArcadeTitle()->IsVisible());
  EXPECT_FALSE(panel->GetClassicTitle()->IsVisible());
  EXPECT_EQ(panel->GetHoverSound(), nullptr);
  OpenAndWait(panel);
  Silence(panel->GetClickSound());
  PointAt(*panel->GetSpeedButton().picture);
  Frames(26);
  EXPECT_FLOAT_EQ(panel->GetSpeedButton().picture->GetScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(panel->GetSpeedButton().label->GetScaleX(), 1.1f);
  // This panel has no hover sound at all, so the click sound is watched to make sure that hovering
  // does not play it instead.
  EXPECT_FALSE(Played(panel->GetClickSound()));
  EXPECT_EQ(panel->GetMessage()->GetLines(0), "Select a time mode!");
}

TEST_F(GameFlowPanelsTest, QuitYesEndsThroughTheMainLoopWithNothingDrawnAfter) {
  auto quit = Host<QuitPanel>();
  OpenAndWait(quit);
  // Shows that the loop was willing to go on before the click, so the stop below is due to the
  // answer.
  ASSERT_TRUE(fw_->KeepRunning());
  ClickOn(*quit->GetYesButton().picture);
  EXPECT_EQ(quit->GetResult(), 1);
  EXPECT_TRUE(fw_->ExitRequested());
  EXPECT_FALSE(fw_->KeepRunning()) << "the loop stops after this pass";
  // The rest of the pass neither updates nor draws.
  const float alpha = quit->GetAlpha();
  // An update step run by hand after the exit request must do nothing; a fade still being stepped
  // would change the alpha.
  fw_->UpdateStep();
  EXPECT_FLOAT_EQ(quit->GetAlpha(), alpha) << "no update step ran after the answer";
}

// Hosts the credits panel unopened, so that a test can watch it from its first frame.
class CreditsPanelTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    panel_ = Host<CreditsPanel>();
  }
  std::shared_ptr<CreditsPanel> panel_;
};

TEST_F(CreditsPanelTest, TwentyCentredLinesEndedByAnEmptyOne) {
  const auto& credits = panel_->GetCredits();
  ASSERT_EQ(credits->LineCount(), 21);
  EXPECT_EQ(credits->GetLines(0), "- Game Design -");
  EXPECT_EQ(credits->GetLines(4), "- Game Art -");
  EXPECT_EQ(credits->GetLines(10), "- Game Music & Sfx -");
  EXPECT_EQ(credits->GetLines(14), "- Game Programming -");
  EXPECT_EQ(credits->GetLines(18), "- Special Thanks -");
  EXPECT_EQ(credits->GetLines(20), "");
  // Five headings, these eight blank lines, seven filled ones and the empty last line make up the
  // 21. For the filled lines only the presence of text is checked.
  for (int i : {2, 3, 8, 9, 12, 13, 16, 17}) EXPECT_EQ(credits->GetLines(i), "") << i;
  for (int i : {1, 5, 6, 7, 11, 15, 19}) EXPECT_FALSE(credits->GetLines(i).empty()) << i;
}

TEST_F(CreditsPanelTest, ScrollToTheEndThenStartAgainWithoutAPause) {
  screen_->host->Open(panel_, PanelHost::Opening::kFromBottom);
  const Layer& middle = *panel_->GetMiddleLayer();
  // A plain loop instead of RunUntil, so that the text is checked in each frame of the slide.
  while (!panel_->IsReady()) {
    EXPECT_FALSE(panel_->GetCredits()->IsVisible()) << "no credits while the panel slides in";
    Frame();
  }
  EXPECT_FALSE(panel_->IsScrolling()) << "the scroll starts in the step after the panel is ready";
  Frame();
  ASSERT_TRUE(panel_->IsScrolling());
  EXPECT_TRUE(panel_->GetCredits()->IsVisible());
  // The first step may already have moved the layer. One step is 770 / 945, about 0.8 pixel, so a
  // tolerance of 1 covers it.
  EXPECT_NEAR(middle.GetY(), 250.0f, 1.0f);
  // The window is stored relative to the moving layer and has to shift against it: at y 250 it is
  // -115, at y -520 it is 655, and both add up to 135 on screen.
  EXPECT_EQ(middle.GetViewportY(), 135 - middle.GetYInt()) << "the window stays at screen y 135";
  const auto firstPass = panel_->GetScrollTween();
  // 21 * 45 is 945 steps, and the frame that started the scroll already ran one of them.
  Frames(21 * 45 - 1);
  EXPECT_FLOAT_EQ(middle.GetY(), -520.0f) << "945 steps for 770 pixels";
  EXPECT_TRUE(firstPass->IsFinished());
  Frame();
  // A new pass is a new tween object, not the old one rewound, so the kept pointer tells the two
  // apart.
  EXPECT_NE(panel_->GetScrollTween(), firstPass);
  EXPECT_NEAR(middle.GetY(), 250.0f, 1.0f) << "the next pass starts at once";
  EXPECT_EQ(middle.GetViewportY(), 135 - middle.GetYInt());
}

TEST_F(CreditsPanelTest, ClosingStopsTheScrollAndHidesTheText) {
  OpenAndWait(panel_);
  // Closing in the first ready frame, before any scroll exists, only closes.
  ClickOn(*panel_->GetCloseBox().picture);
  EXPECT_EQ(panel_->GetResult(), 1);
  Frame();
  EXPECT_FALSE(panel_->GetCredits()->IsVisible());
  RunUntil([&] { return !panel_->IsVisible(); });
  // Again after a while of scrolling.
  OpenAndWait(panel_);
  Frames(100);
  ASSERT_TRUE(panel_->IsScrolling());
  ClickOn(*panel_->GetMainMenuButton().picture);
  EXPECT_FALSE(panel_->IsScrolling());
  // The scroll stops in the frame of the click, but the text is hidden and the layer put back to 0
  // one step later.
  Frame();
  EXPECT_FALSE(panel_->GetCredits()->IsVisible());
  EXPECT_FLOAT_EQ(panel_->GetMiddleLayer()->GetY(), 0.0f);
}

}  // namespace
