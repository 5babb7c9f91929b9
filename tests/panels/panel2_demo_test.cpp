// The how-to-play panel's two demonstrations played through the real boards: every
// move makes its groups, every drop fills a hole, and the scripts end on the boards
// worked out by hand; plus the script's pace, its restarts and the tutorial tick.
#include <gtest/gtest.h>

#include "board/rotate_board.h"
#include "board/rules/cell_grid.h"
#include "board/rules/cell_picture.h"
#include "board/swap_board.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "panel2_fixture.h"
#include "panels/demo_scripts.h"
#include "panels/how_to_play_panel.h"
#include "platform/embedded.h"
#include "support/synthetic_assets.h"

namespace {

// Turns a board drawn as text rows into the flat list of codes that a board's ToCodeArray gives,
// so an end board worked out by hand can be compared with a live one in a single check.
std::vector<int> Codes(const std::vector<std::string>& picture) {
  return CellsFromPicture(picture).ToCodeArray(false);
}

class DemoTest : public panel2_test::Panel2Test {
 protected:
  DemoTest() { panel_ = Host(HowToPlayPanel::Create(game_.Fw(), game_.Data())); }

  // Page 1 is the rotate board and any other number gives the swap board; Step below picks its
  // counter the same way. The casts give both arms of the conditional one type, Board&.
  Board& PageBoard(int page) {
    return page == 1 ? static_cast<Board&>(*panel_->GetRotateBoard())
                     : static_cast<Board&>(*panel_->GetSwapBoard());
  }
  int Step(int page) const { return page == 1 ? panel_->GetRotateDemoStep() : panel_->GetSwapDemoStep(); }
  // The counter names the step due next, so reaching 9 means that steps 0 to 8 have run. The match
  // is exact and the script loops, so waiting for 0 from a late step waits for the restart. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void RunToStep(int page, int step) {
    ASSERT_TRUE(RunUntil([&] { return Step(page) == step; }, 3000, "script step " + std::to_string(step)));
  }
  // Every cell holds a live item once the board has settled.
  void ExpectFullAndSettled(Board& board, const std::string& when) {
    // Both conditions must hold before the cells are read: while pieces are still dropping, a cell
    // can be empty without anything being wrong.
    ASSERT_TRUE(
        RunUntil([&] { return !board.AnyTweenRunning() && board.IsIdle(); }, 600, "the board to settle"));
    for (int code : board.ToCodeArray(0)) EXPECT_NE(code, 0) << when << ": a hole is left";
  }

  std::shared_ptr<HowToPlayPanel> panel_;
};

// The step numbers used in the tests below count from the start of these scripts, so adding or
// removing a step shifts them as well as the lengths.
TEST_F(DemoTest, ScriptsHaveTheirLengths) {
  EXPECT_EQ(panel_->RotateScriptLength(), 48);
  EXPECT_EQ(panel_->SwapScriptLength(), 46);
}

TEST_F(DemoTest, RotateDemoPlaysItsSixMovesToItsEndBoard) {
  OpenAndWait(*panel_);
  Board& board = PageBoard(1);
  EXPECT_EQ(board.ToCodeArray(0), std::vector<int>(demo::kRotateLayout.begin(), demo::kRotateLayout.end()));
  // The step after each move's last: its drops have landed.
  const int moveEnds[6] = {9, 16, 24, 31, 38, 45};
  for (int move = 0; move < 6; ++move) {
    RunToStep(1, moveEnds[move]);
    ExpectFullAndSettled(board, "after rotation " + std::to_string(move + 1));
  }
  EXPECT_EQ(board.ToCodeArray(0), Codes({"o$b@", "+rg*", "gbbo", "bggr"}));
  EXPECT_EQ(Lines(*panel_->GetText(0)),
            (std::vector<std::string>{"Rotate Wimsels to make", "a match of three or more!"}));
  // The bonus explanation lights up, then the script starts over on the first layout.
  RunToStep(1, 46);
  // GetColour fills the three integers it is given. They are compared as one vector so that a
  // failure prints the whole colour.
  int r, g, b;
  panel_->GetText(3)->GetColour(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 249, 128}));
  RunToStep(1, 0);
  EXPECT_EQ(board.ToCodeArray(0), std::vector<int>(demo::kRotateLayout.begin(), demo::kRotateLayout.end()));
  EXPECT_EQ(panel_->GetHand()->GetXInt(), HowToPlayPanel::kHandX);
}

