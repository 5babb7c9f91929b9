/*
 * Runs a level-based game on a main board and a bonus board, with the variant's moves, searches
 * and cursors supplied through virtual methods such as ResetMainBoard, FindCombos and MovePending.
 * NewGame prepares the main board and then either opens a panel or goes through StartGame and
 * StartLevel. After that Update advances the boards, clock, panels and texts, and stores the game
 * whenever the board is at rest. The time mode, where 2 is Speed, selects the clock, music and
 * saved-game slot; playState_ selects which board Draw shows.
 */
#include "modes/level_mode_screen.h"

#include <algorithm>

#include "board/board.h"
#include "board/click_board.h"
#include "data/game_stats.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/saved_game.h"
#include "foundation/audio_clip.h"
#include "foundation/string_utils.h"
#include "modes/backdrop.h"
#include "modes/game_screen_parts.h"
#include "modes/hint_arrow.h"
#include "modes/saved_board.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/results_panel.h"
#include "platform/input.h"
#include "platform/random.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace {

// Both boards use this rectangle, so they cover the same place on screen. The size must stay kCell
// x kCells (60 x 8 = 480).
constexpr int kBoardX = 285, kBoardY = 60, kBoardSize = 480, kCell = 60, kCells = 8;

}  // namespace

LevelModeScreen::LevelModeScreen(ModeRules rules, const std::shared_ptr<Framework>& framework,
                                 std::shared_ptr<GameData> gameData, int timeMode)
    : rules_(std::move(rules)), framework_(framework), gameData_(std::move(gameData)), timeMode_(timeMode) {
  transition_ = TransitionScreen::Create(framework, gameData_, 0);
  transition_->Start();
}

LevelModeScreen::~LevelModeScreen() = default;

// Reads as 0 when the framework is gone.
int LevelModeScreen::Now() const {
  auto fw = Fw();
  return fw ? fw->GetTime() : 0;
}

bool LevelModeScreen::IsHintShown() const { return hint_ && hint_->IsShown(); }

void LevelModeScreen::SetUpBonusBoard() {
  bonus_->Reset();
  bonus_->SetRect(kBoardX, kBoardY, kBoardSize, kBoardSize);
  bonus_->SetCellSize(kCell, kCell);
  bonus_->Init(kBoardX, kBoardY, kCells, kCells);
  bonus_->SeedRandom();
}

// A full reset: besides the boards and the stages, everything a game in flight leaves
// behind (play state, bar drain, the continue question, a hint on show, the variant's
// pending move), so the next game never inherits it.
void LevelModeScreen::Reset() {
  if (hint_) hint_->Reset();
  if (board_) {
    board_->StopAllTweens();
    // A saved game keeps no armed star or rainbow pick, so their flares and the pointer's
    // flash end here rather than circle over the menu.
    board_->StopItemEffect();
    board_->StopFlares();
    ResetMainBoard();
    HideCursors();
    board_->SetPlaying(0);
    board_->SetLevelingUp(0);
    board_->SetGameOver(0);
  }
  // Stands outside the board test because the variant guards itself: ArcadeScreen returns at once
  // when it has no swap board yet.
  ClearMoveState();
  if (goTitle_) goTitle_->SetVisible(0);
  if (bonus_) {
    bonus_->StopAllTweens();
    bonus_->Reset();
  }
  if (clockTick_ && clockTick_->IsPlaying()) clockTick_->Halt();
  levelUpStage_ = bonusStage_ = scrambleStage_ = gameOverStage_ = 0;
  // StepRecolour counts on from these values, so the next scramble needs them at 0.
  lastRecolourTime_ = recolourCount_ = gameOverMarkTime_ = 0;
  // The mode is forgotten too, so Speed has to be chosen again before NewGame; with 0 the game
  // runs without a clock.
  timeMode_ = 0;
  playState_ = 1;
  barDrain_ = 0.0f;
  continuePending_ = 0;
  autoHintRequest_ = 0;
}

void LevelModeScreen::Resume() {
  if (modeMusic_) modeMusic_->Play();
}

void LevelModeScreen::Pause() {
  if (modeMusic_) modeMusic_->Pause();
  // The bonus board and the untimed modes have no running countdown to hold.
  if (playState_ == 1 && timeMode_ == 2 && board_) board_->HoldTimer();
}

void LevelModeScreen::DimIn() { panels_->DimIn(); }
void LevelModeScreen::DimOut() { panels_->DimOut(); }
void LevelModeScreen::SetDimAlpha(float alpha) { panels_->SetDimAlpha(alpha); }
bool LevelModeScreen::IsDimmed() const { return panels_->IsDimmed(); }

void LevelModeScreen::ResetButtonScales() { ResetSideButtonScales(*Fw(), Buttons()); }

SideButtons LevelModeScreen::Buttons() const { return {hintButton_, hintLabel_, menuButton_, menuLabel_}; }

void LevelModeScreen::HideCursors() { board_->SetCursorAVisible(0); }

void LevelModeScreen::CursorToPointer() { ShowCursorAtPointer(*board_); }

