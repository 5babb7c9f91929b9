// Each board's move finder against a brute-force search of its own: every move tried
// on a copy of the cells and searched for a group, on seeded random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board_fixture.h"

namespace {

using board_test::BoardTest;
using Serials = std::set<int>;

// The serials of the same-coloured pieces joined to (x, y) through the steps allowed.
Serials Reach(const CellGrid& g, int x, int y, bool vertical, bool horizontal) {
  // Flood fill with a stack. With both directions allowed it finds a whole cluster; with one it
  // finds the straight run through (x, y). A start cell without a piece gives an empty set.
  Serials found;
  if (!g.At(x, y).IsPiece()) return found;
  const int colour = g.At(x, y).colour;
  std::vector<std::pair<int, int>> todo{{x, y}};
  std::set<std::pair<int, int>> seen{{x, y}};
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    // Serials name pieces, not places, so a group found on a moved copy can be compared with one
    // read from the original cells.
    found.insert(g.At(cx, cy).serial);
    const std::pair<int, int> steps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (auto [dx, dy] : steps) {
      if ((dx == 0 && !vertical) || (dy == 0 && !horizontal)) continue;
      const int nx = cx + dx, ny = cy + dy;
      if (!g.OnBoard(nx, ny) || seen.count({nx, ny}) || !g.At(nx, ny).IsPiece() ||
          g.At(nx, ny).colour != colour) {
        continue;
      }
      // Marked when pushed, not when popped, so a cell next to several group members is queued
      // just once.
      seen.insert({nx, ny});
      todo.push_back({nx, ny});
    }
  }
  return found;
}

// Turns a move's cell list into serials. The callers pass the cells as they were before the move,
// because the listed coordinates refer to that state.
Serials SerialsOf(const CellGrid& g, const GridCoords& cells) {
  Serials s;
  for (const GridCoord& c : cells) s.insert(g.At(c.x, c.y).serial);
  return s;
}

int BonusItems(const CellGrid& g) {
  int n = 0;
  for (int y = 0; y < g.Rows(); ++y) {
    for (int x = 0; x < g.Cols(); ++x) n += ItemKind::IsBonusItem(g.At(x, y).kind) ? 1 : 0;
  }
  return n;
}

// A random 8 x 8 board with some locks and three bonus items.
void RandomBoard(Board& board, platform::Random& random) {
  board.FillRandom(6, 1, 0);
  for (int i = 0; i < 3; ++i) {
    // The same cell can come up twice, and the later item then replaces the earlier one. That is
    // why the rotate test counts the items on the board instead of expecting three.
    const int x = random.Rand(0, 7), y = random.Rand(0, 7);
    board.RemoveItem(x, y);
    board.CreateNewItem(x, y, 0, random.Rand(2, 6));
  }
}

TEST_F(BoardTest, RotateFinderListsEveryClusterATurnMakesOnce) {
  for (int seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    game_.Random().Seed(seed);
    auto board = Make<RotateBoard>();
    RandomBoard(*board, game_.Random());
    const CellGrid cells = board->ToCells();
    std::set<Serials> expected;
    // A block is named by its top left cell, so 7 x 7 blocks cover an 8 x 8 board.
    for (int by = 0; by < 7; ++by) {
      for (int bx = 0; bx < 7; ++bx) {
        const int xs[4] = {bx, bx + 1, bx + 1, bx};  // TL, TR, BR, BL: clockwise order
        const int ys[4] = {by, by, by + 1, by + 1};
        bool locked = false;
        for (int i = 0; i < 4; ++i) locked = locked || cells.At(xs[i], ys[i]).locked;
        const int tl = cells.At(bx, by).kind;
        // One locked corner rules out the block. So does a bonus item in its top left cell, except
        // in the last row of blocks, where by is 6.
        if (locked || (tl != ItemKind::kPiece && tl != ItemKind::kBlank && by != 6)) continue;
        // Three turns are the useful ones, as a fourth would bring the block back. Each count
        // starts from the untouched cells, and corner i moves to corner i + turns: after one turn
        // the top left piece is at the top right.
        for (int turns = 1; turns <= 3; ++turns) {
          CellGrid turned = cells;
          for (int i = 0; i < 4; ++i)
            turned.Set(xs[(i + turns) % 4], ys[(i + turns) % 4], cells.At(xs[i], ys[i]));
          for (int i = 0; i < 4; ++i) {
            // Searching from the four turned corners is enough, because a group the turn makes
            // must contain one of them. The same group reached from several corners or blocks is
            // kept once by the set.
            const Serials group = Reach(turned, xs[i], ys[i], true, true);
            if (group.size() >= 3) expected.insert(group);
          }
        }
      }
    }
    board->FindCombos();
    std::set<Serials> listed;
    int items = 0;
    for (const MoveCombo& m : board->GetPossibleMoves()) {
      // A move of size 1 without cells is a bonus item that can be fired. It has no group to
      // compare, so it is only counted.
      if (m.size == 1 && m.cells.empty()) {
        ++items;
        continue;
      }
      EXPECT_TRUE(listed.insert(SerialsOf(cells, m.cells)).second) << "a group listed twice";
      EXPECT_EQ(int(m.cells.size()), m.size);
    }
    EXPECT_FALSE(expected.empty()) << "a random board offers turns";
    // Equality works both ways: the finder must miss no group and must list none that the search
    // did not find.
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(items, BonusItems(cells));
  }
}

