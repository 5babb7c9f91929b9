// The timed sequences of a level mode: level-up with its bonus tally, the bonus round
// on the click board, the scramble of a board without moves, and the game over. Each
// is a stage machine stepped once per frame; a stage waits for its banner, its tweens
// or a delay on the game clock before it acts and moves on.
#include "board/board.h"
#include "board/click_board.h"
#include "data/game_stats.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "foundation/audio_clip.h"
#include "foundation/string_utils.h"
#include "modes/game_screen_parts.h"
#include "modes/level_mode_screen.h"
#include "panels/panel_host.h"
#include "panels/results_panel.h"
#include "platform/input.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

// Level-up, bonus round, scramble and game over are driven by member stage counters that keep
// their place between frames. On a fifth level LevelUpStep parks itself at stage 5 and clears the
// main board's level-up flag; BonusEndStep opens the round, BonusStep plays it, BonusEndStep
// closes it and sets the flag again, and LevelUpStep carries on from stage 5. Both tallies share
// one banner number, one sound timer and the main board's score countdown, so they must not
// overlap. A finished sequence leaves its counter at the stage where its next run has to enter.
constexpr float kBannerScale = 1.25f;

}  // namespace

// The line is centred again after every change, because a number that loses a digit, such as 1000
// going to 990, would otherwise sit off centre.
void LevelModeScreen::SetBannerNumber(int value, bool zeroShown) {
  bannerNumber_->Clear();
  bannerNumber_->SetText(FormatThousands(value, zeroShown));
  bannerNumber_->CentreLine();
}

// One frame of a bonus tally: the tally sound at most every 200 ms, one countdown step
// on the main board, the banner number showing what is left.
void LevelModeScreen::TallyStep(Board& /*bannerBoard*/, int& stage) {
  const int now = Now();
  if (now - lastTallyTime_ > rules_.tallySpacingMs) {
    tallySound_->Play();
    lastTallyTime_ = now;
  }
  // The countdown runs every frame and only the sound is spaced out. The stage is the caller's own
  // counter, passed by reference, so reaching zero moves either machine from 3 to 4.
  const int left = board_->StepScoreCountdown();
  if (left <= 0) ++stage;
  SetBannerNumber(left, true);
}

void LevelModeScreen::LevelUpStep() {
  switch (levelUpStage_) {
    case 0:
      board_->DropOutByColumns();
      board_->ZoomFadeBanner(levelUpTitle_, kBannerScale, 0);
      voiceLevelUp_->Play();
      levelUpStage_ = 1;
      break;
    case 1:
      if (board_->IsBannerBusy()) break;
      SetBannerNumber(board_->GetLevelBonus(), false);
      board_->ZoomBanner(bonusBannerLayer_, kBannerScale, 0);
      voiceBonus_->Play();
      levelUpStage_ = 2;
      break;
    case 2: {
      if (board_->IsBannerBusy()) break;
      const int bonus = board_->GetLevelBonus();
      // The total takes the whole bonus at once, before the tally starts. Moving to stage 3 in the
      // same frame keeps it from being added twice.
      board_->SetTotalScore(board_->GetTotalScore() + bonus);
      board_->SetScoreCountdown(bonus);
      levelUpStage_ = 3;
      break;
    }
    case 3:
      TallyStep(*board_, levelUpStage_);
      break;
    case 4:
      board_->FadeOutBanner(bonusBannerLayer_);
      barDrain_ = rules_.levelBarDrain;
      // Set before the fifth-level branch, so that after a bonus round the level-up resumes here
      // instead of starting over.
      levelUpStage_ = 5;
      // Tested before NextLevel, so it is the level just finished that decides.
      if (board_->IsLevelFifth()) {
        // Holds this machine still while the bonus round runs; stage 4 of BonusEndStep sets the
        // flag again.
        board_->SetLevelingUp(0);
        HideCursors();
        board_->Clear();
        timerText_->SetVisible(0);
        playState_ = 5;
        StartBonusRound();
      }
      break;
    case 5:
      // The bonus banner may be fading on either board, depending on whether a bonus round came
      // between, so both are asked.
      if (board_->IsBannerBusy() || bonus_->IsBannerBusy()) break;
      // Has to come before the banner number is set below, which shows the new level.
      board_->NextLevel();
      board_->ResetLevelCounters();
      board_->ClearHintPenalty();
      board_->ZoomFadeBanner(levelBannerLayer_, kBannerScale, 0);
      voiceGetReady_->Play();
      SetBannerNumber(board_->GetLevel(), true);
      timerText_->SetVisible(1);
      board_->Clear();
      StartGame(1);
      levelUpStage_ = 6;
      break;
    case 6:
      // Drained ahead of the wait, so the bar keeps falling while the banner and the drop-in hold
      // the stage.
      board_->DrainBar(barDrain_);
      if (board_->IsBannerBusy() || board_->AnyTweenRunning()) break;
      board_->ZoomFadeBanner(goTitle_, kBannerScale, 0);
      voiceGo_->Play();
      board_->SetBonusThresholds(rules_.tntThreshold, rules_.bombThreshold, rules_.starThreshold);
      // Also replaces the target that a bonus round put on the main board.
      board_->SetTarget(rules_.target);
      levelUpStage_ = 7;
      break;
    case 7:
      board_->DrainBar(barDrain_);
      if (board_->IsBannerBusy()) break;
      CursorToPointer();
      board_->SetPlaying(1);
      board_->SetLevelingUp(0);
      barDrain_ = 0.0f;
      levelUpStage_ = 0;
      break;
    default:
      levelUpStage_ = 0;
  }
}

