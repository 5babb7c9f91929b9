/*
 * Plays the quarter-turn variant on items that carry sprites: RotateRules answers on a cell
 * snapshot from ToCells, and recolourings reach the board through ApplyCellColours. A move runs
 * Rotate, FindMatches, then ResolveMove, which scores the groups found, fires an item or takes the
 * turn back. Settle drops and refills the pieces and searches again, so a cascade alternates
 * between Settle and ResolveMove. The groups pass between these steps in groups_, the turned block
 * in turnedX_ and turnedY_.
 */
#include "board/rotate_board.h"

#include <algorithm>
#include <array>

#include "board/grid_item.h"
#include "board/jelt.h"
#include "board/rules/rotate_rules.h"
#include "board/rules/rule_variant.h"
#include "foundation/audio_clip.h"
#include "platform/error.h"
#include "scene/base_image.h"
#include "shell/asset_manifest.h"

namespace {
constexpr const char* kLargeCursor = "../../Images/UIs/SelectCursor_Large.png";
constexpr int kGlideSteps = 20;
constexpr EaseParams kNoParams{0, 0};
}  // namespace

std::shared_ptr<RotateBoard> RotateBoard::Create(const std::shared_ptr<Framework>& framework,
                                                 std::shared_ptr<GameData> gameData, int refill,
                                                 std::shared_ptr<platform::Random> random) {
  // RotateBoard's constructor is protected, so make_shared cannot call it; this local subclass has
  // a public one.
  struct Made : RotateBoard {};
  std::shared_ptr<RotateBoard> board = std::make_shared<Made>();
  board->InitBoard(framework, std::move(gameData), std::move(random));
  board->SetCursorA(BaseImage::LoadImage(kLargeCursor), 1.0f, 10, 2);
  board->CreateFlares();
  board->SetMinGroupSize(3);
  board->SetRefill(refill);
  board->LoadCommonSounds();
  board->moveSound_ = board->Sound(kSoundJeltMove);
  board->returnSound_ = board->Sound(kSoundJeltReturn);
  board->lockSound_ = board->Sound(kSoundJeltLock);
  board->rumbleSound_ = board->Sound(kSoundJeltRumble);
  board->rumbleAllSound_ = board->Sound(kSoundJeltRumbleAll);
  board->explodeAllSound_ = board->Sound(kSoundJeltExplodeAll);
  board->scrambleAllSound_ = board->Sound(kSoundJeltScrambleAll);
  board->bonusBoxSound_ = board->Sound(kSoundBonusBox);
  return board;
}

void RotateBoard::RemoveStartMatches() {
  CellGrid cells = ToCells();
  RotateRules::RemoveStartMatches(cells, colourMin_, colourMax_, Rand());
  ApplyCellColours(cells);
}

void RotateBoard::RecolourPiece(int x, int y, int colour) {
  CheckCell(x, y);
  CellGrid cells = ToCells();
  RotateRules::RecolourPiece(cells, x, y, colour, colourMin_, colourMax_, Rand());
  ApplyCellColours(cells);
}

int RotateBoard::HasSameColourNeighbours(int x, int y, int colour, int minimum) const {
  CheckCell(x, y);
  return RotateRules::HasSameColourNeighbours(ToCells(), x, y, colour, minimum) ? 1 : 0;
}

// The count is the same with or without highlight, which only adds the spiral, the mark and the
// rumble to the pieces of the groups.
int RotateBoard::FindMatches(const GridCoords& cells, int highlight) {
  const int count = RotateRules::FindMatches(ToCells(), cells, groups_);
  if (highlight != 0) {
    for (const GridCoords& group : groups_.Groups()) {
      for (const GridCoord& entry : group) {
        auto piece = PieceAt(entry.x, entry.y);
        if (!piece) continue;
        piece->SpiralIn(20, 0, 4.0f, 15, 0, 0, 0);
        piece->SetMarked(1);
        Play(rumbleSound_);
      }
    }
  }
  return count;
}

