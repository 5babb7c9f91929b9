// The Puzzle screen's frame: panel results, the pointer rows, the rotate move cycle
// without refill, undo and the solved and start sequences.
#include <algorithm>

#include "board/move_cycle.h"
#include "board/rotate_board.h"
#include "data/player.h"
#include "foundation/audio_clip.h"
#include "modes/puzzle_grid.h"
#include "modes/puzzle_progress.h"
#include "modes/puzzle_screen.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/panel_host.h"
#include "platform/input.h"
#include "scene/colour_rect.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace pp = puzzle_progress;

void PuzzleScreen::Input() {
  platform::Input& in = platform::In();
  if (panels_->RouteInput()) return;

  // Panel results, the first one only.
  const std::shared_ptr<HowToPlayPanel>& tutorial = gameMenu_->GetHowToPlayPanel();
  if (tutorial && tutorial->GetResult() == 1) {
    tutorial->SetResult(0);
    LoadCurrentPuzzle();
    RefreshPreviews();
    board_->SetCursorAVisible(0);
    board_->SetPlaying(0);
    board_->SetLevelingUp(1);
    sequenceStage_ = kShowGo;
    DimOut();
  } else if (gameMenu_->GetResult() == 2) {
    gameMenu_->SetResult(0);
    ResetButtonScales();
    gameSaved_->FadeIn();
  } else if (gameMenu_->GetResult() == 1) {
    gameMenu_->SetResult(0);
    SetInputEnabled(1);
    ResetButtonScales();
    // A replay that the menu interrupted goes on by itself; the player's cycle must not
    // drive the board beside it.
    if (!board_->IsEmpty() && !replaying_) {
      board_->SetPlaying(1);
      board_->SetCursorAVisible(1);
    }
    DimOut();
  } else if (gameSaved_->GetResult() == 1) {
    gameSaved_->SetResult(0);
    SetInputEnabled(1);
    DimOut();
    GoBack();
    return;
  }

  // A panel a result has just opened is modal too: a key or click now would act under it
  // (S would start a replay beneath an opening panel).
  if (panels_->AnyPanelModal()) {
    in.FlushMouse();
    return;
  }

  if (!PointerRows()) {
    if ((in.KeyDown(platform::kKeyS) || in.KeyDown(platform::kKeySpace)) && IsLevelInCurrentGroup()) {
      StartSolutionReplay();
    }
    if (replaying_) ReplayStep();
    if (!board_->IsBannerBusy() && board_->IsPlaying()) PlayStep();
    if (board_->IsLevelingUp()) SolvedStep();
  }
  in.FlushMouse();
}

bool PuzzleScreen::PointerRows() {
  const platform::Input& in = platform::In();
  const int mx = in.MouseX(), my = in.MouseY();
  if (!board_->IsBannerBusy()) {
    for (int k = 1; k <= 4; ++k) {
      if (solvedFrames_[size_t(k - 1)]->ClickedAt(mx, my)) {
        ChoosePreview(k);
        return true;
      }
    }
  }
  if (leftArrow_->ClickedAt(mx, my)) {
    ChangeGroup(std::max(Group() - 1, 1));
    Play(clickSound_);
    return true;
  }
  if (rightArrow_->ClickedAt(mx, my)) {
    if (IsNextGroupUnlocked()) {
      ChangeGroup(std::min(Group() + 1, pp::LastGroup(PuzzleCount())));
      Play(clickSound_);
    } else {
      Play(gameData_->GetSound(kSoundJeltLock));
    }
    return true;
  }
  const bool undoAllowed = board_->IsPlaying() && !board_->AnyTweenRunning() && !board_->IsBannerBusy() &&
                           !board_->AnyItemDead() && !board_->WasPopped();
  if (undoAllowed && undoButton_->ClickedAt(mx, my)) {
    UndoMove();
    Play(clickSound_);
    return true;
  }
  if ((board_->IsPlaying() || board_->IsEmpty()) && menuButton_->ClickedAt(mx, my)) {
    OpenGameMenu();
    Play(clickSound_);
    return true;
  }
  if (undoButton_->MouseEntered(mx, my)) {
    Play(hoverSound_);
    Grow(undoLabel_, undoButton_);
  } else if (menuButton_->MouseEntered(mx, my)) {
    Play(hoverSound_);
    Grow(menuLabel_, menuButton_);
  } else if (undoButton_->MouseLeft(mx, my)) {
    Rest(undoLabel_, undoButton_);
  } else if (IsInputEnabled() && menuButton_->MouseLeft(mx, my)) {
    Rest(menuLabel_, menuButton_);
  } else if (leftArrow_->MouseEntered(mx, my)) {
    Play(hoverSound_);
    Grow(nullptr, leftArrow_);
  } else if (leftArrow_->MouseLeft(mx, my)) {
    Rest(nullptr, leftArrow_);
  } else if (rightArrow_->MouseEntered(mx, my)) {
    Play(hoverSound_);
    Grow(nullptr, rightArrow_);
    Grow(nullptr, lock_);
  } else if (rightArrow_->MouseLeft(mx, my)) {
    Rest(nullptr, rightArrow_);
    Rest(nullptr, lock_);
  } else {
    return false;
  }
  return true;
}

