// Scoring steps, earned items, area pops, falls and refills on small fixture boards.
#include <gtest/gtest.h>

#include "board/item_kinds.h"
#include "board/jelt.h"
#include "board_fixture.h"
#include "data/game_stats.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "scene/tween.h"

namespace {

using board_test::BoardTest;
using board_test::Picture;
using board_test::PictureOf;

// Loads small pictures of cells into boards and runs the scoring, firing, falling and refilling
// steps by hand, without a move cycle or clicks. The usual path is to find groups or select an
// item, score or resolve, tick until the deaths have been drawn out, then settle and compare the
// picture. That order matters, because scoring works on the groups found before it and settling on
// the items that have died. Boards made without refilling keep their gaps, which lets a test see
// exactly what went. The banner and text tests call Update alone, so the clock stands still in
// them unless they advance it.
const std::string kPop1 = "../../Sfx/Sfx_JeltPop1.ogg";
const std::string kSuperMove = "../../Sfx/Sfx_SuperMove.ogg";

struct StepCase {
  const char* what;
  Picture board;
  // Reaching the group or combo size earns the item, but the star needs its number exactly: the
  // fifth step earns it and the sixth does not.
  int thresholds[3];  // TNT group size, bomb combo size, star cascade number
  // Steps already scored in the same cascade. Each adds half of the base score: 30 becomes 45
  // after one, 90 after four and 105 after five.
  int cascadeBefore;
  // Passed to ScoreGroups; 1 stands for a star in force and turns 30 into 300.
  int bonus;
  int combo;
  int score;  // the step's total
  // One for each popped piece, whatever the pieces score: groups of 3 and 4 give 7, and a rainbow
  // group of 3 still gives 3.
  int bar;
  int tnt, bomb, rainbow, star;
  int messages;
  // Goes with the single message, for two or more groups in one step or a group that earns a TNT.
  // Earning only a rainbow or a star brings neither.
  bool superMove;
};

TEST_F(BoardTest, ScoringStepsEarnItemsByGroupSizeComboAndCascade) {
  const StepCase cases[] = {
      {"one group of 3", {"rrr.", "....", "....", "...."}, {5, 4, 5}, 0, 0, 1, 30, 3, 0, 0, 0, 0, 0, false},
      {"groups of 3 and 4 in one step",
       {"rrr.", "....", "gggg", "...."},
       {5, 4, 5},
       0,
       0,
       2,
       100,
       7,
       0,
       0,
       0,
       0,
       1,
       true},
      {"second cascade step",
       {"rrr.", "....", "....", "...."},
       {5, 4, 5},
       1,
       0,
       1,
       45,
       3,
       0,
       0,
       0,
       0,
       0,
       false},
      {"a group of 5 earns a TNT",
       {"rrr.", "r...", "r...", "...."},
       {5, 4, 5},
       0,
       0,
       1,
       80,
       5,
       1,
       0,
       0,
       0,
       1,
       true},
      {"a rainbow group scores ten times",
       {"www.", "....", "....", "...."},
       {5, 4, 5},
       0,
       0,
       1,
       300,
       3,
       0,
       0,
       1,
       0,
       0,
       false},
      {"a star in force scores ten times",
       {"bbb.", "....", "....", "...."},
       {5, 4, 5},
       0,
       1,
       1,
       300,
       3,
       0,
       0,
       0,
       0,
       0,
       false},
      {"four groups earn a bomb",
       {"rrr.", "ggg.", "bbb.", "ooo."},
       {5, 4, 5},
       0,
       0,
       4,
       240,
       12,
       0,
       1,
       0,
       0,
       1,
       true},
      {"the fifth step earns the star",
       {"rrr.", "....", "....", "...."},
       {5, 4, 5},
       4,
       0,
       1,
       90,
       3,
       0,
       0,
       0,
       1,
       0,
       false},
      {"the sixth does not",
       {"rrr.", "....", "....", "...."},
       {5, 4, 5},
       5,
       0,
       1,
       105,
       3,
       0,
       0,
       0,
       0,
       0,
       false},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto board = MakeFrom<RotateBoard>(c.board);
    board->SetBonusThresholds(c.thresholds[0], c.thresholds[1], c.thresholds[2]);
    GameStats& stats = *board->GetStats();
    // Setting the counter takes the place of playing the earlier steps; ScoreGroups raises it by
    // one.
    stats.SetLastCascadeSize(c.cascadeBefore);
    game_.Sounds().Clear();
    // The board keeps the groups found here, and ScoreGroups, which is given none, scores those.
    ASSERT_EQ(board->FindMatches(board->AllCells(), 0), c.combo);
    board->ScoreGroups(c.bonus);
    EXPECT_EQ(stats.GetLastComboSize(), c.combo);
    EXPECT_EQ(stats.GetLastCascadeSize(), c.cascadeBefore + 1);
    EXPECT_EQ(board->GetTotalScore(), c.score);
    EXPECT_EQ(stats.GetPendingScore(), c.score) << "scoring adds to the count-up pool without draining it";
    EXPECT_EQ(board->GetBarPending(), c.bar);
    EXPECT_EQ(stats.GetPendingTnt(), c.tnt);
    EXPECT_EQ(stats.GetPendingBomb(), c.bomb);
    EXPECT_EQ(stats.GetPendingRainbow(), c.rainbow);
    EXPECT_EQ(stats.GetPendingStar(), c.star);
    EXPECT_EQ(board->GetMessageCount(), c.messages);
    EXPECT_EQ(board->GetScorePopupCount(), c.combo);
    EXPECT_EQ(game_.Sounds().Count(kSuperMove), c.superMove ? 1 : 0);
    EXPECT_EQ(game_.Sounds().Count(kPop1), c.cascadeBefore == 0 ? 1 : 0) << "the first step's pop sound";
    EXPECT_EQ(board->AnyItemDead(), 1);
    EXPECT_EQ(board->IsIdle(), 0) << "popped pieces die before they go";
  }
}

TEST_F(BoardTest, PoppedPiecesAreCountedByColourAndLock) {
  auto board = MakeFrom<RotateBoard>({"rRr.", "g...", "gg..", "...."});
  board->FindMatches(board->AllCells(), 0);
  board->ScoreGroups(0);
  EXPECT_EQ(board->GetLastJeltsPopped(1), 3);
  EXPECT_EQ(board->GetLastJeltsPopped(2), 3);
  // The capital R is a locked red piece: it is one of the three reds above and is counted once
  // more here.
  EXPECT_EQ(board->GetTotalJeltsUnlockPopped(), 1);
  EXPECT_EQ(board->GetItem(1, 0, 0)->IsMarked(), 1);
}

TEST_F(BoardTest, EarnedItemsDropInFirstInRefillOrder) {
  // The first three columns have one hole each, at different heights. Gravity brings all three to
  // the top row, where the earned items then fill them from the left.
  auto board = MakeFrom<RotateBoard>({".rgb", "b.rg", "gb.r", "rgbo"}, 1);
  board->GetStats()->SetPendingTnt(1);
  board->GetStats()->SetPendingBomb(2);
  board->ApplyGravity();
  board->Refill();
  EXPECT_EQ(PictureOf(*board)[0], "+**b") << "TNT, bomb, bomb into the first new cells";
  EXPECT_EQ(board->GetStats()->GetPendingBomb(), 0);
  EXPECT_EQ(board->GetStats()->GetNewPieceCount(), 0) << "earned items are not new pieces";
}

TEST_F(BoardTest, FallsTakeTwentyStepsPerRowAndRefillsStartAboveTheBoard) {
  auto board = MakeFrom<RotateBoard>({"r...", "....", "g...", "...."}, 1);
  board->ApplyGravity();
  EXPECT_EQ(PictureOf(*board), (Picture{"....", "....", "r...", "g..."}));
  auto steps = [&](int x, int y) {
    return std::static_pointer_cast<Tween>(board->GetItem(x, y, 0)->GetMoveTween())->GetSteps();
  };
  // The green piece fell one row, from 2 to 3, and the red one two rows, from 0 to 2, hence 20 and
  // 40 steps.
  EXPECT_EQ(steps(0, 3), 20);
  EXPECT_EQ(steps(0, 2), 40);
  board->Refill();
  EXPECT_EQ(steps(0, 0), 40) << "a column with two gaps: new items start two rows up";
  // The item's own position is its new cell at once, while the sprite is still on its way down.
  // Code that needs what is on screen must read the sprite's position instead.
  EXPECT_EQ(board->GetItem(0, 1, 0)->GetPixelY(), board->RowToPx(1));
  EXPECT_EQ(steps(1, 0), 80) << "four gaps";
  EXPECT_EQ(board->CountEmptyCells(), 0);
  ASSERT_TRUE(TickUntilAtRest(*board));
  EXPECT_EQ(board->GetItem(1, 0, 0)->GetSpriteY(), board->RowToPx(0));
}

TEST_F(BoardTest, LocksComeFromLevelThreeOn) {
  for (int level : {2, 3}) {
    auto board = MakeFrom<RotateBoard>({"."}, 1);
    board->GetStats()->SetLevel(level);
    std::vector<int> locked;
    // One cell is filled and emptied sixty times, so n matches the board's count of new pieces. At
    // level 3 the 29th and the 58th come locked, one in every 29.
    for (int n = 1; n <= 60; ++n) {
      board->CreateNewItem(0, 0, 1, 0);
      if (board->GetItem(0, 0, 0)->IsLocked()) locked.push_back(n);
      board->RemoveItem(0, 0);
    }
    EXPECT_EQ(board->GetStats()->GetNewPieceCount(), 60) << level;
    EXPECT_EQ(locked, level == 2 ? std::vector<int>{} : (std::vector<int>{29, 58})) << level;
  }
}

TEST_F(BoardTest, EmptyColumnsCloseToTheLeft) {
  auto board = MakeFrom<ClickBoard>({".r.g", ".b.r", ".g.b", ".r.r"});
  // The columns keep their contents and their order: column 1 moves one place to the left and
  // column 3 moves two.
  board->CollapseColumns();
  EXPECT_EQ(PictureOf(*board), (Picture{"rg..", "br..", "gb..", "rr.."}));
  EXPECT_EQ(std::static_pointer_cast<Tween>(board->GetItem(0, 0, 0)->GetMoveTween())->GetSteps(), 50);
}

struct AreaCase {
  const char* what;
  Picture board;
  int kind, x, y;
  // Bonus items caught in the area are left out. A bomb on an 8 x 8 board covers 8 + 8 - 1 = 15
  // cells, its own among them, so 14 pieces count at 100 each.
  int pieces;  // counted
  int score;
  Picture after;  // dead items shown as removed once settled
};

TEST_F(BoardTest, FiredItemsPopTheirAreasAndChain) {
  // A TNT pops three by three cells, and at an edge the square is moved inside the board rather
  // than cut off, so 9 - 1 = 8 pieces go even in a corner. In the chain, the bomb's cross and the
  // TNT's square cover 11 different cells; less the two items that makes 9 pieces, with shared
  // cells counted once.
  const AreaCase cases[] = {
      {"bomb: row and column",
       {"rgbrgbrg", "gbrgbrgb", "bgrbgrbr", "rgb*gbrg", "gbrgbrgb", "brgbrgbr", "rgbrgbrg", "gbrgbrgb"},
       2,
       3,
       3,
       14,
       1400,
       {"........", "rgb.gbrg", "gbr.brgb", "bgr.grbr", "gbr.brgb", "brg.rgbr", "rgb.gbrg", "gbr.brgb"}},
      {"TNT in the corner pops a full square",
       {"+gbr", "gbrg", "brgb", "rgbr"},
       3,
       0,
       0,
       8,
       800,
       {"...r", "...g", "...b", "rgbr"}},
      {"TNT at the right edge",
       {"rgbr", "gbr+", "brgb", "rgbr"},
       3,
       3,
       1,
       8,
       800,
       {"r...", "g...", "b...", "rgbr"}},
      {"bomb chains into a TNT in its row",
       {"rgbr", "g*b+", "brgb", "rgbr"},
       2,
       1,
       1,
       9,
       900,
       {"....", "r...", "b...", "r.br"}},
      {"arrow pops its own cell",
       {"rgbr", "g>br", "brgb", "rgbr"},
       6,
       1,
       1,
       0,
       0,
       {"r.br", "ggbr", "brgb", "rgbr"}},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto board = MakeFrom<RotateBoard>(c.board);
    PointAt(*board, c.x, c.y);
    ASSERT_EQ(board->SelectItemUnderMouse(), 1);
    EXPECT_EQ(board->GetActiveItemKind(), c.kind);
    // The pair of -1 names no cell, so the item selected above is the one that fires.
    ASSERT_EQ(board->ResolveMove(1, -1, -1), 1);
    EXPECT_EQ(board->GetLastJeltsPopped(-1), c.pieces);
    EXPECT_EQ(board->GetTotalScore(), c.score);
    EXPECT_EQ(board->GetScorePopupCount(), c.score > 0 ? 1 : 0);
    board->SetItemFired(1);
    // Popped items keep their cells until the board settles, and their deaths have to be drawn out
    // before that.
    ASSERT_TRUE(TickUntilAtRest(*board));
    board->Settle();
    EXPECT_EQ(PictureOf(*board), c.after);
  }
}

TEST_F(BoardTest, AnAreaMarksItsEmptyCellsAndBlinksTheItemsItCatches) {
  auto board = MakeFrom<RotateBoard>({"rr.r", "r+*r", "rrrr", "rrrr"});
  // Seven cells: five pieces, the empty (2, 0) and the bomb at (2, 1). Pieces alone score, 5 x 10
  // = 50, or 5 x 100 = 500 when the second argument is 1.
  GridCoords area{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {2, 1}, {3, 1}};
  board->PopCells(area, 0);
  EXPECT_EQ(board->GetTotalScore(), 50) << "5 pieces";
  EXPECT_EQ(board->GetItem(2, 0, 0)->IsMarked(), 1) << "the empty cell shows its highlight";
  EXPECT_EQ(board->GetKind(2, 0), 0);
  EXPECT_EQ(board->GetItem(2, 1, 0)->IsDead(), 1);
  EXPECT_EQ(board->GetItem(2, 1, 0)->IsMoving(), 1) << "the bomb blinks";
  EXPECT_EQ(board->GetItem(1, 1, 0)->IsDead(), 0) << "outside the area";
  // The pieces of the first board are already dead, so the second score needs a new board.
  auto bonus = MakeFrom<RotateBoard>({"rr.r", "r+*r", "rrrr", "rrrr"});
  bonus->PopCells(area, 1);
  EXPECT_EQ(bonus->GetTotalScore(), 500);
}

TEST_F(BoardTest, FiringWhereThereIsNothingToFireDoesNothing) {
  auto board = MakeFrom<RotateBoard>({"r.#r", "rgbr", "brgb", "rgbr"});
  // In turn an empty cell, an item that does not fire and a plain piece with no colour pick
  // waiting.
  for (int x : {1, 2, 0}) {
    PointAt(*board, x, 0);
    EXPECT_EQ(board->SelectItemUnderMouse(), 0) << x;
    board->SelectItemAt(x, 0);  // as a replay selects, whatever stands there
    EXPECT_EQ(board->ResolveMove(1, x, 0), 0) << x;
  }
  EXPECT_EQ(board->GetTotalScore(), 0);
  EXPECT_EQ(board->AnyItemDead(), 0);
  // A refused move must not count as a cascade step, or the next real one would score half as much
  // again.
  EXPECT_EQ(board->GetStats()->GetLastCascadeSize(), 0);
}

TEST_F(BoardTest, RainbowItemArmsAColourPickThatPopsEveryPieceOfThatColour) {
  auto board = MakeFrom<RotateBoard>({"r@gr", "gbrg", "rgbr", "bgrb"});
  PointAt(*board, 0, 1);
  EXPECT_EQ(board->SelectItemUnderMouse(), 0) << "a piece with no pick armed";
  PointAt(*board, 1, 0);
  ASSERT_EQ(board->SelectItemUnderMouse(), 1);
  ASSERT_EQ(board->ResolveMove(1, -1, -1), 1);
  EXPECT_EQ(board->GetActiveItemKind(), 4);
  EXPECT_EQ(board->IsStarBonusActive(), 0) << "five colour flares, not the star's two";
  board->SetItemFired(1);
  ASSERT_TRUE(TickUntilAtRest(*board));
  board->Settle();
  // No move cycle runs here, so the fired flag is cleared by hand before the next choice.
  board->SetItemFired(0);
  EXPECT_EQ(board->NoMovesLeft(), 0) << "a waiting pick is a move";
  PointAt(*board, 0, 1);
  // The same piece was refused at the start. With kind 4 waiting it is a valid choice, and the
  // active kind becomes 8, which pops its whole colour.
  ASSERT_EQ(board->SelectItemUnderMouse(), 1);
  EXPECT_EQ(board->GetActiveItemKind(), 8);
  ASSERT_EQ(board->ResolveMove(1, -1, -1), 1);
  EXPECT_EQ(board->GetLastJeltsPopped(2), 5) << "every green piece";
  EXPECT_EQ(board->GetTotalScore(), 500);
}

TEST_F(BoardTest, StarMakesTheNextPlayerMoveScoreTenTimesButNotACascade) {
  for (int playerMove : {1, 0}) {
    SCOPED_TRACE(playerMove ? "the player's turn" : "a cascade");
    // Turning the block at (2, 0) anticlockwise lines up three red pieces in column 2.
    auto board = MakeFrom<RotateBoard>({"$.rb", "..br", "..rg", "..rb"});
    PointAt(*board, 0, 0);
    ASSERT_EQ(board->SelectItemUnderMouse(), 1);
    ASSERT_EQ(board->ResolveMove(1, -1, -1), 1);
    EXPECT_EQ(board->IsStarBonusActive(), 1);
    board->SetItemFired(1);
    ASSERT_TRUE(TickUntilAtRest(*board));
    // The star stood alone in its column, so nothing falls, settling reports 0 and the bonus is
    // still unused when the turn comes.
    ASSERT_EQ(board->Settle(), 0);
    board->SetItemFired(0);
    board->SetTotalScore(0);
    board->MoveCursorA(2, 0);
    board->Rotate(1);
    // This flag tells ResolveMove a player's move from a cascade. It is set after Rotate so that
    // the value of the case is the one that counts.
    board->SetRotated(playerMove);
    ASSERT_TRUE(TickUntilAtRest(*board));
    // Only (2, 1) of the three red pieces lies in the turned block; the search starts from the
    // block's cells and follows the colour down to row 3.
    ASSERT_EQ(board->FindMatches(board->GetCursorCells(), 0), 1);
    ASSERT_EQ(board->ResolveMove(0, -1, -1), 1);
    EXPECT_EQ(board->GetTotalScore(), playerMove ? 300 : 30);
    EXPECT_EQ(board->IsStarBonusActive(), playerMove ? 0 : 1) << "the player's scored move ends the star";
  }
}

TEST_F(BoardTest, ScoreTextsRiseAndGoAndMessagesSpinThenFade) {
  auto board = Make<RotateBoard>();
  board->ScorePopup("30", 405, 120, 1, 0, 0);
  board->ScorePopup("30", 405, 80, 1, 0, 0);
  board->ShowMessage("Combo!", 400.5f, 200.0f);
  EXPECT_FLOAT_EQ(board->GetScorePopupText(0)->GetY(), 122.0f);
  EXPECT_FLOAT_EQ(board->GetMessageText(0)->GetX(), 400.0f);
  EXPECT_FLOAT_EQ(board->GetMessageText(0)->GetY(), 190.0f);
  for (int i = 0; i < 49; ++i) board->Update();
  ASSERT_EQ(board->GetScorePopupCount(), 2);
  board->Update();
  EXPECT_EQ(board->GetScorePopupCount(), 0) << "gone after 50 steps";
  // Update steps texts and messages alike, so the message has had 50 steps already. These bring it
  // to 69, and the next one is its last.
  for (int i = 0; i < 19; ++i) board->Update();
  EXPECT_EQ(board->GetMessageCount(), 1);
  board->Update();
  EXPECT_EQ(board->GetMessageCount(), 0) << "gone after 70 steps";

  board->ScorePopup("5", 405, 80, 0, 0, 0);
  // This stops one step short of the 50th, at which the text would be gone and could not be read.
  for (int i = 0; i < 49; ++i) board->Update();
  EXPECT_GE(board->GetScorePopupText(0)->GetY(), 0.0f) << "rises no higher than the top";
  EXPECT_LT(board->GetScorePopupText(0)->GetY(), 1.0f);
}

TEST_F(BoardTest, ANewBannerFinishesTheOldOnesTweensFirst) {
  auto board = Make<RotateBoard>();
  auto first = StaticImage::Create(nullptr, nullptr, 100, 100);
  auto second = StaticImage::Create(nullptr, nullptr, 100, 100);
  board->ZoomFadeBanner(first, 1.0f, 0);
  for (int i = 0; i < 100; ++i) board->Update();  // zoomed in, fading
  EXPECT_EQ(board->IsBannerBusy(), 1);
  board->FadeInBanner(second);
  // A full zoom and fade is over after 121 steps, as the last part shows. The first banner has had
  // 100, so its hiding would fall within these 21 if it still ran beside the new one.
  for (int i = 0; i < 21; ++i) board->Update();
  EXPECT_EQ(board->IsBannerBusy(), 0);
  EXPECT_EQ(second->GetVisible(), 1) << "the old banner's steps never hide the new one";
  EXPECT_FLOAT_EQ(second->GetAlpha(), 1.0f);

  // The delay is in milliseconds of the game clock, which bare updates do not advance, so twenty
  // of them pass with the zoom not yet begun.
  board->ZoomFadeBanner(first, 1.0f, 500);
  for (int i = 0; i < 20; ++i) board->Update();
  EXPECT_FLOAT_EQ(first->GetScaleX(), 0.0f) << "nothing shows during the delay";
  game_.Clock().Advance(600);
  for (int i = 0; i < 121; ++i) board->Update();
  EXPECT_EQ(board->IsBannerBusy(), 0);
  EXPECT_EQ(first->GetVisible(), 0);
}

TEST_F(BoardTest, ABannerHiddenWhileItZoomsEndsAndFreesTheBoard) {
  auto board = Make<RotateBoard>();
  auto title = StaticImage::Create(nullptr, nullptr, 100, 100);
  // The title is still hidden from the first pass when the second begins. Starting a zoom has to
  // show it again, or the zoom would end at its first update.
  for (const bool fades : {false, true}) {
    SCOPED_TRACE(fades ? "zoom and fade" : "zoom that stays");
    if (fades) {
      board->ZoomFadeBanner(title, 1.25f, 0);
    } else {
      board->ZoomBanner(title, 1.25f, 0);
    }
    for (int i = 0; i < 10; ++i) board->Update();
    ASSERT_EQ(board->IsBannerBusy(), 1);
    title->SetVisible(0);  // the screen takes its title away mid-zoom
    board->Update();
    EXPECT_EQ(board->IsBannerBusy(), 0);
    EXPECT_EQ(title->GetVisible(), 0);
  }
}

TEST_F(BoardTest, DropOutStartsWithTheMiddleColumns) {
  auto board = MakeFrom<RotateBoard>({"rgbr", "gbrg", "brgb", "rgbr"});
  board->DropOutByColumns();
  std::vector<int> delays;
  // The middle columns 1 and 2 wait 400, and the outer ones, one place further out, wait 100 more.
  for (int x = 0; x < 4; ++x) delays.push_back(board->GetItem(x, 0, 0)->GetMoveTween()->GetDelay());
  EXPECT_EQ(delays, (std::vector<int>{500, 400, 400, 500}));
}

}  // namespace