TEST_F(DemoTest, SwapDemoPlaysItsSixMovesToItsEndBoard) {
  panel_->ChoosePage(2);
  OpenAndWait(*panel_);
  EXPECT_TRUE(panel_->GetText(1)->IsVisible());
  EXPECT_FALSE(panel_->GetText(0)->IsVisible());
  Board& board = PageBoard(2);
  EXPECT_EQ(board.ToCodeArray(0), std::vector<int>(demo::kSwapLayout.begin(), demo::kSwapLayout.end()));
  // The moves end seven steps apart, 8 + 5 * 7 = 43, which leaves steps 43 to 45 to run before the
  // 46-step script returns to 0.
  const int moveEnds[6] = {8, 15, 22, 29, 36, 43};
  for (int move = 0; move < 6; ++move) {
    RunToStep(2, moveEnds[move]);
    ExpectFullAndSettled(board, "after swap " + std::to_string(move + 1));
  }
  EXPECT_EQ(board.ToCodeArray(0), Codes({"b*g+", "grro", "@roo", "obgg"}));
  RunToStep(2, 0);
  EXPECT_EQ(board.ToCodeArray(0), std::vector<int>(demo::kSwapLayout.begin(), demo::kSwapLayout.end()));
}

TEST_F(DemoTest, TheFirstTurnWaitsASecondAndTheHandsWay) {
  panel_->OpenFromBottom(0);
  ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 100, "ready"));
  // Taken as soon as the panel reports ready, so the time of the slide is not part of the measured
  // wait.
  const int readyAt = game_.Framework().GetTime();
  RunToStep(1, 3);  // the first rotation has been made
  const int waited = game_.Framework().GetTime() - readyAt;
  // A second counted from when the pieces have faded in (20 steps), then the hand's
  // 40-step move onto the block.
  EXPECT_GT(waited, 1000 + 40 * 17);
  // At 17 ms a step the bounds are 1000 + 680 = 1680 and 1000 + 64 * 17 = 2088 ms. Only the upper
  // one counts the 20 fade steps, with four more as slack.
  EXPECT_LE(waited, 1000 + (20 + 40 + 4) * 17);
}

// A frame in which the pointer enters or leaves a button runs no script step. The counter
// therefore stays at 5 for two frames, one for entering Ok and one for leaving it, and moves to 6
// in the third.
TEST_F(DemoTest, AHoverFrameHoldsTheScriptAndAClickOnATabRestartsItsPage) {
  panel_->ChoosePage(2);
  OpenAndWait(*panel_);
  RunToStep(2, 5);  // the swap itself, due at the next call
  PointAt(*panel_->GetOkButton());
  Frames(1);
  EXPECT_EQ(Step(2), 5) << "the pointer entered Ok: no script step in that frame";
  PointAway();
  Frames(1);
  EXPECT_EQ(Step(2), 5) << "and left it";
  Frames(1);
  EXPECT_EQ(Step(2), 6);
  // The hidden page-1 tab takes the click, switches and starts that page afresh.
  ClickOn(*panel_->GetPageTab(1));
  EXPECT_EQ(panel_->GetPage(), 1);
  EXPECT_TRUE(panel_->GetText(0)->IsVisible());
  EXPECT_FALSE(panel_->GetText(1)->IsVisible());
  EXPECT_EQ(panel_->GetRotateDemoStep(), 0);
  EXPECT_EQ(PageBoard(1).ToCodeArray(0),
            std::vector<int>(demo::kRotateLayout.begin(), demo::kRotateLayout.end()));
}

TEST_F(DemoTest, ClosingMidMoveAndOpeningAgainStartsFromTheFirstMove) {
  OpenAndWait(*panel_);
  // Step 12 lies inside the second move, which runs from 9 to 16, so the first move has already
  // changed the board and reopening has to lay it out again.
  RunToStep(1, 12);
  ClickOn(*panel_->GetOkButton());
  EXPECT_EQ(panel_->GetResult(), 1);
  EXPECT_EQ(panel_->IsDemoStarted(), 0);
  ASSERT_TRUE(RunUntil([&] { return !panel_->IsVisible(); }, 100, "the panel to close"));
  panel_->OpenFromBottom(0);
  Frames(5);
  EXPECT_EQ(panel_->IsDemoStarted(), 0) << "nothing starts while it slides";
  ASSERT_TRUE(RunUntil([&] { return panel_->IsDemoStarted() == 1; }, 100, "the demo to start"));
  // The frame that starts the demo may also run its first step, so both 0 and 1 are accepted.
  EXPECT_LE(panel_->GetRotateDemoStep(), 1);
  EXPECT_EQ(PageBoard(1).ToCodeArray(0),
            std::vector<int>(demo::kRotateLayout.begin(), demo::kRotateLayout.end()));
  EXPECT_EQ(panel_->GetHand()->GetXInt(), HowToPlayPanel::kHandX);
  EXPECT_EQ(panel_->GetHand()->GetYInt(), HowToPlayPanel::kHandY);
}

