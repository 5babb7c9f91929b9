// The players panel: the scrolling list, choosing, adding, renaming and deleting, and
// which player the options name afterwards.
#include <gtest/gtest.h>

#include "data/data_set.h"
#include "data/options.h"
#include "data/profiles.h"
#include "panel_fixture.h"
#include "panels/current_player.h"
#include "panels/delete_player_panel.h"
#include "panels/name_notice_panels.h"
#include "panels/player_name_panel.h"
#include "panels/players_panel.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"

namespace {

using panel_test::PanelFixture;

// Drives the players panel against the stored player list and the last-player index in the
// options. The selected player is the first visible index plus the highlighted row, and the
// arrows, row clicks and child panels all work on that pair. Adding, renaming and deleting happen
// in child panels, whose results the players panel takes once they have faded, after which it
// refreshes its list. Since additions and deletions shift indexes, the tests check above all that
// the remembered index still names the right player. Tests fill the list with MakePlayers before
// Open, which sets the remembered index and prepares the panel before showing it.
class PlayersPanelTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    panel_ = Host<PlayersPanel>();
  }
  // Players named P0 .. P(n-1), in list order.
  void MakePlayers(int n) {
    // Added from the last name to the first, because a new player goes to the front: for n = 3 the
    // order of adding is P2, P1, P0, and the list reads P0, P1, P2.
    for (int i = n - 1; i >= 0; --i) gd_->profiles->AddPlayer("P" + std::to_string(i));
  }
  void Open(int remembered) {
    // The index goes both into the options and to the panel, so LastIndex and the highlight start
    // out naming the same player.
    gd_->options->SetLastPlayerIndex(remembered);
    panel_->Prepare(remembered);
    OpenAndWait(panel_);
  }
  int LastIndex() const { return gd_->options->GetLastPlayerIndex(); }
  std::string LastName() const { return gd_->profiles->GetPlayerName(LastIndex()); }
  // A click inside the list, on a row's middle, at the highlight bar's own x range.
  void ClickRow(int rowY) {
    const StaticImage& bar = *panel_->GetHighlightBar();
    platform::In().OnMouseMove(bar.GetXInt() + bar.GetWidth() / 2, rowY);
    Press();
    Frame();
  }
  static int RowMiddle(int row) {
    return PlayersPanel::kBarTop + row * PlayersPanel::kRowHeight + PlayersPanel::kRowHeight / 2;
  }
  void TypeName(const std::string& name) {
    for (char c : name) {
      // Shift is not pressed, so capitals come out small: "Zed" is typed as "zed".
      Tap(c >= 'a' && c <= 'z' ? c - 32 : c);
      Frames(6);
    }
  }
  // Opens a child with its button and waits until it takes input.
  void OpenChild(HoverButton& button, const std::shared_ptr<MenuPanel>& child) {
    ClickOn(*button.picture);
    RunUntil([&] { return child->IsReady(); });
  }
  void WaitChildGone(const std::shared_ptr<MenuPanel>& child) {
    RunUntil([&] { return !child->IsVisible(); });
    Frame();  // the players panel takes the child's result
  }

  std::shared_ptr<PlayersPanel> panel_;
};

TEST_F(PlayersPanelTest, ARememberedPlayerFarDownIsShownOnTheLastRow) {
  MakePlayers(12);
  Open(9);
  // The list shows seven rows, 0 to 6. Player 9 goes on the last of them, so the list has to start
  // at 9 - 6 = 3.
  EXPECT_EQ(panel_->GetHighlightedRow(), 6);
  EXPECT_EQ(panel_->GetFirstVisible(), 3);
  EXPECT_EQ(panel_->GetHighlightBar()->GetYInt(), 324);
  EXPECT_EQ(panel_->GetSelectedIndex(), 9);
  // Names 3 to 9 fill the window: the text moved up three rows, its window did not.
  EXPECT_FLOAT_EQ(panel_->GetMiddleLayer()->GetY(), -93.0f);
  // The window is measured inside the moving layer, so it has to go down by what the layer went
  // up: 233 - 93 leaves it at 140 on the screen.
  EXPECT_EQ(panel_->GetMiddleLayer()->GetViewportY(), 140 + 93);
  EXPECT_EQ(panel_->GetListText()->GetLines(3), "P3");
  EXPECT_EQ(panel_->GetListText()->LineCount(), 13) << "one name per line, then an empty line";
}