void PuzzleScreen::ChoosePreview(int k) {
  std::shared_ptr<Player> player = CurrentPlayer();
  if (!player) return;
  const int level = pp::FirstLevelOf(player->GetPuzzleGroup()) + k - 1;
  // A preview of a puzzle the file does not hold, or holds damaged, shows nothing and
  // starts nothing.
  if (!IsPuzzlePlayable(level)) return;
  player->SetPuzzleLevel(level);
  EndPlay();
  sequenceStage_ = kFadeOutForRestart;
  replaying_ = 0;
  replayPointer_->SetVisible(0);
  Play(puzzleClickSound_);
}

void PuzzleScreen::ChangeGroup(int group) {
  std::shared_ptr<Player> player = CurrentPlayer();
  if (!player) return;
  player->SetPuzzleGroup(group);
  FadeGroupNumbers(0.0f);
  ResetPreviews();
  RefreshPreviews();
}

void PuzzleScreen::UndoMove() {
  board_->StopItemEffect();
  board_->StopFlares();
  board_->SetItemFired(0);
  board_->SetActiveItemKind(0);
  const int undone = board_->Undo();
  board_->SetUndone(undone);
  if (undone != 0) {
    // A turn still waiting to be resolved, the groups it found and the positions it
    // would return to belonged to the position undo took away; resolving them on the
    // restored board would pop or move the wrong cells.
    board_->SetRotated(0);
    board_->ClearGroups();
    board_->SetMatchCheckPending(0);
    board_->SetKeepFailedMoves(1);
  }
}

void PuzzleScreen::OpenGameMenu() {
  SetInputEnabled(0);
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  board_->SetLevelingUp(0);
  board_->SetGameOver(0);
  gameMenu_->OpenFromBottom(0);
  DimIn();
}

void PuzzleScreen::PlayStep() {
  RotateBoard& b = *board_;
  // The Puzzle board keeps no list of possible moves, turns both ways, keeps a pending
  // turn when an item is fired, and does not resolve a turn that undo took back.
  MoveCycleOptions options;
  options.collectMoves = 0;
  options.useUndone = 1;
  options.fireClearsRotated = 0;
  if (RotateMoveCycle::Step(b, options).idle != 0) return;
  // The board of a puzzle that could not be loaded is empty from the start: no solve.
  std::shared_ptr<Player> player = CurrentPlayer();
  if (!player || !IsPuzzlePlayable(player->GetPuzzleLevel())) return;
  if (!b.AnyTweenRunning() && !b.AnyItemDead() && !b.IsCascadePending() && b.IsEmpty()) {
    player->SetPuzzleDone(player->GetPuzzleLevel(), 1);
    gameData_->CommitData();
    RefreshPreviews();
    EndPlay();
    sequenceStage_ = kShowSolved;
  }
}

void PuzzleScreen::EndPlay() {
  board_->StopItemEffect();
  board_->StopFlares();
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  board_->SetLevelingUp(1);
  solvedTitle_->SetVisible(0);
  selectNewTitle_->SetVisible(0);
}

void PuzzleScreen::RestartPuzzle() {
  board_->Reset();
  LoadCurrentPuzzle();
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  board_->SetLevelingUp(1);
  // A chosen puzzle starts without the Go banner.
  sequenceStage_ = kStartPlay;
}

void PuzzleScreen::SolvedStep() {
  RotateBoard& b = *board_;
  const bool idle = !b.IsBannerBusy() && !b.AnyTweenRunning();
  switch (sequenceStage_) {
    case kFadeOutForRestart:
      b.FadeOutAllItems();
      sequenceStage_ = kRestart;
      break;
    case kRestart:
      if (!b.AnyTweenRunning()) RestartPuzzle();
      break;
    case kShowSolved:
      b.ZoomBanner(solvedTitle_, 1.25f, 0);
      Play(solvedVoice_);
      sequenceStage_ = kHideSolved;
      break;
    case kHideSolved:
      if (idle) {
        b.FadeOutBanner(solvedTitle_);
        sequenceStage_ = kShowSelectNew;
      }
      break;
    case kShowSelectNew:
      if (idle) {
        b.FadeInBanner(selectNewTitle_);
        b.SetLevelingUp(0);
      }
      break;
    case kShowGo:
      if (idle) {
        b.ZoomFadeBanner(goTitle_, 1.25f, 0);
        Play(goVoice_);
        sequenceStage_ = kStartPlay;
      }
      break;
    case kStartPlay:
      if (!b.IsBannerBusy()) {
        b.SetCursorAVisible(1);
        if (b.MouseInside()) b.MoveCursorA(b.MouseCol(), b.MouseRow());
        b.SetPlaying(1);
        b.SetLevelingUp(0);
      }
      break;
    default:
      break;
  }
}
