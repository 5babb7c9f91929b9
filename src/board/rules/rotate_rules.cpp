/*
 * Treats a 2 x 2 block as a ring of four cells, so a turn is one step along an index. Rotate
 * changes a board, FindMatches collects the clusters around given cells, and FindCombos tries
 * turns on a copy with the same Rotate and cluster search. Both searches empty the shared group
 * table first, so a caller must read its groups before starting another. RemoveStartMatches uses
 * neighbour counts instead and leaves that table alone.
 */
#include "board/rules/rotate_rules.h"

namespace {

// Block cells in the order TL, TR, BR, BL: one clockwise turn moves each to the next.
constexpr int kRingX[4] = {0, 1, 1, 0};
constexpr int kRingY[4] = {0, 0, 1, 1};

// Takes offsets from the block's top-left cell; -1 means the cell lies outside the block.
int RingIndex(int dx, int dy) {
  for (int i = 0; i < 4; ++i) {
    if (kRingX[i] == dx && kRingY[i] == dy) return i;
  }
  return -1;
}

}  // namespace

GridCoords RotateRules::BlockCells(int bx, int by) {
  return {GridCoord::Create(bx, by), GridCoord::Create(bx + 1, by), GridCoord::Create(bx, by + 1),
          GridCoord::Create(bx + 1, by + 1)};
}

bool RotateRules::BlockLocked(const CellGrid& grid, int bx, int by) {
  for (const GridCoord& c : BlockCells(bx, by)) {
    if (grid.At(c.x, c.y).locked) return true;
  }
  return false;
}

GridCoord RotateRules::TurnedCell(int bx, int by, int x, int y, int direction) {
  const int i = RingIndex(x - bx, y - by);
  if (i < 0) return GridCoord::Create(x, y);
  // Adding 3 modulo 4 is one step back without a negative index: from 0 (TL) it gives 3 (BL).
  const int j = direction == kClockwise ? (i + 1) % 4 : (i + 3) % 4;
  return GridCoord::Create(bx + kRingX[j], by + kRingY[j]);
}

bool RotateRules::Rotate(CellGrid& grid, int bx, int by, int direction) {
  // Checking two opposite corners covers the whole block, before any cell is read.
  grid.CheckCell(bx, by);
  grid.CheckCell(bx + 1, by + 1);
  if (BlockLocked(grid, bx, by)) return false;
  // All four cells are copied out first, since each write lands on a cell that another step still
  // has to move.
  Cell ring[4];
  for (int i = 0; i < 4; ++i) ring[i] = grid.At(bx + kRingX[i], by + kRingY[i]);
  for (int i = 0; i < 4; ++i) {
    const int j = direction == kClockwise ? (i + 1) % 4 : (i + 3) % 4;
    grid.Set(bx + kRingX[j], by + kRingY[j], ring[i]);
  }
  return true;
}

int RotateRules::FindMatches(const CellGrid& grid, const GridCoords& cells, GroupSearch& search) {
  search.ClearGroups();
  search.Visited().Fit(grid);
  // Cleared once for the whole list, not per cell: a later cell of a cluster already collected
  // finds no unvisited neighbours, gives a group of one, and is dropped by a minimum size above 1.
  search.ClearVisited();
  for (const GridCoord& c : cells) {
    const Cell& cell = grid.At(c.x, c.y);
    if (!cell.IsPiece()) continue;
    GridCoords group = search.CollectGroup(grid, c.x, c.y, cell.colour, SearchMask::kCluster);
    group.push_back(GridCoord::Create(c.x, c.y, 0));
    search.AddGroup(group);
  }
  return search.GetGroupCount();
}

bool RotateRules::HasSameColourNeighbours(const CellGrid& grid, int x, int y, int colour, int minimum) {
  const Cell& cell = grid.At(x, y);
  if (!cell.IsPiece()) return false;
  const int c = colour == 0 ? cell.colour : colour;
  const int n = (grid.IsColourAt(x, y - 1, c) ? 1 : 0) + (grid.IsColourAt(x, y + 1, c) ? 1 : 0) +
                (grid.IsColourAt(x - 1, y, c) ? 1 : 0) + (grid.IsColourAt(x + 1, y, c) ? 1 : 0);
  return n >= minimum;
}

