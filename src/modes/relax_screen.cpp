/*
 * Runs an endless board game as a set of states stepped by Input, while Update animates and saves
 * and Draw paints. NewSession prepares the screen for the current player, then starts or restores
 * a game, or shows the how-to panel first and leaves the start to HandlePanelResults. The board's
 * playing, levelling-up and scrambling flags choose what OwnInput runs: a player's move, the
 * staged sequence or the scramble. PlayStep leaves the playing state on a full bar or a stuck
 * board.
 */
#include "modes/relax_screen.h"

#include <algorithm>

#include "board/move_cycle.h"
#include "board/rotate_board.h"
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
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "platform/input.h"
#include "platform/random.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace {

// Eight cells of 60 fill the board's 480, which spans x 285 to 765 and y 60 to 540. Change size,
// cell and count together.
constexpr int kBoardX = 285, kBoardY = 60, kBoardSize = 480, kCell = 60, kCells = 8;

}  // namespace

// The rules are left to the constructor's default. The screen must be owned by a shared_ptr,
// because GoBack calls shared_from_this.
std::shared_ptr<RelaxScreen> RelaxScreen::Create(const std::shared_ptr<Framework>& framework,
                                                 std::shared_ptr<GameData> gameData, int) {
  return std::make_shared<RelaxScreen>(framework, std::move(gameData));
}

RelaxScreen::RelaxScreen(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData,
                         ModeRules rules)
    : rules_(std::move(rules)), framework_(framework), gameData_(std::move(gameData)) {
  // The parameter has been moved from by now, so the member is passed.
  transition_ = TransitionScreen::Create(framework, gameData_, 0);
  transition_->Start();
}

RelaxScreen::~RelaxScreen() = default;

// Gives 0 once the framework is gone, since the weak pointer then locks to null.
int RelaxScreen::Now() const {
  auto fw = Fw();
  return fw ? fw->GetTime() : 0;
}

bool RelaxScreen::IsHintShown() const { return hint_ && hint_->IsShown(); }

std::shared_ptr<Player> RelaxScreen::CurrentPlayer() const {
  return gameData_->profiles->GetPlayer(gameData_->options->GetLastPlayerIndex());
}

// EnsureSavedGames comes first because the relax game is dereferenced right after it.
bool RelaxScreen::HasSavedGame() const {
  auto player = CurrentPlayer();
  player->EnsureSavedGames();
  return player->GetRelaxGame()->HasGame();
}

// Besides the board and the stages, a hint on show ends, so nothing of this visit
// keeps running while the screen is off the stack.
void RelaxScreen::Reset() {
  if (hint_) hint_->Reset();
  if (board_) {
    board_->StopAllTweens();
    // An armed star or rainbow pick is not saved: its flares and the pointer's flash end.
    board_->StopItemEffect();
    board_->StopFlares();
    board_->Reset();
    board_->SetCursorAVisible(0);
    board_->SetPlaying(0);
    board_->SetLevelingUp(0);
    board_->SetGameOver(0);
    board_->SetScrambling(0);
  }
  if (goTitle_) goTitle_->SetVisible(0);
  sequenceStage_ = scrambleStage_ = lastRecolourTime_ = recolourCount_ = 0;
}

void RelaxScreen::Resume() {
  if (music_) music_->Play();
}

void RelaxScreen::Pause() {
  if (music_) music_->Pause();
}

void RelaxScreen::DimIn() { panels_->DimIn(); }
void RelaxScreen::DimOut() { panels_->DimOut(); }
void RelaxScreen::SetDimAlpha(float alpha) { panels_->SetDimAlpha(alpha); }

void RelaxScreen::ResetButtonScales() { ResetSideButtonScales(*Fw(), Buttons()); }

SideButtons RelaxScreen::Buttons() const { return {hintButton_, hintLabel_, menuButton_, menuLabel_}; }

void RelaxScreen::CursorToPointer() { ShowCursorAtPointer(*board_); }

// Hands control to the staged sequence: with playing off and levelling-up on, OwnInput calls
// SequenceStep. It enters at stage 6 here, whereas a full bar enters the same sequence at stage 0.
void RelaxScreen::BeginPlay() {
  board_->SetCursorAVisible(0);
  board_->SetPlaying(0);
  board_->SetLevelingUp(1);
  sequenceStage_ = 6;
}

