// The panel base and the host side, through the simplest concrete panel.
#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "panels/game_saved_panel.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"

namespace {

using panel_test::PanelFixture;

// Hosts one saved-game panel on the test screen and steps it through opening, hovering, clicking,
// covering and closing, checking both the panel's own state and what the host screen saw. A click
// goes in as platform input, the screen's input step routes it to the panel or keeps it, and the
// result the panel sets is polled in a later frame. SetUp runs the shared fixture first, because
// hosting needs the framework, game data and screen built there. The two plain tests at the end
// exercise the update chain and the key translation without any stage.
class PanelBaseTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    panel_ = Host<GameSavedPanel>();
  }
  // Update steps until the panel is ready, counting the step that made it so.
  int StepsUntil(const std::function<bool()>& cond) {
    // The frame runs before the condition is tested, so a condition that already holds gives 1 and
    // not 0. After 200 steps the result is -1, which matches no expected step count and so fails
    // the caller's check.
    for (int step = 1; step <= 200; ++step) {
      Frame();
      if (cond()) return step;
    }
    return -1;
  }
  std::shared_ptr<GameSavedPanel> panel_;
};

TEST_F(PanelBaseTest, ALoadedPanelIsHiddenClosedAndNotUpdated) {
  EXPECT_FALSE(panel_->IsVisible());
  EXPECT_TRUE(panel_->IsClosed());
  // A panel that was not yet opened counts as both closed and closing, so IsClosing alone does not
  // prove that a fade is running.
  EXPECT_TRUE(panel_->IsClosing());
  EXPECT_FALSE(panel_->IsCovered());
  EXPECT_FALSE(panel_->IsReady());
  EXPECT_EQ(panel_->GetWidth(), 800);
  EXPECT_EQ(panel_->GetHeight(), 600);
  // A click on its Ok button reaches the host, since nothing of the panel is shown.
  ClickOn(*panel_->GetOkButton().picture);
  EXPECT_EQ(screen_->ownClicks, 1);
  EXPECT_EQ(panel_->GetResult(), 0);
}

// One panel goes through all three openings in turn, so each pass must close it and wait until it
// is hidden before the next one starts. A 20-step tween makes the panel ready in step 21, and the
// slower drop from the top, 60 steps, in step 61.
TEST_F(PanelBaseTest, OpeningsBecomeReadyInTheStepAfterTheirTween) {
  struct Case {
    PanelHost::Opening how;
    int startY;
    float startAlpha;
    int readyStep;
  };
  for (const Case& c :
       {Case{PanelHost::Opening::kFromBottom, 600, 1.0f, 21},
        Case{PanelHost::Opening::kFromTop, -600, 1.0f, 61}, Case{PanelHost::Opening::kFadeIn, 0, 0.0f, 21}}) {
    screen_->host->Open(panel_, c.how);
    // No frame has run since Open, so these checks show that the start position, alpha and
    // visibility are set by the call itself.
    EXPECT_EQ(panel_->GetY(), c.startY);
    EXPECT_FLOAT_EQ(panel_->GetAlpha(), c.startAlpha);
    EXPECT_TRUE(panel_->IsVisible());
    EXPECT_TRUE(panel_->IsClosed()) << "no input while it opens";
    EXPECT_EQ(StepsUntil([&] { return panel_->IsReady(); }), c.readyStep);
    EXPECT_EQ(panel_->GetY(), 0);
    EXPECT_FLOAT_EQ(panel_->GetAlpha(), 1.0f);
    panel_->Close();
    EXPECT_EQ(StepsUntil([&] { return !panel_->IsVisible(); }), 21) << "hidden in the step after the fade";
    EXPECT_TRUE(panel_->IsClosed());
  }
}

