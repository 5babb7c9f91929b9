#pragma once
#include <vector>

#include "board/rules/cell_grid.h"
#include "platform/random.h"

// A piece's colour and animation set as new random pieces draw them, in the order the
// draws are made: r in 0..100 first (r >= 98 gives a rainbow piece when allowed, 3
// chances in 101), else a colour of the board's own range; then the animation set.
struct PieceDraw {
  static int RandomColour(platform::Random& random, int colourMin, int colourMax, bool rainbowAllowed);
  static int RandomAnim(platform::Random& random) { return random.Rand(1, 8); }
};

// How a board makes its random pieces: its own colour range and rainbow permission
// (never shared with another board) and the level, which decides the locks.
struct PieceRule {
  int colourMin = 1;
  int colourMax = 7;
  bool rainbowAllowed = true;
  int level = 1;
};

// Earned bonus items waiting for the next refilled cells.
struct PendingItems {
  int tnt = 0;
  int bomb = 0;
  int rainbow = 0;
  int star = 0;
  bool operator==(const PendingItems&) const = default;
};

struct Falls {
  // Update steps of a fall: 20 per row, at most 5 rows' worth.
  static int FallSteps(int rows) { return (rows < 5 ? rows : 5) * 20; }
  static constexpr int kCollapseSteps = 50;

  // One item falling from row fromY to row toY of column x.
  struct Fall {
    int x, fromY, toY, steps;
    bool operator==(const Fall&) const = default;
  };
  // Packs every column downward (every kind falls); returns the falls column by column
  // from the left, each from the bottom up. A full column makes none.
  static std::vector<Fall> ApplyGravity(CellGrid& grid);

  // A non-empty column moving left to close the empty columns before it.
  struct ColumnMove {
    int fromX, toX;
    bool operator==(const ColumnMove&) const = default;
  };
  static std::vector<ColumnMove> CollapseColumns(CellGrid& grid);

  // From level 3 on some new pieces come locked: with r = min(2 + (level - 1) x 0.75,
  // 50) in 32-bit float, piece number count of the level is locked when
  // floor(fmod(count, 100 / r)) is 0. Float on purpose: it locks piece 200 on level 3
  // where double arithmetic would lock piece 201.
  static bool LockRule(int level, int newPieceCount);

  // The item a refilled cell gets: kind 0 takes the pending items first (TNT, bomb,
  // rainbow item, star; one per cell), else a random piece under the lock rule
  // (newPieceCount counts every such piece); kinds 1..6 make that item; anything else
  // an unlocked random piece.
  static Cell CreateNewItem(int kind, PendingItems& pending, int& newPieceCount, const PieceRule& rule,
                            platform::Random& random, SerialCounter& serials);

  struct NewItem {
    int x, y, dropRows, steps;
    Cell cell;
  };
  // Fills the empty top cells of every column from the left, top cell first; each new
  // item starts as many rows above its cell as the column had gaps.
  static std::vector<NewItem> Refill(CellGrid& grid, PendingItems& pending, int& newPieceCount,
                                     const PieceRule& rule, platform::Random& random, SerialCounter& serials);

  // A random piece in every cell: lockCount distinct cells are drawn first (from a list
  // of all cells in row order that shrinks with each draw), then each cell's colour and
  // animation set in row order. Raises "Jelts count out of range." when lockCount
  // exceeds the cells.
  static void FillRandom(CellGrid& grid, int lockCount, bool allowRainbow, int colourMin, int colourMax,
                         platform::Random& random, SerialCounter& serials);
};