void RelaxScreen::NewSession() {
  const int offset = BackdropOffset(platform::Rng().Rand(1, 3));
  backdropLeft_->SetPosition(float(offset), 0);
  backdropRight_->SetPosition(float(offset + kBackdropRightPieceX), 0);
  // Icons left from another player's visit are hidden before this player's counts.
  for (auto& icon : medals_) icon->SetVisible(0);
  for (auto& icon : shields_) icon->SetVisible(0);
  for (auto& icon : cups_) icon->SetVisible(0);
  ShowMedals();
  ShowShields();
  ShowCups();
  board_->Reset();
  board_->StartTimer(0);
  board_->SetRect(kBoardX, kBoardY, kBoardSize, kBoardSize);
  board_->SetCellSize(kCell, kCell);
  board_->Init(kBoardX, kBoardY, kCells, kCells);
  board_->SeedRandom();
  board_->SetBonusThresholds(rules_.tntThreshold, rules_.bombThreshold, rules_.starThreshold);
  board_->SetTarget(rules_.target);
  // A player who has not switched the tutorial off sees the panel before any game. The board is
  // configured but not yet filled here; HandlePanelResults calls StartGame and BeginPlay when the
  // panel returns 1.
  if (CurrentPlayer()->GetClassicTutorialNoShow() == 0) {
    auto howToPlay = gameMenu_->GetHowToPlayPanel();
    howToPlay->ChoosePage(1);
    howToPlay->FadeIn();
    DimIn();
    return;
  }
  StartGame(HasSavedGame() ? 0 : 1);
  BeginPlay();
}

// Pass 0 only when HasSavedGame() is true, as the saved grid is then put on the board. Either way
// the pieces end by dropping in by rows.
void RelaxScreen::StartGame(int fresh) {
  if (fresh) {
    board_->FillRandom(0, 0, -1);
    board_->RemoveStartMatches();
    board_->RemoveStartMatches();
    board_->LimitCombos(rules_.comboLimit);
  } else {
    RestoreSavedGame(*board_, *CurrentPlayer()->GetRelaxGame());
    // A restored grid may already hold groups. If any are found, their resolution is left pending;
    // if not, the possible moves are searched at once.
    if (board_->FindMatches(board_->AllCells(), 0) > 0) {
      board_->SetResolvePending(1);
    } else {
      board_->FindCombos();
    }
  }
  board_->SetBonusThresholds(rules_.tntThreshold, rules_.bombThreshold, rules_.starThreshold);
  board_->SetTarget(rules_.target);
  board_->DropInByRows();
}

void RelaxScreen::RestartGame() {
  board_->Reset();
  StartGame(1);
  BeginPlay();
}

void RelaxScreen::SaveGame() {
  auto saved = MakeSavedGame(*board_);
  CurrentPlayer()->SetRelaxGame(saved);
}

void RelaxScreen::ClearSavedGame() {
  auto player = CurrentPlayer();
  player->EnsureSavedGames();
  player->GetRelaxGame()->Clear();
}

void RelaxScreen::GoBack() { LeaveThroughTransition(*Fw(), transition_, shared_from_this()); }

void RelaxScreen::Input() {
  StepGameInput(
      *panels_, [this] { return HandlePanelResults(); }, [this] { OwnInput(); });
}

