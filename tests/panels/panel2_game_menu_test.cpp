// The in-game menu: its results, the refused Main Menu, and its two child panels.
#include <gtest/gtest.h>

#include "panel2_fixture.h"
#include "panels/game_menu_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/options_panel.h"

namespace {

using panel2_test::kClick;

// Drives the in-game menu with mouse clicks and whole frames, then checks what the host screen
// receives and what the child panels do. The constructor hosts one menu per test; a test opens it
// with OpenAndWait, clicks a button at the centre of its picture and reads the collected results
// or the panel states. The host polls results before it updates the panels, so the answer to a
// click is collected in the following frame. OpenChild and WaitMenuBack carry control to a child
// panel and back, each with one extra frame before the next click.
class GameMenuTest : public panel2_test::Panel2Test {
 protected:
  GameMenuTest() {
    menu_ = Host(GameMenuPanel::Create(game_.Fw(), game_.Data()));
    menu_->SetGameKind(GameMenuPanel::kRotateGame);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test still runs
  // on to its next line.
  void OpenChild(const StaticImage& button, MenuPanel& child) {
    ClickOn(button);
    ASSERT_TRUE(RunUntil([&] { return child.IsReady(); }, 100, "the child to be ready"));
    Frames(1);
  }
  void WaitMenuBack() {
    ASSERT_TRUE(RunUntil([&] { return menu_->IsReady(); }, 100, "the menu to come back"));
    Frames(1);
  }

  std::shared_ptr<GameMenuPanel> menu_;
};

TEST_F(GameMenuTest, ResumeCloseBoxAndMainMenuGiveTheirResults) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing; the menu is
    // handed in when the case runs.
    std::shared_ptr<StaticImage> (*button)(GameMenuPanel&);
    int result;
  };
  const Case cases[] = {
      {"Resume", [](GameMenuPanel& m) { return m.GetResumeButton(); }, 1},
      {"close box", [](GameMenuPanel& m) { return m.GetCloseBox(); }, 1},
      {"Main Menu", [](GameMenuPanel& m) { return m.GetMainMenuButton(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The host only appends to this list, so without clearing it the second case would compare
    // against two results.
    host_->results.clear();
    OpenAndWait(*menu_);
    ClickOn(*c.button(*menu_));
    // ClickOn has already run the frame that handles the click; the host collects the answer at
    // the start of this one.
    Frames(1);
    EXPECT_EQ(host_->results, std::vector<int>{c.result});
    // The next case opens the same menu again, so it has to be gone first.
    ASSERT_TRUE(RunUntil([&] { return !menu_->IsVisible(); }, 100, "the menu to close"));
  }
}

TEST_F(GameMenuTest, MainMenuIsRefusedSilentlyDuringABonusRound) {
  menu_->SetMainMenuRefused(1);
  OpenAndWait(*menu_);
  // Taken after opening, so that the comparison below covers the refused click alone.
  const int clicks = Played(kClick);
  ClickOn(*menu_->GetMainMenuButton());
  Frames(5);
  EXPECT_EQ(Played(kClick), clicks);
  EXPECT_TRUE(menu_->IsReady());
  EXPECT_TRUE(host_->results.empty());
  // Resume still answers, so the refusal blocks one button and leaves the menu usable.
  ClickOn(*menu_->GetResumeButton());
  Frames(1);
  EXPECT_EQ(host_->results, std::vector<int>{1});
}

TEST_F(GameMenuTest, HowToPlayOpensThePageOfTheGameAndTheMenuComesBack) {
  struct Case {
    int kind;
    int page;
  };
  for (const Case c : {Case{GameMenuPanel::kArcadeGame, 2}, Case{GameMenuPanel::kRotateGame, 1},
                       Case{GameMenuPanel::kPuzzleGame, 1}}) {
    SCOPED_TRACE(c.kind);
    menu_->SetGameKind(c.kind);
    OpenAndWait(*menu_);
    auto howTo = menu_->GetHowToPlayPanel();
    OpenChild(*menu_->GetHowToPlayButton(), *howTo);
    EXPECT_EQ(howTo->GetPage(), c.page);
    // Pages count from 1 and texts from 0: the arcade game's page 2 is text 1.
    EXPECT_TRUE(howTo->GetText(c.page - 1)->IsVisible());
    EXPECT_TRUE(menu_->IsCovered());
    EXPECT_FALSE(menu_->IsVisible());
    ClickOn(*howTo->GetOkButton());
    WaitMenuBack();
    EXPECT_EQ(howTo->GetResult(), 0) << "the menu takes the child's answer";
    // The menu has no answer of its own either, so the host does not take the return from the
    // child for a choice.
    EXPECT_EQ(menu_->GetResult(), 0);
    ClickOn(*menu_->GetResumeButton());
    ASSERT_TRUE(RunUntil([&] { return !menu_->IsVisible(); }, 100, "the menu to close"));
  }
}

TEST_F(GameMenuTest, OptionsThenCancelBringsTheMenuBackWithoutAResult) {
  OpenAndWait(*menu_);
  auto options = menu_->GetOptionsPanel();
  OpenChild(*menu_->GetOptionsButton(), *options);
  EXPECT_TRUE(menu_->IsCovered());
  EXPECT_FALSE(menu_->IsVisible()) << "hidden at once, without a fade";
  ClickOn(*options->GetCancelButton().picture);
  WaitMenuBack();
  EXPECT_EQ(options->GetResult(), 0);
  EXPECT_EQ(menu_->GetResult(), 0);
  EXPECT_TRUE(host_->results.empty());
}

TEST_F(GameMenuTest, ASecondClickWhileAChildFadesInIsDropped) {
  OpenAndWait(*menu_);
  auto howTo = menu_->GetHowToPlayPanel();
  ClickOn(*menu_->GetHowToPlayButton());
  // The test means something only if the child is still fading in when the second click lands.
  ASSERT_FALSE(howTo->IsReady());
  ClickOn(*howTo->GetOkButton());  // lands where the child's Ok will be
  ASSERT_TRUE(RunUntil([&] { return howTo->IsReady(); }, 100, "the child"));
  Frames(5);
  EXPECT_TRUE(howTo->IsReady()) << "the child stays open";
  EXPECT_EQ(howTo->GetResult(), 0);
}

TEST_F(GameMenuTest, UnloadWithItsDemonstrationRunningFreesBothChildren) {
  OpenAndWait(*menu_);
  auto howTo = menu_->GetHowToPlayPanel();
  OpenChild(*menu_->GetHowToPlayButton(), *howTo);
  ASSERT_TRUE(RunUntil([&] { return howTo->GetRotateDemoStep() >= 4; }, 600, "the demonstration to run"));
  // The host must let go of the menu first, or the next frames would update and draw an unloaded
  // panel. The fixture's own pointer keeps the object alive for the checks below.
  host_->panels.clear();
  menu_->Unload();
  EXPECT_EQ(menu_->GetHowToPlayPanel(), nullptr);
  EXPECT_EQ(menu_->GetOptionsPanel(), nullptr);
  EXPECT_EQ(howTo->GetRotateBoard(), nullptr);
  EXPECT_EQ(menu_->GetTopLayer(), nullptr);
  Frames(60);  // what was still moving has nothing left to act on
}

TEST_F(GameMenuTest, HoverGrowsOneButtonAndRestsTheOtherThree) {
  OpenAndWait(*menu_);
  const int hovers = Played(panel2_test::kHover);
  PointAt(*menu_->GetResumeButton());
  // Scaling takes several frames, so the size is compared after 26 of them, when it must have
  // reached its end value.
  Frames(26);
  EXPECT_EQ(Played(panel2_test::kHover), hovers + 1);
  EXPECT_FLOAT_EQ(menu_->GetResumeButton()->GetScaleX(), 1.2f);
  // Straight onto Options: Resume rests as Options grows (no leave edge in between).
  PointAt(*menu_->GetOptionsButton());
  Frames(26);
  EXPECT_EQ(Played(panel2_test::kHover), hovers + 2);
  EXPECT_FLOAT_EQ(menu_->GetOptionsButton()->GetScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(menu_->GetResumeButton()->GetScaleX(), 1.0f);
  PointAway();
  Frames(26);
  EXPECT_FLOAT_EQ(menu_->GetOptionsButton()->GetScaleX(), 1.0f);
  EXPECT_EQ(Played(panel2_test::kHover), hovers + 2) << "leaving is silent";
}

}  // namespace
