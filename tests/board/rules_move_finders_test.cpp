#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/rules/areas.h"
#include "board/rules/click_rules.h"
#include "board/rules/falls.h"
#include "board/rules/rotate_rules.h"
#include "board/rules/rule_variant.h"
#include "board/rules/swap_rules.h"
#include "rules_test_support.h"

namespace {

using Key = std::vector<int>;  // a group as the sorted serials of its pieces

Key KeyOf(const CellGrid& grid, const GridCoords& cells) {
  Key key;
  for (const GridCoord& c : cells) key.push_back(grid.At(c.x, c.y).serial);
  std::sort(key.begin(), key.end());
  key.erase(std::unique(key.begin(), key.end()), key.end());
  return key;
}

// A settled random board of the variant's colours, with some locked pieces and, when
// asked, a few bonus items and blanks.
CellGrid RandomBoard(RuleVariant variant, int seed, bool items) {
  platform::Random random(seed);
  SerialCounter serials;
  CellGrid grid(8, 8);
  const int colours = variant == RuleVariant::kSwap ? 5 : variant == RuleVariant::kClick ? 3 : 7;
  Falls::FillRandom(grid, random.Rand(0, 6), false, 1, colours, random, serials);
  if (variant != RuleVariant::kClick) VariantRules::RemoveStartMatches(variant, grid, 1, colours, random);
  if (items) {
    for (int i = random.Rand(0, 4); i > 0; --i) {
      grid.Set(random.Rand(0, 7), random.Rand(0, 7),
               Cell::Item(random.Rand(ItemKind::kBlank, ItemKind::kArrow)));
    }
  }
  return grid;
}

// Brute force: every turn of every block the finder tries, searched the plain way.
std::set<Key> RotateGroupsByTrying(const CellGrid& grid) {
  std::set<Key> keys;
  for (int by = 0; by < 7; ++by) {
    for (int bx = 0; bx < 7; ++bx) {
      const int tl = grid.GetKind(bx, by);
      // The blocks the finder tries (others can only be fired or are skipped by design).
      if (RotateRules::BlockLocked(grid, bx, by)) continue;
      if (tl != ItemKind::kPiece && tl != ItemKind::kBlank && by != 6) continue;
      for (int turns = 1; turns <= 3; ++turns) {
        CellGrid trial = grid;
        for (int t = 0; t < turns; ++t) RotateRules::Rotate(trial, bx, by, RotateRules::kClockwise);
        GroupSearch search;
        RotateRules::FindMatches(trial, RotateRules::BlockCells(bx, by), search);
        for (const GridCoords& g : search.Groups()) keys.insert(KeyOf(trial, g));
      }
    }
  }
  return keys;
}

int TurnsBetween(const MoveCombo& m) {
  // Clockwise ring TL, TR, BR, BL.
  auto ring = [&](int x, int y) {
    const int dx = x - m.x, dy = y - m.y;
    return dy == 0 ? dx : 3 - dx;
  };
  return (ring(m.toX, m.toY) - ring(m.fromX, m.fromY) + 4) % 4;
}

TEST(RulesRotateCombosTest, EveryGroupATurnCanMakeIsListedOnce) {
  for (int seed = 1; seed <= 150; ++seed) {
    const CellGrid grid = RandomBoard(RuleVariant::kRotate, seed, seed % 3 == 0);
    GroupSearch search;
    const MoveCombos moves = RotateRules::FindCombos(grid, search);
    std::set<Key> listed;
    for (const MoveCombo& m : moves) {
      if (m.size == 1 && m.cells.empty()) {
        EXPECT_TRUE(ItemKind::IsBonusItem(grid.GetKind(m.x, m.y))) << seed;
        continue;
      }
      // The listed cells are the pieces' places before the move; the turn makes them a group.
      ASSERT_EQ(int(m.cells.size()), m.size);
      const Key key = KeyOf(grid, m.cells);
      EXPECT_TRUE(listed.insert(key).second) << "listed twice, seed " << seed;
      EXPECT_TRUE(GridCoord::Contains(m.fromX, m.fromY, m.cells)) << seed;
      CellGrid after = grid;
      for (int t = TurnsBetween(m); t > 0; --t) RotateRules::Rotate(after, m.x, m.y, RotateRules::kClockwise);
      GroupSearch check;
      RotateRules::FindMatches(after, {GridCoord::Create(m.toX, m.toY)}, check);
      ASSERT_EQ(check.GetGroupCount(), 1) << seed;
      EXPECT_EQ(KeyOf(after, check.Group(0)), key) << seed;
    }
    EXPECT_EQ(listed, RotateGroupsByTrying(grid)) << "seed " << seed;
    EXPECT_EQ(int(moves.size() - listed.size()), int(RotateRules::CollectItemCells(grid).size()));
  }
}

TEST(RulesRotateCombosTest, CraftedBoards) {
  // Nothing can be turned into a group: every colour's pieces are too far apart.
  std::vector<std::string> rows;
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) row += "rgboypv"[(x + 3 * y) % 7];
    rows.push_back(row);
  }
  CellGrid none = CellsFromPicture(rows);
  GroupSearch search;
  EXPECT_TRUE(RotateGroupsByTrying(none).empty());
  EXPECT_TRUE(RotateRules::FindCombos(none, search).empty());
  // ... except for the one bomb.
  none.Set(4, 4, Cell::Item(ItemKind::kBomb));
  const MoveCombos bomb = RotateRules::FindCombos(none, search);
  ASSERT_EQ(bomb.size(), 1u);
  EXPECT_EQ(bomb[0], MoveCombo::Create(4, 4, 4, 4, 4, 4, 1));

  // One turn makes a column of three; a locked piece in the block leaves nothing.
  const CellGrid one = CellsFromPicture({"rg..", "gb..", "r...", "r..."});
  MoveCombos moves = RotateRules::FindCombos(one, search);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].size, 3);
  EXPECT_EQ(
      (std::vector<int>{moves[0].x, moves[0].y, moves[0].fromX, moves[0].fromY, moves[0].toX, moves[0].toY}),
      (std::vector<int>{0, 0, 0, 0, 0, 1}));
  const CellGrid locked = CellsFromPicture({"rg..", "gB..", "r...", "r..."});
  EXPECT_TRUE(RotateRules::FindCombos(locked, search).empty());

  // A block whose top-left cell is empty is tried only on the bottom two rows: the same
  // anticlockwise turn makes a group in both boards.
  const CellGrid low = CellsFromPicture({"..r", "rr."});
  const CellGrid high = CellsFromPicture({"..r", "rr.", "..."});
  for (const CellGrid* board : {&low, &high}) {
    CellGrid turned = *board;
    RotateRules::Rotate(turned, 0, 0, RotateRules::kAnticlockwise);
    GroupSearch check;
    EXPECT_EQ(RotateRules::FindMatches(turned, RotateRules::BlockCells(0, 0), check), 1);
  }
  EXPECT_FALSE(RotateRules::FindCombos(low, search).empty());
  EXPECT_TRUE(RotateRules::FindCombos(high, search).empty());
}

