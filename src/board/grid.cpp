/*
 * Stores the board in two parallel arrays, kinds_ and items_, which share one index and have to
 * change together. Cell access by column and row goes through CheckCell, which throws for a
 * position off the board. A cell of kind 0 may still hold an item, an empty one that is only
 * drawn, so some loops visit every item and others skip kind 0. Rules never touch these arrays:
 * ToCells copies them into a plain snapshot, and the results come back through PutItem, MoveItem
 * and RemoveItem.
 */
#include "board/grid.h"

#include <cmath>
#include <string>

#include "board/item_kinds.h"
#include "board/jelt.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"

Grid::~Grid() = default;

void Grid::SetRect(int x, int y, int width, int height) {
  rectX_ = x;
  rectY_ = y;
  rectWidth_ = width;
  rectHeight_ = height;
}

void Grid::SetCellSize(int width, int height) {
  cellWidth_ = width;
  cellHeight_ = height;
}

void Grid::Init(int originX, int originY, int cols, int rows) {
  originX_ = originX;
  originY_ = originY;
  cols_ = cols;
  rows_ = rows;
  kinds_.assign(static_cast<size_t>(cols) * size_t(rows), 0);
  items_.assign(static_cast<size_t>(cols) * size_t(rows), nullptr);
}

void Grid::CheckCell(int x, int y) const {
  if (OnBoard(x, y)) return;
  throw GameError("Grid values out of range. Grid X = " + std::to_string(x) +
                  ", Grid Y = " + std::to_string(y));
}

// The result has the same order as items_, with 0 for a cell that holds no item.
std::vector<int> Grid::ToCodeArray(int withAnimation) const {
  std::vector<int> codes(static_cast<size_t>(cols_) * size_t(rows_), 0);
  for (int i = 0; i < cols_ * rows_; ++i) {
    if (items_[size_t(i)]) codes[size_t(i)] = items_[size_t(i)]->GetCode(withAnimation);
  }
  return codes;
}

void Grid::Clear() {
  for (auto& item : items_) {
    if (item) item->Remove();
    item = nullptr;
  }
  std::fill(kinds_.begin(), kinds_.end(), 0);
}

void Grid::PushSnapshot(std::vector<int> codes) { snapshots_.push_back(std::move(codes)); }

std::vector<int> Grid::PopSnapshot() {
  // The newest snapshot is dropped and the one beneath it returned but kept, so with A, B and C
  // stored the result is B. At least two are needed, and repeated calls stop at the oldest.
  if (snapshots_.size() < 2) throw GameError("Nothing to undo.");
  snapshots_.pop_back();
  return snapshots_.back();
}

// The item belongs to its final cell at once, while its sprite starts dropRows cells higher: 3
// rows of height 50 put it 150 pixels above. A value of -1 means the height of the board, and 0
// puts it straight in place.
void Grid::PutItem(const std::shared_ptr<GridItem>& item, int x, int y, int dropRows) {
  CheckCell(x, y);
  if (dropRows == -1) dropRows = rows_;
  item->SetCell(x, y);
  item->SetPosition(ColToPx(x), RowToPx(y) - dropRows * cellHeight_);
  kinds_[size_t(Index(x, y))] = item->GetKind();
  items_[size_t(Index(x, y))] = item;
}

// Changes only the two arrays. The item's own cell and sprite position stay as they were, which is
// why UpdateItemCells exists, and the previous occupant gets no Remove call.
void Grid::SetItem(const std::shared_ptr<GridItem>& item, int x, int y, int emptyIfBlank) {
  CheckCell(x, y);
  const size_t i = size_t(Index(x, y));
  // With emptyIfBlank at 0 an empty item is stored, so it can be drawn while its cell still counts
  // as empty.
  if (!item || (item->GetKind() == GridItem::kEmpty && emptyIfBlank != 0)) {
    kinds_[i] = 0;
    items_[i] = nullptr;
    return;
  }
  kinds_[i] = item->GetKind();
  items_[i] = item;
}

