#pragma once
#include <memory>
#include <optional>
#include <string>

#include "board/rules/move_combo.h"
#include "modes/game_screen_parts.h"
#include "modes/mode_rules.h"
#include "shell/screen.h"

class AudioClip;
class BaseImage;
class Board;
class BitmapText;
class ClickBoard;
class ContinuePanel;
class Framework;
class GameData;
class GameMenuPanel;
class GameSavedPanel;
class HintArrow;
class Layer;
class NoMovesLeftPanel;
class PanelHost;
class Player;
class ResultsPanel;
class SavedGame;
class StaticImage;
class TransitionScreen;

// The screen of a level mode: levels with a target of popped pieces, a bonus round
// after every fifth level on a click board, three scrambles for a board without moves,
// a Speed countdown, and a game over with the results panel. Classic and Arcade are
// this screen with their own rules table and main-board variant; everything else is
// shared here. The timed sequences are stage machines stepped once per frame while the
// board flag that selects them is set.
class LevelModeScreen : public Screen, public std::enable_shared_from_this<LevelModeScreen> {
 public:
  ~LevelModeScreen() override;

  void Start() override;
  void Reset() override;
  void Leave() override;
  void Resume() override;
  void Pause() override;
  void Input() override;
  void Update() override;
  void Draw() override;
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override;

  void SetTimeMode(int mode) { timeMode_ = mode; }
  int GetTimeMode() const { return timeMode_; }
  void NewGame();
  void PlayAgain();
  void StartGame(int fresh);
  void SaveGame();
  void ClearSavedGame();
  void DimIn();
  void DimOut();
  void SetDimAlpha(float alpha);
  bool IsDimmed() const;
  void ResetButtonScales();

  // What the tests and the tools look at.
  const ModeRules& GetRules() const { return rules_; }
  ModeRules& MutableRules() { return rules_; }
  const std::shared_ptr<Board>& GetMainBoard() const { return board_; }
  const std::shared_ptr<ClickBoard>& GetBonusBoard() const { return bonus_; }
  int GetPlayState() const { return playState_; }
  int GetLevelUpStage() const { return levelUpStage_; }
  int GetBonusStage() const { return bonusStage_; }
  int GetScrambleStage() const { return scrambleStage_; }
  int GetGameOverStage() const { return gameOverStage_; }
  int GetContinuePending() const { return continuePending_; }
  float GetBarDrain() const { return barDrain_; }
  bool IsHintShown() const;
  const std::shared_ptr<GameMenuPanel>& GetGameMenu() const { return gameMenu_; }
  const std::shared_ptr<ResultsPanel>& GetResultsPanel() const { return results_; }
  const std::shared_ptr<GameSavedPanel>& GetGameSavedPanel() const { return gameSaved_; }
  const std::shared_ptr<NoMovesLeftPanel>& GetNoMovesLeftPanel() const { return noMoves_; }
  const std::shared_ptr<ContinuePanel>& GetContinuePanel() const { return continue_; }
  const std::shared_ptr<PanelHost>& GetPanels() const { return panels_; }
  const std::shared_ptr<StaticImage>& GetHintButton() const { return hintButton_; }
  const std::shared_ptr<StaticImage>& GetMenuButton() const { return menuButton_; }
  const std::shared_ptr<StaticImage>& GetStar(int i) const { return stars_[i]; }
  const std::shared_ptr<BitmapText>& GetScoreText() const { return scoreText_; }
  const std::shared_ptr<BitmapText>& GetTimerText() const { return timerText_; }
  const std::shared_ptr<Layer>& GetBarLayer() const { return barLayer_; }

 protected:
  LevelModeScreen(ModeRules rules, const std::shared_ptr<Framework>& framework,
                  std::shared_ptr<GameData> gameData, int timeMode);

