#include "modes/arcade_screen.h"

#include "board/move_cycle.h"
#include "board/swap_board.h"
#include "foundation/audio_clip.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

std::shared_ptr<ArcadeScreen> ArcadeScreen::Create(const std::shared_ptr<Framework>& framework,
                                                   std::shared_ptr<GameData> gameData, int timeMode) {
  return std::make_shared<ArcadeScreen>(framework, std::move(gameData), timeMode);
}

ArcadeScreen::ArcadeScreen(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData,
                           int timeMode, ModeRules rules)
    : LevelModeScreen(std::move(rules), framework, std::move(gameData), timeMode) {}

std::shared_ptr<Board> ArcadeScreen::MakeMainBoard() {
  swap_ = SwapBoard::Create(Fw(), gameData_, 1, gameData_->GetRandom());
  pieceClick_ = gameData_->GetSound(kSoundJeltClick);
  return swap_;
}

void ArcadeScreen::ResetMainBoard() { swap_->Reset(); }

void ArcadeScreen::RemoveStartMatches(int passes) {
  for (int i = 0; i < passes; ++i) swap_->RemoveStartMatches();
}

void ArcadeScreen::LimitCombos(int limit) { swap_->LimitCombos(limit); }

int ArcadeScreen::FindCombos() { return swap_->FindCombos(); }

int ArcadeScreen::FindAllMatches() { return swap_->FindMatches(swap_->AllCells()); }

std::optional<MoveCombo> ArcadeScreen::RandomCombo() { return swap_->GetRandomCombo(); }

int ArcadeScreen::MovePending() const { return swap_->WasSwapped(); }

void ArcadeScreen::HideCursors() {
  swap_->SetCursorAVisible(0);
  swap_->SetCursorBVisible(0);
}

// A swap in flight when the game was left must not follow into the next game: its
// flag would hide the first selection and stop the saving.
void ArcadeScreen::ClearMoveState() {
  if (!swap_) return;
  swap_->SetSwapped(0);
  swap_->SetCursorAFlag(0);
}

// A new or continued board starts with nothing selected.
void ArcadeScreen::OnGameStarted() {
  HideCursors();
  swap_->SetCursorAFlag(0);
}

// On the swap board cursor A marks a selection, so play resumes with it hidden.
void ArcadeScreen::CursorToPointer() {
  if (swap_->MouseInside()) swap_->MoveCursorA(swap_->MouseCol(), swap_->MouseRow());
}

void ArcadeScreen::DrawMainCursors() { swap_->DrawCursors(); }

void ArcadeScreen::PlayStep() {
  const MoveCycleReport report = SwapMoveCycle::Step(*swap_);
  if (report.idle) return;
  if (report.clickTaken) {
    NoteMove();
    EndHint();
    // A click that selects a piece or moves the selection answers with its sound, also
    // when the cell it moved to holds a bonus item that the click then fired.
    if (report.selected) pieceClick_->Play();
  }
  EndOfMoveChecks();
}