void Grid::MoveItem(int fromX, int fromY, int toX, int toY) {
  CheckCell(fromX, fromY);
  CheckCell(toX, toY);
  const size_t from = size_t(Index(fromX, fromY));
  const size_t to = size_t(Index(toX, toY));
  // Without this return the code below would remove the clone it had just stored and leave the
  // cell empty.
  if (from == to) return;
  // The target receives a clone and the original is removed, so pointers taken before the move no
  // longer refer to the item on the board. An empty source empties the target.
  std::shared_ptr<GridItem> copy = items_[from] ? items_[from]->Clone() : nullptr;
  items_[to] = copy;
  kinds_[to] = copy ? copy->GetKind() : 0;
  if (items_[from]) items_[from]->Remove();
  items_[from] = nullptr;
  kinds_[from] = 0;
}

int Grid::RemoveItem(int x, int y) {
  CheckCell(x, y);
  const size_t i = size_t(Index(x, y));
  // The kind is cleared even if no item is stored, which keeps the arrays in step.
  kinds_[i] = 0;
  if (!items_[i]) return 0;
  // The code is read before Remove so the caller can still learn what was in the cell.
  const int code = items_[i]->GetCode(0);
  items_[i]->Remove();
  items_[i] = nullptr;
  return code;
}

int Grid::GetKind(int x, int y) const {
  CheckCell(x, y);
  return kinds_[size_t(Index(x, y))];
}

int Grid::GetCode(int x, int y) const {
  CheckCell(x, y);
  const auto& item = items_[size_t(Index(x, y))];
  return item ? item->GetCode(0) : 0;
}

std::shared_ptr<GridItem> Grid::GetItem(int x, int y, int orEmpty) const {
  CheckCell(x, y);
  const auto& item = items_[size_t(Index(x, y))];
  if (item || orEmpty == 0) return item;
  // The empty item is created for the caller and not stored; SetItem must be called to keep it on
  // the board.
  return EmptyItem::Create(owner_.lock(), assets_, ColToPx(x), RowToPx(y));
}

void Grid::SwapItems(int x1, int y1, int x2, int y2) {
  auto a = GetItem(x1, y1, 0);
  auto b = GetItem(x2, y2, 0);
  if (!a || !b) return;  // both cells must hold items
  // Both pointers are held in locals, so overwriting the first cell does not lose its item.
  SetItem(b, x1, y1, 0);
  SetItem(a, x2, y2, 0);
}

// Goes by kinds_, so a board holding only empty items counts as empty.
int Grid::IsEmpty() const {
  for (int k : kinds_) {
    if (k != 0) return 0;
  }
  return 1;
}

int Grid::ColumnEmpty(int x) const {
  CheckCell(x, 0);
  for (int y = 0; y < rows_; ++y) {
    if (kinds_[size_t(Index(x, y))] != 0) return 0;
  }
  return 1;
}

// Rounding down matters left of the grid: with rectX_ at 100 and cells 50 wide, pixel 99 gives
// column -1, where integer division would give 0 and pass for a cell on the board.
int Grid::PxToCol(int px) const { return int(std::floor(double(px - rectX_) / double(cellWidth_))); }
int Grid::PxToRow(int py) const { return int(std::floor(double(py - rectY_) / double(cellHeight_))); }

void Grid::SetViewportToRect() const { platform::Gfx().SetViewport(rectX_, rectY_, rectWidth_, rectHeight_); }

void Grid::ResetViewport() const {
  platform::Graphics& g = platform::Gfx();
  g.SetViewport(0, 0, g.Width(), g.Height());
}

int Grid::MouseInside() const {
  const int mx = platform::In().MouseX();
  const int my = platform::In().MouseY();
  // The right and bottom edges are excluded, so a rectangle at 100 with width 400 covers 100 to
  // 499 and neighbouring areas do not overlap.
  return mx >= rectX_ && mx < rectX_ + rectWidth_ && my >= rectY_ && my < rectY_ + rectHeight_ ? 1 : 0;
}
int Grid::MouseOffsetX() const { return platform::In().MouseX() - rectX_; }
int Grid::MouseOffsetY() const { return platform::In().MouseY() - rectY_; }
int Grid::MouseCol() const { return PxToCol(platform::In().MouseX()); }
int Grid::MouseRow() const { return PxToRow(platform::In().MouseY()); }

void Grid::ForEachItem(const std::function<void(int, int, const std::shared_ptr<GridItem>&)>& fn) const {
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      const auto& item = items_[size_t(Index(x, y))];
      if (item) fn(x, y, item);
    }
  }
}

