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
#include "modes/hint_arrow.h"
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

constexpr int kBoardX = 285, kBoardY = 60, kBoardSize = 480, kCell = 60, kCells = 8;
constexpr int kHoverSteps = 25, kHoverEase = 29;

void ScaleTo(Framework& fw, const std::shared_ptr<Drawable>& target, float scale, const EaseParams& params) {
  fw.AddEffect(ScaleToTween::Create(target, scale, scale, kHoverSteps, kHoverEase, params));
}

}  // namespace

LevelModeScreen::LevelModeScreen(ModeRules rules, const std::shared_ptr<Framework>& framework,
                                 std::shared_ptr<GameData> gameData, int timeMode)
    : rules_(std::move(rules)), framework_(framework), gameData_(std::move(gameData)), timeMode_(timeMode) {
  transition_ = TransitionScreen::Create(framework, gameData_, 0);
  transition_->Start();
}

LevelModeScreen::~LevelModeScreen() = default;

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
    ResetMainBoard();
    HideCursors();
    board_->SetPlaying(0);
    board_->SetLevelingUp(0);
    board_->SetGameOver(0);
  }
  ClearMoveState();
  if (goTitle_) goTitle_->SetVisible(0);
  if (bonus_) {
    bonus_->StopAllTweens();
    bonus_->Reset();
  }
  if (clockTick_ && clockTick_->IsPlaying()) clockTick_->Halt();
  levelUpStage_ = bonusStage_ = scrambleStage_ = gameOverStage_ = 0;
  lastRecolourTime_ = recolourCount_ = gameOverMarkTime_ = 0;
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
  if (playState_ == 1 && timeMode_ == 2 && board_) board_->HoldTimer();
}

void LevelModeScreen::DimIn() { panels_->DimIn(); }
void LevelModeScreen::DimOut() { panels_->DimOut(); }
void LevelModeScreen::SetDimAlpha(float alpha) { panels_->SetDimAlpha(alpha); }
bool LevelModeScreen::IsDimmed() const { return panels_->IsDimmed(); }

void LevelModeScreen::ResetButtonScales() {
  auto fw = Fw();
  for (const auto& image : {hintLabel_, hintButton_, menuLabel_, menuButton_}) {
    fw->AddEffect(ScaleToTween::Create(image, 1.0f, 1.0f, kHoverSteps, kHoverEase, {0, 0}));
  }
}

void LevelModeScreen::HideCursors() { board_->SetCursorAVisible(0); }

void LevelModeScreen::CursorToPointer() {
  board_->SetCursorAVisible(1);
  if (board_->MouseInside()) board_->MoveCursorA(board_->MouseCol(), board_->MouseRow());
}

std::shared_ptr<Player> LevelModeScreen::CurrentPlayer() const {
  return gameData_->profiles->GetPlayer(gameData_->options->GetLastPlayerIndex());
}

std::shared_ptr<SavedGame> LevelModeScreen::CurrentSavedGame() const {
  auto player = CurrentPlayer();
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
  if (withTimeBonus) board_->SetTimeBonus(timeMode_ == 2 ? rules_.timeBonusMs : 0);
}

void LevelModeScreen::StartLevel() {
  HideCursors();
  board_->SetPlaying(0);
  board_->SetLevelingUp(1);
  levelUpStage_ = 6;
}