TEST_F(DemoTest, TheTickStoresThePagesFlagForTheCurrentPlayer) {
  auto& profiles = *Data().profiles;
  if (profiles.GetPlayerCount() == 0) profiles.AddPlayer("Tester");
  // The tick is stored for the player this index names, so player 0 has to exist before the panel
  // is used.
  Data().options->SetLastPlayerIndex(0);
  auto player = profiles.GetPlayer(0);
  player->SetClassicTutorialNoShow(0);
  player->SetArcadeTutorialNoShow(0);
  OpenAndWait(*panel_);
  ClickOn(*panel_->GetTickBox());
  EXPECT_TRUE(panel_->GetTickMark()->IsVisible());
  EXPECT_EQ(player->GetClassicTutorialNoShow(), 1) << "stored at once";
  EXPECT_EQ(player->GetArcadeTutorialNoShow(), 0);
  ClickOn(*panel_->GetTickBox());
  EXPECT_EQ(player->GetClassicTutorialNoShow(), 0);
  // Page 2 shows and writes the Arcade flag.
  player->SetArcadeTutorialNoShow(1);
  ClickOn(*panel_->GetPageTab(2));
  // The Arcade flag was set directly on the player while page 1 was open, so the tick can only
  // show here if changing page reads the flag again.
  EXPECT_TRUE(panel_->GetTickMark()->IsVisible()) << "the tick shows the page's flag";
  ClickOn(*panel_->GetTickBox());
  EXPECT_EQ(player->GetArcadeTutorialNoShow(), 0);
  EXPECT_EQ(player->GetClassicTutorialNoShow(), 0);
}

TEST_F(DemoTest, AnIndexNamingNoPlayerLeavesTheTickOnScreenOnly) {
  // Valid indices end at the count minus one, so with one player this asks for index 4. The click
  // must still work with nobody to store the flag for.
  Data().options->SetLastPlayerIndex(Data().profiles->GetPlayerCount() + 3);
  OpenAndWait(*panel_);
  ClickOn(*panel_->GetTickBox());
  EXPECT_TRUE(panel_->GetTickMark()->IsVisible());
}

// The hand in a colour of its own and a frame open in the middle, so the picture tells
// whether the demonstration was drawn.
wimsels_test::HarnessOptions LaterAssets() {
  wimsels_test::HarnessOptions options;
  // Leaves the loading to DemoDrawingTest, which first has to register its own pictures.
  options.loadAssets = false;
  return options;
}
constexpr uint32_t kHandColour = 0xFF10E010;

class DemoDrawingTest : public panel2_test::Panel2Test {
 protected:
  DemoDrawingTest() : Panel2Test(LaterAssets()) {
    // Static, so the bytes are made once and outlive each fixture that registers them.
    static const std::vector<uint8_t> hand = wimsels_test::PngBytes(40, 40, kHandColour);
    static const std::vector<uint8_t> clear = wimsels_test::PngBytes(800, 600, 0x00000000);
    platform::RegisterEmbedded("../../Images/Arrow_Cursor.png", hand);
    platform::RegisterEmbedded(kImageList[kImageLargeMenuPanelOuter], clear);
    // Runs after the two registrations above, so that the hand and the frame are loaded from the
    // replacement pictures.
    for (int stage = 0; stage < GameData::kLoadStages; ++stage) Data().LoadStage(stage);
    panel_ = Host(HowToPlayPanel::Create(game_.Fw(), game_.Data()));
  }
  // Registered pictures are shared by the whole program, so the usual set is put back for the
  // tests that follow.
  ~DemoDrawingTest() override { wimsels_test::RegisterSyntheticAssets(); }
  // Counts the pixels that match the hand's colour exactly, ignoring the top byte. A half-faded
  // hand blends with what is behind it and does not count; a full one has up to 40 * 40 = 1600
  // pixels, well above the limit of 100.
  bool HandDrawn() {
    const platform::Pixmap shot = game_.Pixels();
    int n = 0;
    for (uint32_t p : shot.pixels) n += (p & 0xFFFFFF) == (kHandColour & 0xFFFFFF) ? 1 : 0;
    return n > 100;
  }
  std::shared_ptr<HowToPlayPanel> panel_;
};

TEST_F(DemoDrawingTest, BoardAndHandAreDrawnOnlyWhileThePanelIsReady) {
  PointAway();
  panel_->OpenFromBottom(0);
  // Each of the first 19 frames must be both not ready and without the hand; the panel then has a
  // short while to become ready.
  for (int i = 0; i < 19; ++i) {
    Frames(1);
    ASSERT_FALSE(panel_->IsReady());
    EXPECT_FALSE(HandDrawn()) << "frame " << i << " of the slide";
  }
  ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 10, "ready"));
  Frames(25);  // the hand has faded in
  EXPECT_TRUE(HandDrawn());
  ClickOn(*panel_->GetOkButton());
  EXPECT_FALSE(HandDrawn()) << "the closing fade shows no demonstration";
  // Looks again a few frames later, so the hand has to stay hidden during the fade and not just in
  // the frame of the click.
  Frames(5);
  EXPECT_FALSE(HandDrawn());
}

}  // namespace