  // The board variant's part.
  virtual std::shared_ptr<Board> MakeMainBoard() = 0;
  virtual void ResetMainBoard() = 0;
  virtual void RemoveStartMatches(int passes) = 0;
  virtual void LimitCombos(int limit) = 0;
  virtual int FindCombos() = 0;
  // The groups already on a restored board.
  virtual int FindAllMatches() = 0;
  virtual std::optional<MoveCombo> RandomCombo() = 0;
  // A turn or swap made and not resolved yet.
  virtual int MovePending() const = 0;
  // The main board's move cycle for one frame; it ends with EndOfMoveChecks.
  virtual void PlayStep() = 0;
  virtual void DrawMainCursors() = 0;
  // Cursor A (and B) hidden; and the variant's own move state cleared.
  virtual void HideCursors();
  virtual void ClearMoveState() {}
  // After a board has been dealt or restored and drops in.
  virtual void OnGameStarted() {}
  // Cursor A back under the pointer for play (shown on the rotate board).
  virtual void CursorToPointer();

  // Shared by the play steps.
  void EndOfMoveChecks();
  void NoteMove();
  void EndHint();

  std::shared_ptr<Framework> Fw() const { return framework_.lock(); }
  int Now() const;

  ModeRules rules_;
  std::weak_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  std::shared_ptr<Board> board_;
  std::shared_ptr<AudioClip> clickSound_, hoverSound_;

 private:
  void BuildLayout();
  void LoadSounds();
  void CreatePanels();
  void SetUpBonusBoard();
  void SetLevelRules(bool withTimeBonus);
  std::shared_ptr<Player> CurrentPlayer() const;
  std::shared_ptr<SavedGame> CurrentSavedGame() const;
  bool HandlePanelResults();
  void OwnInput();
  void Hint();
  void StartLevel();
  void StartScramble();
  void ShowScrambleStars();
  void FadeScrambleStar();
  SideButtons Buttons() const;
  void StepCountdown();
  void UpdateTexts();
  void TallyStep(Board& bannerBoard, int& stage);
  void SetBannerNumber(int value, bool zeroShown);
  // The sequences.
  void BonusStep();
  void LevelUpStep();
  void StartBonusRound();
  void FillBonusBoard();
  void BonusEndStep();
  void ScrambleStep();
  void GameOverStep();

  std::shared_ptr<TransitionScreen> transition_;
  std::shared_ptr<ClickBoard> bonus_;
  int levelUpStage_ = 0;
  int bonusStage_ = 0;
  int scrambleStage_ = 0;
  int lastRecolourTime_ = 0;
  int recolourCount_ = 0;
  int gameOverStage_ = 0;
  int gameOverMarkTime_ = 0;
  int lastMoveTime_ = 0;
  int autoHintRequest_ = 0;
  int lastTallyTime_ = 0;
  int playState_ = 1;
  int timeMode_ = 0;
  float barDrain_ = 0.0f;
  int continuePending_ = 0;

  std::shared_ptr<Layer> backdropLayer_, barLayer_, interfaceLayer_, bonusBannerLayer_, levelBannerLayer_;
  std::shared_ptr<BaseImage> backdropLeft_, backdropRight_;
  std::shared_ptr<StaticImage> bar_;
  std::shared_ptr<StaticImage> stars_[3];
  std::shared_ptr<StaticImage> hintArrow_, hintButton_, menuButton_, hintLabel_, menuLabel_;
  std::shared_ptr<StaticImage> levelTitle_, goTitle_, levelUpTitle_, bonusTitle_, bonusRoundTitle_,
      bonusOverTitle_, perfectTitle_, noMovesTitle_, timesUpTitle_, gameOverTitle_;
  std::shared_ptr<BitmapText> scoreText_, levelText_, timerText_, bannerNumber_;
  std::shared_ptr<HintArrow> hint_;

  std::shared_ptr<AudioClip> voiceGetReady_, voiceGo_, voiceLevelUp_, voiceBonus_, voiceBonusRound_,
      voiceBonusOver_, voicePerfect_, voiceTimesUp_, voiceNoMovesLeft_, voiceGameOver_;
  std::shared_ptr<AudioClip> tallySound_, hintSound_, clockTick_, noMovesSound_, scrambleSound_;
  std::shared_ptr<AudioClip> modeMusic_, gameOverMusic_, statsMusic_;

  std::shared_ptr<PanelHost> panels_;
  std::shared_ptr<GameMenuPanel> gameMenu_;
  std::shared_ptr<ResultsPanel> results_;
  std::shared_ptr<GameSavedPanel> gameSaved_;
  std::shared_ptr<NoMovesLeftPanel> noMoves_;
  std::shared_ptr<ContinuePanel> continue_;

  friend class LevelModeLayout;
};