void Grid::ForEachNonEmpty(const std::function<void(int, int, const std::shared_ptr<GridItem>&)>& fn) const {
  ForEachItem([&](int x, int y, const std::shared_ptr<GridItem>& item) {
    // Filters out items stored in cells of kind 0, so marking, tween checks and snapshots do not
    // see them.
    if (kinds_[size_t(Index(x, y))] != 0) fn(x, y, item);
  });
}

void Grid::StoreItemPositions() {
  ForEachItem([](int, int, const std::shared_ptr<GridItem>& item) { item->StoreSpritePosition(); });
}

void Grid::UpdateItemCells() {
  ForEachItem([](int x, int y, const std::shared_ptr<GridItem>& item) { item->SetCell(x, y); });
}

int Grid::CountEmptyCells() const {
  int n = 0;
  for (int k : kinds_) n += k == 0 ? 1 : 0;
  return n;
}

void Grid::MarkAll(int flag) {
  ForEachNonEmpty([flag](int, int, const std::shared_ptr<GridItem>& item) { item->SetMarked(flag); });
}

void Grid::MarkItem(int x, int y) {
  CheckCell(x, y);
  if (const auto& item = items_[size_t(Index(x, y))]) item->SetMarked(1);
}

int Grid::IsIdle() const {
  for (int y = rows_ - 1; y >= 0; --y) {
    for (int x = 0; x < cols_; ++x) {
      const size_t i = size_t(Index(x, y));
      if (kinds_[i] != 0 && items_[i] && items_[i]->IsBusy()) return 0;
    }
  }
  return 1;
}

int Grid::AnyItemDead() const {
  int dead = 0;
  ForEachNonEmpty([&dead](int, int, const std::shared_ptr<GridItem>& item) { dead |= item->IsDead(); });
  return dead;
}

void Grid::RemoveDeadItems() {
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      const size_t i = size_t(Index(x, y));
      // A dead item that is still busy keeps its cell, so its animation can finish; a later call
      // removes it.
      if (kinds_[i] != 0 && items_[i] && items_[i]->IsDead() && !items_[i]->IsBusy()) RemoveItem(x, y);
    }
  }
}

int Grid::AnyTweenRunning() const {
  int moving = 0;
  ForEachNonEmpty([&moving](int, int, const std::shared_ptr<GridItem>& item) { moving |= item->IsMoving(); });
  return moving;
}

int Grid::AnySecondTweenRunning() const {
  int falling = 0;
  ForEachNonEmpty(
      [&falling](int, int, const std::shared_ptr<GridItem>& item) { falling |= item->IsFalling(); });
  return falling;
}

void Grid::StopAllTweens() {
  ForEachNonEmpty([](int, int, const std::shared_ptr<GridItem>& item) { item->EndMove(); });
}

// The snapshot is a copy, so a rule can change it freely without moving anything on the board.
CellGrid Grid::ToCells() const {
  CellGrid cells(cols_, rows_);
  ForEachNonEmpty([&cells](int x, int y, const std::shared_ptr<GridItem>& item) {
    Cell c = Cell::Item(item->GetKind());
    if (auto piece = std::dynamic_pointer_cast<Jelt>(item)) {
      // Pieces carry colour, animation and serial number into the snapshot; other items carry just
      // their kind and lock.
      c = Cell::Piece(piece->GetColour(), piece->IsLocked(), piece->GetAnim(), piece->GetSerial());
    } else {
      c.locked = item->IsLocked();
    }
    // Dead items are included but flagged, so a rule can tell them from living ones before they
    // are removed.
    c.alive = item->IsAlive();
    cells.Set(x, y, c);
  });
  return cells;
}

void Grid::Free() {
  // Clear has to come first, while items_ still holds the items that need their Remove call. With
  // the sizes then at 0 the grid has no cells until Init is called again.
  Clear();
  snapshots_.clear();
  items_.clear();
  kinds_.clear();
  cols_ = 0;
  rows_ = 0;
}

// Unlike Free, this keeps the grid's size, so it can be filled again without Init.
void Grid::Reset() {
  Clear();
  snapshots_.clear();
}