void RotateBoard::Rotate(int direction) {
  const int bx = GetCursorAX();
  const int by = GetCursorAY();
  const GridCoords block = RotateRules::BlockCells(bx, by);
  // All four items are picked up before any is put down, or the first move would overwrite one
  // still waiting. Turning the block at (2, 3) anticlockwise sends (2, 3) to (2, 4), (2, 4) to (3,
  // 4), (3, 4) to (3, 3) and (3, 3) to (2, 3).
  std::array<std::shared_ptr<GridItem>, 4> items;
  bool anyItem = false;
  for (size_t i = 0; i < 4; ++i) {
    items[i] = GetItem(block[i].x, block[i].y, 1);
    anyItem = anyItem || items[i]->GetKind() != ItemKind::kEmpty;
  }
  MarkAll(0);
  ClearLastCombo();
  ClearLastCascade();
  // The block the resolve takes back, whatever the cursor does before it.
  turnedX_ = bx;
  turnedY_ = by;

  // A refused turn has already cleared the marks, combo and cascade and recorded its block, but it
  // reaches no SetItem, so the cells keep their items.
  if (RotateRules::BlockLocked(ToCells(), bx, by)) {
    // Each item leans 8 pixels the way it would have gone, and back.
    for (size_t i = 0; i < 4; ++i) {
      const GridCoord to = RotateRules::TurnedCell(bx, by, block[i].x, block[i].y, direction);
      const int sx = items[i]->GetSpriteX();
      const int sy = items[i]->GetSpriteY();
      // A quarter turn changes just one coordinate of each cell, so an unchanged column means the
      // row changed.
      if (to.x != block[i].x) {
        items[i]->BumpToX(sx + (to.x > block[i].x ? 8 : -8), 20, 1, kEaseSineOut, kNoParams, 0);
      } else {
        items[i]->BumpToY(sy + (to.y > block[i].y ? 8 : -8), 20, 1, kEaseSineOut, kNoParams, 0);
      }
    }
    Play(lockSound_);
    return;
  }

  for (size_t i = 0; i < 4; ++i) {
    const GridCoord to = RotateRules::TurnedCell(bx, by, block[i].x, block[i].y, direction);
    SetItem(items[i], to.x, to.y, 0);
    if (to.x != block[i].x) {
      items[i]->MoveToX(ColToPx(to.x), kGlideSteps, kEaseSineOut, kNoParams, 0);
    } else {
      items[i]->MoveToY(RowToPx(to.y), kGlideSteps, kEaseSineOut, kNoParams, 0);
    }
  }
  if (anyItem) Play(moveSound_);
}

// Returns 1 after scoring the stored groups, 0 when there is neither a group nor a fire, and
// FireActiveItem's result for a fire, even if groups are stored.
int RotateBoard::ResolveMove(int fire, int x, int y) {
  const int star = IsStarBonusActive();
  if (GetGroupCount() == 0 && fire == 0) {
    if (keepFailedMoves_ == 1) return 0;
    // The turned block goes back to the cells under its items' stored positions.
    const GridCoords block = RotateRules::BlockCells(turnedX_, turnedY_);
    std::array<std::shared_ptr<GridItem>, 4> items;
    for (size_t i = 0; i < 4; ++i) items[i] = GetItem(block[i].x, block[i].y, 1);
    // Any item away from home counts: an empty cell never moves, so the block's
    // top-left alone can read as at home while the pieces around it glide back.
    const bool moved = std::any_of(items.begin(), items.end(), [](const std::shared_ptr<GridItem>& item) {
      return item->GetSpriteX() != item->GetStoredX() || item->GetSpriteY() != item->GetStoredY();
    });
    for (const auto& item : items) {
      const int cx = PxToCol(item->GetStoredX());
      const int cy = PxToRow(item->GetStoredY());
      if (!OnBoard(cx, cy)) continue;
      SetItem(item, cx, cy, 1);
      item->MoveTo(item->GetStoredX(), item->GetStoredY(), kGlideSteps, kEaseSineOut, kNoParams, 0);
    }
    if (moved) Play(returnSound_);
    return 0;
  }
  if (fire != 0) {
    // The pair (-1, -1) stands for the cell under the mouse; a single -1 is passed on as given.
    if (x == -1 && y == -1) {
      x = MouseCol();
      y = MouseRow();
    }
    return FireActiveItem(x, y, 1);
  }
  ScoreResolvedGroups(rotated_, star);
  return 1;
}

int RotateBoard::Settle() {
  RemovePoppedAndFall();
  Refill();
  // Searching after the refill lets new pieces match as well as fallen ones. The snapshot waits
  // until nothing matches, so it never records the middle of a cascade; a result of 1 means groups
  // are waiting for ResolveMove.
  const int found = FindMatches(AllCells(), 0);
  if (found == 0 && undoRecording_ == 1) SaveSnapshot();
  return found > 0 ? 1 : 0;
}

int RotateBoard::FindCombos() {
  UpdateItemCells();
  // The move search works in groups_ too, so matches found earlier are gone after this call and
  // must be resolved first.
  ClearGroups();
  return StorePossibleMoves(RotateRules::FindCombos(ToCells(), groups_));
}

std::optional<MoveCombo> RotateBoard::GetRandomCombo() { return RandomPossibleMove(); }

void RotateBoard::PrintComboHint() { PrintHint(&MoveCombo::Print); }

const MoveCombo& RotateBoard::GetCombo(int i) const {
  if (possibleMoves_.empty()) throw GameError("Size of jelt combo list = 0!");
  if (i < 0 || i >= int(possibleMoves_.size())) throw GameError("Index out of range! in GetCombo Method.");
  // The reference points into the list of possible moves, so it must not be kept past a rebuild
  // such as FindCombos.
  return possibleMoves_[size_t(i)];
}

void RotateBoard::PrintCombos() const { PrintComboCounts(true); }

void RotateBoard::LimitCombos(int limit) {
  CellGrid cells = ToCells();
  VariantRules::LimitCombos(RuleVariant::kRotate, cells, groups_, limit, colourMin_, colourMax_, Rand());
  ApplyCellColours(cells);
  // Recolouring changes which turns make a group, so the old list of moves is rebuilt from the new
  // colours.
  FindCombos();
}

GridCoords RotateBoard::GetCursorCells() const {
  return RotateRules::BlockCells(GetCursorAX(), GetCursorAY());
}

void RotateBoard::Reset() {
  Board::Reset();
  rotated_ = 0;
}