TEST_F(PanelBaseTest, HoverPlaysTheSoundAndGrowsButtonAndLabelThenShrinksThem) {
  OpenAndWait(panel_);
  HoverButton& ok = panel_->GetOkButton();
  // The clip is halted first, so that a playing clip afterwards can only come from the hover.
  Silence(panel_->GetHoverSound());
  PointAt(*ok.picture);
  Frame();
  EXPECT_TRUE(Played(panel_->GetHoverSound()));
  Frames(25);
  EXPECT_FLOAT_EQ(ok.picture->GetScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(ok.label->GetScaleX(), 1.1f);
  EXPECT_FLOAT_EQ(ok.label->GetScaleY(), 1.1f);

  Silence(panel_->GetHoverSound());
  // MoveTo runs a frame itself, so the pointer has already been seen off the button when the sound
  // is checked.
  MoveTo(5, 5);
  EXPECT_FALSE(Played(panel_->GetHoverSound())) << "leaving is silent";
  Frames(25);
  EXPECT_FLOAT_EQ(ok.picture->GetScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(ok.label->GetScaleX(), 1.0f);

  // The close box grows alone, to 1.1.
  PointAt(*panel_->GetCloseBox().picture);
  // One frame for the hover to be noticed, then the same 25 as above for the growth to end.
  Frames(26);
  EXPECT_FLOAT_EQ(panel_->GetCloseBox().picture->GetScaleX(), 1.1f);
}

TEST_F(PanelBaseTest, AClickSetsTheResultWhichTheHostPollsOnceAndUndims) {
  OpenAndWait(panel_);
  EXPECT_TRUE(screen_->host->IsDimmed());
  Silence(panel_->GetClickSound());
  ClickOn(*panel_->GetOkButton().picture);
  // The result is still there because the screen polls results before it routes input: the click
  // of this frame is set after that poll and waits for the next frame's.
  EXPECT_EQ(panel_->GetResult(), 1);
  EXPECT_TRUE(Played(panel_->GetClickSound()));
  EXPECT_TRUE(panel_->IsClosing());
  EXPECT_EQ(screen_->ownClicks, 0) << "the panel used the click up";
  Frame();
  // The entry reads as panel index 0 with result 1.
  EXPECT_EQ(screen_->results, std::vector<std::string>{"0:1"});
  EXPECT_EQ(panel_->GetResult(), 0) << "the host sets it back";
  RunUntil([&] { return !panel_->IsVisible(); });
  // The dim needs frames of its own to go, and the same wait shows that the result is not logged a
  // second time.
  Frames(30);
  EXPECT_FALSE(screen_->host->IsDimmed());
  EXPECT_EQ(screen_->results.size(), 1u);
}

TEST_F(PanelBaseTest, TheCloseBoxGivesTheSameResultAsOk) {
  OpenAndWait(panel_);
  ClickOn(*panel_->GetCloseBox().picture);
  EXPECT_EQ(panel_->GetResult(), 1);
}

TEST_F(PanelBaseTest, ClicksWhileThePanelSlidesInReachNeitherTheHostNorThePanel) {
  int ownInputs = 0;
  screen_->ownInput = [&] { ++ownInputs; };
  screen_->host->Open(panel_, PanelHost::Opening::kFromBottom);
  // A double click on the button that opened it, and a click where Ok will appear.
  for (int i = 0; i < 5; ++i) {
    PointAt(*panel_->GetOkButton().picture);
    Press();
    Frame();
  }
  EXPECT_EQ(ownInputs, 0) << "the host takes no input while a panel opens";
  EXPECT_EQ(screen_->ownClicks, 0);
  RunUntil([&] { return panel_->IsReady(); });
  // One frame more gives a click that had been kept the chance to act, which would show as a
  // result or as a panel no longer ready.
  Frame();
  EXPECT_EQ(panel_->GetResult(), 0) << "a click from the slide was kept for the ready panel";
  EXPECT_TRUE(panel_->IsReady());
}

TEST_F(PanelBaseTest, TheHostTakesClicksAgainWhileAClosedPanelFadesOutAndMayReopenIt) {
  int ownInputs = 0;
  screen_->ownInput = [&] { ++ownInputs; };
  OpenAndWait(panel_);
  ClickOn(*panel_->GetOkButton().picture);
  ASSERT_TRUE(panel_->IsClosing());
  Frame();  // the host polls the result
  EXPECT_EQ(screen_->results, std::vector<std::string>{"0:1"});
  // The next click, at once, where the fading panel still shows: the host's.
  Press();
  Frame();
  EXPECT_TRUE(panel_->IsVisible()) << "still fading out";
  EXPECT_EQ(screen_->ownClicks, 1);
  // The two are the frame that polled the result and the frame of the second press. The frame of
  // the click on Ok is not among them, since the panel took that input.
  EXPECT_EQ(ownInputs, 2);

  // That click opens the panel again in mid-fade: a whole opening, not a faded one.
  Frames(5);
  // These two checks make sure that the panel really is in mid-fade; otherwise the reopening below
  // would be an ordinary one and prove nothing.
  ASSERT_TRUE(panel_->IsVisible());
  ASSERT_LT(panel_->GetAlpha(), 1.0f);
  screen_->host->Open(panel_, PanelHost::Opening::kFromBottom);
  EXPECT_EQ(StepsUntil([&] { return panel_->IsReady(); }), 21);
  EXPECT_FLOAT_EQ(panel_->GetAlpha(), 1.0f);
  // Thirty frames outlast whatever was left of the old 20-step fade, so a fade that was still
  // running would have hidden or dimmed the panel by now.
  Frames(30);
  EXPECT_TRUE(panel_->IsReady()) << "the old fade did not hide it";
  EXPECT_FLOAT_EQ(panel_->GetAlpha(), 1.0f);
  EXPECT_EQ(panel_->GetY(), 0);
}

TEST_F(PanelBaseTest, CloseFinishesItsOwnEffectsWhereTheyStandAndNoOneElses) {
  OpenAndWait(panel_);
  // Someone else's long effect starts while the panel is open.
  auto other = StaticImage::Create(nullptr, nullptr, 0, 0);
  auto foreign = FadeToTween::Create(other, 0.0f, 100, 0, {0, 0});
  fw_->AddEffect(foreign);
  HoverButton& ok = panel_->GetOkButton();
  PointAt(*ok.picture);
  Frames(5);  // the hover growth is under way
  const float midScale = ok.picture->GetScaleX();
  // The scale must be strictly between rest and full size, or the click would not interrupt a
  // growth in progress.
  ASSERT_GT(midScale, 1.0f);
  ASSERT_LT(midScale, 1.2f);
  ClickOn(*ok.picture);
  EXPECT_FALSE(foreign->IsFinished()) << "another's effect runs on";
  Frames(10);
  EXPECT_FLOAT_EQ(ok.picture->GetScaleX(), 1.0f) << "the hover stopped and the 10-step scale-back ran";
  EXPECT_FALSE(foreign->IsFinished());
}

TEST_F(PanelBaseTest, CoveredPanelIsHiddenButOpenAndShowsAgainAfterItsFade) {
  OpenAndWait(panel_);
  panel_->FadeOut();
  panel_->SetCovered(1);
  RunUntil([&] { return !panel_->IsVisible(); });
  // Covered is a state of its own: the panel is neither visible nor ready, yet it does not count
  // as closed. That is why the click below stays away from the host, unlike a click on a panel
  // that was loaded but not opened.
  EXPECT_FALSE(panel_->IsClosed());
  EXPECT_FALSE(panel_->IsReady());
  EXPECT_TRUE(screen_->host->AnyPanelCovered());
  // A covered panel keeps the host's input.
  ClickOn(*panel_->GetOkButton().picture);
  EXPECT_EQ(screen_->ownClicks, 0);
  panel_->SetCovered(0);
  panel_->FadeIn();
  EXPECT_EQ(StepsUntil([&] { return panel_->IsReady(); }), 21);
}

TEST_F(PanelBaseTest, TheSmallPanelMessageIsCentredAndDrawnTwice) {
  const auto& message = panel_->GetMessage();
  ASSERT_EQ(message->LineCount(), 3);
  EXPECT_EQ(message->GetLines(0), "Your game has been saved!");
  EXPECT_EQ(message->GetLines(2), "from where you left off.");
  int copies = 0;
  // Pointers are compared, so this counts how often the same text object stands in the layer, not
  // how many texts have equal words.
  for (const auto& image : panel_->GetMiddleLayer()->Images()) copies += image == message ? 1 : 0;
  EXPECT_EQ(copies, 2);
}

TEST_F(PanelBaseTest, AClickActsBeforeTheHoverEdgeOfTheSameFrame) {
  OpenAndWait(panel_);
  Silence(panel_->GetHoverSound());
  // The pointer arrives on Ok and clicks in one frame: the click is first in the chain,
  // so the hover edge is not even tested in that frame.
  ClickOn(*panel_->GetOkButton().picture);
  EXPECT_EQ(panel_->GetResult(), 1);
  EXPECT_FALSE(Played(panel_->GetHoverSound()));
  // The mouse-over flag is still 0, so the skipped hover test left no trace of the pointer's
  // arrival.
  EXPECT_EQ(panel_->GetOkButton().picture->GetMouseOver(), 0);
}

TEST(UpdateChainTest, OnlyTheFirstTestThatHoldsActsAndLaterTestsAreNotEvaluated) {
  struct Case {
    std::vector<bool> holds;
    std::string tested, acted;
  };
  // In the first case test 0 fails and test 1 holds, so "01" is tested and "1" acts, while test 2
  // is not asked although it would hold. With no test holding, all three are asked and Run returns
  // false.
  for (const Case& c : {Case{{false, true, true}, "01", "1"}, Case{{true, true, false}, "0", "0"},
                        Case{{false, false, false}, "012", ""}}) {
    std::string tested, acted;
    UpdateChain chain;
    for (int i = 0; i < 3; ++i) {
      const bool holds = c.holds[i];
      chain.When(
          [&tested, i, holds] {
            // The index and the answer are captured by copy because both go out of scope before
            // Run is called; the two logs outlive the chain's run and are captured by reference.
            tested += char('0' + i);
            return holds;
          },
          [&acted, i] { acted += char('0' + i); });
    }
    EXPECT_EQ(chain.Run(), !c.acted.empty());
    EXPECT_EQ(tested, c.tested);
    EXPECT_EQ(acted, c.acted);
  }
}

TEST(TypedKeyTest, SpaceDigitsAndLettersWithCapsLockAndTheLeftShiftOfThePress) {
  struct Case {
    int code;
    bool leftShift, caps;
    int expected;
  };
  const int a = platform::kKeyA;
  // Shift and Caps Lock cancel each other out for letters and change nothing for digits or the
  // space. The codes just outside the alphabet, a - 1 and a + 26, guard both ends of the letter
  // range, and -1 means that the key types no character, as with Backspace.
  for (const Case& c :
       {Case{a, true, false, 'A'}, Case{a, false, true, 'A'}, Case{a, true, true, 'a'},
        Case{a, false, false, 'a'}, Case{a + 25, false, false, 'z'},
        Case{platform::kKeySpace, true, false, ' '}, Case{platform::kKey0 + 7, true, true, '7'},
        Case{platform::kKeyLeftShift, false, false, -1}, Case{platform::kKeyBackspace, false, false, -1},
        Case{platform::kKeyEscape, false, false, -1}, Case{a + 26, false, false, -1},
        Case{a - 1, false, false, -1}}) {
    EXPECT_EQ(MenuPanel::ReadTypedKey({c.code, c.leftShift, c.caps, 0}), c.expected)
        << "code " << c.code << " shift " << c.leftShift << " caps " << c.caps;
  }
}

}  // namespace