void LevelModeScreen::StartBonusRound() {
  bonus_->Reset();
  FillBonusBoard();
  bonus_->SetPlaying(0);
  bonus_->SetLevelingUp(1);
  // Stages 5 and 6 open the round and 0 to 4 close it, so the opening starts at 5.
  bonusStage_ = 5;
}

void LevelModeScreen::FillBonusBoard() {
  bonus_->FillRandom(0, 0, -1);
  // The target is the full board: 8 columns by 7 rows would give 56.
  bonus_->SetTarget(bonus_->Cols() * bonus_->Rows());
  bonus_->FindCombos();
  bonus_->DropInByRows();
}

// A click pops the clicked cluster; the main game's bar and score take over what it
// earned. A click that pops nothing earns nothing.
void LevelModeScreen::BonusStep() {
  if (bonus_->AnyTweenRunning()) return;
  if (bonus_->AnyItemDead() && bonus_->IsIdle()) {
    // Popped pieces stay until the main board is idle too. Settling comes first; the columns
    // collapse in a later frame, once no tween is running.
    if (board_->IsIdle()) {
      bonus_->Settle();
      bonus_->FindCombos();
      bonus_->SetCollapsePending(1);
      bonus_->SetPopped(0);
    }
    return;
  }
  if (bonus_->IsCollapsePending()) {
    bonus_->CollapseColumns();
    bonus_->FindCombos();
    bonus_->SetCollapsePending(0);
  }
  // Tweens are asked about again because the collapse above comes after the first test.
  if (!bonus_->AnyTweenRunning() && bonus_->MouseInside() && !bonus_->AnyItemDead() &&
      !bonus_->NoMovesLeft()) {
    const bool hit = platform::In().MouseHit(1) || platform::In().MouseHit(2);
    if (hit) {
      bonus_->MarkAll(0);
      bonus_->ClearLastCombo();
      bonus_->ClearLastCascade();
      bonus_->FindMatches(bonus_->GetClickedCells());
      if (bonus_->FireItem(0)) {
        GameStats& main = *board_->GetStats();
        const GameStats& round = *bonus_->GetStats();
        main.SetBarPending(main.GetBarPending() + round.GetLastJeltsPopped(-1));
        bonus_->ResetLevelCounters();
        // Added to what is still pending, so quick clicks lose nothing: 40 pending and 60 earned
        // make 100.
        main.SetPendingScore(main.GetPendingScore() + round.GetLastScore());
        main.SetTotalScore(main.GetTotalScore() + round.GetLastScore());
        bonus_->SetPopped(1);
      }
    }
  }
  if (bonus_->NoMovesLeft() && !bonus_->AnyTweenRunning()) {
    bonus_->SetPlaying(0);
    bonus_->SetLevelingUp(1);
    // With the level-up flag set, stage 0 is the start of the closing part.
    bonusStage_ = 0;
  }
}