TEST_F(PlayersPanelTest, ArrowsMoveTheHighlightAndScrollAtTheEdges) {
  MakePlayers(9);
  Open(5);  // row 5
  struct Step {
    bool down;
    int row, first;
  };
  // The highlight moves first and the list scrolls only once the highlight is at an edge. Going
  // down from row 5 it reaches row 6, then the first visible index rises to 2, where 6 + 2 = 8 is
  // the last of nine players. Going up, the row falls to 0 before the index does.
  const Step steps[] = {{true, 6, 0},  {true, 6, 1},  {true, 6, 2},  {true, 6, 2},  // the last player
                        {false, 5, 2}, {false, 4, 2}, {false, 3, 2}, {false, 2, 2}, {false, 1, 2},
                        {false, 0, 2}, {false, 0, 1}, {false, 0, 0}, {false, 0, 0}};  // the first player
  for (const Step& s : steps) {
    ClickOn(*(s.down ? panel_->GetDownArrow() : panel_->GetUpArrow()).picture);
    EXPECT_EQ(panel_->GetHighlightedRow(), s.row);
    EXPECT_EQ(panel_->GetFirstVisible(), s.first);
  }
}

TEST_F(PlayersPanelTest, AClickOnARowSelectsItOnlyInsideTheListAndItsPlayers) {
  MakePlayers(3);
  Open(0);
  ClickRow(RowMiddle(2));
  EXPECT_EQ(panel_->GetHighlightedRow(), 2);
  ClickRow(PlayersPanel::kBarTop + PlayersPanel::kRowHeight - 1);  // the last pixel of row 0
  EXPECT_EQ(panel_->GetHighlightedRow(), 0);
  // Row 1 is selected so that the three clicks that follow can be seen to change nothing; a click
  // wrongly taken would move the highlight to another row.
  ClickRow(RowMiddle(1));
  ClickRow(PlayersPanel::kBarTop - 1);  // above the first row
  EXPECT_EQ(panel_->GetHighlightedRow(), 1);
  ClickRow(RowMiddle(4));  // below the third and last player
  EXPECT_EQ(panel_->GetHighlightedRow(), 1);
  // The edge itself is already outside the list, although the height would fit row 0.
  platform::In().OnMouseMove(230, RowMiddle(0));  // on the list's left edge
  Press();
  Frame();
  EXPECT_EQ(panel_->GetHighlightedRow(), 1);
}

TEST_F(PlayersPanelTest, OkUsesTheHighlightedPlayerAndCancelDependsOnTheCount) {
  MakePlayers(1);
  Open(0);
  ClickOn(*panel_->GetCancelButton().picture);
  // With a single player there is nobody else to go back to, so Cancel answers like Ok.
  EXPECT_EQ(panel_->GetResult(), 2) << "with one player Cancel uses it";
  RunUntil([&] { return !panel_->IsVisible(); });

  // Q goes to the front, so P0 moves to index 1, and opening on 1 highlights P0 again.
  gd_->profiles->AddPlayer("Q");
  Open(1);
  ClickOn(*panel_->GetCancelButton().picture);
  EXPECT_EQ(panel_->GetResult(), 1);
  EXPECT_EQ(LastIndex(), 1);
  RunUntil([&] { return !panel_->IsVisible(); });

  Open(1);
  // The arrow moves the highlight to Q, and Ok is what writes that choice into the options.
  ClickOn(*panel_->GetUpArrow().picture);
  ClickOn(*panel_->GetOkButton().picture);
  EXPECT_EQ(panel_->GetResult(), 2);
  EXPECT_EQ(LastIndex(), 0);
  EXPECT_EQ(LastName(), "Q");
}

// The chosen player is part of the set on disk at once, as a kill right after Ok would
// find it on the next start.
TEST_F(PlayersPanelTest, OkWritesTheChosenPlayerToDisk) {
  MakePlayers(3);
  Open(2);
  ClickOn(*panel_->GetUpArrow().picture);
  ClickOn(*panel_->GetOkButton().picture);
  ASSERT_EQ(LastIndex(), 1);
  // Saving runs in the background, so the test waits for it before reading the folder; otherwise
  // it could find the earlier state.
  gd_->GetDataSet()->WaitForBackgroundSaves();
  // A second data set is loaded from the same folder, so the checks read what was written and not
  // the copy in memory.
  auto onDisk = DataSet::Create(GameData::kDataFolder);
  ASSERT_EQ(onDisk->Load(), DataSet::LoadResult::kLoaded);
  EXPECT_EQ(onDisk->GetOptions()->GetLastPlayerIndex(), 1);
  EXPECT_EQ(onDisk->GetProfiles()->GetPlayerName(1), "P1");
}

