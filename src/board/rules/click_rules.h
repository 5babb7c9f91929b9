#pragma once
#include "board/rules/cell_grid.h"
#include "board/rules/group_search.h"
#include "board/rules/move_combo.h"

// Clicks on clusters (of two or more on the bonus-round board); nothing refills and
// empty columns close up toward the left.
struct ClickRules {
  // The cluster of each listed piece cell (start value 0).
  static int FindMatches(const CellGrid& grid, const GridCoords& cells, GroupSearch& search);
  // Every cluster that can be clicked, listed once under its first cell in row order
  // (its topmost row, leftmost there). Bonus items are not moves on this board.
  static MoveCombos FindCombos(const CellGrid& grid, GroupSearch& search);
};
