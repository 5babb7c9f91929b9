/*
 * Stores the board as one row-ordered array of cells and converts it to and from item codes in
 * that same order. On an 8-column grid, code 10 belongs to cell (2, 1), since 1 x 8 + 2 = 10.
 */
#include "board/rules/cell_grid.h"

#include "platform/error.h"

int Cell::Code(bool withAnimation) const {
  if (kind != ItemKind::kPiece) return kind;
  return ItemCode::EncodeCode(locked, withAnimation ? anim : 0, colour);
}

CellGrid::CellGrid(int cols, int rows)
    : cols_(cols), rows_(rows), cells_(static_cast<size_t>(cols) * static_cast<size_t>(rows)) {}

void CellGrid::CheckCell(int x, int y) const {
  if (!OnBoard(x, y)) {
    throw GameError("Grid values out of range. Grid X = " + std::to_string(x) +
                    ", Grid Y = " + std::to_string(y));
  }
}

void CellGrid::ClearAll() {
  for (Cell& c : cells_) c = Cell{};
}

bool CellGrid::IsEmpty() const {
  for (const Cell& c : cells_) {
    // Only the kind counts here, so a popped piece with alive at 0 still fills its cell until it
    // is cleared.
    if (!c.IsEmpty()) return false;
  }
  return true;
}

bool CellGrid::ColumnEmpty(int x) const {
  // Checking the column once against row 0 lets the loop index the cells directly.
  CheckCell(x, 0);
  for (int y = 0; y < rows_; ++y) {
    if (!cells_[Index(x, y)].IsEmpty()) return false;
  }
  return true;
}

int CellGrid::CountEmptyCells() const { return CountKind(ItemKind::kEmpty); }

int CellGrid::CountKind(int kind) const {
  int n = 0;
  for (const Cell& c : cells_) n += c.kind == kind ? 1 : 0;
  return n;
}

std::vector<int> CellGrid::ToCodeArray(bool withAnimation) const {
  std::vector<int> codes;
  codes.reserve(cells_.size());
  for (const Cell& c : cells_) codes.push_back(c.Code(withAnimation));
  return codes;
}

void CellGrid::LoadFromCodes(const std::vector<int>& codes, const std::string& source,
                             SerialCounter& serials) {
  // The length is checked before any cell is written or serial drawn, so a mismatch leaves both
  // the grid and the counter as they were.
  if (int(codes.size()) != CellCount()) {
    throw GameError("dimensions of input grid = " + std::to_string(codes.size()) +
                    ", doesn't match output grid = " + std::to_string(CellCount()));
  }
  ItemCode::WarnUnsafeCodes(codes, source);
  for (int i = 0; i < CellCount(); ++i) {
    const ItemCode::Decoded code = ItemCode::Decode(codes[size_t(i)]);
    Cell& cell = cells_[size_t(i)];
    if (code.kind == ItemKind::kPiece) {
      cell = Cell::Piece(code.colour, code.locked, code.anim, serials.Next());
    } else {
      cell = Cell::Item(code.kind);
    }
  }
}
