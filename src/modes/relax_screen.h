/*
 * Keeps the state of one visit to the endless game between the framework's calls. The board
 * carries the flags for playing, levelling up and scrambling, while the stage counters here say
 * how far a sequence has got. Input moves the game on, Update animates and saves, and Draw paints
 * the result. Panels answer through result values that HandlePanelResults reads. The getters hand
 * out the live objects, so a caller can change them.
 */
#pragma once
#include <array>
#include <memory>

#include "modes/game_screen_parts.h"
#include "modes/mode_rules.h"
#include "shell/screen.h"

// Declarations are enough for the shared_ptr members; code that calls through a getter must
// include that type's own header.
class AudioClip;
class BaseImage;
class BitmapText;
class Framework;
class GameData;
class GameMenuPanel;
class GameSavedPanel;
class HintArrow;
class Layer;
class NoMovesLeftPanel;
class PanelHost;
class Player;
class RotateBoard;
class StaticImage;
class TransitionScreen;

// The endless game: a rotate board with refill, no countdown, no levels and no end.
// Popped pieces fill a bar; each full bar earns an award on a ladder of medals, shields
// and cups kept in the player's profile, and the bar empties again. A board without
// moves is scrambled as often as needed. The game is saved whenever the board waits
// for the player and continues on the next visit.
class RelaxScreen : public Screen, public std::enable_shared_from_this<RelaxScreen> {
 public:
  // Sizes of the icon arrays below, 20 icons in all.
  static constexpr int kMedals = 10;
  static constexpr int kShields = 5;
  static constexpr int kCups = 5;

  static std::shared_ptr<RelaxScreen> Create(const std::shared_ptr<Framework>& framework,
                                             std::shared_ptr<GameData> gameData, int value);
  RelaxScreen(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData,
              ModeRules rules = ModeRules::Relax());
  ~RelaxScreen() override;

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

  // Needs the board, the panels and the award icons to exist, as it uses them without a test.
  void NewSession();
  void StartGame(int fresh);
  // Ignores the saved game: it fills a fresh board and then runs the opening sequence.
  void RestartGame();
  void SaveGame();
  void ClearSavedGame();
  void ShowMedals();
  void ShowShields();
  void ShowCups();
  void AwardStep();
  void DimIn();
  void DimOut();
  void SetDimAlpha(float alpha);
  void ResetButtonScales();

  const ModeRules& GetRules() const { return rules_; }
  // NewSession and StartGame hand the thresholds and target to the board, so change those before a
  // game starts; hintFadeDelayMs is read at each hint.
  ModeRules& MutableRules() { return rules_; }
  const std::shared_ptr<RotateBoard>& GetBoard() const { return board_; }
  int GetSequenceStage() const { return sequenceStage_; }
  int GetScrambleStage() const { return scrambleStage_; }
  bool IsHintShown() const;
  // The index is not checked: medals take 0 to 9, shields and cups 0 to 4. A negative one turns
  // into a huge size_t.
  const std::shared_ptr<StaticImage>& GetMedal(int i) const { return medals_[size_t(i)]; }
  const std::shared_ptr<StaticImage>& GetShield(int i) const { return shields_[size_t(i)]; }
  const std::shared_ptr<StaticImage>& GetCup(int i) const { return cups_[size_t(i)]; }
  const std::shared_ptr<StaticImage>& GetHintButton() const { return hintButton_; }
  const std::shared_ptr<StaticImage>& GetMenuButton() const { return menuButton_; }
  const std::shared_ptr<GameMenuPanel>& GetGameMenu() const { return gameMenu_; }
  const std::shared_ptr<GameSavedPanel>& GetGameSavedPanel() const { return gameSaved_; }
  const std::shared_ptr<NoMovesLeftPanel>& GetNoMovesLeftPanel() const { return noMoves_; }
  const std::shared_ptr<PanelHost>& GetPanels() const { return panels_; }
  const std::shared_ptr<Layer>& GetBarLayer() const { return barLayer_; }
  const std::shared_ptr<BitmapText>& GetScoreText() const { return scoreText_; }

 private:
  // Null once the framework is gone, so test it wherever the screen may outlive the framework.
  std::shared_ptr<Framework> Fw() const { return framework_.lock(); }
  int Now() const;
  std::shared_ptr<Player> CurrentPlayer() const;
  bool HasSavedGame() const;
  void BuildLayout();
  void CreatePanels();
  void BeginPlay();
  bool HandlePanelResults();
  void OwnInput();
  SideButtons Buttons() const;
  void Hint();
  void PlayStep();
  void SequenceStep();
  void ScrambleStep();
  void Blink(const std::shared_ptr<StaticImage>& icon, int steps);
  void CursorToPointer();

  ModeRules rules_;
  // Started in the constructor and handed to LeaveThroughTransition by GoBack.
  std::shared_ptr<TransitionScreen> transition_;
  std::shared_ptr<RotateBoard> board_;
  // Weak, so this screen does not keep the framework alive.
  std::weak_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  // Stage 0 starts the award after a full bar, and 6 the opening of a new or restored game; Reset
  // returns it to 0.
  int sequenceStage_ = 0;
  int scrambleStage_ = 0;
  int lastRecolourTime_ = 0;
  int recolourCount_ = 0;

  std::shared_ptr<Layer> backdropLayer_, barLayer_, interfaceLayer_;
  std::shared_ptr<BaseImage> backdropLeft_, backdropRight_;
  std::shared_ptr<StaticImage> hintArrow_, hintButton_, menuButton_, hintLabel_, menuLabel_, goTitle_;
  std::array<std::shared_ptr<StaticImage>, kMedals> medals_;
  std::array<std::shared_ptr<StaticImage>, kShields> shields_;
  std::array<std::shared_ptr<StaticImage>, kCups> cups_;
  std::shared_ptr<BitmapText> scoreText_;
  std::shared_ptr<HintArrow> hint_;

  std::shared_ptr<AudioClip> voiceGo_, voiceNoMovesLeft_;
  std::shared_ptr<AudioClip> clickSound_, hoverSound_, hintSound_, noMovesSound_, award1_, award2_,
      scrambleSound_;
  std::shared_ptr<AudioClip> music_;

  std::shared_ptr<PanelHost> panels_;
  std::shared_ptr<GameMenuPanel> gameMenu_;
  std::shared_ptr<GameSavedPanel> gameSaved_;
  std::shared_ptr<NoMovesLeftPanel> noMoves_;
};
