/*
 * Finds clusters for the click board by reusing the rotate board's search; the smallest group size
 * travels inside search, set when it is built.
 */
#include "board/rules/click_rules.h"

#include "board/rules/rotate_rules.h"

int ClickRules::FindMatches(const CellGrid& grid, const GridCoords& cells, GroupSearch& search) {
  // The same cluster search as a turn's; only the smallest group differs (the table's).
  return RotateRules::FindMatches(grid, cells, search);
}

MoveCombos ClickRules::FindCombos(const CellGrid& grid, GroupSearch& search) {
  search.ClearGroups();
  search.Visited().Fit(grid);
  MoveCombos moves;
  for (int y = 0; y < grid.Rows(); ++y) {
    for (int x = 0; x < grid.Cols(); ++x) {
      const Cell& cell = grid.At(x, y);
      if (!cell.IsPiece()) continue;
      // Marks are wiped for every start cell, so each one collects its whole cluster again;
      // AddGroup's answer decides whether that cluster becomes a move.
      search.ClearVisited();
      GridCoords group = search.CollectGroup(grid, x, y, cell.colour, SearchMask::kCluster);
      group.push_back(GridCoord::Create(x, y, cell.serial));
      if (search.AddGroup(group))
        moves.push_back(MoveCombo::Create(x, y, x, y, x, y, int(group.size()), group));
    }
  }
  return moves;
}