// Looked up on every call, so a change of player takes effect at once. Callers use the result
// without a null test, so the stored index must name an existing player.
std::shared_ptr<Player> LevelModeScreen::CurrentPlayer() const {
  return gameData_->profiles->GetPlayer(gameData_->options->GetLastPlayerIndex());
}

std::shared_ptr<SavedGame> LevelModeScreen::CurrentSavedGame() const {
  auto player = CurrentPlayer();
  // Comes first so that the slot returned below exists.
  player->EnsureSavedGames();
  const bool speed = timeMode_ == 2;
  if (rules_.highScoreMode == 1) return speed ? player->GetArcadeSpeedGame() : player->GetArcadeNormalGame();
  return speed ? player->GetClassicSpeedGame() : player->GetClassicNormalGame();
}

// Only Speed counts down: Normal earns no time bonus, so its level bonus is exactly
// level x 1000 and its saved timer stays 0.
void LevelModeScreen::SetLevelRules(bool withTimeBonus) {
  board_->SetBonusThresholds(rules_.tntThreshold, rules_.bombThreshold, rules_.starThreshold);
  board_->SetTarget(rules_.target);
  // Without the flag the board keeps the time bonus it already has.
  if (withTimeBonus) board_->SetTimeBonus(timeMode_ == 2 ? rules_.timeBonusMs : 0);
}

// While playing is 0, IsBoardAtRest is false and StepCountdown only holds the clock, so the
// opening of a level is neither saved nor charged to the player's time.
void LevelModeScreen::StartLevel() {
  HideCursors();
  board_->SetPlaying(0);
  board_->SetLevelingUp(1);
  levelUpStage_ = 6;
}

// Ends in one of three ways: the tutorial if the player has not turned it off, else the continue
// question if a game is saved, else a fresh game at once. In the first two cases the board is set
// up but has no pieces yet; they come with StartGame after the panel is answered.
void LevelModeScreen::NewGame() {
  const int offset = BackdropOffset(platform::Rng().Rand(1, 3));
  backdropLeft_->SetPosition(float(offset), 0);
  backdropRight_->SetPosition(float(offset + kBackdropRightPieceX), 0);
  timerText_->SetVisible(timeMode_ == 2 ? 1 : 0);
  gameOverTitle_->SetVisible(0);
  ResetMainBoard();
  // Only a placeholder; StartGame sets the real starting time of a fresh game.
  if (timeMode_ == 2) board_->StartTimer(0);
  board_->SetRect(kBoardX, kBoardY, kBoardSize, kBoardSize);
  board_->SetCellSize(kCell, kCell);
  board_->Init(kBoardX, kBoardY, kCells, kCells);
  board_->SeedRandom();
  SetLevelRules(true);
  ClearMoveState();
  modeMusic_ = gameData_->GetMusic(timeMode_ == 2 ? kMusicSpeedMode : kMusicNormalMode);
  auto player = CurrentPlayer();
  const bool saved = CurrentSavedGame()->HasGame();
  const int tutorialSeen =
      rules_.highScoreMode == 1 ? player->GetArcadeTutorialNoShow() : player->GetClassicTutorialNoShow();
  if (tutorialSeen == 0) {
    // The tutorial and the continue question cannot open together, so the question is noted here
    // for when the tutorial closes.
    continuePending_ = saved ? 1 : 0;
    auto howToPlay = gameMenu_->GetHowToPlayPanel();
    howToPlay->ChoosePage(rules_.tutorialPage);
    howToPlay->FadeIn();
    DimIn();
  } else if (saved) {
    continue_->FadeIn();
    DimIn();
  } else {
    StartGame(1);
    StartLevel();
  }
}

void LevelModeScreen::StartGame(int fresh) {
  // The wait for an automatic hint starts anew, so time spent in panels does not count toward it.
  lastMoveTime_ = Now();
  autoHintRequest_ = 0;
  if (fresh) {
    if (timeMode_ == 2) {
      board_->StartTimer(rules_.speedStartMs);
      timerText_->SetColour(255, 255, 255);
      timerText_->SetVisible(1);
    } else {
      timerText_->SetVisible(0);
    }
    board_->FillRandom(0, 0, -1);
    // Matches go before the combos are limited, because removing them changes pieces and with them
    // the possible moves.
    RemoveStartMatches(rules_.freshStartPasses);
    LimitCombos(rules_.comboLimit);
  } else {
    RestoreSavedGame(*board_, *CurrentSavedGame());
    // A restored board may still hold matches. They are left to resolve in play, and the search
    // for moves is made only when there are none, since popping would make its result out of date.
    if (FindAllMatches() > 0) {
      board_->SetResolvePending(1);
    } else {
      FindCombos();
    }
  }
  ShowScrambleStars();
  board_->DropInByRows();
  OnGameStarted();
}

// Skips the tutorial and the continue question. It does not place or size the board again, so
// NewGame must have run before.
void LevelModeScreen::PlayAgain() {
  ResetMainBoard();
  ClearMoveState();
  StartGame(1);
  SetLevelRules(true);
  barDrain_ = 0.0f;
  StartLevel();
}

