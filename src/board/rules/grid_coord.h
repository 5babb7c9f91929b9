#pragma once
#include <vector>

// A cell of a board: column x from 0 at the left, row y from 0 at the top (gravity runs
// toward larger y), and one free integer. The group search keeps the serial number of
// the piece found in the cell there, so two groups can be compared by the pieces they
// hold wherever those pieces stand.
//
// A plain value: arrays of coordinates are copied, never shared, so changing a found
// group can never change another list that happens to hold the same entries.
struct GridCoord {
  int x = 0;
  int y = 0;
  int value = 0;

  static GridCoord Create(int x, int y, int value = 0) { return GridCoord{x, y, value}; }
  // True when some element has that x and that y; the value is not compared.
  static bool Contains(int x, int y, const std::vector<GridCoord>& coords);
  // The elements of a, then those of b.
  static std::vector<GridCoord> Concat(const std::vector<GridCoord>& a, const std::vector<GridCoord>& b);

  void Set(int newX, int newY) {
    x = newX;
    y = newY;
  }
  int GetX() const { return x; }
  int GetY() const { return y; }
  void SetValue(int v) { value = v; }
  int GetValue() const { return value; }
  // Writes "[ x, y ]" as one line to standard output.
  void Print() const;

  bool operator==(const GridCoord&) const = default;
};

using GridCoords = std::vector<GridCoord>;