TEST_F(PlayersPanelTest, ANewPlayerIsStoredAndTheHighlightGoesToTheTop) {
  MakePlayers(3);
  Open(2);
  OpenChild(panel_->GetNewButton(), panel_->GetNewPlayerPanel());
  EXPECT_EQ(panel_->GetNewPlayerPanel()->GetTypedName(), "");
  TypeName("Zed");
  ClickOn(*panel_->GetNewPlayerPanel()->GetOkButton().picture);
  WaitChildGone(panel_->GetNewPlayerPanel());
  ASSERT_EQ(gd_->profiles->GetPlayerCount(), 4);
  // The new player takes index 0 and pushes the others down, and the highlight follows it there
  // from row 2.
  EXPECT_EQ(gd_->profiles->GetPlayerName(0), "zed");
  EXPECT_EQ(panel_->GetListText()->GetLines(0), gd_->profiles->GetPlayerName(0));
  EXPECT_EQ(panel_->GetHighlightedRow(), 0);
  EXPECT_EQ(panel_->GetFirstVisible(), 0);
  // The players panel has taken the child's answer and set it back to 0, so it cannot be handled
  // again in a later frame.
  EXPECT_EQ(panel_->GetNewPlayerPanel()->GetResult(), 0);
  EXPECT_TRUE(panel_->IsReady());
  auto added = gd_->profiles->GetPlayer(0);
  EXPECT_NE(added->GetClassicNormalGame(), nullptr) << "with its saved games";
}

// The player is compared by name because its index moves: adding shifts P1 from 1 to 2, and
// deleting P0 shifts it to 0. If P1 itself is deleted, the player before it takes its place.
TEST_F(PlayersPanelTest, CancelAfterChangesStillNamesTheSamePlayer) {
  // Each case starts from P0 P1 P2 with P1 current, makes one change and cancels.
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string expectedName;
  };
  const Case cases[] = {
      {"add",
       [&] {
         OpenChild(panel_->GetNewButton(), panel_->GetNewPlayerPanel());
         TypeName("new");
         ClickOn(*panel_->GetNewPlayerPanel()->GetOkButton().picture);
         WaitChildGone(panel_->GetNewPlayerPanel());
       },
       "P1"},
      {"delete one before it",
       [&] {
         // This moves the highlight but not the remembered player, so P0 is deleted while P1 stays
         // current.
         ClickOn(*panel_->GetUpArrow().picture);  // P0
         OpenChild(panel_->GetDeleteButton(), panel_->GetDeletePlayerPanel());
         ClickOn(*panel_->GetDeletePlayerPanel()->GetYesButton().picture);
         WaitChildGone(panel_->GetDeletePlayerPanel());
       },
       "P1"},
      {"delete it",
       [&] {
         OpenChild(panel_->GetDeleteButton(), panel_->GetDeletePlayerPanel());
         ClickOn(*panel_->GetDeletePlayerPanel()->GetYesButton().picture);
         WaitChildGone(panel_->GetDeletePlayerPanel());
       },
       "P0"},
      {"rename it",
       [&] {
         OpenChild(panel_->GetEditButton(), panel_->GetEditPlayerPanel());
         // The edit panel opens with the present name in its field, so the typed letter is added
         // at the end: "P1x".
         TypeName("x");
         ClickOn(*panel_->GetEditPlayerPanel()->GetOkButton().picture);
         WaitChildGone(panel_->GetEditPlayerPanel());
       },
       "P1x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (gd_->profiles->GetPlayerCount() > 0) gd_->profiles->RemovePlayer(0);
    MakePlayers(3);
    Open(1);
    c.change();
    ASSERT_TRUE(panel_->IsReady());
    ClickOn(*panel_->GetCancelButton().picture);
    // At least two players remain in every case, so Cancel gives its own result of 1 and not the 2
    // it gives for a single player.
    EXPECT_EQ(panel_->GetResult(), 1);
    EXPECT_EQ(LastName(), c.expectedName);
    RunUntil([&] { return !panel_->IsVisible(); });
  }
}