// The choice of slot must match CurrentSavedGame, or a game would be stored in one slot and looked
// for in another.
void LevelModeScreen::SaveGame() {
  auto saved = MakeSavedGame(*board_);
  auto player = CurrentPlayer();
  const bool speed = timeMode_ == 2;
  if (rules_.highScoreMode == 1) {
    speed ? player->SetArcadeSpeedGame(saved) : player->SetArcadeNormalGame(saved);
  } else {
    speed ? player->SetClassicSpeedGame(saved) : player->SetClassicNormalGame(saved);
  }
}

void LevelModeScreen::ClearSavedGame() { CurrentSavedGame()->Clear(); }

void LevelModeScreen::GoBack() { LeaveThroughTransition(*Fw(), transition_, shared_from_this()); }

// The countdown runs only while the player can move: the board waits in play and the
// frame's input would reach it (no panel is on show, also none still fading out).
void LevelModeScreen::StepCountdown() {
  if (playState_ != 1 || timeMode_ != 2) return;
  auto fw = Fw();
  const bool counting = !board_->AnyTweenRunning() && !board_->AnyItemDead() && !board_->WasPopped() &&
                        !board_->IsBannerBusy() && board_->IsPlaying() && !fw->IsPaused() &&
                        NoPanelOnShow(*panels_);
  if (counting) {
    board_->CountDownTimer();
    // With a limit of 10000 ms, 9999 is red and ticking while 10000 is still white. The tick is
    // started only when it is not already playing, so it is not restarted every frame.
    if (board_->GetTimerValue() < rules_.warningMs) {
      timerText_->SetColour(237, 28, 36);
      if (!clockTick_->IsPlaying()) clockTick_->Play();
    } else {
      timerText_->SetColour(255, 255, 255);
      if (clockTick_->IsPlaying()) clockTick_->Halt();
    }
    return;
  }
  // Below the limit a held clock keeps its red colour and its tick is left alone, so the short
  // stops while pieces fall do not make the warning flicker.
  if (board_->GetTimerValue() >= rules_.warningMs) {
    timerText_->SetColour(255, 255, 255);
    if (clockTick_->IsPlaying()) clockTick_->Halt();
  }
  board_->HoldTimer();
}

void LevelModeScreen::UpdateTexts() {
  StepScoreAndBar(*board_, *scoreText_, *barLayer_, 162);
  levelText_->Clear();
  levelText_->SetText(FormatThousands(board_->GetLevel(), true));
  timerText_->Clear();
  timerText_->SetText(board_->GetTimerText());
  timerText_->CentreLine();
}

void LevelModeScreen::Update() {
  // The boards move first, so the countdown, the save and the texts below work from this frame's
  // state.
  board_->Update();
  bonus_->Update();
  StepPointerEffect(*Fw(), *board_);
  StepCountdown();
  // The level limit is exclusive: with autoHintBelowLevel at 5, level 4 still gets automatic hints
  // and level 5 does not.
  if (Now() - lastMoveTime_ > rules_.autoHintMs && board_->GetLevel() < rules_.autoHintBelowLevel)
    autoHintRequest_ = 1;
  panels_->UpdatePanelStates();
  // MovePending is asked separately because IsBoardAtRest does not know of a swap in flight.
  // Saving at every rest means that leaving in mid-move falls back to the last settled board.
  if (!MovePending() && IsBoardAtRest(*board_)) SaveGame();
  UpdateTexts();
  // The marks may be on either board, so both are cleared.
  if (hint_->StepEnd()) {
    board_->MarkAll(0);
    bonus_->MarkAll(0);
  }
}

// Later calls paint over earlier ones. The board normally lies under the bar and interface, and
// moves above them when IsDrawOnTop says so. The dimming covers boards, banners, cursors and
// messages, while flares and panels come after it and keep their brightness.
void LevelModeScreen::Draw() {
  auto fw = Fw();
  backdropLayer_->Draw();
  if (playState_ == 1) {
    if (!board_->IsDrawOnTop()) {
      // The pieces are hidden while a panel is ready or input is off, so a Speed player cannot
      // study the board with the clock held; time mode 1 is exempt.
      if ((IsInputEnabled() && !panels_->AnyPanelReady()) || timeMode_ == 1) board_->Draw(1);
      barLayer_->Draw();
      interfaceLayer_->Draw();
    } else {
      barLayer_->Draw();
      interfaceLayer_->Draw();
      board_->Draw(0);
    }
  } else {
    bonus_->Draw(1);
    barLayer_->Draw();
    interfaceLayer_->Draw();
  }
  bonusBannerLayer_->Draw();
  levelBannerLayer_->Draw();
  DrawMainCursors();
  board_->DrawScorePopups();
  board_->DrawMessages();
  bonus_->DrawScorePopups();
  bonus_->DrawMessages();
  panels_->DrawDim();
  if (!fw->IsPaused() && board_->MouseInside() && board_->IsPlaying()) board_->DrawFlares();
  panels_->DrawPanels();
}
