/*
 * Pins what happens to a grid after cells are popped: items fall, empty columns close up, and gaps
 * are refilled from pending bonus items first and random pieces after. The functions change the
 * grid in place and return the moves they made, with the fall lengths in steps. Pending counters,
 * the count of random pieces, the generator and the serial counter belong to the caller and carry
 * over from one call to the next, so the order of calls affects the result. The lock rule and the
 * random fill are checked for exact piece numbers, counts and ranges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/rules/falls.h"
#include "rules_test_support.h"

namespace {

using Fall = Falls::Fall;

TEST(RulesGravityTest, ItemsFallTwentyStepsPerRowCappedAtFive) {
  // One column, top to bottom: piece, empty, piece, empty.
  CellGrid grid = CellsFromPicture({"r", ".", "g", "."});
  // A fall is column, old row, new row, steps, and the lowest item comes first. The green drops
  // one row for 20 steps, which frees the room for the red to drop two for 40.
  EXPECT_EQ(Falls::ApplyGravity(grid), (std::vector<Fall>{{0, 2, 3, 20}, {0, 0, 2, 40}}));
  ExpectPicture(grid, {".", ".", "r", "g"});
  EXPECT_TRUE(Falls::ApplyGravity(grid).empty());  // a full column makes no fall

  // Every kind falls; a long drop lasts 100 steps at most.
  CellGrid tall = CellsFromPicture({"*", "#", ".", ".", ".", ".", ".", "."});
  // Both items drop six rows, which would be 120 steps without the cap.
  EXPECT_EQ(Falls::ApplyGravity(tall), (std::vector<Fall>{{0, 1, 7, 100}, {0, 0, 6, 100}}));
  ExpectPicture(tall, {".", ".", ".", ".", ".", ".", "*", "#"});
  EXPECT_EQ(Falls::FallSteps(1), 20);
  EXPECT_EQ(Falls::FallSteps(4), 80);
  EXPECT_EQ(Falls::FallSteps(9), 100);
}

TEST(RulesGravityTest, EmptyColumnsCloseToTheLeft) {
  CellGrid grid = CellsFromPicture({"..r.g", ".bb.g"});
  // Each move is old column, new column, from left to right, so the target has been vacated by the
  // time it is needed. Column 1 holds a single piece in its bottom row and still counts as filled.
  EXPECT_EQ(Falls::CollapseColumns(grid), (std::vector<Falls::ColumnMove>{{1, 0}, {2, 1}, {4, 2}}));
  ExpectPicture(grid, {".rg..", "bbg.."});
  EXPECT_TRUE(Falls::CollapseColumns(grid).empty());
}

TEST(RulesRefillTest, PendingItemsComeFirstInRefillOrder) {
  CellGrid grid = CellsFromPicture({"r..", "r.r", "rrr"});
  // One TNT and two bombs, exactly enough for the three gaps, so no random draw is needed in this
  // call.
  PendingItems pending{1, 2, 0, 0};
  int count = 0;
  platform::Random random(7);
  SerialCounter serials;
  serials.Reset(100);
  const auto items = Falls::Refill(grid, pending, count, PieceRule{1, 5, false, 1}, random, serials);
  // Leftmost gap column first, top cell first: column 1 has two gaps, column 2 one.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].cell.kind, ItemKind::kTnt);
  EXPECT_EQ(items[1].cell.kind, ItemKind::kBomb);
  EXPECT_EQ(items[2].cell.kind, ItemKind::kBomb);
  EXPECT_EQ((std::pair{items[0].x, items[0].y}), (std::pair{1, 0}));
  // The drop equals the number of gaps in the column, so an item starts above the board: two gaps
  // in column 1 give 2 rows and 40 steps.
  EXPECT_EQ(items[0].dropRows, 2);
  EXPECT_EQ(items[0].steps, 40);
  EXPECT_EQ(items[2].dropRows, 1);
  EXPECT_EQ(pending, PendingItems{});
  EXPECT_EQ(count, 0);  // no random piece was made

  // Then random pieces within the board's own colours, each a new serial.
  CellGrid empty(4, 4);
  const auto pieces = Falls::Refill(empty, pending, count, PieceRule{1, 3, false, 1}, random, serials);
  ASSERT_EQ(pieces.size(), 16u);
  EXPECT_EQ(count, 16);
  for (const auto& item : pieces) {
    EXPECT_TRUE(item.cell.IsPiece());
    EXPECT_GE(item.cell.colour, 1);
    EXPECT_LE(item.cell.colour, 3);
    EXPECT_GE(item.cell.anim, 1);
    EXPECT_LE(item.cell.anim, 8);
    EXPECT_EQ(item.dropRows, 4);
  }
  // 100 + 16: the sixteen random pieces took serials, the three bonus items before them did not.
  EXPECT_EQ(serials.Last(), 116);
}

TEST(RulesRefillTest, RainbowPiecesOnlyWhenAllowedAndFromTheTopDraws) {
  // Seeds whose first draw of 0..100 is 97, 98 and 100.
  auto seedFor = [](int r) {
    // Searches upward for the first seed with the wanted opening draw, so the test holds no
    // hand-picked seeds.
    for (int seed = 1;; ++seed) {
      platform::Random probe(seed);
      if (probe.Rand(0, 100) == r) return seed;
    }
  };
  // Both generators get the same seed and so the same first draw; only the permission flag
  // differs. A draw of 98 or 100 turns into the rainbow colour when allowed, 97 does not.
  for (int r : {97, 98, 100}) {
    platform::Random allowed(seedFor(r));
    platform::Random refused(seedFor(r));
    EXPECT_EQ(PieceDraw::RandomColour(allowed, 1, 7, true) == PieceColour::kRainbow, r >= 98) << r;
    EXPECT_NE(PieceDraw::RandomColour(refused, 1, 7, false), PieceColour::kRainbow) << r;
  }
}

TEST(RulesRefillTest, LockRuleInSinglePrecision) {
  // Lists the numbers of the pieces, counted from 1, that would be locked. The rule depends on
  // level and number alone, with no random draw.
  auto locked = [](int level, int upTo) {
    std::vector<int> out;
    for (int n = 1; n <= upTo; ++n) {
      if (Falls::LockRule(level, n)) out.push_back(n);
    }
    return out;
  };
  EXPECT_TRUE(locked(1, 300).empty());
  EXPECT_TRUE(locked(2, 300).empty());
  // Level 3 locks piece 200; computed in double it would be 201.
  EXPECT_EQ(locked(3, 260), (std::vector<int>{29, 58, 86, 115, 143, 172, 200, 229, 258}));
  // The gaps run 13, 12, 13, 12, so the locks are spread evenly: four in fifty pieces at this
  // level.
  EXPECT_EQ(locked(9, 50), (std::vector<int>{13, 25, 38, 50}));
  EXPECT_EQ(locked(10, 50), (std::vector<int>{12, 23, 35, 46}));
  const std::vector<int> evens = locked(65, 10);
  EXPECT_EQ(evens, (std::vector<int>{2, 4, 6, 8, 10}));
  EXPECT_EQ(locked(200, 10), evens);  // capped at 50 per cent

  // Refills count every random piece, on every level.
  PendingItems none;
  int count = 0;
  platform::Random random(3);
  SerialCounter serials;
  // The count is handed on from call to call, so at level 3 the first lock falls on piece 29,
  // which is i = 28, in line with the list above.
  for (int i = 0; i < 29; ++i) {
    const Cell cell = Falls::CreateNewItem(0, none, count, PieceRule{1, 7, true, 3}, random, serials);
    EXPECT_EQ(cell.locked, i == 28 ? 1 : 0) << i;
  }
  EXPECT_EQ(count, 29);
  // A given kind makes that item and counts nothing.
  EXPECT_EQ(Falls::CreateNewItem(ItemKind::kArrow, none, count, PieceRule{}, random, serials).kind,
            ItemKind::kArrow);
  EXPECT_EQ(count, 29);
}

TEST(RulesFillTest, RandomFillLocksDistinctCellsAndKeepsTheRange) {
  platform::Random random(11);
  SerialCounter serials;
  CellGrid grid(8, 8);
  Falls::FillRandom(grid, 10, false, 1, 5, random, serials);
  // Summing the flags shows that ten different cells were locked; had one cell been picked twice,
  // the sum would be below 10.
  int locked = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Cell& c = grid.At(x, y);
      ASSERT_TRUE(c.IsPiece());
      EXPECT_GE(c.colour, 1);
      EXPECT_LE(c.colour, 5);
      locked += c.locked;
    }
  }
  EXPECT_EQ(locked, 10);
  // Filling the same grid again replaces what was there. With 64 locks for 64 cells no cell may be
  // left out, and the diagonal is checked as a sample.
  Falls::FillRandom(grid, 64, false, 1, 7, random, serials);
  EXPECT_EQ(grid.CountKind(ItemKind::kPiece), 64);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(grid.At(y, y).locked, 1);
  // One lock more than there are cells must be refused, as there is no further distinct cell to
  // pick.
  ExpectRulesError([&] { Falls::FillRandom(grid, 65, false, 1, 7, random, serials); },
                   "Jelts count out of range.");

  // Same seed, same board.
  platform::Random a(5), b(5);
  // Each grid has its own generator and serial counter, so equal results can come only from the
  // equal seeds, not from shared state.
  CellGrid ga(8, 8), gb(8, 8);
  SerialCounter sa, sb;
  Falls::FillRandom(ga, 3, true, 1, 7, a, sa);
  Falls::FillRandom(gb, 3, true, 1, 7, b, sb);
  EXPECT_EQ(ga, gb);
}

}  // namespace