TEST_F(PlayersPanelTest, DeletingMovesTheHighlightToThePlayerBeforeAndTakesItsSavedGames) {
  MakePlayers(12);
  Open(9);
  auto doomed = gd_->profiles->GetPlayer(9);
  doomed->GetRelaxGame()->SetScore(77);
  OpenChild(panel_->GetDeleteButton(), panel_->GetDeletePlayerPanel());
  EXPECT_EQ(panel_->GetDeletePlayerPanel()->GetPlayerIndex(), 9);
  ClickOn(*panel_->GetDeletePlayerPanel()->GetYesButton().picture);
  // The player is removed in the frame of the click on Yes, while the list and the highlight are
  // checked only after the question has gone.
  EXPECT_EQ(gd_->profiles->GetPlayerCount(), 11) << "gone before the question has faded";
  WaitChildGone(panel_->GetDeletePlayerPanel());
  EXPECT_EQ(panel_->GetSelectedIndex(), 8);
  // The highlight stays on the last row and the list scrolls back by one, from 3 to 2, so 6 + 2
  // gives player 8.
  EXPECT_EQ(panel_->GetHighlightedRow(), 6);
  EXPECT_EQ(panel_->GetFirstVisible(), 2);
  // Objects are compared here, which finds the deleted player at any index and whatever the names
  // are.
  for (int i = 0; i < gd_->profiles->GetPlayerCount(); ++i) EXPECT_NE(gd_->profiles->GetPlayer(i), doomed);

  // Deleting the first player leaves the highlight on the first.
  ClickOn(*panel_->GetUpArrow().picture);
  while (panel_->GetSelectedIndex() > 0) ClickOn(*panel_->GetUpArrow().picture);
  OpenChild(panel_->GetDeleteButton(), panel_->GetDeletePlayerPanel());
  ClickOn(*panel_->GetDeletePlayerPanel()->GetYesButton().picture);
  WaitChildGone(panel_->GetDeletePlayerPanel());
  // There is no player before the first one, so the selection stays at 0 and P1 moves up into it.
  EXPECT_EQ(panel_->GetSelectedIndex(), 0);
  EXPECT_EQ(panel_->GetListText()->GetLines(0), "P1");
}

TEST_F(PlayersPanelTest, DeleteNoAndCloseBoxKeepThePlayerAndTheLastOneCannotGo) {
  MakePlayers(2);
  Open(0);
  const auto& question = panel_->GetDeletePlayerPanel();
  for (bool closeBox : {false, true}) {
    OpenChild(panel_->GetDeleteButton(), question);
    ClickOn(closeBox ? *question->GetCloseBox().picture : *question->GetNoButton().picture);
    // Read before the players panel takes the answer. The close box counts as No.
    EXPECT_EQ(question->GetResult(), 1);
    WaitChildGone(question);
    EXPECT_EQ(gd_->profiles->GetPlayerCount(), 2);
    EXPECT_TRUE(panel_->IsReady());
  }
  gd_->profiles->RemovePlayer(1);
  // The player was removed behind the panel's back, so the panel has to be told to read the list
  // again before its Delete button is tried.
  panel_->RefreshList();
  Silence(panel_->GetOptionSound());
  ClickOn(*panel_->GetDeleteButton().picture);
  EXPECT_TRUE(Played(panel_->GetOptionSound()));
  // The button still plays its sound, so the sound alone does not show that a question opens.
  // These frames give one time to appear.
  Frames(25);
  EXPECT_FALSE(question->IsVisible()) << "no question for the last player";
  EXPECT_EQ(gd_->profiles->GetPlayerCount(), 1);
}

TEST_F(PlayersPanelTest, ADoubleClickOnNewDoesNotReachTheNamePanelsOk) {
  MakePlayers(2);
  Open(0);
  const auto& child = panel_->GetNewPlayerPanel();
  ClickOn(*panel_->GetNewButton().picture);
  // The second click of a double click, where the child's Ok is about to appear.
  PointAt(*child->GetOkButton().picture);
  Press();
  Frame();
  RunUntil([&] { return child->IsReady(); });
  Frame();
  // The name field is still empty, so a kept click on Ok would have brought up the notice for a
  // missing name; its absence shows that the click was dropped.
  EXPECT_FALSE(child->GetNoNamePanel()->IsVisible()) << "the click from the fade-in was kept";
  EXPECT_TRUE(child->IsReady());
}

TEST_F(PlayersPanelTest, AStaleLastPlayerIndexIsClamped) {
  MakePlayers(3);
  Options& options = *gd_->options;
  // With three players the valid indexes are 0 to 2: 7 becomes 2, -1 becomes 0, and 1 stays. The
  // corrected index is both returned and written back to the options.
  for (const auto& [stale, clamped] : {std::pair{7, 2}, std::pair{-1, 0}, std::pair{1, 1}}) {
    options.SetLastPlayerIndex(stale);
    EXPECT_EQ(ClampLastPlayerIndex(options, *gd_->profiles), clamped);
    EXPECT_EQ(options.GetLastPlayerIndex(), clamped);
  }
  while (gd_->profiles->GetPlayerCount() > 0) gd_->profiles->RemovePlayer(0);
  options.SetLastPlayerIndex(4);
  // With no players there is no valid index at all, and 0 is the agreed answer.
  EXPECT_EQ(ClampLastPlayerIndex(options, *gd_->profiles), 0);
  // The panel opened on a stale index highlights the last player.
  MakePlayers(3);
  Open(8);
  EXPECT_EQ(panel_->GetSelectedIndex(), 2);
}

}  // namespace
