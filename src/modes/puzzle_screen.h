#pragma once
#include <array>
#include <memory>

#include "shell/screen.h"

class AudioClip;
class BaseImage;
class BitmapText;
class ColourRect;
class Effect;
class Framework;
class GameData;
class GameMenuPanel;
class GameSavedPanel;
class Layer;
class PanelHost;
class Player;
class PuzzleGrid;
class RotateBoard;
class StaticImage;
class TiledImage;
class TransitionScreen;
struct SolutionMove;

// The Puzzle mode: stored layouts on an 8 x 8 rotate board that is never refilled,
// solved when the board is empty. The puzzles come in groups of four shown as small
// previews; the next group opens once three of the current group are solved. Progress
// (group, puzzle, solved marks) lives in the current player's profile. Undo takes
// moves back; holding S or space plays the puzzle's stored solution.
class PuzzleScreen : public Screen {
 public:
  // The stages of the solved and start sequences.
  enum SequenceStage : int {
    kFadeOutForRestart = 0,
    kRestart = 1,
    kShowSolved = 2,
    kHideSolved = 3,
    kShowSelectNew = 4,
    kShowGo = 5,
    kStartPlay = 6,
  };
  static constexpr int kCols = 8, kRows = 8, kCellSize = 60;
  static constexpr int kBoardX = 285, kBoardY = 60;
  static constexpr int kPreviewCell = 12;
  static constexpr float kPreviewScale = 0.2f;
  static constexpr int kReplayPointerX = 480, kReplayPointerY = 255;
  static constexpr int kReplayPauseMs = 500;
  static constexpr int kReplayPointerSteps = 40;

  static std::shared_ptr<PuzzleScreen> Create(const std::shared_ptr<Framework>& framework,
                                              std::shared_ptr<GameData> gameData, int value);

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

  void ResetButtonScales();
  void CreatePanels();
  void FreePanels();
  void UpdatePanels();
  void UpdatePanelStates();
  void DrawPanels();
  bool AnyPanelReady() const;
  bool AnyPanelCovered() const;
  bool AnyPanelVisible() const;

  void NewSession();
  void LoadCurrentPuzzle();
  void RefreshPreviews();
  bool IsNextGroupUnlocked() const;
  bool IsLevelInCurrentGroup() const;
  void RestartPuzzle();
  void ResetPreviews();
  void FreeBoards();
  void PlayStep();
  void EndPlay();
  void SolvedStep();
  void UpdateGroupNumbers();
  void FadeGroupNumbers(float alpha);
  void DimIn();
  void DimOut();

  // The solution replay.
  void StartSolutionReplay();
  void SnapCursorToPointer();
  void MovePointerTo(int column, int row);
  bool IsReplaying() const { return replaying_ != 0; }
  void ReplayStep();

  // What tests and the screenshots look at.
  const std::shared_ptr<RotateBoard>& GetBoard() const { return board_; }
  const std::shared_ptr<PuzzleGrid>& GetPreview(int k) const { return previews_[size_t(k - 1)]; }
  const std::shared_ptr<ColourRect>& GetSolvedFrame(int k) const { return solvedFrames_[size_t(k - 1)]; }
  const std::shared_ptr<StaticImage>& GetLeftArrow() const { return leftArrow_; }
  const std::shared_ptr<StaticImage>& GetRightArrow() const { return rightArrow_; }
  const std::shared_ptr<StaticImage>& GetLock() const { return lock_; }
  const std::shared_ptr<StaticImage>& GetUndoButton() const { return undoButton_; }
  const std::shared_ptr<StaticImage>& GetMenuButton() const { return menuButton_; }
  const std::shared_ptr<StaticImage>& GetReplayPointer() const { return replayPointer_; }
  const std::shared_ptr<StaticImage>& GetGoTitle() const { return goTitle_; }
  const std::shared_ptr<StaticImage>& GetSolvedTitle() const { return solvedTitle_; }
  const std::shared_ptr<StaticImage>& GetSelectNewTitle() const { return selectNewTitle_; }
  const std::shared_ptr<BitmapText>& GetGroupNumber(int i) const { return groupNumbers_[size_t(i)]; }
  const std::shared_ptr<GameMenuPanel>& GetGameMenu() const { return gameMenu_; }
  const std::shared_ptr<GameSavedPanel>& GetGameSaved() const { return gameSaved_; }
  const std::shared_ptr<TransitionScreen>& GetTransition() const { return transition_; }
  int GetSequenceStage() const { return sequenceStage_; }
  int GetReplayStage() const { return replayStage_; }
  int GetMoveIndex() const { return moveIndex_; }
  // The player whose progress the screen shows, or null with no player.
  std::shared_ptr<Player> CurrentPlayer() const;

 private:
  std::shared_ptr<Framework> Fw() const;
  int PuzzleCount() const;
  int Group() const;
  // The store holds the level and its grid can be built (a damaged one is set aside).
  bool IsPuzzlePlayable(int level) const;
  // The pointer rows of Input; true when one applied.
  bool PointerRows();
  void HoverRows();
  void ChangeGroup(int group);
  void ChoosePreview(int k);
  void UndoMove();
  void OpenGameMenu();
  void Grow(const std::shared_ptr<BaseImage>& label, const std::shared_ptr<BaseImage>& button);
  void Rest(const std::shared_ptr<BaseImage>& label, const std::shared_ptr<BaseImage>& button);
  void ScaleTo(const std::shared_ptr<BaseImage>& image, float scale, float p1, float p2);
  void FadeTo(const std::shared_ptr<BaseImage>& image, float alpha, int steps);
  void Play(const std::shared_ptr<AudioClip>& clip);
  // Replay helpers.
  void ApplyReplayMove();
  void FireUnderPointer();
  bool PointerTweenDone() const;
  void LoadLayout();

  std::shared_ptr<TransitionScreen> transition_;
  std::shared_ptr<RotateBoard> board_;
  std::array<std::shared_ptr<PuzzleGrid>, 4> previews_;
  std::weak_ptr<Framework> framework_;
  std::weak_ptr<PuzzleScreen> self_;
  std::shared_ptr<GameData> gameData_;
  int sequenceStage_ = 0;

  std::shared_ptr<Layer> backdropLayer_, interfaceLayer_;
  std::shared_ptr<TiledImage> leftBackdrop_, rightBackdrop_;
  std::array<std::shared_ptr<ColourRect>, 4> solvedFrames_;
  std::shared_ptr<StaticImage> leftArrow_, rightArrow_, lock_, replayPointer_;
  std::shared_ptr<StaticImage> undoButton_, menuButton_, undoLabel_, menuLabel_;
  std::shared_ptr<StaticImage> goTitle_, solvedTitle_, selectNewTitle_;
  std::array<std::shared_ptr<BitmapText>, 3> groupNumbers_;
  std::shared_ptr<Effect> replayPointerTween_;

  std::shared_ptr<AudioClip> goVoice_, solvedVoice_, clickSound_, hoverSound_, puzzleClickSound_, music_;
  std::shared_ptr<PanelHost> panels_;
  std::shared_ptr<GameMenuPanel> gameMenu_;
  std::shared_ptr<GameSavedPanel> gameSaved_;

  int moveIndex_ = 0;
  int replaying_ = 0;
  int replayStage_ = 0;
  int pauseStart_ = 0;
  // The move being played, with the cursor block it was applied to.
  int replayDirection_ = 0;
  std::shared_ptr<SolutionMove> currentMove_;
};
