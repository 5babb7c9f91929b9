#pragma once
#include "board/rules/cell_grid.h"
#include "board/rules/group_search.h"
#include "board/rules/move_combo.h"
#include "platform/random.h"

// Swaps of two neighbouring pieces; groups are straight runs in a column or a row.
struct SwapRules {
  // Whether the two cells can be exchanged: both hold an item and neither is locked. A
  // cell without an item cannot be swapped (a swap board in play is always full).
  static bool CanSwap(const CellGrid& grid, int x1, int y1, int x2, int y2);
  // Exchanges the two cells when CanSwap; returns whether it did.
  static bool Swap(CellGrid& grid, int x1, int y1, int x2, int y2);

  // Whether a piece of the colour (0: the piece's own) at (x, y) would end a run: two
  // of that colour in a row on at least one side. Between two of its colour does not
  // count. 0 unless (x, y) holds a piece.
  static bool WouldMatch(const CellGrid& grid, int x, int y, int colour);
  // A piece's new colour (0: one of the board's own colours that ends no run, chosen
  // uniformly). Nothing for non-pieces.
  static void RecolourPiece(CellGrid& grid, int x, int y, int colour, int colourMin, int colourMax,
                            platform::Random& random);
  // Recolours every piece that ends a run, rows from the top; repeated until no run is
  // left (one pass is enough in theory; the bound guards the board's own range).
  static int RemoveStartMatches(CellGrid& grid, int colourMin, int colourMax, platform::Random& random,
                                int maxPasses = 20);

  // Column runs of the listed piece cells, then (visited emptied again) row runs. A
  // piece where a column and a row run cross belongs to both groups.
  static int FindMatches(const CellGrid& grid, const GridCoords& cells, GroupSearch& search);

  // Every possible swap: for each cell in row order, the pair with its right and then
  // its lower neighbour, unless CanSwap refuses it. After the trial exchange each cell
  // that now holds a piece is searched for a column and a row run through it (landing
  // value 0); the runs accepted form one move from the other cell of the pair, the
  // landing cell counted in each. Then every bonus item as a one-cell move.
  static MoveCombos FindCombos(const CellGrid& grid, GroupSearch& search);
};
