#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "board/rules/cell_grid.h"

class Framework;
class GameData;
class GridItem;

// The cell store under every board: cols x rows cells each holding one item or none,
// with the kind of each cell's item beside it, the mapping between cells and screen
// pixels, the cell under the pointer, the elementary cell operations and a stack of
// item-code snapshots for undo. It draws nothing itself.
//
// Invariant: the kind of a cell is its item's kind, 0 when it holds nothing; an item
// of kind 0 (an empty-cell stand-in) counts as empty everywhere kinds are tested.
// The grid owns its items: removing, clearing and moving free the item that leaves.
class Grid {
 public:
  virtual ~Grid();

  void SetOwner(const std::shared_ptr<Framework>& owner) { owner_ = owner; }
  std::shared_ptr<Framework> GetOwner() const { return owner_.lock(); }
  void SetAssets(std::shared_ptr<GameData> assets) { assets_ = std::move(assets); }
  const std::shared_ptr<GameData>& GetAssets() const { return assets_; }

  void SetRect(int x, int y, int width, int height);
  void SetCellSize(int width, int height);
  void Init(int originX, int originY, int cols, int rows);
  // Raises "Grid values out of range. Grid X = <x>, Grid Y = <y>" off the board.
  void CheckCell(int x, int y) const;
  bool OnBoard(int x, int y) const { return x >= 0 && x < cols_ && y >= 0 && y < rows_; }
  std::vector<int> ToCodeArray(int withAnimation) const;
  void Clear();
  void PushSnapshot(std::vector<int> codes);
  // Drops the top snapshot and returns the one below it, which stays on the stack.
  std::vector<int> PopSnapshot();
  int CannotUndo() const { return snapshots_.size() < 2 ? 1 : 0; }
  int SnapshotCount() const { return int(snapshots_.size()); }

  // Places a new item dropRows cells above its cell (-1: one board height).
  void PutItem(const std::shared_ptr<GridItem>& item, int x, int y, int dropRows);
  // Stores an item without moving it; an empty-cell item with emptyIfBlank set empties
  // the cell instead.
  void SetItem(const std::shared_ptr<GridItem>& item, int x, int y, int emptyIfBlank);
  // The destination receives a copy of the source item; the source is freed.
  void MoveItem(int fromX, int fromY, int toX, int toY);
  int RemoveItem(int x, int y);
  int GetKind(int x, int y) const;
  int GetCode(int x, int y) const;
  // The stored item; for a cell without one, null, or with orEmpty a new empty-cell item
  // at the cell's corner that is not stored.
  std::shared_ptr<GridItem> GetItem(int x, int y, int orEmpty) const;
  void SwapItems(int x1, int y1, int x2, int y2);
  int IsEmpty() const;
  int ColumnEmpty(int x) const;

  int GetOriginX() const { return originX_; }
  int GetOriginY() const { return originY_; }
  int GetRectX() const { return rectX_; }
  int GetRectY() const { return rectY_; }
  int GetRectWidth() const { return rectWidth_; }
  int GetRectHeight() const { return rectHeight_; }
  int GetCellWidth() const { return cellWidth_; }
  int GetCellHeight() const { return cellHeight_; }
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  int CellCount() const { return cols_ * rows_; }
  int ColToPx(int x) const { return originX_ + x * cellWidth_; }
  int RowToPx(int y) const { return originY_ + y * cellHeight_; }
  // Floor, not truncation: a pixel left of the rectangle is column -1.
  int PxToCol(int px) const;
  int PxToRow(int py) const;
  void SetTargetCell(int x, int y) {
    targetCellX_ = x;
    targetCellY_ = y;
  }
  int GetTargetCellX() const { return targetCellX_; }
  int GetTargetCellY() const { return targetCellY_; }
  void SetViewportToRect() const;
  void ResetViewport() const;
  int MouseInside() const;
  int MouseOffsetX() const;
  int MouseOffsetY() const;
  int MouseCol() const;
  int MouseRow() const;

  void StoreItemPositions();
  // The screens' spelling, with a flag that changes nothing.
  void StoreItemPositions(int) { StoreItemPositions(); }
  void UpdateItemCells();
  int CountEmptyCells() const;
  void MarkAll(int flag);
  void MarkItem(int x, int y);
  int IsIdle() const;
  int AnyItemDead() const;
  void RemoveDeadItems();
  int AnyTweenRunning() const;
  int AnySecondTweenRunning() const;
  void StopAllTweens();

  // What the rules read of each cell: kind, colour, lock, serial and life.
  CellGrid ToCells() const;

  virtual void Draw(int clip) = 0;
  virtual void Update() = 0;
  virtual void Free();
  virtual void Reset();

 protected:
  Grid() = default;
  int Index(int x, int y) const { return y * cols_ + x; }
  // Every stored item with its cell, rows from the top and columns from the left.
  void ForEachItem(const std::function<void(int, int, const std::shared_ptr<GridItem>&)>& fn) const;
  // The same for items whose kind is not 0.
  void ForEachNonEmpty(const std::function<void(int, int, const std::shared_ptr<GridItem>&)>& fn) const;

  std::weak_ptr<Framework> owner_;
  std::shared_ptr<GameData> assets_;
  int rectX_ = 0, rectY_ = 0, rectWidth_ = 0, rectHeight_ = 0;
  int cellWidth_ = 0, cellHeight_ = 0;
  int originX_ = 0, originY_ = 0;
  int cols_ = 0, rows_ = 0;
  int targetCellX_ = 0, targetCellY_ = 0;
  std::vector<int> kinds_;                        // row order
  std::vector<std::shared_ptr<GridItem>> items_;  // row order
  std::vector<std::vector<int>> snapshots_;       // most recent last
};