void LevelModeScreen::BonusEndStep() {
  switch (bonusStage_) {
    case 5:
      if (board_->IsBannerBusy()) break;
      board_->ResetLevelCounters();
      board_->DrainBar(barDrain_);
      if (bonus_->IsBannerBusy()) break;
      bonus_->ZoomFadeBanner(bonusRoundTitle_, kBannerScale, 0);
      voiceBonusRound_->Play();
      bonusStage_ = 6;
      break;
    case 6:
      board_->DrainBar(barDrain_);
      // The tween test also holds the start back until the dealt pieces have dropped in.
      if (bonus_->IsBannerBusy() || bonus_->AnyTweenRunning()) break;
      bonus_->ZoomFadeBanner(goTitle_, kBannerScale, 0);
      voiceGo_->Play();
      bonus_->SetPlaying(1);
      bonus_->SetLevelingUp(0);
      board_->SetTarget(board_->Cols() * board_->Rows());
      bonusStage_ = 0;
      break;
    case 0: {
      // Counted while the leftover pieces are still in place, before they drop out and the board
      // is cleared.
      board_->SetCellsCleared(bonus_->CountEmptyCells());
      if (bonus_->IsEmpty()) {
        bonus_->ZoomFadeBanner(perfectTitle_, kBannerScale, 0);
        voicePerfect_->Play();
      } else {
        bonus_->ZoomFadeBanner(bonusOverTitle_, kBannerScale, 0);
        voiceBonusOver_->Play();
      }
      bonus_->DropOutByColumns();
      bonusStage_ = 1;
      break;
    }
    case 1:
      if (bonus_->IsBannerBusy()) break;
      SetBannerNumber(board_->GetClearBonus(), false);
      bonus_->ZoomBanner(bonusBannerLayer_, kBannerScale, 0);
      voiceBonus_->Play();
      bonusStage_ = 2;
      break;
    case 2: {
      if (bonus_->IsBannerBusy()) break;
      const int clear = board_->GetClearBonus();
      board_->SetTotalScore(board_->GetTotalScore() + clear);
      board_->SetScoreCountdown(clear);
      bonusStage_ = 3;
      break;
    }
    case 3:
      TallyStep(*bonus_, bonusStage_);
      break;
    case 4:
      bonus_->Clear();
      bonus_->FadeOutBanner(bonusBannerLayer_);
      bonus_->SetPlaying(0);
      bonus_->SetLevelingUp(0);
      // Hands control back to LevelUpStep, still waiting at stage 5.
      board_->SetLevelingUp(1);
      HideCursors();
      barDrain_ = rules_.bonusBarDrain;
      playState_ = 1;
      bonusStage_ = 0;
      break;
    default:
      bonusStage_ = 0;
  }
}

// Leaves scrambling as the one sequence flag set. The stage is not touched here: ScrambleStep
// leaves it at 0 when it ends.
void LevelModeScreen::StartScramble() {
  HideCursors();
  board_->SetPlaying(0);
  board_->SetLevelingUp(0);
  board_->SetGameOver(0);
  board_->SetScrambling(1);
  FadeScrambleStar();
  DimOut();
  scrambleSound_->Play();
}

