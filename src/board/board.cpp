/*
 * Builds a board's contents and carries its state through loading, undo, drawing and reset.
 * Layouts arrive as integer codes or as a random cell grid, become rule cells, and pass through
 * ItemFromCell, which turns each into an item that PutItem places. InitBoard has to run before
 * anything that draws random numbers, because Rand throws without a generator. Draw steps the
 * items while Update steps only banners and floating texts, so a running board needs both.
 */
#include "board/board.h"

#include <algorithm>

#include "board/item_kinds.h"
#include "board/jelt.h"
#include "data/game_stats.h"
#include "foundation/audio_clip.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "scene/tween.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

// Methods here dereference stats_ without a null check, so it is filled from construction on and
// only ever replaced by a new object.
Board::Board() : stats_(GameStats::Create()) {}

Board::~Board() = default;

void Board::InitBoard(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData,
                      std::shared_ptr<platform::Random> random) {
  SetOwner(framework);
  // Without a generator of its own the board draws from the game's one.
  if (!random && gameData) random = gameData->GetRandom();
  // gameData is moved from here, so the generator has to be taken from it before this line.
  SetAssets(std::move(gameData));
  random_ = std::move(random);
}

std::shared_ptr<AudioClip> Board::Sound(int index) const {
  // An index out of range or a board without assets gives null, which Play ignores, so a missing
  // sound is silent rather than an error.
  if (!assets_ || index < 0 || index >= assets_->SoundCount()) return nullptr;
  return assets_->GetSound(index);
}

void Board::Play(const std::shared_ptr<AudioClip>& clip) {
  if (clip) clip->Play();
}

void Board::LoadCommonSounds() {
  // Relies on the five pop sounds having consecutive indices starting at kSoundJeltPop1.
  for (int i = 0; i < 5; ++i) popSounds_[size_t(i)] = Sound(kSoundJeltPop1 + i);
  specialPopSound_ = Sound(kSoundJeltPopX);
  superMoveSound_ = Sound(kSoundSuperMove);
}

platform::Random& Board::Rand() const {
  if (!random_) throw GameError("The board has no random generator.");
  return *random_;
}

// The generator may be the one shared through the game data; reseeding it then changes the
// sequence for its other users too.
void Board::SeedRandom() { Rand().Seed(platform::Millisecs()); }

void Board::NewStatistics() { stats_ = GameStats::Create(); }

// Affects later draws only; pieces already on the board keep the range ItemFromCell gave them.
void Board::SetColourRange(int min, int max) {
  colourMin_ = min;
  colourMax_ = max;
}

void Board::SetMinGroupSize(int size) { groups_.SetMinGroupSize(size); }

PieceRule Board::MakePieceRule() const {
  PieceRule rule;
  rule.colourMin = colourMin_;
  rule.colourMax = colourMax_;
  rule.rainbowAllowed = allowRainbow_ != 0;
  rule.level = stats_->GetLevel();
  return rule;
}

std::shared_ptr<GridItem> Board::ItemFromCell(const Cell& cell) const {
  auto owner = GetOwner();
  switch (cell.kind) {
    case ItemKind::kBlank:
      return BlankItem::Create(owner, assets_, 1.0f, 0, 0);
    case ItemKind::kBomb:
      return BombItem::Create(owner, assets_, 1.0f, 0, 0);
    case ItemKind::kTnt:
      return TntItem::Create(owner, assets_, 1.0f, 0, 0);
    case ItemKind::kRainbow:
      return RainbowItem::Create(owner, assets_, 1.0f, 0, 0);
    case ItemKind::kStar:
      return StarItem::Create(owner, assets_, 1.0f, 0, 0);
    case ItemKind::kArrow:
      return ArrowItem::Create(owner, assets_, 1.0f, 0, 0);
    case ItemKind::kPiece: {
      Jelt::ColourRange range{colourMin_, colourMax_, allowRainbow_};
      auto piece = Jelt::CreateFromCell(owner, assets_, cell, 1.0f, 0, 0, random_);
      piece->SetColourRange(range);
      return piece;
    }
    default:
      return nullptr;
  }
}

