// The Puzzle screen's solution replay: a pointer picture walks over the board and
// plays the stored moves one after another, each turn and fall waiting for the board.
#include "board/rotate_board.h"
#include "modes/puzzle_screen.h"
#include "modes/solution_turns.h"
#include "scene/effect.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"

namespace {

// The replay's stages; a stage that waits does nothing until its condition holds.
enum ReplayStage : int {
  kFadeOut = 0,
  kReload = 1,
  kSettleLoad = 2,
  kWalkToMove = 3,
  kWaitWalk = 4,
  kApplyMove = 5,
  kSecondTurn = 6,
  kMatchOrFire = 7,
  kStepOff = 8,
  kResolve = 9,
  kSettle = 10,
  kShowCursor = 11,
  kPause = 12,
};

constexpr int kFadeSteps = 20;
constexpr int kFadeEase = 14;

}  // namespace

// Only sets the starting state; the work happens in ReplayStep, one stage per call. It may be
// called while a replay is already running, which then starts over from the first move.
void PuzzleScreen::StartSolutionReplay() {
  // With no stored move there is nothing to show; the board stays as it is.
  if (board_->GetMoveComboCount() <= 0) return;
  // An old walk is finished before its handle is dropped; otherwise it would go on moving the
  // pointer under the new replay.
  if (replayPointerTween_) replayPointerTween_->Finish();
  replayPointerTween_ = nullptr;
  board_->StopItemEffect();
  board_->StopFlares();
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  board_->SetLevelingUp(0);
  solvedTitle_->SetVisible(0);
  selectNewTitle_->SetVisible(0);
  moveIndex_ = 0;
  currentMove_ = nullptr;
  pauseStart_ = 0;
  replaying_ = 1;
  replayStage_ = kFadeOut;
}

void PuzzleScreen::SnapCursorToPointer() {
  board_->MoveCursorA(board_->PxToCol(replayPointer_->GetXInt()), board_->PxToRow(replayPointer_->GetYInt()));
}

// Shifts the pointer by whole cells, so it keeps its offset inside the cell. If x 480 lies in
// column 3, a walk to column 5 ends at 480 + 2 * 60 = 600.
void PuzzleScreen::MovePointerTo(int column, int row) {
  const int x = replayPointer_->GetXInt(), y = replayPointer_->GetYInt();
  const int targetX = x + (column - board_->PxToCol(x)) * kCellSize;
  const int targetY = y + (row - board_->PxToRow(y)) * kCellSize;
  replayPointerTween_ =
      MoveToTween::Create(replayPointer_, float(targetX), float(targetY), kReplayPointerSteps, 0, {0, 0});
  Fw()->AddEffect(replayPointerTween_);
}

// A missing tween counts as done, so a stage that waits on the walk cannot hang when none was
// started.
bool PuzzleScreen::PointerTweenDone() const {
  return !replayPointerTween_ || replayPointerTween_->IsFinished();
}

void PuzzleScreen::FireUnderPointer() {
  board_->SetCursorAVisible(0);
  const int col = board_->PxToCol(replayPointer_->GetXInt());
  const int row = board_->PxToRow(replayPointer_->GetYInt());
  // Firing at an empty cell (or off the board) has nothing to fire.
  if (!board_->OnBoard(col, row) || board_->GetKind(col, row) == 0) return;
  // The fired flag and the selected item are set before ResolveMove, which gets 1 and the cell
  // here, against 0 and -1, -1 for a plain match.
  board_->SetItemFired(1);
  board_->SelectItemAt(col, row);
  board_->ResolveMove(1, col, row);
}

void PuzzleScreen::ApplyReplayMove() {
  // The block to turn is the one under the pointer now: the cursor follows the pointer
  // only in update steps, and none need have run since the pointer arrived.
  SnapCursorToPointer();
  // The turns are worked out from the cursor's block, so this must follow the snap above.
  const SolutionTurns turns = SolutionTurnsFor(*currentMove_, board_->GetCursorAX(), board_->GetCursorAY());
  if (currentMove_->IsPureFire()) {
    // A pure fire needs no turn. The stage moves on to kSettle even if the cell was empty, so the
    // replay never waits for a shot that did not happen.
    FireUnderPointer();
    replayStage_ = kSettle;
    return;
  }
  replayDirection_ = turns.direction;
  board_->Rotate(turns.direction);
  // Only the first turn is made here; a second one has to wait in kSecondTurn until the first has
  // finished moving.
  replayStage_ = turns.turns == 2 ? kSecondTurn : kMatchOrFire;
}

