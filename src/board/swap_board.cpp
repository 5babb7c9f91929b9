/*
 * Connects the swap rules to the board's items, sprites and sounds. Rule calls work on a cell copy
 * from ToCells, and recolouring comes back through ApplyCellColours. Swap exchanges the items,
 * FindMatches fills the groups, and ResolveMove then either scores them, fires an item or undoes
 * the swap. Settle drops and refills the board and searches it again.
 */
#include "board/swap_board.h"

#include <cstdlib>

#include "board/grid_item.h"
#include "board/rules/rule_variant.h"
#include "board/rules/swap_rules.h"
#include "foundation/audio_clip.h"
#include "scene/base_image.h"
#include "shell/asset_manifest.h"

namespace {
constexpr const char* kSmallCursor = "../../Images/UIs/SelectCursor_Small.png";
// Shared by the swap and its undoing, so both glides take equally long.
constexpr int kGlideSteps = 20;
constexpr EaseParams kNoParams{0, 0};
int Sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

std::shared_ptr<SwapBoard> SwapBoard::Create(const std::shared_ptr<Framework>& framework,
                                             std::shared_ptr<GameData> gameData, int refill,
                                             std::shared_ptr<platform::Random> random) {
  // The constructor is protected, so make_shared cannot call it on SwapBoard itself; this local
  // subclass can be constructed.
  struct Made : SwapBoard {};
  std::shared_ptr<SwapBoard> board = std::make_shared<Made>();
  board->InitBoard(framework, std::move(gameData), std::move(random));
  // This range is handed to every recolouring below, where five colours leave at least one choice
  // even if all four sides rule one out.
  board->SetColourRange(1, 5);
  board->SetCursorA(BaseImage::LoadImage(kSmallCursor), 0.88f, 6, 1);
  board->SetCursorB(BaseImage::LoadImage(kSmallCursor), 0.88f, 6, 1);
  board->CreateFlares();
  board->SetMinGroupSize(3);
  board->SetRefill(refill);
  board->LoadCommonSounds();
  board->moveSound_ = board->Sound(kSoundJeltMove);
  board->returnSound_ = board->Sound(kSoundJeltReturn);
  board->lockSound_ = board->Sound(kSoundJeltLock);
  board->rumbleAllSound_ = board->Sound(kSoundJeltRumbleAll);
  board->explodeAllSound_ = board->Sound(kSoundJeltExplodeAll);
  board->scrambleAllSound_ = board->Sound(kSoundJeltScrambleAll);
  board->bonusBoxSound_ = board->Sound(kSoundBonusBox);
  return board;
}

void SwapBoard::RemoveStartMatches() {
  CellGrid cells = ToCells();
  SwapRules::RemoveStartMatches(cells, colourMin_, colourMax_, Rand());
  // The rules changed only the copy; without this call the items would keep their old colours.
  ApplyCellColours(cells);
}

void SwapBoard::RecolourPiece(int x, int y, int colour) {
  CheckCell(x, y);
  CellGrid cells = ToCells();
  SwapRules::RecolourPiece(cells, x, y, colour, colourMin_, colourMax_, Rand());
  ApplyCellColours(cells);
}

int SwapBoard::WouldMatch(int x, int y, int colour) const {
  CheckCell(x, y);
  return SwapRules::WouldMatch(ToCells(), x, y, colour) ? 1 : 0;
}

int SwapBoard::FindMatches(const GridCoords& cells) {
  return SwapRules::FindMatches(ToCells(), cells, groups_);
}

void SwapBoard::Swap(int x1, int y1, int x2, int y2) {
  auto first = GetItem(x1, y1, 0);
  auto second = GetItem(x2, y2, 0);
  // The marks and the last combo and cascade are reset even when the swap is then refused.
  MarkAll(0);
  ClearLastCombo();
  ClearLastCascade();
  // A cell without an item cannot take part in a swap.
  if (!first || !second) return;
  // Callers must pass orthogonal neighbours, as the distance is not checked: whatever is not one
  // column apart is animated vertically.
  const bool alongX = std::abs(x1 - x2) == 1;
  if (!SwapRules::CanSwap(ToCells(), x1, y1, x2, y2)) {
    // The two lean toward each other and back.
    if (alongX) {
      // With the first piece in column 2 and the second in column 3, s is -1: the first leans 8 to
      // the right and the second 8 to the left.
      const int s = Sign(x1 - x2);
      first->BumpToX(first->GetSpriteX() - 8 * s, 20, 1, kEaseSineOut, kNoParams, 0);
      second->BumpToX(second->GetSpriteX() + 8 * s, 20, 1, kEaseSineOut, kNoParams, 0);
    } else {
      const int s = Sign(y1 - y2);
      first->BumpToY(first->GetSpriteY() - 8 * s, 20, 1, kEaseSineOut, kNoParams, 0);
      second->BumpToY(second->GetSpriteY() + 8 * s, 20, 1, kEaseSineOut, kNoParams, 0);
    }
    Play(lockSound_);
    return;
  }
  // The items change cells at once while their sprites still glide, so a match search sees the new
  // arrangement straight away. Their stored positions must go on naming the old cells, because
  // ResolveMove finds the way back from them.
  SetItem(first, x2, y2, 0);
  SetItem(second, x1, y1, 0);
  if (alongX) {
    first->MoveToX(ColToPx(x2), kGlideSteps, kEaseSineOut, kNoParams, 0);
    second->MoveToX(ColToPx(x1), kGlideSteps, kEaseSineOut, kNoParams, 0);
  } else {
    first->MoveToY(RowToPx(y2), kGlideSteps, kEaseSineOut, kNoParams, 0);
    second->MoveToY(RowToPx(y1), kGlideSteps, kEaseSineOut, kNoParams, 0);
  }
  Play(moveSound_);
}

int SwapBoard::ResolveMove(int fire) {
  const int star = IsStarBonusActive();
  if (GetGroupCount() == 0 && fire == 0) {
    // A failed swap is always undone.
    auto a = GetItem(GetCursorAX(), GetCursorAY(), 0);
    auto b = GetItem(GetCursorBX(), GetCursorBY(), 0);
    if (!a || !b) return 0;
    // Read before the glides start. After a refused swap the sprites stand at their stored
    // positions, so no return sound is played.
    const bool moved = a->GetSpriteX() != a->GetStoredX() || a->GetSpriteY() != a->GetStoredY();
    const bool alongX = std::abs(GetCursorAX() - GetCursorBX()) == 1;
    for (const auto& item : {a, b}) {
      const int cx = PxToCol(item->GetStoredX());
      const int cy = PxToRow(item->GetStoredY());
      if (!OnBoard(cx, cy)) continue;
      SetItem(item, cx, cy, 0);
      if (alongX) {
        item->MoveToX(item->GetStoredX() - item->GetImageOffsetX(), kGlideSteps, kEaseSineOut, kNoParams, 0);
      } else {
        item->MoveToY(item->GetStoredY() - item->GetImageOffsetY(), kGlideSteps, kEaseSineOut, kNoParams, 0);
      }
    }
    if (moved) Play(returnSound_);
    return 0;
  }
  // Firing takes the cell under the mouse, not the cursor cells, and comes before scoring even
  // when groups exist.
  if (fire != 0) return FireActiveItem(MouseCol(), MouseRow(), 1);
  ScoreResolvedGroups(swapped_, star);
  return 1;
}

int SwapBoard::Settle() {
  // The order matters: gaps close first, then the refill comes, and only the full board is
  // searched. A result of 1 means new runs have formed and need resolving.
  RemovePoppedAndFall();
  Refill();
  return FindMatches(AllCells()) > 0 ? 1 : 0;
}

int SwapBoard::FindCombos() {
  UpdateItemCells();
  ClearGroups();
  return StorePossibleMoves(SwapRules::FindCombos(ToCells(), groups_));
}

std::optional<MoveCombo> SwapBoard::GetRandomCombo() { return RandomPossibleMove(); }

void SwapBoard::PrintComboHint() { PrintHint(&MoveCombo::PrintMove); }

void SwapBoard::PrintCombos() const { PrintComboCounts(false); }

void SwapBoard::LimitCombos(int limit) {
  CellGrid cells = ToCells();
  VariantRules::LimitCombos(RuleVariant::kSwap, cells, groups_, limit, colourMin_, colourMax_, Rand());
  ApplyCellColours(cells);
  // Recolouring changes which swaps make a run, so the possible moves are searched anew.
  FindCombos();
}

GridCoords SwapBoard::GetCursorCells() const {
  return {GridCoord::Create(GetCursorAX(), GetCursorAY()), GridCoord::Create(GetCursorBX(), GetCursorBY())};
}
