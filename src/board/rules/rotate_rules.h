#pragma once
#include "board/rules/cell_grid.h"
#include "board/rules/group_search.h"
#include "board/rules/move_combo.h"
#include "platform/random.h"

// Turns of a 2 x 2 block; groups are clusters of pieces joined edge to edge.
// Direction 1 turns anticlockwise on screen (the top-left piece goes to the bottom-left),
// direction 2 clockwise.
struct RotateRules {
  static constexpr int kAnticlockwise = 1;
  static constexpr int kClockwise = 2;

  // The block's cells TL, TR, BL, BR, values 0.
  static GridCoords BlockCells(int bx, int by);
  // Whether any of the block's four cells holds a locked piece: such a block refuses.
  static bool BlockLocked(const CellGrid& grid, int bx, int by);
  // Turns the block unless it is locked; empty cells turn with it. Returns whether it
  // turned.
  static bool Rotate(CellGrid& grid, int bx, int by, int direction);
  // Where the cell (x, y) of block (bx, by) goes after one turn (cells outside the
  // block stay).
  static GridCoord TurnedCell(int bx, int by, int x, int y, int direction);

  // Clears the table and visited once, then stores the cluster of every piece cell
  // of the list (start entry value 0). Returns the group count.
  static int FindMatches(const CellGrid& grid, const GridCoords& cells, GroupSearch& search);

  // Whether (x, y) holds a piece with at least minimum of its four neighbours of the
  // colour (0: its own).
  static bool HasSameColourNeighbours(const CellGrid& grid, int x, int y, int colour, int minimum);
  // A piece's new colour (colour 0: one of the board's own colours, chosen uniformly
  // among those that leave it fewer than two such neighbours). Nothing for non-pieces.
  static void RecolourPiece(CellGrid& grid, int x, int y, int colour, int colourMin, int colourMax,
                            platform::Random& random);
  // Recolours every piece with two or more same-coloured neighbours, rows from the top,
  // and repeats the pass until no cluster is left (at most maxPasses). Returns the
  // passes made.
  static int RemoveStartMatches(CellGrid& grid, int colourMin, int colourMax, platform::Random& random,
                                int maxPasses = 20);

  // Every possible turn: per block (rows from the top, columns from the left) that
  // holds no locked piece and whose top-left cell is a piece or a blank, or that lies
  // on the bottom two rows, each of its four pieces is followed through three clockwise
  // turns; a turn that puts it in a new cluster lists the move (the block, the piece's
  // cell before and after, the cluster's size and cells before the move). A cluster
  // that several turns would make is listed once, under the first. Then every bonus
  // item as a one-cell move. The group table is left holding the trial groups.
  static MoveCombos FindCombos(const CellGrid& grid, GroupSearch& search);

  // One-cell moves for every bonus item, row by row.
  static MoveCombos CollectItemCells(const CellGrid& grid);
};