void RotateRules::RecolourPiece(CellGrid& grid, int x, int y, int colour, int colourMin, int colourMax,
                                platform::Random& random) {
  Cell& cell = grid.At(x, y);
  if (!cell.IsPiece()) return;
  if (colour == 0) {
    std::vector<int> candidates;
    for (int c = colourMin; c <= colourMax; ++c) {
      // A colour is refused at two matching neighbours. Four neighbours can rule out at most two
      // colours, so a range of three or more always leaves a candidate.
      if (!HasSameColourNeighbours(grid, x, y, c, 2)) candidates.push_back(c);
    }
    if (candidates.empty()) return;
    colour = candidates[size_t(random.Rand(0, int(candidates.size()) - 1))];
  }
  cell.colour = colour;
}

int RotateRules::RemoveStartMatches(CellGrid& grid, int colourMin, int colourMax, platform::Random& random,
                                    int maxPasses) {
  int passes = 0;
  // Repeats because a new colour may match one neighbour and give that neighbour its second match.
  // A piece with no candidate colour still counts as changed, so maxPasses is what ends the loop
  // then. A board with nothing to change returns 1.
  while (passes < maxPasses) {
    bool changed = false;
    for (int y = 0; y < grid.Rows(); ++y) {
      for (int x = 0; x < grid.Cols(); ++x) {
        // Any edge-joined cluster of three or more has a cell with two neighbours in it, so
        // testing for 2 finds them all; pairs stay.
        if (HasSameColourNeighbours(grid, x, y, 0, 2)) {
          RecolourPiece(grid, x, y, 0, colourMin, colourMax, random);
          changed = true;
        }
      }
    }
    ++passes;
    if (!changed) break;
  }
  return passes;
}

MoveCombos RotateRules::FindCombos(const CellGrid& grid, GroupSearch& search) {
  search.ClearGroups();
  search.Visited().Fit(grid);
  MoveCombos moves;
  // Turns are tried on this copy, so the caller's board stays as it was.
  CellGrid trial = grid;
  for (int by = 0; by + 1 < grid.Rows(); ++by) {
    for (int bx = 0; bx + 1 < grid.Cols(); ++bx) {
      if (BlockLocked(grid, bx, by)) continue;
      const int topLeft = grid.GetKind(bx, by);
      if (topLeft != ItemKind::kPiece && topLeft != ItemKind::kBlank && by != grid.Rows() - 2) continue;
      for (int tracked = 0; tracked < 4; ++tracked) {
        const int fromX = bx + kRingX[tracked];
        const int fromY = by + kRingY[tracked];
        for (int turns = 1; turns <= 3; ++turns) {
          // The turns accumulate on trial. The skips below come after this call, so three turns
          // have been made whenever the loop ends.
          Rotate(trial, bx, by, kClockwise);
          const int at = (tracked + turns) % 4;
          const int toX = bx + kRingX[at];
          const int toY = by + kRingY[at];
          const Cell& piece = trial.At(toX, toY);
          if (!piece.IsPiece()) continue;
          // The pieces have moved since the last search, so its marks no longer apply.
          search.ClearVisited();
          GridCoords group = search.CollectGroup(trial, toX, toY, piece.colour, SearchMask::kCluster);
          // The real serial is stored here, unlike in FindMatches, so a cluster reached from
          // another of its pieces or by another turn compares as the same group.
          group.push_back(GridCoord::Create(toX, toY, piece.serial));
          if (!search.AddGroup(group)) continue;
          // The cells the group's pieces stand in before the move.
          GridCoords before = group;
          for (GridCoord& c : before) {
            const int i = RingIndex(c.x - bx, c.y - by);
            if (i >= 0) {
              // Steps back by the turns made: after one turn a piece at index 1 (TR) came from 0
              // (TL). The added 4 keeps the index from going negative, and cells outside the block
              // have not moved.
              const int j = (i + 4 - turns) % 4;
              c.x = bx + kRingX[j];
              c.y = by + kRingY[j];
            }
          }
          moves.push_back(MoveCombo::Create(bx, by, fromX, fromY, toX, toY, int(group.size()), before));
        }
        Rotate(trial, bx, by, kClockwise);  // the fourth turn restores the block
      }
    }
  }
  const MoveCombos items = CollectItemCells(grid);
  moves.insert(moves.end(), items.begin(), items.end());
  return moves;
}

MoveCombos RotateRules::CollectItemCells(const CellGrid& grid) {
  MoveCombos moves;
  for (int y = 0; y < grid.Rows(); ++y) {
    for (int x = 0; x < grid.Cols(); ++x) {
      if (ItemKind::IsBonusItem(grid.GetKind(x, y))) moves.push_back(MoveCombo::Create(x, y, x, y, x, y, 1));
    }
  }
  return moves;
}
