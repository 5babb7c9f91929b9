// The level-mode screen's input of a frame: the panels' results, the hint and menu
// buttons, the hint itself, and the checks at the end of each move.
#include <algorithm>

#include "board/board.h"
#include "board/click_board.h"
#include "data/game_stats.h"
#include "foundation/audio_clip.h"
#include "modes/game_screen_parts.h"
#include "modes/hint_arrow.h"
#include "modes/level_mode_screen.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/results_panel.h"
#include "platform/input.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"

// Restarts the idle clock that Update compares with autoHintMs, and drops an automatic hint
// request that was raised before the move.
void LevelModeScreen::NoteMove() {
  lastMoveTime_ = Now();
  autoHintRequest_ = 0;
}

void LevelModeScreen::EndHint() { hint_->End(); }

void LevelModeScreen::Input() {
  StepGameInput(
      *panels_, [this] { return HandlePanelResults(); }, [this] { OwnInput(); });
}

// Handles at most one answer per call, the first found in this order, and returns true when there
// was one. Each branch sets the panel's result back to 0, or the same answer would be handled
// again on the next frame.
bool LevelModeScreen::HandlePanelResults() {
  auto howToPlay = gameMenu_->GetHowToPlayPanel();
  if (howToPlay->GetResult() == 1) {
    howToPlay->SetResult(0);
    // NewGame left this set when it showed the tutorial ahead of the question about a saved game.
    // The question follows now; without a saved game a fresh one starts.
    if (continuePending_) {
      continuePending_ = 0;
      continue_->FadeIn();
      DimIn();
    } else {
      StartGame(1);
      StartLevel();
      DimOut();
    }
    return true;
  }
  if (const int answer = continue_->GetResult(); answer == 1 || answer == 2) {
    continue_->SetResult(0);
    HideCursors();
    board_->SetPlaying(0);
    // Answer 2 restores the saved game and answer 1 deals a fresh board.
    StartGame(answer == 2 ? 0 : 1);
    StartLevel();
    DimOut();
    return true;
  }
  if (gameMenu_->GetResult() == 2 && playState_ == 1) {
    gameMenu_->SetResult(0);
    ResetButtonScales();
    gameSaved_->FadeIn();
    return true;
  }
  if (gameMenu_->GetResult() == 1) {
    gameMenu_->SetResult(0);
    SetInputEnabled(1);
    ResetButtonScales();
    if (playState_ == 1) {
      board_->SetPlaying(1);
      board_->SetCursorAVisible(1);
    } else {
      bonus_->SetPlaying(1);
    }
    // Opening the menu halted the tick, so it resumes here if the Speed time is already below the
    // warning mark.
    if (timeMode_ == 2 && board_->GetTimerValue() < rules_.warningMs && !clockTick_->IsPlaying())
      clockTick_->Play();
    // The time spent in the menu is no time without a move.
    NoteMove();
    DimOut();
    return true;
  }
  if (gameSaved_->GetResult() == 1) {
    gameSaved_->SetResult(0);
    SetInputEnabled(1);
    DimOut();
    GoBack();
    return true;
  }
  if (noMoves_->GetResult() == 1) {
    noMoves_->SetResult(0);
    StartScramble();
    return true;
  }
  if (results_->GetResult() == 1) {
    results_->SetResult(0);
    PlayAgain();
    board_->FadeOutBanner(gameOverTitle_);
    statsMusic_->Halt();
    modeMusic_->Play();
    DimOut();
    return true;
  }
  if (results_->GetResult() == 2) {
    results_->SetResult(0);
    statsMusic_->Halt();
    DimOut();
    GoBack();
    return true;
  }
  return false;
}

