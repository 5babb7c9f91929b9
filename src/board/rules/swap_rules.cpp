/*
 * Decides and carries out swaps of two cells and finds the runs they make. CanSwap guards Swap,
 * WouldMatch steers the recolouring of a fresh grid, and FindMatches and FindCombos collect runs
 * through a GroupSearch owned by the caller. That search keeps groups and visited marks between
 * calls, so both functions clear the groups and fit the marks to the grid before they begin.
 */
#include "board/rules/swap_rules.h"

#include "board/rules/rotate_rules.h"

bool SwapRules::CanSwap(const CellGrid& grid, int x1, int y1, int x2, int y2) {
  // Neither position is tested for lying on the board here; FindCombos asks OnBoard first.
  const Cell& a = grid.At(x1, y1);
  const Cell& b = grid.At(x2, y2);
  return !a.IsEmpty() && !b.IsEmpty() && !a.locked && !b.locked;
}

bool SwapRules::Swap(CellGrid& grid, int x1, int y1, int x2, int y2) {
  if (!CanSwap(grid, x1, y1, x2, y2)) return false;
  // This must be a copy, since the next Set overwrites the cell. The locked flag moves along with
  // the cell, so a second Swap of the same pair is accepted too and restores the grid.
  const Cell a = grid.At(x1, y1);
  grid.Set(x1, y1, grid.At(x2, y2));
  grid.Set(x2, y2, a);
  return true;
}

bool SwapRules::WouldMatch(const CellGrid& grid, int x, int y, int colour) {
  const Cell& cell = grid.At(x, y);
  if (!cell.IsPiece()) return false;
  const int c = colour == 0 ? cell.colour : colour;
  // Only neighbours are read, so a colour can be tried without painting the cell first. At column
  // 0 this asks for x - 2 = -2, so IsColourAt has to answer for positions off the board.
  return (grid.IsColourAt(x, y - 1, c) && grid.IsColourAt(x, y - 2, c)) ||
         (grid.IsColourAt(x, y + 1, c) && grid.IsColourAt(x, y + 2, c)) ||
         (grid.IsColourAt(x - 1, y, c) && grid.IsColourAt(x - 2, y, c)) ||
         (grid.IsColourAt(x + 1, y, c) && grid.IsColourAt(x + 2, y, c));
}

void SwapRules::RecolourPiece(CellGrid& grid, int x, int y, int colour, int colourMin, int colourMax,
                              platform::Random& random) {
  Cell& cell = grid.At(x, y);
  if (!cell.IsPiece()) return;
  if (colour == 0) {
    // Each side rules out at most one colour. With colours 1 to 5, two 3s on the left and two 5s
    // below leave 1, 2 and 4, and Rand picks index 0 to 2.
    std::vector<int> candidates;
    for (int c = colourMin; c <= colourMax; ++c) {
      if (!WouldMatch(grid, x, y, c)) candidates.push_back(c);
    }
    if (candidates.empty()) return;
    colour = candidates[size_t(random.Rand(0, int(candidates.size()) - 1))];
  }
  cell.colour = colour;
}

int SwapRules::RemoveStartMatches(CellGrid& grid, int colourMin, int colourMax, platform::Random& random,
                                  int maxPasses) {
  int passes = 0;
  while (passes < maxPasses) {
    bool changed = false;
    for (int y = 0; y < grid.Rows(); ++y) {
      for (int x = 0; x < grid.Cols(); ++x) {
        if (WouldMatch(grid, x, y, 0)) {
          RecolourPiece(grid, x, y, 0, colourMin, colourMax, random);
          // Set even if RecolourPiece found no free colour, so such a grid runs on to maxPasses.
          // The count returned includes the final pass without a change: a grid free of runs gives
          // 1.
          changed = true;
        }
      }
    }
    ++passes;
    if (!changed) break;
  }
  return passes;
}

int SwapRules::FindMatches(const CellGrid& grid, const GridCoords& cells, GroupSearch& search) {
  search.ClearGroups();
  search.Visited().Fit(grid);
  for (int mask : {SearchMask::kColumn, SearchMask::kRow}) {
    // Emptied for each direction, so that a cell taken by a column run can be collected again for
    // a row run.
    search.ClearVisited();
    for (const GridCoord& c : cells) {
      const Cell& cell = grid.At(c.x, c.y);
      if (!cell.IsPiece()) continue;
      GridCoords group = search.CollectGroup(grid, c.x, c.y, cell.colour, mask);
      group.push_back(GridCoord::Create(c.x, c.y, 0));
      search.AddGroup(group);
    }
  }
  return search.GetGroupCount();
}

MoveCombos SwapRules::FindCombos(const CellGrid& grid, GroupSearch& search) {
  search.ClearGroups();
  search.Visited().Fit(grid);
  MoveCombos moves;
  CellGrid trial = grid;
  for (int y = 0; y < grid.Rows(); ++y) {
    for (int x = 0; x < grid.Cols(); ++x) {
      for (int side = 0; side < 2; ++side) {
        // Looking only right and down tries each neighbouring pair once.
        const int nx = side == 0 ? x + 1 : x;
        const int ny = side == 0 ? y : y + 1;
        if (!grid.OnBoard(nx, ny) || !CanSwap(grid, x, y, nx, ny)) continue;
        Swap(trial, x, y, nx, ny);
        const GridCoord pair[2] = {GridCoord::Create(x, y), GridCoord::Create(nx, ny)};
        for (int landing = 0; landing < 2; ++landing) {
          const GridCoord at = pair[landing];
          const GridCoord origin = pair[1 - landing];
          const Cell& piece = trial.At(at.x, at.y);
          if (!piece.IsPiece()) continue;
          search.ClearVisited();
          GridCoords column = search.CollectGroup(trial, at.x, at.y, piece.colour, SearchMask::kColumn);
          column.push_back(GridCoord::Create(at.x, at.y, 0));
          GridCoords row = search.CollectGroup(trial, at.x, at.y, piece.colour, SearchMask::kRow);
          row.push_back(GridCoord::Create(at.x, at.y, 0));
          GridCoords joined;
          if (search.AddGroup(column)) joined = column;
          if (search.AddGroup(row)) joined.insert(joined.end(), row.begin(), row.end());
          if (joined.empty()) continue;
          // Back to the cells the pieces stand in before the swap.
          GridCoords before = joined;
          // With (2,0) and (3,0) swapped, a run at (3,0), (4,0), (5,0) is recorded as (2,0),
          // (4,0), (5,0).
          for (GridCoord& c : before) {
            if (c.x == at.x && c.y == at.y) {
              c.x = origin.x;
              c.y = origin.y;
            } else if (c.x == origin.x && c.y == origin.y) {
              c.x = at.x;
              c.y = at.y;
            }
          }
          moves.push_back(MoveCombo::Create(origin.x, origin.y, origin.x, origin.y, at.x, at.y,
                                            int(joined.size()), before));
        }
        // The trial grid must match the real one again before the next pair is tried.
        Swap(trial, x, y, nx, ny);
      }
    }
  }
  const MoveCombos items = RotateRules::CollectItemCells(grid);
  moves.insert(moves.end(), items.begin(), items.end());
  return moves;
}
