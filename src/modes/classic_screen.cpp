/*
 * Connects a rotate board to the level-mode screen. MakeMainBoard creates the board and has to run
 * first, because the other overrides use rotate_ without a null test. PlayStep then advances the
 * move cycle by one step and passes its report on to the level-mode bookkeeping.
 */
#include "modes/classic_screen.h"

#include "board/move_cycle.h"
#include "board/rotate_board.h"
#include "shell/framework.h"
#include "shell/game_data.h"

std::shared_ptr<ClassicScreen> ClassicScreen::Create(const std::shared_ptr<Framework>& framework,
                                                     std::shared_ptr<GameData> gameData, int timeMode) {
  return std::make_shared<ClassicScreen>(framework, std::move(gameData), timeMode);
}

ClassicScreen::ClassicScreen(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData,
                             int timeMode, ModeRules rules)
    : LevelModeScreen(std::move(rules), framework, std::move(gameData), timeMode) {}

std::shared_ptr<Board> ClassicScreen::MakeMainBoard() {
  // The same board is kept here under its own type and returned as a plain Board, so both pointers
  // share one object.
  rotate_ = RotateBoard::Create(Fw(), gameData_, 1, gameData_->GetRandom());
  return rotate_;
}

void ClassicScreen::ResetMainBoard() { rotate_->Reset(); }

void ClassicScreen::RemoveStartMatches(int passes) {
  for (int i = 0; i < passes; ++i) rotate_->RemoveStartMatches();
}

void ClassicScreen::LimitCombos(int limit) { rotate_->LimitCombos(limit); }

int ClassicScreen::FindCombos() { return rotate_->FindCombos(); }

int ClassicScreen::FindAllMatches() { return rotate_->FindMatches(rotate_->AllCells(), 0); }

std::optional<MoveCombo> ClassicScreen::RandomCombo() { return rotate_->GetRandomCombo(); }

int ClassicScreen::MovePending() const { return rotate_->WasRotated(); }

void ClassicScreen::PlayStep() {
  const MoveCycleReport report = RotateMoveCycle::Step(*rotate_);
  // An idle step also skips the end-of-move checks.
  if (report.idle) return;
  // The move is noted and the hint ended before EndOfMoveChecks runs, so the checks see both
  // changes.
  if (report.clickTaken) {
    NoteMove();
    EndHint();
  }
  EndOfMoveChecks();
}

void ClassicScreen::DrawMainCursors() {
  auto fw = Fw();
  // A running tween normally hides the cursor; a pending rotation is the exception, so the cursor
  // stays during the player's own turn.
  if (!fw->IsPaused() && rotate_->MouseInside() && !rotate_->AnyItemDead() && rotate_->IsCursorAVisible() &&
      (!rotate_->AnyTweenRunning() || rotate_->WasRotated()))
    rotate_->DrawCursors();
}