void LevelModeScreen::OwnInput() {
  const int mx = platform::In().MouseX(), my = platform::In().MouseY();
  if ((hintButton_->ClickedAt(mx, my) || autoHintRequest_) && board_->IsPlaying()) {
    Hint();
    // Has to come after Hint, which reads autoHintRequest_ to decide on the charge. It also runs
    // when Hint has turned the request down, so an automatic hint then waits the full autoHintMs
    // again.
    NoteMove();
    return;
  }
  if (menuButton_->ClickedAt(mx, my) && (board_->IsPlaying() || bonus_->IsPlaying())) {
    SetInputEnabled(0);
    DimIn();
    HideCursors();
    board_->SetPlaying(0);
    board_->SetLevelingUp(0);
    board_->SetGameOver(0);
    gameMenu_->SetMainMenuRefused(playState_ == 1 ? 0 : 1);
    gameMenu_->OpenFromBottom(0);
    if (clockTick_->IsPlaying()) clockTick_->Halt();
    clickSound_->Play();
    NoteMove();
    return;
  }
  if (HoverSideButtons(*Fw(), *hoverSound_, Buttons(), mx, my, IsInputEnabled())) return;
  // The flags are read afresh after each step, so one step can hand over to another within the
  // frame: when PlayStep ends in a reached target, LevelUpStep already runs below.
  if (board_->IsPlaying() && !board_->IsBannerBusy()) PlayStep();
  if (bonus_->IsPlaying() && !bonus_->IsBannerBusy()) BonusStep();
  if (board_->IsLevelingUp()) LevelUpStep();
  if (bonus_->IsLevelingUp()) BonusEndStep();
  if (board_->IsScrambling()) ScrambleStep();
  if (board_->IsGameOver()) GameOverStep();
}

// A hint shows a possible move; asked for by the button it costs level x 1000 points
// and 10 pops of the bar. It waits for a settled board: while a turn or a cascade is
// pending the list of possible moves is from before the move.
void LevelModeScreen::Hint() {
  if (board_->AnyTweenRunning() || bonus_->AnyTweenRunning() || board_->AnyItemDead() ||
      bonus_->AnyItemDead())
    return;
  if (board_->GetActiveItemKind() == 4 || hint_->IsShown()) return;
  if (MovePending() || board_->IsCascadePending()) return;
  auto move = RandomCombo();
  if (!move) return;
  // Charged after all the early returns, so a refused request costs nothing.
  if (playState_ == 1 && !autoHintRequest_) ChargeHint(*board_, rules_);
  hint_->Show(*board_, *move, rules_.hintFadeDelayMs);
  hintSound_->Play();
}

// The order of the checks is a rule of the game: a reached target comes before a board without
// moves, and that before the time. A last move that does all three levels up and uses no scramble.
void LevelModeScreen::EndOfMoveChecks() {
  if (board_->AnyTweenRunning() || board_->AnyItemDead() || board_->IsCascadePending()) return;
  // Shared by the three endings. With playing off, OwnInput no longer calls PlayStep, so these
  // checks do not fire again while the sequence runs.
  auto stopPlay = [this]() {
    board_->StopItemEffect();
    board_->StopFlares();
    board_->SetActiveItemKind(0);
    HideCursors();
    board_->SetPlaying(0);
  };
  if (board_->IsTargetReached()) {
    if (clockTick_->IsPlaying()) clockTick_->Halt();
    stopPlay();
    board_->SetLevelingUp(1);
    levelUpStage_ = 0;
    return;
  }
  if (board_->NoMovesLeft()) {
    if (clockTick_->IsPlaying()) clockTick_->Halt();
    noMovesSound_->Play();
    voiceNoMovesLeft_->Play();
    stopPlay();
    if (board_->GetScramblesLeft() > 0) {
      board_->UseScramble();
      // Read after UseScramble, so the panel gets the count with this scramble already taken.
      noMoves_->SetScramblesLeft(board_->GetScramblesLeft());
      // The scramble itself waits until this panel reports result 1 to HandlePanelResults.
      noMoves_->OpenFromTop(0);
      DimIn();
    } else {
      board_->SetGameOver(1);
      board_->ShakeAll();
      board_->ZoomFadeBanner(noMovesTitle_, 1.0f, 0);
    }
    return;
  }
  // Time is up when the countdown's milliseconds are gone, not its seconds field.
  if (timeMode_ == 2 && board_->GetTimerValue() <= 0) {
    EndHint();
    stopPlay();
    // EndHint leaves the marks on the board until the next StepEnd, so they are cleared here
    // before the shake begins.
    board_->MarkAll(0);
    board_->SetGameOver(1);
    board_->ShakeAll();
    board_->ZoomFadeBanner(timesUpTitle_, 1.25f, 0);
    voiceTimesUp_->Play();
    if (clockTick_->IsPlaying()) clockTick_->Halt();
  }
}
