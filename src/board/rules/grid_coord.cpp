/*
 * Works on coordinate lists by plain linear scans and copies: Concat keeps order and duplicates,
 * and an empty list is a valid input to both list functions.
 */
#include "board/rules/grid_coord.h"

#include <cstdio>

bool GridCoord::Contains(int x, int y, const std::vector<GridCoord>& coords) {
  for (const GridCoord& c : coords) {
    if (c.x == x && c.y == y) return true;
  }
  return false;
}

std::vector<GridCoord> GridCoord::Concat(const std::vector<GridCoord>& a, const std::vector<GridCoord>& b) {
  std::vector<GridCoord> out;
  out.reserve(a.size() + b.size());
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

void GridCoord::Print() const { std::printf("[ %d, %d ]\n", x, y); }
