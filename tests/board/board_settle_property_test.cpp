// Seeded random boards settled until idle through the real classes, with the board's
// invariants checked after every step, and the result checked against the pure
// settle model fed the same cells and the same random draws.
#include <gtest/gtest.h>

#include "board/rules/board_model.h"
#include "board_fixture.h"
#include "data/game_stats.h"

namespace {

using board_test::BoardTest;

// Every cell's kind is its item's kind; at rest no item stands above an empty cell.
void ExpectInvariants(const Board& board, bool atRest, const std::string& when) {
  // The helper returns void because gtest's ASSERT macros leave the function with a plain return.
  // An empty cell must report kind 0, which is also the value for "no item", so the grid of kinds
  // and the items cannot drift apart unnoticed.
  for (int y = 0; y < board.Rows(); ++y) {
    for (int x = 0; x < board.Cols(); ++x) {
      const auto item = board.GetItem(x, y, 0);
      ASSERT_EQ(board.GetKind(x, y), item ? item->GetKind() : 0) << when << " at (" << x << ", " << y << ")";
    }
  }
  ASSERT_EQ(board.GetTotalScore() % 5, 0) << when;
  if (!atRest) return;
  for (int x = 0; x < board.Cols(); ++x) {
    bool seenEmpty = false;
    // Scanned from the bottom row up, so one flag is enough: once an empty cell is seen, an item
    // in a higher row fails. With row 7 filled, row 6 empty and row 5 filled, the failure comes at
    // y = 5.
    for (int y = board.Rows() - 1; y >= 0; --y) {
      const bool empty = board.GetKind(x, y) == 0;
      ASSERT_FALSE(!empty && seenEmpty) << when << ": an item above an empty cell in column " << x;
      seenEmpty = seenEmpty || empty;
    }
  }
}

// The rotate board's search takes a second argument and the swap board's does not. "if constexpr"
// drops the branch that does not fit the type, so a plain "if" would not compile here.
template <class B>
int FindAll(B& board) {
  if constexpr (std::is_same_v<B, RotateBoard>) {
    return board.FindMatches(board.AllCells(), 0);
  } else {
    return board.FindMatches(board.AllCells());
  }
}

// Same split as FindAll: the rotate board wants two more arguments, given here as -1, -1 because
// no player's move started this step.
template <class B>
int Resolve(B& board) {
  if constexpr (std::is_same_v<B, RotateBoard>) {
    return board.ResolveMove(0, -1, -1);
  } else {
    return board.ResolveMove(0);
  }
}

class SettleProperty : public BoardTest {
 protected:
  // Plays one board per seed until no group is found, runs the model once to its end, then
  // compares the pictures and the pending bonus counters.
  template <class B>
  void SettleSeeds(RuleVariant variant, int seeds) {
    int cascades = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const std::string what = "seed " + std::to_string(seed);
      SCOPED_TRACE(what);
      // The fill has its own seed, 7919 for seed 1 and 15838 for seed 2. The generator is seeded
      // again below, so the number of draws the fill used does not matter to the comparison.
      game_.Random().Seed(seed * 7919);
      auto board = this->Make<B>(8, 8, 1);
      board->FillRandom(0, 1, 0);
      board->SetBonusThresholds(5, 4, 5);
      // Must be taken after the fill and before the first step, since the model starts from these
      // cells.
      const CellGrid start = board->ToCells();

      // The same cells and the same draws from here on.
      game_.Random().Seed(seed);
      platform::Random modelRandom(seed);
      BoardModel::Options options;
      options.variant = variant;
      options.refill = true;
      options.pieces = PieceRule{board->GetColourMin(), board->GetColourMax(), true, 1};
      options.thresholds = BonusThresholds{5, 4, 5};
      // The serial counter is read after the board was filled, so the model numbers its new items
      // on from the board's last one.
      BoardModel model(start, options, modelRandom, Jelt::Serials().Last());
      model.SettleAll();

      int steps = 0;
      int found = FindAll(*board);
      // The cap of 100 stops a board that never settles; "found" is then still above zero and the
      // check after the loop fails.
      while (found > 0 && steps < 100) {
        ++steps;
        ASSERT_EQ(Resolve(*board), 1);
        for (int t = 0; t < 400 && !(board->IsIdle() && !board->AnyTweenRunning()); ++t) {
          Tick(*board);
          ExpectInvariants(*board, false, what + ", dying");
        }
        // Settle returns the groups found in the new layout, and a count above zero sends the loop
        // round again. The cells must already be in their final places here while the falls are
        // still running, hence the strict check both before and after the ticks.
        found = board->Settle();
        ExpectInvariants(*board, true, what + ", settled");
        ASSERT_TRUE(TickUntilAtRest(*board, 400)) << "the falls end";
        ExpectInvariants(*board, true, what + ", fallen");
      }
      cascades += steps > 1 ? 1 : 0;
      EXPECT_EQ(found, 0) << "settling ends";
      EXPECT_EQ(FindAll(*board), 0) << "no group is left once settled";
      EXPECT_EQ(board->CountEmptyCells(), 0);
      EXPECT_EQ(board_test::PictureOf(*board), CellsToPicture(model.Cells()))
          << "the board and the model agree";
      const GameStats& stats = *board->GetStats();
      EXPECT_EQ((PendingItems{stats.GetPendingTnt(), stats.GetPendingBomb(), stats.GetPendingRainbow(),
                              stats.GetPendingStar()}),
                model.Pending());
    }
    // Guards against a hollow pass: for 30 seeds the bound is 30 / 4 = 7, so at least 8 boards
    // must need more than one step.
    EXPECT_GT(cascades, seeds / 4) << "the boards do cascade";
  }
};

TEST_F(SettleProperty, RotateBoardsSettleAsTheModelDoes) {
  SettleSeeds<RotateBoard>(RuleVariant::kRotate, 30);
}

TEST_F(SettleProperty, SwapBoardsSettleAsTheModelDoes) { SettleSeeds<SwapBoard>(RuleVariant::kSwap, 30); }

}  // namespace
