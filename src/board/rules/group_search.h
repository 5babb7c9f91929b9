#pragma once
#include <cstdint>
#include <vector>

#include "board/rules/cell_grid.h"
#include "board/rules/grid_coord.h"

// Direction bits of a flood fill: a cluster joins all four neighbours, a column run
// only the cells above and below, a row run only those to the left and right.
struct SearchMask {
  static constexpr int kUp = 1;
  static constexpr int kDown = 2;
  static constexpr int kLeft = 4;
  static constexpr int kRight = 8;
  static constexpr int kCluster = 15;
  static constexpr int kColumn = 3;
  static constexpr int kRow = 12;
};

// The cells already reached by the current search or area build.
class VisitedCells {
 public:
  void Clear() { marks_.assign(marks_.size(), 0); }
  // Sizes the marks for a board; keeps them when the size is unchanged.
  void Fit(const CellGrid& grid);
  bool IsVisited(int x, int y) const;
  void Visit(int x, int y);

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::vector<uint8_t> marks_;
};

// The board's group table and its visited cells. A group is a list of cells whose
// values hold the serial numbers of its pieces (the start cell of a search carries
// whatever value its caller gives it); two groups are the same when they hold the same
// pieces, wherever those stand, which is what lets the move finders list a group once
// however many trial moves would make it. The table grows as needed.
//
// Pieces must carry distinct non-zero serials for the comparison to mean anything.
class GroupSearch {
 public:
  explicit GroupSearch(int minGroupSize = 3) : minGroupSize_(minGroupSize) {}

  void SetMinGroupSize(int size) { minGroupSize_ = size; }
  int GetMinGroupSize() const { return minGroupSize_; }

  VisitedCells& Visited() { return visited_; }
  void ClearVisited() { visited_.Clear(); }
  bool IsVisited(int x, int y) const { return visited_.IsVisited(x, y); }

  // Flood fill over pieces of one colour through the directions in mask (tested in the
  // order up, down, left, right). (x, y) is marked visited but not returned: the caller
  // appends it with the value it wants. Each neighbour's own findings come before it.
  GridCoords CollectGroup(const CellGrid& grid, int x, int y, int colour, int mask);

  int GetGroupCount() const { return int(groups_.size()); }
  const std::vector<GridCoords>& Groups() const { return groups_; }
  const GridCoords& Group(int i) const { return groups_.at(size_t(i)); }
  // Empties the table; visited is left alone.
  void ClearGroups() { groups_.clear(); }
  // Stores the group unless it is smaller than the minimum or the same as a stored one.
  bool AddGroup(const GridCoords& group);
  static bool SameGroup(const GridCoords& a, const GridCoords& b);
  static bool HasSerial(const GridCoords& group, const GridCoord& coord);

 private:
  void Collect(const CellGrid& grid, int x, int y, int colour, int mask, GridCoords& out);

  int minGroupSize_;
  VisitedCells visited_;
  std::vector<GridCoords> groups_;
};
