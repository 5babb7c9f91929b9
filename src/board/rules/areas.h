#pragma once
#include "board/rules/cell_grid.h"
#include "board/rules/group_search.h"

// What a fired bonus item pops. Building an area marks each fired centre visited, so
// the centre of every bomb and TNT is expanded once however the areas chain; a bomb or
// TNT caught in an area adds its own area.
struct Areas {
  // Every cell, column by column from the left, each column from the top.
  static GridCoords AllCells(const CellGrid& grid);
  // A bomb: its own cell first, then the rest of row y from the left and of column x
  // from the top, skipping cells in exclude (a chained bomb's own cell therefore
  // appears twice, which pops nothing twice). Then the chains.
  static GridCoords RowAndColumnCells(const CellGrid& grid, int x, int y, const GridCoords& exclude,
                                      VisitedCells& visited);
  // A TNT: the square of the given radius around (x, y) moved inward until it lies
  // wholly on the board, so an edge or corner TNT still pops a full 3 x 3; rows from
  // the top, columns from the left, skipping cells in exclude. Then the chains.
  static GridCoords SquareCells(const CellGrid& grid, int x, int y, int radius, const GridCoords& exclude,
                                VisitedCells& visited);
  // Every piece of that colour, column by column from the left.
  static GridCoords ColourCells(const CellGrid& grid, int colour);

  struct Area {
    GridCoords cells;
    int bonus = 0;  // 1: every popped piece scores ten times
  };
  // The area of firing activeKind at the target cell: 8 every piece of the target
  // piece's colour, 2 the bomb's cross, 3 the TNT's square (each with the bonus), 4, 5
  // and 6 the target cell alone. Any other kind, or a colour pick aimed at anything but
  // a piece, has no area: nothing pops and nothing scores. visited is emptied first.
  static Area AreaOfKind(const CellGrid& grid, int activeKind, int targetX, int targetY,
                         VisitedCells& visited);

 private:
  static void Chain(const CellGrid& grid, GridCoords& area, size_t examined, VisitedCells& visited);
};