TEST(RulesRotateTest, TurnsPermuteTheBlock) {
  CellGrid grid = CellsFromPicture({"rg", "bo"});
  ASSERT_TRUE(RotateRules::Rotate(grid, 0, 0, RotateRules::kAnticlockwise));
  ExpectPicture(grid, {"go", "rb"});
  grid = CellsFromPicture({"rg", "bo"});
  ASSERT_TRUE(RotateRules::Rotate(grid, 0, 0, RotateRules::kClockwise));
  ExpectPicture(grid, {"br", "og"});
  grid = CellsFromPicture({"r.", "*o"});  // empty cells turn with the block
  ASSERT_TRUE(RotateRules::Rotate(grid, 0, 0, RotateRules::kClockwise));
  ExpectPicture(grid, {"*r", "o."});
  grid = CellsFromPicture({"rg", "bO"});
  EXPECT_FALSE(RotateRules::Rotate(grid, 0, 0, RotateRules::kClockwise));
  ExpectPicture(grid, {"rg", "bO"});
  EXPECT_EQ(RotateRules::TurnedCell(3, 3, 3, 3, RotateRules::kAnticlockwise), GridCoord::Create(3, 4));
  EXPECT_EQ(RotateRules::TurnedCell(3, 3, 5, 5, RotateRules::kAnticlockwise), GridCoord::Create(5, 5));
  ExpectRulesError([&] { RotateRules::Rotate(grid, 1, 0, 1); },
                   "Grid values out of range. Grid X = 2, Grid Y = 1");
}

// A run as the finder tells runs apart: by the pieces other than the landing one,
// which enters with value 0, so two swaps that bring different pieces into one cell
// to finish the same run are one move.
using RunKey = Key;

// The runs of three or more through (x, y), scanned along the column and the row.
std::vector<GridCoords> RunsThrough(const CellGrid& grid, int x, int y) {
  std::vector<GridCoords> runs;
  const int colour = grid.At(x, y).colour;
  for (int axis = 0; axis < 2; ++axis) {
    GridCoords run = {GridCoord::Create(x, y)};
    for (int dir : {-1, 1}) {
      for (int k = 1;; ++k) {
        const int cx = axis == 0 ? x : x + dir * k;
        const int cy = axis == 0 ? y + dir * k : y;
        if (!grid.IsColourAt(cx, cy, colour)) break;
        run.push_back(GridCoord::Create(cx, cy));
      }
    }
    if (run.size() >= 3) runs.push_back(run);
  }
  return runs;
}

