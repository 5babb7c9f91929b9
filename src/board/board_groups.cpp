// The board's group search, move lists, bonus-item areas and firing: each asks the
// rules on a snapshot of the cells and acts on the items.
#include <iostream>

#include "board/board.h"
#include "board/item_kinds.h"
#include "board/jelt.h"
#include "board/rules/areas.h"
#include "platform/error.h"
#include "platform/random.h"
#include "scene/static_image.h"
#include "scene/timed_effects.h"
#include "shell/framework.h"

int Board::IsColourAt(int x, int y, int colour) const {
  if (!OnBoard(x, y)) return 0;
  auto piece = PieceAt(x, y);
  // The kind is checked as well as the piece, so a cell listed under another kind does not match
  // even when PieceAt returns something.
  return piece && kinds_[size_t(Index(x, y))] == ItemKind::kPiece && piece->GetColour() == colour ? 1 : 0;
}

GridCoords Board::CollectGroup(int x, int y, int colour, int mask) {
  // A fresh snapshot is taken on every call, so the search sees changes made to the items since
  // the last one.
  return groups_.CollectGroup(ToCells(), x, y, colour, mask);
}

GridCoords Board::RefreshGroups(GridCoords group) const {
  for (GridCoord& entry : group) {
    // The group is a copy, and entries that are off the board or over an empty cell come back
    // unchanged.
    if (!OnBoard(entry.x, entry.y)) continue;
    if (const auto& item = items_[size_t(Index(entry.x, entry.y))])
      entry.Set(item->GetCellX(), item->GetCellY());
  }
  return group;
}

void Board::RecordMove(int size) {
  const int mx = MouseCol();
  const int my = MouseRow();
  // With the pointer off the board nothing is recorded, so callers cannot count on the list
  // growing. On the board, the cell under the pointer must hold an item, since it is used without
  // a test.
  if (!OnBoard(mx, my)) return;
  const auto item = GetItem(mx, my, 1);
  recordedMoves_.push_back(MoveCombo::Create(GetCursorAX(), GetCursorAY(), PxToCol(item->GetStoredX()),
                                             PxToRow(item->GetStoredY()), PxToCol(item->GetSpriteX()),
                                             PxToRow(item->GetSpriteY()), size));
}

void Board::RecordLastGroupMove() {
  // The test for an empty group also guards back() below, which needs at least one cell.
  if (groups_.GetGroupCount() == 0 || groups_.Group(0).empty()) return;
  const GridCoords& group = groups_.Group(0);
  const GridCoord& last = group.back();
  const auto item = GetItem(last.x, last.y, 1);
  // The previous cursor cell is used here, where RecordMove takes the current one, and the size is
  // the number of cells in the first group.
  recordedMoves_.push_back(MoveCombo::Create(
      GetCursorAPrevX(), GetCursorAPrevY(), PxToCol(item->GetStoredX()), PxToRow(item->GetStoredY()),
      PxToCol(item->GetSpriteX()), PxToRow(item->GetSpriteY()), int(group.size())));
}

const MoveCombo& Board::GetMoveCombo(int i) const {
  if (i < 0 || i >= int(recordedMoves_.size()))
    throw GameError("Index out of range! in GetMoveCombo Method.");
  // The reference points into recordedMoves_, so it must not be held across a call that adds,
  // clears or reloads moves.
  return recordedMoves_[size_t(i)];
}

std::vector<int> Board::MoveCombosToInts() const { return MoveRecord::MoveCombosToInts(recordedMoves_); }

int Board::MoveCombosFromInts(const std::vector<int>& ints, const std::string& source) {
  // The list is replaced, not extended. If the conversion throws, the assignment never happens and
  // the old moves remain.
  recordedMoves_ = MoveRecord::MoveCombosFromInts(ints, cols_, rows_, source);
  return int(recordedMoves_.size());
}

void Board::PrintMoveCombos() const {
  for (const MoveCombo& move : recordedMoves_) move.Print();
}