void LevelModeScreen::NewGame() {
  const int offset = BackdropOffset(platform::Rng().Rand(1, 3));
  backdropLeft_->SetPosition(float(offset), 0);
  backdropRight_->SetPosition(float(offset + kBackdropRightPieceX), 0);
  timerText_->SetVisible(timeMode_ == 2 ? 1 : 0);
  gameOverTitle_->SetVisible(0);
  ResetMainBoard();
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
    RemoveStartMatches(rules_.freshStartPasses);
    LimitCombos(rules_.comboLimit);
  } else {
    auto saved = CurrentSavedGame();
    board_->RestoreGame(saved->GetGrid(), saved->GetScore(), saved->GetLevel(), saved->GetTimer(),
                        saved->GetScrambles(), saved->GetJeltsPopped(), saved->GetTotalJeltsPopped(),
                        saved->GetTotalJeltsLockPopped(), saved->GetJeltHintPenalty(),
                        saved->GetBestComboSize(), saved->GetBestCascadeSize(), saved->GetTotalPlayTime());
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

void LevelModeScreen::PlayAgain() {
  ResetMainBoard();
  ClearMoveState();
  StartGame(1);
  SetLevelRules(true);
  barDrain_ = 0.0f;
  StartLevel();
}

void LevelModeScreen::SaveGame() {
  auto saved = SavedGame::Create();
  saved->SetGrid(board_->ToCodeArray(1));
  saved->SetScore(board_->GetTotalScore());
  saved->SetLevel(board_->GetLevel());
  saved->SetTimer(board_->GetTimerValue());
  saved->SetScrambles(board_->GetScramblesLeft());
  saved->SetJeltsPopped(board_->GetLastJeltsPoppedArray());
  saved->SetTotalJeltsPopped(board_->GetTotalJeltsPoppedArray());
  saved->SetTotalJeltsLockPopped(board_->GetTotalJeltsUnlockPopped());
  saved->SetJeltHintPenalty(board_->GetHintPenalty());
  saved->SetBestComboSize(board_->GetBestComboSize());
  saved->SetBestCascadeSize(board_->GetBestCascadeSize());
  saved->SetTotalPlayTime(board_->GetPlayTime());
  auto player = CurrentPlayer();
  const bool speed = timeMode_ == 2;
  if (rules_.highScoreMode == 1) {
    speed ? player->SetArcadeSpeedGame(saved) : player->SetArcadeNormalGame(saved);
  } else {
    speed ? player->SetClassicSpeedGame(saved) : player->SetClassicNormalGame(saved);
  }
}

void LevelModeScreen::ClearSavedGame() { CurrentSavedGame()->Clear(); }

void LevelModeScreen::GoBack() {
  transition_->SetScreens(shared_from_this(), nullptr);
  transition_->SetAllFlags(0);
  transition_->SetPopFlag(1);
  transition_->StartSlimesIn();
  Fw()->ReplaceScreen(transition_);
}

void LevelModeScreen::NoteMove() {
  lastMoveTime_ = Now();
  autoHintRequest_ = 0;
}

void LevelModeScreen::EndHint() { hint_->End(); }

void LevelModeScreen::Input() {
  // A result is set as its panel starts to close; at most one is handled per frame.
  if (HandlePanelResults()) {
    platform::In().FlushMouse();
    return;
  }
  // Panels are modal: while one is on screen, even still opening, the game waits.
  if (panels_->RouteInput()) return;
  OwnInput();
  platform::In().FlushMouse();
}

bool LevelModeScreen::HandlePanelResults() {
  auto howToPlay = gameMenu_->GetHowToPlayPanel();
  if (howToPlay->GetResult() == 1) {
    howToPlay->SetResult(0);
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

void LevelModeScreen::HoverButton(const std::shared_ptr<StaticImage>& button,
                                  const std::shared_ptr<StaticImage>& label, bool grow) {
  auto fw = Fw();
  if (grow) {
    hoverSound_->Play();
    ScaleTo(*fw, label, 1.1f, {100, 50});
    ScaleTo(*fw, button, 1.2f, {100, 50});
  } else {
    ScaleTo(*fw, label, 1.0f, {100, 50});
    ScaleTo(*fw, button, 1.0f, {100, 50});
  }
}

void LevelModeScreen::OwnInput() {
  const int mx = platform::In().MouseX(), my = platform::In().MouseY();
  if ((hintButton_->ClickedAt(mx, my) || autoHintRequest_) && board_->IsPlaying()) {
    Hint();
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
  if (hintButton_->MouseEntered(mx, my)) return HoverButton(hintButton_, hintLabel_, true);
  if (hintButton_->MouseLeft(mx, my)) return HoverButton(hintButton_, hintLabel_, false);
  if (menuButton_->MouseEntered(mx, my)) return HoverButton(menuButton_, menuLabel_, true);
  if (IsInputEnabled() && menuButton_->MouseLeft(mx, my)) return HoverButton(menuButton_, menuLabel_, false);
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
  if (playState_ == 1 && !autoHintRequest_) {
    GameStats& stats = *board_->GetStats();
    const int cost = board_->GetLevel() * rules_.hintPointsPerLevel;
    stats.AddHintPenalty(rules_.hintPops);
    stats.SetBarPending(stats.GetBarPending() - rules_.hintPops);
    board_->ScorePopup("-" + std::to_string(cost), 90, 400, 0, 70, 180);
    stats.SetTotalScore(std::max(0, stats.GetTotalScore() - cost));
    // Setting the shown score also empties the count-up pool, so the display never
    // runs past the real score.
    stats.SetDisplayedScore(stats.GetTotalScore());
  }
  hint_->Show(*board_, *move, rules_.hintFadeDelayMs);
  hintSound_->Play();
}

void LevelModeScreen::EndOfMoveChecks() {
  if (board_->AnyTweenRunning() || board_->AnyItemDead() || board_->IsCascadePending()) return;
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
      noMoves_->SetScramblesLeft(board_->GetScramblesLeft());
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
    board_->MarkAll(0);
    board_->SetGameOver(1);
    board_->ShakeAll();
    board_->ZoomFadeBanner(timesUpTitle_, 1.25f, 0);
    voiceTimesUp_->Play();
    if (clockTick_->IsPlaying()) clockTick_->Halt();
  }
}

void LevelModeScreen::StepCountdown() {
  if (playState_ != 1 || timeMode_ != 2) return;
  auto fw = Fw();
  const bool counting = !board_->AnyTweenRunning() && !board_->AnyItemDead() && !board_->WasPopped() &&
                        !board_->IsBannerBusy() && board_->IsPlaying() && !fw->IsPaused();
  if (counting) {
    board_->CountDownTimer();
    if (board_->GetTimerValue() < rules_.warningMs) {
      timerText_->SetColour(237, 28, 36);
      if (!clockTick_->IsPlaying()) clockTick_->Play();
    } else {
      timerText_->SetColour(255, 255, 255);
      if (clockTick_->IsPlaying()) clockTick_->Halt();
    }
    return;
  }
  if (board_->GetTimerValue() >= rules_.warningMs) {
    timerText_->SetColour(255, 255, 255);
    if (clockTick_->IsPlaying()) clockTick_->Halt();
  }
  board_->HoldTimer();
}

void LevelModeScreen::UpdateTexts() {
  scoreText_->Clear();
  scoreText_->SetText(FormatThousands(board_->StepDisplayedScore(), true));
  scoreText_->CentreLine();
  levelText_->Clear();
  levelText_->SetText(FormatThousands(board_->GetLevel(), true));
  timerText_->Clear();
  timerText_->SetText(board_->GetTimerText());
  timerText_->CentreLine();
  const float r1 = board_->StepBar();
  const float r2 = board_->StepBar();
  barLayer_->SetViewport(0, int(192 + 160 * r2), 255, int(162 - 160 * r1));
}

void LevelModeScreen::Update() {
  board_->Update();
  bonus_->Update();
  auto fw = Fw();
  if (fw->pointerEffect) {
    if (board_->MouseInside() && board_->IsPlaying()) {
      fw->pointerEffect->Start();
    } else {
      fw->pointerEffect->Stop();
    }
  }
  StepCountdown();
  if (Now() - lastMoveTime_ > rules_.autoHintMs && board_->GetLevel() < rules_.autoHintBelowLevel)
    autoHintRequest_ = 1;
  panels_->UpdatePanelStates();
  if (!MovePending() && !board_->WasItemFired() && !board_->AnyItemDead() && !board_->WasPopped() &&
      !board_->IsCascadePending() && !board_->AnyTweenRunning() && !board_->IsBannerBusy() &&
      board_->IsPlaying())
    SaveGame();
  UpdateTexts();
  if (hint_->StepEnd()) {
    board_->MarkAll(0);
    bonus_->MarkAll(0);
  }
}

void LevelModeScreen::Draw() {
  auto fw = Fw();
  backdropLayer_->Draw();
  if (playState_ == 1) {
    if (!board_->IsDrawOnTop()) {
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
