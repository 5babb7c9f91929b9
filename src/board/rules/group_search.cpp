/*
 * Gathers connected cells of one colour by depth-first recursion and keeps a table of distinct
 * groups. CollectGroup sizes the visited marks and starts Collect; the marks outlive the call, so
 * the caller clears them whenever the board has changed or a cell may be reached again. AddGroup
 * then compares the finished group with the stored ones and keeps a copy of a new one.
 */
#include "board/rules/group_search.h"

void VisitedCells::Fit(const CellGrid& grid) {
  if (grid.Cols() != cols_ || grid.Rows() != rows_) {
    cols_ = grid.Cols();
    rows_ = grid.Rows();
    marks_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
  }
}

bool VisitedCells::IsVisited(int x, int y) const {
  if (x < 0 || x >= cols_ || y < 0 || y >= rows_) return false;
  return marks_[static_cast<size_t>(y) * static_cast<size_t>(cols_) + static_cast<size_t>(x)] != 0;
}

void VisitedCells::Visit(int x, int y) {
  if (x < 0 || x >= cols_ || y < 0 || y >= rows_) return;
  marks_[static_cast<size_t>(y) * static_cast<size_t>(cols_) + static_cast<size_t>(x)] = 1;
}

GridCoords GroupSearch::CollectGroup(const CellGrid& grid, int x, int y, int colour, int mask) {
  visited_.Fit(grid);
  GridCoords out;
  out.reserve(8);
  Collect(grid, x, y, colour, mask, out);
  return out;
}

void GroupSearch::Collect(const CellGrid& grid, int x, int y, int colour, int mask, GridCoords& out) {
  // Marking the cell before looking at its neighbours stops two adjacent cells from recursing into
  // each other forever.
  visited_.Visit(x, y);
  static constexpr struct {
    int bit, dx, dy;
  } kSteps[] = {{SearchMask::kUp, 0, -1},
                {SearchMask::kDown, 0, 1},
                {SearchMask::kLeft, -1, 0},
                {SearchMask::kRight, 1, 0}};
  for (const auto& step : kSteps) {
    if ((mask & step.bit) == 0) continue;
    const int nx = x + step.dx;
    const int ny = y + step.dy;
    if (grid.IsColourAt(nx, ny, colour) && !visited_.IsVisited(nx, ny)) {
      Collect(grid, nx, ny, colour, mask, out);
      // Added after the recursion returns, so a run at x = 0, 1, 2 searched from 0 comes out as 2,
      // 1.
      out.push_back(GridCoord::Create(nx, ny, grid.At(nx, ny).serial));
    }
  }
}

bool GroupSearch::AddGroup(const GridCoords& group) {
  if (int(group.size()) < minGroupSize_) return false;
  for (const GridCoords& stored : groups_) {
    if (SameGroup(stored, group)) return false;
  }
  groups_.push_back(group);
  return true;
}

bool GroupSearch::SameGroup(const GridCoords& a, const GridCoords& b) {
  if (a.size() != b.size()) return false;
  // One direction is enough because the sizes are equal and serials within a group are distinct.
  for (const GridCoord& entry : a) {
    if (!HasSerial(b, entry)) return false;
  }
  return true;
}

bool GroupSearch::HasSerial(const GridCoords& group, const GridCoord& coord) {
  for (const GridCoord& entry : group) {
    if (entry.value == coord.value) return true;
  }
  return false;
}