void PuzzleScreen::ReplayStep() {
  RotateBoard& b = *board_;
  // Read once before the switch, so tweens started by a stage hold back only the stages of later
  // calls.
  const bool noTween = !b.AnyTweenRunning();
  switch (replayStage_) {
    case kFadeOut:
      if (!b.IsEmpty()) {
        b.FadeOutAllItems();
        b.FadeOutCursor();
        // The pointer is still visible when the replay was restarted midway; its alpha is set to
        // full so the fade starts from a known value.
        if (replayPointer_->IsVisible()) {
          replayPointer_->SetAlpha(1.0f);
          Fw()->AddEffect(FadeToTween::Create(replayPointer_, 0.0f, kFadeSteps, kFadeEase, {0, 0}));
        }
      }
      replayStage_ = kReload;
      break;
    case kReload:
      if (!noTween) break;
      replayPointer_->SetPosition(float(kReplayPointerX), float(kReplayPointerY));
      // Alpha goes to 0 before the pointer is made visible, so it fades in at its home position
      // without a flash.
      replayPointer_->SetAlpha(0.0f);
      replayPointer_->SetVisible(1);
      Fw()->AddEffect(FadeToTween::Create(replayPointer_, 1.0f, kFadeSteps, kFadeEase, {0, 0}));
      // The board is emptied first because LoadCurrentPuzzle leaves it untouched when the puzzle
      // does not exist. Loading also reads the stored moves again.
      b.Reset();
      LoadCurrentPuzzle();
      b.FadeInCursor();
      b.SetCursorAVisible(1);
      replayStage_ = kSettleLoad;
      break;
    case kSettleLoad:
      if (noTween) replayStage_ = kWalkToMove;
      break;
    case kWalkToMove:
      if (moveIndex_ >= b.GetMoveComboCount()) {
        // The reload found a different solution (another puzzle was chosen meanwhile).
        replaying_ = 0;
        replayPointer_->SetVisible(0);
        break;
      }
      {
        const MoveCombo& combo = b.GetMoveCombo(moveIndex_);
        // A copy is kept because later calls, through kStepOff, still read this move.
        currentMove_ = std::make_shared<SolutionMove>(
            SolutionMove{combo.x, combo.y, combo.fromX, combo.fromY, combo.toX, combo.toY, combo.size});
      }
      MovePointerTo(currentMove_->x, currentMove_->y);
      replayStage_ = kWaitWalk;
      break;
    case kWaitWalk:
      if (PointerTweenDone()) replayStage_ = kApplyMove;
      break;
    case kApplyMove:
      ApplyReplayMove();
      break;
    case kSecondTurn:
      if (!noTween) break;
      b.Rotate(replayDirection_);
      replayStage_ = kMatchOrFire;
      break;
    case kMatchOrFire:
      if (!noTween) break;
      // A firing move shoots the item under the pointer after the turns; any other move looks for
      // matches among the cells the cursor covers.
      if (currentMove_->Fires()) {
        FireUnderPointer();
        replayStage_ = kSettle;
      } else {
        b.FindMatches(b.GetCursorCells(), 1);
        replayStage_ = kStepOff;
      }
      break;
    case kStepOff:
      // The pointer steps one row aside, from row 3 to row 2 for example, and Update takes the
      // cursor along with it.
      MovePointerTo(currentMove_->x, currentMove_->y <= 6 ? currentMove_->y - 1 : currentMove_->y + 1);
      replayStage_ = kResolve;
      break;
    case kResolve:
      if (!PointerTweenDone() || !noTween) break;
      b.SetCursorAVisible(0);
      b.ResolveMove(0, -1, -1);
      replayStage_ = kSettle;
      break;
    case kSettle:
      if (!b.IsIdle() || !noTween) break;
      {
        // A nonzero result means another round: kResolve and kSettle alternate until Settle
        // returns 0. The fired flag is cleared first, so it covers only the round the shot began.
        const int cascade = b.Settle();
        b.SetItemFired(0);
        replayStage_ = cascade != 0 ? kResolve : kShowCursor;
      }
      break;
    case kShowCursor:
      if (!noTween) break;
      b.SetCursorAVisible(1);
      pauseStart_ = Fw()->GetTime();
      replayStage_ = kPause;
      break;
    case kPause:
      // The comparison includes the limit: a pause begun at 10000 still waits at 10500 and ends at
      // the first later time.
      if (Fw()->GetTime() <= pauseStart_ + kReplayPauseMs) break;
      if (moveIndex_ < b.GetMoveComboCount() - 1) {
        ++moveIndex_;
        // Goes back to kSettleLoad, not kReload, since the next move builds on the board this one
        // left.
        replayStage_ = kSettleLoad;
      } else {
        replaying_ = 0;
        replayPointer_->SetVisible(0);
        b.SetCursorAVisible(0);
        b.FadeInBanner(selectNewTitle_);
      }
      break;
    default:
      break;
  }
}
