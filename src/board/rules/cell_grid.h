#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/rules/grid_coord.h"
#include "foundation/item_code.h"

// What the rules need to know of one cell. A board's items carry sprites and tweens;
// the rules read only this, so the board answers a rule question from a snapshot of
// its cells and the puzzle tool and the tests run the same rules without a window.
struct Cell {
  int kind = ItemKind::kEmpty;
  int colour = 0;  // pieces: 1..8
  int locked = 0;  // pieces: 0/1; a locked piece matches and falls but cannot be moved
  int anim = 0;    // pieces: animation set 1..8 (0 when not known)
  int serial = 0;  // pieces: tells pieces apart across trial moves
  int alive = 1;   // 0 once popped, while the death animation still runs

  bool IsEmpty() const { return kind == ItemKind::kEmpty; }
  bool IsPiece() const { return kind == ItemKind::kPiece; }
  // The cell's item code: the kind for items, the piece code otherwise.
  int Code(bool withAnimation) const;

  static Cell Piece(int colour, int locked = 0, int anim = 1, int serial = 0) {
    return Cell{ItemKind::kPiece, colour, locked, anim, serial, 1};
  }
  static Cell Item(int kind) { return Cell{kind, 0, 0, 0, 0, 1}; }

  bool operator==(const Cell&) const = default;
};

// Hands out piece serial numbers, counting from 1 after a reset.
class SerialCounter {
 public:
  int Next() { return ++last_; }
  int Last() const { return last_; }
  void Reset(int last = 0) { last_ = last; }

 private:
  int last_ = 0;
};

// A cols x rows board of cells, addressed as (x, y) with row 0 at the top.
class CellGrid {
 public:
  static std::shared_ptr<CellGrid> Create(int cols, int rows) {
    return std::make_shared<CellGrid>(cols, rows);
  }
  explicit CellGrid(int cols = 8, int rows = 8);

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  int CellCount() const { return cols_ * rows_; }
  bool OnBoard(int x, int y) const { return x >= 0 && x < cols_ && y >= 0 && y < rows_; }

  // Raises "Grid values out of range. Grid X = <x>, Grid Y = <y>" off the board.
  void CheckCell(int x, int y) const;

  // Checked access.
  const Cell& At(int x, int y) const {
    if (!OnBoard(x, y)) CheckCell(x, y);
    return cells_[size_t(Index(x, y))];
  }
  Cell& At(int x, int y) {
    if (!OnBoard(x, y)) CheckCell(x, y);
    return cells_[size_t(Index(x, y))];
  }
  void Set(int x, int y, const Cell& cell) { At(x, y) = cell; }
  void Clear(int x, int y) { At(x, y) = Cell{}; }
  void ClearAll();
  int GetKind(int x, int y) const { return At(x, y).kind; }
  // Unchecked: cells off the board hold no piece of any colour.
  bool IsColourAt(int x, int y, int colour) const {
    if (!OnBoard(x, y)) return false;
    const Cell& c = cells_[Index(x, y)];
    return c.kind == ItemKind::kPiece && c.colour == colour;
  }

  bool IsEmpty() const;
  bool ColumnEmpty(int x) const;
  int CountEmptyCells() const;
  int CountKind(int kind) const;

  // The board as item codes, index y x cols + x (row 0 first); empty cells give 0.
  std::vector<int> ToCodeArray(bool withAnimation) const;
  // Builds the cells from codes in the same order. The length must be cols x rows
  // ("dimensions of input grid = <n>, doesn't match output grid = <m>"). Codes decode
  // as ItemCode::Decode: those a layout leaves empty and unsafe ones (a warning naming
  // source for each) give empty cells. Pieces get fresh serials. Animation and colour
  // digits are kept as written, 0 and 9 included; whoever makes the pieces draws them
  // at random.
  void LoadFromCodes(const std::vector<int>& codes, const std::string& source, SerialCounter& serials);

  bool operator==(const CellGrid&) const = default;

 private:
  int Index(int x, int y) const { return y * cols_ + x; }

  int cols_ = 0;
  int rows_ = 0;
  std::vector<Cell> cells_;  // row order
};