// Null covers three cases: a position off the board, an empty cell, and a cell holding an item
// that is not a piece.
std::shared_ptr<Jelt> Board::PieceAt(int x, int y) const {
  if (!OnBoard(x, y)) return nullptr;
  return std::dynamic_pointer_cast<Jelt>(items_[size_t(Index(x, y))]);
}

void Board::FillRandom(int lockCount, int allowRainbow, int dropRows) {
  CellGrid cells(cols_, rows_);
  // The whole layout is decided on a scratch grid first, and the items are then built from it cell
  // by cell.
  Falls::FillRandom(cells, lockCount, allowRainbow != 0, colourMin_, colourMax_, Rand(), Jelt::Serials());
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      // The old occupant leaves with its effects.
      if (items_[size_t(Index(x, y))]) RemoveItem(x, y);
      if (auto item = ItemFromCell(cells.At(x, y))) PutItem(item, x, y, dropRows);
    }
  }
  // Pieces made afterwards (refills, recolouring) may be rainbow pieces again.
  allowRainbow_ = 1;
}

void Board::RecolourAll() {
  ForEachItem([this](int, int, const std::shared_ptr<GridItem>& item) {
    auto piece = std::dynamic_pointer_cast<Jelt>(item);
    if (!piece) return;
    // A locked piece comes out unlocked as well as recoloured; bonus items are skipped and stay as
    // they are.
    piece->SetColour(PieceDraw::RandomColour(Rand(), colourMin_, colourMax_, allowRainbow_ != 0));
    piece->SetLocked(0);
  });
}

void Board::LoadFromCodes(const std::vector<int>& codes, int dropRows, const std::string& source) {
  if (int(codes.size()) != cols_ * rows_) {
    throw GameError("dimensions of input grid = " + std::to_string(codes.size()) +
                    ", doesn't match output grid = " + std::to_string(cols_ * rows_));
  }
  // Set only after the length check, so a rejected layout leaves the previous name in place for
  // undo snapshots.
  layoutSource_ = source;
  BuildFromCodes(codes, dropRows, source);
}

void Board::BuildFromCodes(const std::vector<int>& codes, int dropRows, const std::string& source) {
  ItemCode::WarnUnsafeCodes(codes, source);
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      // Codes are stored row by row: with 8 columns, x = 3 and y = 2 reads index 2 * 8 + 3 = 19.
      const ItemCode::Decoded code =
          ItemCode::Decode(codes[static_cast<size_t>(y) * size_t(cols_) + size_t(x)]);
      // An empty code places nothing and removes nothing, which is why ResetFromCodes and Undo
      // call Clear first.
      if (code.kind == ItemKind::kEmpty) continue;
      Cell cell = Cell::Item(code.kind);
      if (code.kind == ItemKind::kPiece) {
        // An animation from 1 to 8 is kept; anything else, such as 0 or 9, is replaced by a random
        // one.
        const int anim = code.anim >= 1 && code.anim <= 8 ? code.anim : PieceDraw::RandomAnim(Rand());
        // A colour digit of 0 asks for a random colour of the board's own range.
        const int colour = code.colour != 0
                               ? code.colour
                               : PieceDraw::RandomColour(Rand(), colourMin_, colourMax_, allowRainbow_ != 0);
        cell = Cell::Piece(colour, code.locked, anim, 0);
      }
      if (auto item = ItemFromCell(cell)) PutItem(item, x, y, dropRows);
    }
  }
}

void Board::ResetFromCodes(const std::vector<int>& codes, const std::string& source) {
  Clear();
  LoadFromCodes(codes, 0, source);
}

void Board::SaveSnapshot() {
  SetUndoRecording(1);
  PushSnapshot(ToCodeArray(1));
}

// Returns 0 and leaves the board untouched when there is nothing to undo. Rebuilding goes through
// BuildFromCodes so that layoutSource_ stays the layout's own name; through LoadFromCodes,
// repeated undos would stack the prefix.
int Board::Undo() {
  if (CannotUndo()) return 0;
  const std::vector<int> codes = PopSnapshot();
  Clear();
  // The snapshot is this board's own record of what the last layout built.
  BuildFromCodes(codes, 0, "undo snapshot of " + layoutSource_);
  return 1;
}