void LevelModeScreen::ScrambleStep() {
  const int now = Now();
  // The recolouring gets the stage by reference and repeats each frame until it moves it off 0;
  // the rest then runs once.
  if (scrambleStage_ == 0)
    return StepRecolour(*board_, rules_, now, scrambleStage_, lastRecolourTime_, recolourCount_);
  scrambleSound_->Halt();
  RemoveStartMatches(rules_.scramblePasses);
  LimitCombos(rules_.comboLimit);
  CursorToPointer();
  board_->SetPlaying(1);
  board_->SetScrambling(0);
  lastRecolourTime_ = now;
  recolourCount_ = 0;
  scrambleStage_ = 0;
  NoteMove();
}

void LevelModeScreen::ShowScrambleStars() {
  const int left = board_->GetScramblesLeft();
  // With 2 scrambles left, stars 0 and 1 show and star 2 is hidden.
  for (int i = 0; i < 3; ++i) stars_[i]->SetVisible(left < i + 1 ? 0 : 1);
}

void LevelModeScreen::FadeScrambleStar() {
  const int left = board_->GetScramblesLeft();
  // The star's index equals the scrambles left: 2 left fades star 2, none left fades star 0, and 3
  // or more fades nothing.
  const int star = left < 1 ? 0 : left < 2 ? 1 : left < 3 ? 2 : -1;
  if (star < 0) return;
  stars_[star]->SetVisible(0);
  Fw()->AddEffect(EasedBlinkTween::Create(stars_[star], 100, 10, 0, {0, 0}));
}

void LevelModeScreen::GameOverStep() {
  const int now = Now();
  switch (gameOverStage_) {
    case 0: {
      // A game without a valid time mode has no table to enter and never reports a
      // new high score.
      int position = -1;
      if (timeMode_ == 1 || timeMode_ == 2) {
        const int index = gameData_->options->GetLastPlayerIndex();
        position = gameData_->highscores->InsertLocalScore(0, board_->GetTotalScore(),
                                                           gameData_->profiles->GetPlayerName(index),
                                                           rules_.highScoreMode, timeMode_);
      }
      results_->ShowTablePosition(position);
      results_->SetTitle(rules_.resultsTitle, timeMode_ == 2 ? "Speed" : "Normal");
      results_->SetStats(board_->GetTotalScore(), board_->GetLevel(), board_->GetPlayTimeShortText(),
                         board_->GetBestComboSize(), board_->GetBestCascadeSize());
      int popped[8];
      // Piece kinds count from 1, the array from 0: popped[0] holds kind 1.
      for (int c = 0; c < 8; ++c) popped[c] = board_->GetTotalJeltsPopped(c + 1);
      results_->SetPopped(popped[0], popped[1], popped[2], popped[3], popped[4], popped[5], popped[6],
                          popped[7], board_->GetTotalJeltsUnlockPopped());
      // Must precede the commit, or the finished game would still be in the saved data written to
      // disk.
      ClearSavedGame();
      // The score entered and the finished game gone, on disk too.
      gameData_->CommitData();
      gameOverMarkTime_ = now;
      gameOverStage_ = 1;
      break;
    }
    case 1:
      if (now - gameOverMarkTime_ <= rules_.gameOverFlyMs) break;
      board_->BlowAway();
      board_->SetDrawOnTop(1);
      gameOverStage_ = 2;
      break;
    case 2:
      if (board_->IsBannerBusy() || board_->AnySecondTweenRunning()) break;
      board_->SlideBanner(gameOverTitle_);
      // The mode music may be null, hence the test.
      if (modeMusic_) modeMusic_->Halt();
      gameOverMusic_->Play();
      voiceGameOver_->Play();
      // The same mark now times the second delay, from the title to the results.
      gameOverMarkTime_ = now;
      gameOverStage_ = 3;
      break;
    case 3:
      if (board_->IsBannerBusy() || now - gameOverMarkTime_ <= rules_.gameOverResultsMs) break;
      results_->SlideIn(0);
      statsMusic_->Play();
      // Ends the stepping; stage 0 is ready for the next game over.
      board_->SetGameOver(0);
      gameOverStage_ = 0;
      DimIn();
      break;
    default:
      gameOverStage_ = 0;
  }
}