void Board::CollectItemCells() {
  const CellGrid cells = ToCells();
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      // Entries are added to the list without clearing it, so this belongs after
      // StorePossibleMoves, which replaces the list; running it twice would list each item twice.
      // An item at (2, 5) becomes a move of size 1 with all three cell pairs set to 2, 5.
      if (ItemKind::IsBonusItem(cells.GetKind(x, y)))
        possibleMoves_.push_back(MoveCombo::Create(x, y, x, y, x, y, 1));
    }
  }
}

GridCoords Board::AllCells(int, int) const { return Areas::AllCells(ToCells()); }

GridCoords Board::RowAndColumnCells(int x, int y, const GridCoords& exclude) {
  const CellGrid cells = ToCells();
  // The marks are fitted to this snapshot before the area search is given them.
  groups_.Visited().Fit(cells);
  return Areas::RowAndColumnCells(cells, x, y, exclude, groups_.Visited());
}

GridCoords Board::SquareCells(int x, int y, int radius, const GridCoords& exclude) {
  const CellGrid cells = ToCells();
  groups_.Visited().Fit(cells);
  return Areas::SquareCells(cells, x, y, radius, exclude, groups_.Visited());
}

GridCoords Board::ColourCells(int colour) const { return Areas::ColourCells(ToCells(), colour); }

int Board::SelectItemUnderMouse() {
  const int x = MouseCol();
  const int y = MouseRow();
  if (!OnBoard(x, y)) return 0;
  const int kind = GetKind(x, y);
  // The range test relies on the numbering of the kinds: whatever lies from kBomb to kArrow can be
  // fired.
  if (kind >= ItemKind::kBomb && kind <= ItemKind::kArrow) {
    activeItemKind_ = kind;
    return 1;
  }
  // This is the second half of a rainbow: the piece under the pointer becomes the colour pick. The
  // armed kind changes to kPiece, so another click on a piece is refused until a rainbow is armed
  // again.
  if (kind == ItemKind::kPiece && activeItemKind_ == ItemKind::kRainbow) {
    activeItemKind_ = ItemKind::kPiece;
    return 1;
  }
  // A refused click leaves activeItemKind_ as it was, whereas SelectItemAt overwrites it.
  return 0;
}

void Board::SelectItemAt(int x, int y) {
  const int kind = OnBoard(x, y) ? GetKind(x, y) : 0;
  // A piece is a colour pick only while a fired rainbow item waits for one; otherwise
  // there is nothing to fire.
  if (kind == ItemKind::kPiece && activeItemKind_ != ItemKind::kRainbow) {
    activeItemKind_ = 0;
    return;
  }
  // Off the board the kind is 0, which disarms whatever was active.
  activeItemKind_ = kind;
}

int Board::FireActiveItem(int targetX, int targetY, int withEffects) {
  groups_.ClearVisited();
  // The target is stored because RemoveFiredArea later rebuilds the area from it.
  SetTargetCell(targetX, targetY);
  const Areas::Area area = Areas::AreaOfKind(ToCells(), activeItemKind_, targetX, targetY, groups_.Visited());
  // Nothing to fire there (an empty cell, a blank, a piece with no colour pick armed).
  if (area.cells.empty()) return 0;
  // The quiet path pops with no bonus and leaves the flares, combo and cascade alone.
  if (withEffects == 0) {
    PopCells(area.cells, 0);
    return 1;
  }
  StopItemEffect();
  // The old orbits must go before the switch starts new ones. After a rainbow, slots 2 to 4 would
  // otherwise stay filled and a star would not be recognised by IsStarBonusActive.
  StopFlares();
  ClearLastCombo();
  ClearLastCascade();
  auto owner = GetOwner();
  auto flashPointer = [&owner]() {
    if (!owner || !owner->handPointer) return;
    owner->ResetCursor();
    owner->pointerEffect = ColourFlashEffect::Create(owner->handPointer, 400, 400, 213, 208, 107);
    owner->AddEffect(owner->pointerEffect);
  };
  switch (activeItemKind_) {
    case ItemKind::kPiece:
    case ItemKind::kBomb:
    case ItemKind::kTnt:
      Play(specialPopSound_);
      break;
    case ItemKind::kRainbow:
      flashPointer();
      StartColourFlares();
      Play(bonusBoxSound_);
      break;
    case ItemKind::kStar:
      flashPointer();
      StartYellowFlares();
      Play(bonusBoxSound_);
      break;
    default:
      Play(bonusBoxSound_);
      break;
  }
  MarkAll(0);
  PopCells(area.cells, area.bonus);
  return 1;
}