void Board::CreateItemFromCode(int code, int nextCode, int x, int y) {
  const ItemCode::Decoded item = ItemCode::Decode(code);
  const ItemCode::Decoded next = ItemCode::Decode(nextCode);
  std::shared_ptr<GridItem> made;
  // The range test depends on the declaration order of ItemKind from kBlank to kArrow.
  if (item.kind >= ItemKind::kBlank && item.kind <= ItemKind::kArrow) {
    made = ItemFromCell(Cell::Item(item.kind));
  } else if (item.kind == ItemKind::kPiece) {
    // Colour 0 becomes colour 1 here, unlike in BuildFromCodes, where it draws a random colour.
    made = ItemFromCell(Cell::Piece(std::max(item.colour, 1), item.locked, PieceDraw::RandomAnim(Rand())));
  } else if (ItemCode::KindOfCode(code) == ItemKind::kLock && next.kind == ItemKind::kPiece) {
    // A lock code has no piece of its own: the colour comes from the following code, and the piece
    // is created locked.
    made = ItemFromCell(Cell::Piece(std::max(next.colour, 1), 1, PieceDraw::RandomAnim(Rand())));
  }
  if (made) PutItem(made, x, y, 0);
}

void Board::RestoreGame(const std::vector<int>& codes, int score, int level, int timer, int scramblesLeft,
                        const std::vector<int>& popped, const std::vector<int>& totalPopped, int lockPopped,
                        int hintPenalty, int bestCombo, int bestCascade, int playTime) {
  // Comes first because it throws on a wrong code count, before any statistic has been changed.
  LoadFromCodes(codes, -1, "saved game");
  stats_->SetTotalScore(score);
  stats_->SetDisplayedScore(score);
  stats_->SetLevel(level);
  stats_->StartTimer(timer);
  stats_->SetScramblesLeft(scramblesLeft);
  stats_->SetLastJeltsPoppedArray(popped);
  // Reads back the counts stored by the line above, so the order matters: a count of 40 with a
  // hint penalty of 5 fills the bar to 35.
  stats_->SetBarFill(stats_->GetLastJeltsPopped(-1) - hintPenalty);
  stats_->SetTotalJeltsPoppedArray(totalPopped);
  stats_->SetTotalJeltsUnlockPopped(lockPopped);
  stats_->SetHintPenalty(hintPenalty);
  stats_->SetBestComboSize(bestCombo);
  stats_->SetBestCascadeSize(bestCascade);
  stats_->StartPlayTime(playTime);
}

void Board::Draw(int clip) {
  if (clip != 0) SetViewportToRect();
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      const auto& item = items_[size_t(Index(x, y))];
      if (!item) continue;
      // Set again for each item, so no item depends on the blend mode its predecessor left behind.
      platform::Gfx().SetBlend(platform::kBlendLight);
      item->Update();
    }
  }
  platform::Gfx().SetBlend(platform::kBlendSolid);
  if (clip != 0) ResetViewport();
}

void Board::Update() {
  StepZoomFadeBanner();
  StepZoomBanner();
  StepFadeBanner();
  StepSlideBanner();
  UpdateMessages();
  UpdateScorePopups();
}

// Flags and statistics are not touched here; Reset restores those.
void Board::Free() {
  CursorGrid::Free();
  FreeFlares();
  groups_.ClearGroups();
  groups_.ClearVisited();
  possibleMoves_.clear();
  recordedMoves_.clear();
  popups_.clear();
  messages_.clear();
}

void Board::Reset() {
  Grid::Reset();
  playing_ = levelingUp_ = scrambling_ = gameOver_ = 0;
  matchCheckPending_ = cascadePending_ = undoRecording_ = undone_ = popped_ = 0;
  resolvePending_ = itemFired_ = collapsePending_ = drawOnTop_ = 0;
  activeItemKind_ = 0;
  cellsCleared_ = 0;
  // These two flags start at 1, matching their initial values in the class, while the others above
  // start at 0.
  positionStorePending_ = 1;
  keepFailedMoves_ = 1;
  groups_.ClearVisited();
  groups_.ClearGroups();
  possibleMoves_.clear();
  recordedMoves_.clear();
  // The old statistics object may still be held by someone who copied the pointer from GetStats,
  // so its timer is stopped before the board lets go of it.
  stats_->StopTimer();
  stats_ = GameStats::Create();
  popups_.clear();
  messages_.clear();
}