RunKey RunKeyOf(const CellGrid& grid, int x, int y, const GridCoords& run) {
  GridCoords others;
  for (const GridCoord& c : run) {
    if (c.x != x || c.y != y) others.push_back(c);
  }
  return KeyOf(grid, others);
}

TEST(RulesSwapCombosTest, EveryRunASwapCanMakeIsListed) {
  for (int seed = 1; seed <= 150; ++seed) {
    const CellGrid grid = RandomBoard(RuleVariant::kSwap, seed, seed % 3 == 0);
    std::set<RunKey> tried;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
          if (!grid.OnBoard(nx, ny)) continue;
          CellGrid trial = grid;
          if (!SwapRules::Swap(trial, x, y, nx, ny)) continue;
          for (auto [lx, ly] : {std::pair{x, y}, std::pair{nx, ny}}) {
            if (!trial.At(lx, ly).IsPiece()) continue;
            for (const GridCoords& run : RunsThrough(trial, lx, ly))
              tried.insert(RunKeyOf(trial, lx, ly, run));
          }
        }
      }
    }
    GroupSearch search;
    const MoveCombos moves = SwapRules::FindCombos(grid, search);
    std::set<RunKey> listed;
    for (const MoveCombo& m : moves) {
      if (m.cells.empty()) continue;
      // The move's pieces, in their places after the swap, make exactly its runs.
      CellGrid after = grid;
      ASSERT_TRUE(SwapRules::Swap(after, m.fromX, m.fromY, m.toX, m.toY)) << seed;
      int covered = 0;
      for (const GridCoords& run : RunsThrough(after, m.toX, m.toY)) {
        bool inMove = true;
        for (const GridCoord& c : run) {
          // After the swap the landing cell holds the piece listed at the origin.
          const bool landing = c.x == m.toX && c.y == m.toY;
          inMove = inMove && GridCoord::Contains(landing ? m.fromX : c.x, landing ? m.fromY : c.y, m.cells);
        }
        if (inMove) {
          listed.insert(RunKeyOf(after, m.toX, m.toY, run));
          covered += int(run.size());
        }
      }
      EXPECT_EQ(covered, m.size) << "seed " << seed;
    }
    EXPECT_EQ(listed, tried) << "seed " << seed;
  }
}

TEST(RulesSwapCombosTest, CraftedBoards) {
  GroupSearch search;
  // The only swap lies in the bottom row (a background of 2 x 2 tiles makes no run).
  const CellGrid bottom = CellsFromPicture({"gbgb", "oyoy", "gbgb", "rrpr"});
  MoveCombos moves = SwapRules::FindCombos(bottom, search);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], MoveCombo::Create(3, 3, 3, 3, 2, 3, 3, moves[0].cells));
  // An L counts its corner twice. The locks keep the two pieces next to the corner from
  // finishing either run first.
  const CellGrid ell = CellsFromPicture({"gbrbg", "oyRyo", "rRprg", "oyoyo", "gbgbg"});
  moves = SwapRules::FindCombos(ell, search);
  EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const MoveCombo& m) {
    return m.fromX == 3 && m.fromY == 2 && m.toX == 2 && m.toY == 2 && m.size == 6;
  }));
  // A locked piece or a cell without an item cannot be swapped.
  EXPECT_TRUE(SwapRules::FindCombos(CellsFromPicture({"gbgb", "oyoy", "gbgb", "rrpR"}), search).empty());
  EXPECT_TRUE(SwapRules::FindCombos(CellsFromPicture({"gbgb", "oyoy", "gbgb", "rr.r"}), search).empty());
  EXPECT_FALSE(SwapRules::CanSwap(CellsFromPicture({"r."}), 0, 0, 1, 0));
  // A swap with a bonus item is a swap like any other; the item is also a move.
  moves = SwapRules::FindCombos(CellsFromPicture({"gbgb", "oyoy", "gbgb", "rr*r"}), search);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1], MoveCombo::Create(2, 3, 2, 3, 2, 3, 1));
}

