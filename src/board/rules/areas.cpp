/*
 * Works out which cells an activated item hits, following chains through bombs and TNT. AreaOfKind
 * picks the shape and clears the visited marks; RowAndColumnCells and SquareCells build a shape
 * and pass it to Chain, which calls them again for each unvisited bomb or TNT in it. The visited
 * set shared by these calls is what ends the recursion.
 */
#include "board/rules/areas.h"

#include <cstdlib>

GridCoords Areas::AllCells(const CellGrid& grid) {
  GridCoords cells;
  cells.reserve(size_t(grid.CellCount()));
  for (int x = 0; x < grid.Cols(); ++x) {
    for (int y = 0; y < grid.Rows(); ++y) cells.push_back(GridCoord::Create(x, y));
  }
  return cells;
}

GridCoords Areas::RowAndColumnCells(const CellGrid& grid, int x, int y, const GridCoords& exclude,
                                    VisitedCells& visited) {
  visited.Fit(grid);
  GridCoords area = {GridCoord::Create(x, y)};
  // The centre is marked before chaining; two bombs in one row would otherwise set each other off
  // without end.
  visited.Visit(x, y);
  // With nothing excluded, an 8 x 8 grid gives 1 + 7 + 7 = 15 cells before chaining.
  for (int i = 0; i < grid.Cols(); ++i) {
    if (i != x && !GridCoord::Contains(i, y, exclude)) area.push_back(GridCoord::Create(i, y));
  }
  for (int j = 0; j < grid.Rows(); ++j) {
    if (j != y && !GridCoord::Contains(x, j, exclude)) area.push_back(GridCoord::Create(x, j));
  }
  Chain(grid, area, area.size(), visited);
  return area;
}

GridCoords Areas::SquareCells(const CellGrid& grid, int x, int y, int radius, const GridCoords& exclude,
                              VisitedCells& visited) {
  visited.Fit(grid);
  visited.Visit(x, y);
  int cx = x;
  int cy = y;
  // The centre is shifted inward so that a square at the edge keeps its size: with 8 columns and
  // radius 1, x = 0 covers columns 0 to 2 and x = 7 covers 5 to 7. On a grid narrower than the
  // square, OnBoard drops the excess.
  if (x < radius) cx = radius;
  if (x > grid.Cols() - 1 - radius) cx = grid.Cols() - 1 - radius;
  if (y < radius) cy = radius;
  if (y > grid.Rows() - 1 - radius) cy = grid.Rows() - 1 - radius;
  GridCoords area;
  for (int j = cy - radius; j <= cy + radius; ++j) {
    for (int i = cx - radius; i <= cx + radius; ++i) {
      if (grid.OnBoard(i, j) && !GridCoord::Contains(i, j, exclude)) area.push_back(GridCoord::Create(i, j));
    }
  }
  Chain(grid, area, area.size(), visited);
  return area;
}

void Areas::Chain(const CellGrid& grid, GridCoords& area, size_t examined, VisitedCells& visited) {
  // Cells appended by a chain are not examined again here: the chained area examined
  // its own cells already. The area so far is the exclude list, so no cell repeats.
  for (size_t i = 0; i < examined; ++i) {
    const GridCoord cell = area[i];
    if (visited.IsVisited(cell.x, cell.y)) continue;
    const int kind = grid.GetKind(cell.x, cell.y);
    if (kind == ItemKind::kBomb) {
      // Collected apart from area, which the call reads as its exclude list, and appended
      // afterwards.
      const GridCoords more = RowAndColumnCells(grid, cell.x, cell.y, area, visited);
      area.insert(area.end(), more.begin(), more.end());
    } else if (kind == ItemKind::kTnt) {
      const GridCoords more = SquareCells(grid, cell.x, cell.y, 1, area, visited);
      area.insert(area.end(), more.begin(), more.end());
    }
  }
}

GridCoords Areas::ColourCells(const CellGrid& grid, int colour) {
  GridCoords cells;
  for (int x = 0; x < grid.Cols(); ++x) {
    for (int y = 0; y < grid.Rows(); ++y) {
      if (grid.IsColourAt(x, y, colour)) cells.push_back(GridCoord::Create(x, y));
    }
  }
  return cells;
}

Areas::Area Areas::AreaOfKind(const CellGrid& grid, int activeKind, int targetX, int targetY,
                              VisitedCells& visited) {
  visited.Fit(grid);
  // Marks left by an earlier query would keep those bombs and TNT from chaining in this one.
  visited.Clear();
  if (!grid.OnBoard(targetX, targetY)) return {};
  switch (activeKind) {
    case ItemKind::kPiece: {
      const Cell& target = grid.At(targetX, targetY);
      // The colour comes from the target, so a target that is not a piece gives an empty area.
      if (!target.IsPiece()) return {};
      return {ColourCells(grid, target.colour), 1};
    }
    case ItemKind::kBomb:
      return {RowAndColumnCells(grid, targetX, targetY, {}, visited), 1};
    case ItemKind::kTnt:
      return {SquareCells(grid, targetX, targetY, 1, {}, visited), 1};
    case ItemKind::kRainbow:
    case ItemKind::kStar:
    case ItemKind::kArrow:
      // These kinds give the target cell alone, without chaining, and a second value of 0.
      return {{GridCoord::Create(targetX, targetY)}, 0};
    default:
      return {};
  }
}