TEST_F(BoardTest, SwapFinderListsOnlySwapsThatMakeRunsAndCoversEveryRun) {
  for (int seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    game_.Random().Seed(seed);
    auto board = Make<SwapBoard>();
    RandomBoard(*board, game_.Random());
    const CellGrid cells = board->ToCells();
    board->FindCombos();
    std::vector<Serials> listed;
    for (const MoveCombo& m : board->GetPossibleMoves()) {
      if (m.size == 1 && m.cells.empty()) continue;
      listed.push_back(SerialsOf(cells, m.cells));
    }
    int runs = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Looking only right and down tries each pair of neighbours once.
        for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
          if (!cells.OnBoard(nx, ny) || cells.At(x, y).locked || cells.At(nx, ny).locked) continue;
          CellGrid swapped = cells;
          swapped.Set(x, y, cells.At(nx, ny));
          swapped.Set(nx, ny, cells.At(x, y));
          for (auto [lx, ly] : {std::pair{x, y}, std::pair{nx, ny}}) {
            // The serial of the piece the swap brought into this cell, taken out of the run below
            // before comparing.
            const int landing = swapped.At(lx, ly).serial;
            for (bool vertical : {true, false}) {
              // Searches one direction at a time, so two pieces across and two down that meet at a
              // corner don't count as a run of three.
              Serials run = Reach(swapped, lx, ly, vertical, !vertical);
              if (run.size() < 3) continue;
              ++runs;
              // The same run made by another swap is listed once; what it shares with
              // every such swap is the pieces that did not move.
              run.erase(landing);
              bool covered = false;
              for (const Serials& move : listed) {
                // std::includes needs sorted ranges, which std::set provides. A listed move may
                // hold more pieces than this run and still cover it.
                covered = covered || std::includes(move.begin(), move.end(), run.begin(), run.end());
              }
              EXPECT_TRUE(covered) << "a run of the swap (" << x << ", " << y << ")-(" << nx << ", " << ny
                                   << ") is not listed";
            }
          }
        }
      }
    }
    EXPECT_GT(runs, 0) << "a random board offers swaps";
    EXPECT_EQ(runs == 0, listed.empty());
    // Every listed swap, made on a copy, does make a run.
    for (const MoveCombo& m : board->GetPossibleMoves()) {
      if (m.size == 1 && m.cells.empty()) continue;
      CellGrid swapped = cells;
      swapped.Set(m.fromX, m.fromY, cells.At(m.toX, m.toY));
      swapped.Set(m.toX, m.toY, cells.At(m.fromX, m.fromY));
      // Only the landing cell is searched: a listed swap must make its run with the piece that
      // goes from (fromX, fromY) to (toX, toY).
      const bool run = Reach(swapped, m.toX, m.toY, true, false).size() >= 3 ||
                       Reach(swapped, m.toX, m.toY, false, true).size() >= 3;
      EXPECT_TRUE(run) << "listed swap (" << m.fromX << ", " << m.fromY << ") -> (" << m.toX << ", " << m.toY
                       << ")";
    }
  }
}

TEST_F(BoardTest, ClickFinderListsEveryClusterOfTwoOnce) {
  for (int seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    game_.Random().Seed(seed);
    auto board = Make<ClickBoard>();
    board->FillRandom(0, 0, 0);
    // Draws may repeat a cell, so between one and ten cells end up empty. The gaps split clusters
    // and give the finder blanks to skip.
    for (int i = 0; i < 10; ++i) board->RemoveItem(game_.Random().Rand(0, 7), game_.Random().Rand(0, 7));
    const CellGrid cells = board->ToCells();
    std::set<Serials> expected;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const Serials group = Reach(cells, x, y, true, true);
        // On this board two joined pieces are already a move. Every cell of a cluster yields the
        // same serials, so the set keeps it once.
        if (group.size() >= 2) expected.insert(group);
      }
    }
    board->FindCombos();
    std::set<Serials> listed;
    for (const MoveCombo& m : board->GetPossibleMoves()) listed.insert(SerialsOf(cells, m.cells));
    EXPECT_EQ(listed, expected);
    // The set above hides a cluster listed twice; comparing the raw move count brings it to light.
    EXPECT_EQ(board->GetPossibleMoveCount(), int(expected.size()));
  }
}

TEST_F(BoardTest, CraftedBoardsWithoutMovesGiveEmptyLists) {
  // Each colour twice: no group of three can form however the pieces move.
  auto rotate = MakeFrom<RotateBoard>({"rgbo", "ypvw", "rgbo", "ypvw"});
  EXPECT_EQ(rotate->FindCombos(), 0);
  EXPECT_EQ(rotate->NoMovesLeft(), 1);
  EXPECT_FALSE(rotate->GetRandomCombo().has_value());
  auto swap = MakeFrom<SwapBoard>({"rgbo", "ypvw", "rgbo", "ypvw"});
  EXPECT_EQ(swap->FindCombos(), 0);
  // Each colour lies on diagonals only, so no two equal pieces touch and there is no cluster to
  // click.
  auto click = MakeFrom<ClickBoard>({"rgb", "gbr", "brg"});
  EXPECT_EQ(click->FindCombos(), 0);
  EXPECT_EQ(click->NoMovesLeft(), 1);
  // The same layout with a bomb in place of one piece: still no group can form, so the single move
  // counted is the bomb.
  auto bomb = MakeFrom<RotateBoard>({"rgbo", "yp*w", "rgbo", "ypvw"});
  EXPECT_EQ(bomb->FindCombos(), 1) << "a bonus item is always a move";
}

}  // namespace