TEST(RulesClickCombosTest, EveryClusterOfTwoIsListedOnceUnderItsFirstCell) {
  for (int seed = 1; seed <= 100; ++seed) {
    CellGrid grid = RandomBoard(RuleVariant::kClick, seed, false);
    if (seed % 2 == 0) {  // holes and gaps as a round leaves them
      for (int i = 0; i < 20; ++i) grid.Clear(seed * 7 % 8, i % 8);
    }
    std::set<Key> clusters;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (!grid.At(x, y).IsPiece()) continue;
        GroupSearch one(2);
        ClickRules::FindMatches(grid, {GridCoord::Create(x, y)}, one);
        if (one.GetGroupCount() > 0) clusters.insert(KeyOf(grid, one.Group(0)));
      }
    }
    GroupSearch search(2);
    const MoveCombos moves = ClickRules::FindCombos(grid, search);
    std::set<Key> listed;
    for (const MoveCombo& m : moves) {
      EXPECT_TRUE(listed.insert(KeyOf(grid, m.cells)).second);
      EXPECT_EQ(int(m.cells.size()), m.size);
      // The first cell in row order: nothing of the cluster lies above or left in its row.
      for (const GridCoord& c : m.cells) EXPECT_TRUE(c.y > m.y || (c.y == m.y && c.x >= m.x));
    }
    EXPECT_EQ(listed, clusters) << seed;
  }
  // No two touching pieces share a colour: no move, the round ends.
  std::vector<std::string> rows;
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) row += "rgb"[(x + y) % 3];
    rows.push_back(row);
  }
  GroupSearch search(2);
  EXPECT_TRUE(ClickRules::FindCombos(CellsFromPicture(rows), search).empty());
  const MoveCombos ell = ClickRules::FindCombos(CellsFromPicture({"g...", "gbrb", "ggg."}), search);
  ASSERT_EQ(ell.size(), 1u);
  EXPECT_EQ(ell[0].size, 5);
}

TEST(RulesStartMatchesTest, FreshBoardsHoldNoGroup) {
  for (RuleVariant variant : {RuleVariant::kRotate, RuleVariant::kSwap}) {
    const int colours = variant == RuleVariant::kSwap ? 5 : 7;
    for (int seed = 1; seed <= 200; ++seed) {
      platform::Random random(seed);
      SerialCounter serials;
      CellGrid grid(8, 8);
      Falls::FillRandom(grid, 0, seed % 2 == 0, 1, colours, random, serials);
      VariantRules::RemoveStartMatches(variant, grid, 1, colours, random);
      GroupSearch search;
      EXPECT_EQ(VariantRules::FindMatches(variant, grid, Areas::AllCells(grid), search), 0) << seed;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          const int c = grid.At(x, y).colour;
          // Recolouring keeps the board's own colours (rainbow pieces may stay).
          EXPECT_TRUE((c >= 1 && c <= colours) || c == PieceColour::kRainbow) << seed;
        }
      }
    }
  }
  // A board without clusters is left alone; a row of four loses its first two.
  CellGrid calm = CellsFromPicture({"rgrg", "grgr"});
  platform::Random random(1);
  EXPECT_EQ(RotateRules::RemoveStartMatches(calm, 1, 7, random), 1);
  ExpectPicture(calm, {"rgrg", "grgr"});
  CellGrid four = CellsFromPicture({"rrrrg", "gbgbo"});
  SwapRules::RemoveStartMatches(four, 1, 5, random);
  EXPECT_NE(four.At(0, 0).colour, 1);
  EXPECT_NE(four.At(1, 0).colour, 1);
  EXPECT_EQ(four.At(2, 0).colour, 1);
  EXPECT_EQ(four.At(3, 0).colour, 1);
}

TEST(RulesLimitCombosTest, CutsMovesWithinTheBoardsColours) {
  for (RuleVariant variant : {RuleVariant::kRotate, RuleVariant::kSwap}) {
    const int colours = variant == RuleVariant::kSwap ? 5 : 7;
    for (int seed = 1; seed <= 20; ++seed) {
      CellGrid grid = RandomBoard(variant, seed, false);
      GroupSearch search;
      const int before = int(VariantRules::FindCombos(variant, grid, search).size());
      platform::Random random(seed);
      const int after = VariantRules::LimitCombos(variant, grid, search, 10, 1, colours, random);
      EXPECT_EQ(after, int(VariantRules::FindCombos(variant, grid, search).size()));
      EXPECT_LE(after, std::max(before, 10));
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_LE(grid.At(x, y).colour, colours);
      }
    }
  }
  // At or under the limit nothing changes; a board of bonus moves only ends too.
  CellGrid grid = RandomBoard(RuleVariant::kRotate, 3, false);
  const CellGrid before = grid;
  GroupSearch search;
  platform::Random random(1);
  const int count = int(RotateRules::FindCombos(grid, search).size());
  EXPECT_EQ(VariantRules::LimitCombos(RuleVariant::kRotate, grid, search, count, 1, 7, random), count);
  EXPECT_EQ(grid, before);
  CellGrid items = CellsFromPicture({"*+$>", "@*+$", ">@*+", "$>@*"});
  EXPECT_EQ(VariantRules::LimitCombos(RuleVariant::kRotate, items, search, 2, 1, 7, random), 16);
}

}  // namespace