// Handles at most one panel result per call and reports whether it did. Each result is set back to
// 0 before acting, so one choice is not handled twice. Leaving takes two panels: game menu result
// 2 opens the saved notice with the dim still on, and that panel's result 1 lifts the dim and goes
// back.
bool RelaxScreen::HandlePanelResults() {
  auto howToPlay = gameMenu_->GetHowToPlayPanel();
  if (howToPlay->GetResult() == 1) {
    howToPlay->SetResult(0);
    StartGame(HasSavedGame() ? 0 : 1);
    BeginPlay();
    DimOut();
    return true;
  }
  if (gameMenu_->GetResult() == 2) {
    gameMenu_->SetResult(0);
    ResetButtonScales();
    gameSaved_->FadeIn();
    return true;
  }
  if (gameMenu_->GetResult() == 1) {
    gameMenu_->SetResult(0);
    SetInputEnabled(1);
    ResetButtonScales();
    board_->SetPlaying(1);
    board_->SetCursorAVisible(1);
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
  // With scrambling the one state flag set here, OwnInput goes on to ScrambleStep instead of play.
  if (noMoves_->GetResult() == 1) {
    noMoves_->SetResult(0);
    board_->SetCursorAVisible(0);
    board_->SetPlaying(0);
    board_->SetLevelingUp(0);
    board_->SetGameOver(0);
    board_->SetScrambling(1);
    DimOut();
    scrambleSound_->Play();
    return true;
  }
  return false;
}

void RelaxScreen::OwnInput() {
  const int mx = platform::In().MouseX(), my = platform::In().MouseY();
  // A click taken by either side button ends this call, so it does not also count as a move on the
  // board.
  if (hintButton_->ClickedAt(mx, my) && board_->IsPlaying()) return Hint();
  if (menuButton_->ClickedAt(mx, my) && board_->IsPlaying()) {
    SetInputEnabled(0);
    DimIn();
    board_->SetCursorAVisible(0);
    board_->SetPlaying(0);
    board_->SetLevelingUp(0);
    board_->SetGameOver(0);
    gameMenu_->OpenFromBottom(0);
    clickSound_->Play();
    return;
  }
  if (HoverSideButtons(*Fw(), *hoverSound_, Buttons(), mx, my, IsInputEnabled())) return;
  if (board_->IsPlaying() && !board_->IsBannerBusy()) {
    PlayStep();
  } else if (board_->IsLevelingUp()) {
    SequenceStep();
  } else if (board_->IsScrambling()) {
    ScrambleStep();
  }
}

// A hint costs level x 1000 points and 10 pops of the bar; it waits for a settled
// board, since during a turn or a cascade the possible moves are from before it.
void RelaxScreen::Hint() {
  if (!board_->IsPlaying() || board_->AnyTweenRunning() || board_->AnyItemDead()) return;
  if (board_->GetActiveItemKind() == 4 || hint_->IsShown()) return;
  if (board_->WasRotated() || board_->IsCascadePending()) return;
  auto move = board_->GetRandomCombo();
  if (!move) return;
  // Charged only after the checks have passed and a move was found, so a refused hint costs
  // nothing.
  ChargeHint(*board_, rules_);
  hint_->Show(*board_, *move, rules_.hintFadeDelayMs);
  hintSound_->Play();
}

void RelaxScreen::PlayStep() {
  const MoveCycleReport report = RotateMoveCycle::Step(*board_);
  if (report.idle) return;
  if (board_->AnyTweenRunning() || board_->AnyItemDead() || board_->IsCascadePending()) return;
  // The bar is tested before the moves, so a board that is both full and stuck gets its award, and
  // the no-moves panel is not opened in this call.
  if (board_->IsTargetReached()) {
    board_->StopItemEffect();
    board_->StopFlares();
    board_->SetCursorAVisible(0);
    board_->SetPlaying(0);
    board_->SetLevelingUp(1);
    sequenceStage_ = 0;
    AwardStep();
    return;
  }
  // The scramble itself waits: the panel opens first, and its result 1 turns scrambling on in
  // HandlePanelResults.
  if (board_->NoMovesLeft()) {
    noMovesSound_->Play();
    voiceNoMovesLeft_->Play();
    board_->StopItemEffect();
    board_->StopFlares();
    board_->SetCursorAVisible(0);
    board_->SetPlaying(0);
    board_->UseScramble();
    noMoves_->HideScramblesLeft();
    noMoves_->OpenFromTop(0);
    DimIn();
  }
}

void RelaxScreen::Update() {
  board_->Update();
  StepPointerEffect(*Fw(), *board_);
  panels_->UpdatePanelStates();
  // Saves on each update while the board rests, not just on the first. A board marked as rotated
  // is left out, so a turn still in hand is not stored.
  if (!board_->WasRotated() && IsBoardAtRest(*board_)) SaveGame();
  StepScoreAndBar(*board_, *scoreText_, *barLayer_, 161);
  if (hint_->StepEnd()) board_->MarkAll(0);
}

void RelaxScreen::Draw() {
  auto fw = Fw();
  backdropLayer_->Draw();
  board_->Draw(1);
  barLayer_->Draw();
  interfaceLayer_->Draw();
  // The cursor shows on a still board, and also during a tween if the board counts as rotated, but
  // not while dead items remain.
  if (board_->MouseInside() && (!board_->AnyTweenRunning() || board_->WasRotated()) &&
      !board_->AnyItemDead() && board_->IsCursorAVisible())
    board_->DrawCursors();
  board_->DrawMessages();
  board_->DrawScorePopups();
  panels_->DrawDim();
  // Flares go above the dim but below the panels.
  if (board_->MouseInside() && board_->IsPlaying()) board_->DrawFlares();
  panels_->DrawPanels();
}