void Board::RemoveFiredArea() {
  // The area is not remembered from the pop but worked out again, so activeItemKind_ and the
  // target cell must not change in between. Marks left from the first search are cleared so that
  // both searches start alike.
  groups_.ClearVisited();
  const Areas::Area area =
      Areas::AreaOfKind(ToCells(), activeItemKind_, GetTargetCellX(), GetTargetCellY(), groups_.Visited());
  RemoveCells(area.cells);
  RemoveDeadItems();
}

void Board::ApplyCellColours(const CellGrid& cells) {
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      auto piece = PieceAt(x, y);
      if (!piece || kinds_[size_t(Index(x, y))] != ItemKind::kPiece) continue;
      const Cell& cell = cells.At(x, y);
      // A colour is set only where it differs, and a snapshot cell that is not a piece leaves the
      // item alone. The snapshot must cover the whole board.
      if (cell.IsPiece() && cell.colour != piece->GetColour()) piece->SetColour(cell.colour);
    }
  }
}

std::optional<MoveCombo> Board::RandomPossibleMove() {
  if (possibleMoves_.empty()) return std::nullopt;
  // Both ends of the range can be drawn, hence the minus one: 5 moves give an index from 0 to 4.
  // The empty list is handled first because it would make the upper end -1.
  return possibleMoves_[size_t(Rand().Rand(0, int(possibleMoves_.size()) - 1))];
}

int Board::StorePossibleMoves(MoveCombos moves) {
  possibleMoves_ = std::move(moves);
  groups_.ClearGroups();
  return int(possibleMoves_.size());
}

void Board::PrintHint(void (MoveCombo::*print)() const) {
  std::cout << "#### COMBO HINT ####" << std::endl;
  // Picking the hint draws from the board's generator, so even this diagnostic print affects later
  // random choices.
  const auto move = RandomPossibleMove();
  if (!move) {
    std::cout << "No Combo Hint." << std::endl;
    return;
  }
  ((*move).*print)();
}

void Board::PrintComboCounts(bool byBlockRow) const {
  if (possibleMoves_.empty()) throw GameError("Size of jelt combo list = 0!");
  if (byBlockRow) {
    // Block rows stop one short of the cell rows: with 8 rows, Y runs from 0 to 6.
    for (int y = 0; y < rows_ - 1; ++y) {
      int n = 0;
      for (const MoveCombo& m : possibleMoves_) n += m.y == y ? 1 : 0;
      std::cout << "[Y = " << y << ", Combos = " << n << "]" << std::endl;
    }
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < cols_; ++x) {
        int n = 0;
        for (const MoveCombo& m : possibleMoves_) n += m.fromX == x && m.fromY == y ? 1 : 0;
        // Cells without a move are left out here, while the row and column counts also print
        // zeros.
        if (n > 0) std::cout << "[X = " << x << ", Y = " << y << ", Combos = " << n << "]" << std::endl;
      }
    }
  } else {
    for (int x = 0; x < cols_; ++x) {
      int n = 0;
      for (const MoveCombo& m : possibleMoves_) n += m.fromX == x ? 1 : 0;
      std::cout << "[X = " << x << ", Combos = " << n << "]" << std::endl;
    }
    for (int y = 0; y < rows_; ++y) {
      int n = 0;
      for (const MoveCombo& m : possibleMoves_) n += m.fromY == y ? 1 : 0;
      std::cout << "[Y = " << y << ", Combos = " << n << "]" << std::endl;
    }
  }
  std::cout << "[Total = " << possibleMoves_.size() << "]" << std::endl;
}
