#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/cursor_grid.h"
#include "board/rules/falls.h"
#include "board/rules/group_search.h"
#include "board/rules/move_combo.h"

class AudioClip;
class BitmapText;
class Drawable;
class Effect;
class GameStats;
class GridItem;
class Jelt;
class StaticImage;
class Tween;
namespace platform {
class Random;
}

// The core of every playing field: a cursor grid holding pieces and bonus items that
// finds and scores groups through its own statistics, places earned bonus items,
// fires them, lets items fall and refills, keeps the possible and the recorded moves,
// runs its floating texts, banner and flares, and carries the flags through which the
// screens drive a move. Every rule decision (groups, areas, falls, refills, locks) is
// asked of the pure rules on a snapshot of the cells; the board applies the answers
// to its items with their tweens and sounds.
//
// It is never made on its own: RotateBoard, SwapBoard and ClickBoard make one.
class Board : public CursorGrid {
 public:
  ~Board() override;

  // ---- flares (five sprites circling the pointer while a star or rainbow item acts) ----
  void CreateFlares();
  void DrawFlares();
  void FreeFlares();
  void StartColourFlares();
  void StartYellowFlares();
  int IsStarBonusActive() const;
  void SetFlaresVisible(int flag);
  void StopFlares();
  void StopItemEffect();

  // ---- randomness and statistics ----
  void SeedRandom();
  void SetRandom(std::shared_ptr<platform::Random> random) { random_ = std::move(random); }
  const std::shared_ptr<platform::Random>& GetRandom() const { return random_; }
  void NewStatistics();
  const std::shared_ptr<GameStats>& GetStats() const { return stats_; }

  // ---- filling, loading, restoring ----
  void CollectItemCells();
  // Raises "Jelts count out of range." when lockCount exceeds the cells.
  void FillRandom(int lockCount, int allowRainbow, int dropRows);
  void RecolourAll();
  // Builds the items of the codes (ItemCode::Decode). A code that is not safe leaves
  // its cell empty, with a warning naming source, the place the codes came from.
  void LoadFromCodes(const std::vector<int>& codes, int dropRows, const std::string& source = "board layout");
  void ResetFromCodes(const std::vector<int>& codes, const std::string& source = "board layout");
  void SaveSnapshot();
  int Undo();
  void CreateItemFromCode(int code, int nextCode, int x, int y);
  void RestoreGame(const std::vector<int>& codes, int score, int level, int timer, int scramblesLeft,
                   const std::vector<int>& popped, const std::vector<int>& totalPopped, int lockPopped,
                   int hintPenalty, int bestCombo, int bestCascade, int playTime);

  // ---- whole-board animations ----
  void FadeInItemsBottomUp();
  void FadeOutItemsBottomUp();
  void DropInByRows();
  void DropOutByColumns();
  void ShakeAll();
  void BlowAway();
  void FadeInAllItems();
  void FadeOutAllItems();
  void FadeInCursor();
  void FadeOutCursor();

  void SetColourRange(int min, int max);
  int GetColourMin() const { return colourMin_; }
  int GetColourMax() const { return colourMax_; }
  void SetMinGroupSize(int size);
  int GetMinGroupSize() const { return groups_.GetMinGroupSize(); }

  // ---- groups and move lists ----
  int IsColourAt(int x, int y, int colour) const;
  GridCoords CollectGroup(int x, int y, int colour, int mask);
  int GetGroupCount() const { return groups_.GetGroupCount(); }
  const std::vector<GridCoords>& GetGroups() const { return groups_.Groups(); }
  void ClearGroups() { groups_.ClearGroups(); }
  int AddGroup(const GridCoords& group) { return groups_.AddGroup(group) ? 1 : 0; }
  static int SameGroup(const GridCoords& a, const GridCoords& b) {
    return GroupSearch::SameGroup(a, b) ? 1 : 0;
  }
  static int HasSerial(const GridCoords& group, const GridCoord& coord) {
    return GroupSearch::HasSerial(group, coord) ? 1 : 0;
  }
  // Each entry becomes the cell recorded in the piece standing at it.
  GridCoords RefreshGroups(GridCoords group) const;
  void RecordLastGroupMove();
  void RecordMove(int size);
  // Raises "Index out of range! in GetMoveCombo Method." outside the recorded moves.
  const MoveCombo& GetMoveCombo(int i) const;
  int GetMoveComboCount() const { return int(recordedMoves_.size()); }
  void ClearMoveCombos() { recordedMoves_.clear(); }
  std::vector<int> MoveCombosToInts() const;
  int MoveCombosFromInts(const std::vector<int>& ints, const std::string& source = "solution");
  void PrintMoveCombos() const;
  const MoveCombos& GetPossibleMoves() const { return possibleMoves_; }
  int GetPossibleMoveCount() const { return int(possibleMoves_.size()); }

  // ---- scoring, popping, gravity, refill ----
  void PopCells(const GridCoords& area, int bonus);
  void ScoreGroups(int bonus);
  void RemoveCells(const GridCoords& cells);
  void RemoveGroups();
  void ApplyGravity();
  void CollapseColumns();
  void Refill();
  void CreateNewItem(int x, int y, int dropRows, int kind);
  void NewPiece(int x, int y, int dropRows, int colour);

  // ---- bonus-item areas ----
  GridCoords AllCells(int = 0, int = 0) const;
  GridCoords RowAndColumnCells(int x, int y, const GridCoords& exclude);
  GridCoords SquareCells(int x, int y, int radius, const GridCoords& exclude);
  GridCoords ColourCells(int colour) const;

  // ---- floating texts and banners ----
  void ScorePopup(const std::string& text, int x, int y, int colour, int left, int right);
  void ShowMessage(const std::string& text, float x, float y);
  void ZoomFadeBanner(const std::shared_ptr<Drawable>& image, float scale, int delayMs);
  void ZoomBanner(const std::shared_ptr<Drawable>& image, float scale, int delayMs);
  void FadeInBanner(const std::shared_ptr<Drawable>& image);
  void FadeOutBanner(const std::shared_ptr<Drawable>& image);
  void SlideBanner(const std::shared_ptr<Drawable>& image);
  int GetScorePopupCount() const { return int(popups_.size()); }
  int GetMessageCount() const { return int(messages_.size()); }
  const std::shared_ptr<BitmapText>& GetScorePopupText(int i) const { return popups_.at(size_t(i)).text; }
  const std::shared_ptr<BitmapText>& GetMessageText(int i) const { return messages_.at(size_t(i)).text; }

  // ---- statistics forwarders ----
  void SetBonusThresholds(int tnt, int bomb, int star);
  void SetTarget(int target);
  int GetTarget() const;
  void SetTimeBonus(int ms);
  int GetTimeBonus() const;
  void SetPendingScore(int points);
  int DrainPendingScore();
  void SetScoreCountdown(int amount);
  int StepScoreCountdown();
  int GetBarPending() const;
  void SetTotalScore(int score);
  int GetTotalScore() const;
  int StepDisplayedScore();
  int GetLevel() const;
  void ResetLevelCounters();
  int GetLastJeltsPopped(int colour) const;
  std::vector<int> GetLastJeltsPoppedArray() const;
  int GetTotalJeltsPopped(int colour) const;
  std::vector<int> GetTotalJeltsPoppedArray() const;
  int GetTotalJeltsUnlockPopped() const;
  float GetBarPercent() const;
  float GetBarRemaining() const;
  float StepBar();
  float DrainBar(float amount);
  int IsBarEmpty() const;
  void ClearHintPenalty();
  int GetHintPenalty() const;
  void AddHintPenalty(int amount);
  void ClearLastCombo();
  void ClearLastCascade();
  int IsTargetReached() const;
  int GetScramblesLeft() const;
  int UseScramble();
  int GetBestComboSize() const;
  int GetBestCascadeSize() const;
  int GetTimerValue() const;
  void StartTimer(int ms);
  void CountDownTimer();
  void HoldTimer();
  std::string GetTimerText() const;
  int GetPlayTime() const;
  std::string GetPlayTimeText() const;
  std::string GetPlayTimeShortText() const;
  int NextLevel();
  int IsNextLevelFifth() const;
  int IsLevelFifth() const;
  int GetLevelBonus() const;
  void SetCellsCleared(int n) { cellsCleared_ = n; }
  int GetCellsCleared() const { return cellsCleared_; }
  int GetClearBonus() const;
  int NoMovesLeft() const;
  int IsTimeUp() const;

  // ---- flags ----
  void SetPlaying(int f) { playing_ = f; }
  int IsPlaying() const { return playing_ == 1 ? 1 : 0; }
  void SetLevelingUp(int f) { levelingUp_ = f; }
  int IsLevelingUp() const { return levelingUp_; }
  void SetScrambling(int f) { scrambling_ = f; }
  int IsScrambling() const { return scrambling_; }
  void SetGameOver(int f) { gameOver_ = f; }
  int IsGameOver() const { return gameOver_; }
  void SetRefill(int f) { refill_ = f; }
  int IsRefill() const { return refill_; }
  void SetMatchCheckPending(int f) { matchCheckPending_ = f; }
  int IsMatchCheckPending() const { return matchCheckPending_; }
  void SetPositionStorePending(int f) { positionStorePending_ = f; }
  int IsPositionStorePending() const { return positionStorePending_; }
  void SetCascadePending(int f) { cascadePending_ = f; }
  int IsCascadePending() const { return cascadePending_; }
  // Despite its name this reads "no turn made at this block yet": the screens clear it
  // on the first turn at a block and set it again when the turn is resolved, so in
  // play a failed turn is always taken back.
  void SetKeepFailedMoves(int f) { keepFailedMoves_ = f; }
  int KeepsFailedMoves() const { return keepFailedMoves_; }
  void SetUndoRecording(int f) { undoRecording_ = f; }
  int IsUndoRecording() const { return undoRecording_; }
  void SetUndone(int f) { undone_ = f; }
  int WasUndone() const { return undone_; }
  void SetPopped(int f) { popped_ = f; }
  int WasPopped() const { return popped_; }
  void SetDrawOnTop(int f) { drawOnTop_ = f; }
  int IsDrawOnTop() const { return drawOnTop_; }
  void SetCollapsePending(int f) { collapsePending_ = f; }
  int IsCollapsePending() const { return collapsePending_; }
  void SetItemFired(int f) { itemFired_ = f; }
  int WasItemFired() const { return itemFired_; }
  void SetResolvePending(int f) { resolvePending_ = f; }
  int IsResolvePending() const { return resolvePending_; }
  void SetActiveItemKind(int k) { activeItemKind_ = k; }
  int GetActiveItemKind() const { return activeItemKind_; }

  // ---- firing ----
  int SelectItemUnderMouse();
  void SelectItemAt(int x, int y);
  int IsVisited(int x, int y) const { return groups_.IsVisited(x, y) ? 1 : 0; }

  // ---- per-step texts and banner ----
  void UpdateScorePopups();
  void UpdateMessages();
  void StepZoomFadeBanner();
  void StepZoomBanner();
  void StepFadeBanner();
  void StepSlideBanner();
  int IsBannerBusy() const;
  void DrawScorePopups();
  void DrawMessages();
  const std::shared_ptr<Drawable>& GetBanner() const { return banner_; }
  // The looping scramble sound the screens play during a scramble.
  const std::shared_ptr<AudioClip>& GetScrambleAllSound() const { return scrambleAllSound_; }

  void Draw(int clip) override;
  void Update() override;
  void Free() override;
  void Reset() override;

 protected:
  Board();
  // What every variant's Create does first: owner, assets and the generator (the
  // game data's when none is given).
  void InitBoard(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData,
                 std::shared_ptr<platform::Random> random);
  void LoadCommonSounds();
  std::shared_ptr<AudioClip> Sound(int index) const;
  static void Play(const std::shared_ptr<AudioClip>& clip);
  platform::Random& Rand() const;
  PieceRule MakePieceRule() const;
  // LoadFromCodes without the length check and without taking the codes as the layout.
  void BuildFromCodes(const std::vector<int>& codes, int dropRows, const std::string& source);
  // A piece item for a rule cell, keeping the cell's serial.
  std::shared_ptr<GridItem> ItemFromCell(const Cell& cell) const;
  std::shared_ptr<Jelt> PieceAt(int x, int y) const;

  // The firing procedure every variant follows: builds the area for ActiveItemKind at
  // the target and pops it; effects (flash, flares, sounds, clearing combo and cascade)
  // only when withEffects. Returns 1 when an area was popped.
  int FireActiveItem(int targetX, int targetY, int withEffects);
  // The settle of a fired item: the same area rebuilt and removed.
  void RemoveFiredArea();
  // The first half of every variant's settle: the fired area or the scored groups
  // leave, the dead pieces go and the rest fall.
  void RemovePoppedAndFall();
  // The groups of a resolve scored: a move the player made (byPlayer) ends the item
  // effect and the flares and earns the star bonus given; a cascade scores without it.
  void ScoreResolvedGroups(int byPlayer, int star);
  // Ends the tweens of the banner on show, so a new banner starts clean.
  void FinishBannerTweens();
  // A new banner takes the place of the one on show and keeps the board busy until it
  // is done; false when there is no picture to show.
  bool StartBanner(const std::shared_ptr<Drawable>& image);
  // Gives every piece the colour the rules chose for its cell.
  void ApplyCellColours(const CellGrid& cells);
  // Picks one of the possible moves uniformly.
  std::optional<MoveCombo> RandomPossibleMove();
  // The possible moves as a variant's finder lists them; the trial groups are not
  // kept, so a resolve can only ever score the groups of a real search.
  int StorePossibleMoves(MoveCombos moves);
  void PrintHint(void (MoveCombo::*print)() const);
  // The per-column and per-row counts of the diagnostic combo listings.
  void PrintComboCounts(bool byBlockRow) const;

  struct FloatingText {
    std::shared_ptr<BitmapText> text;
    std::shared_ptr<Tween> first;   // the rise (popups) or the spin (messages)
    std::shared_ptr<Tween> second;  // the scale
    std::shared_ptr<Tween> fade;
  };

  std::shared_ptr<platform::Random> random_;
  int colourMin_ = 1, colourMax_ = 7;
  // Where the codes of the last layout came from; undo snapshots are named after it.
  std::string layoutSource_ = "board layout";
  int allowRainbow_ = 1;
  int playing_ = 0, levelingUp_ = 0, scrambling_ = 0, gameOver_ = 0;
  int refill_ = 1;
  int matchCheckPending_ = 0;
  int positionStorePending_ = 1;
  int cascadePending_ = 0;
  int keepFailedMoves_ = 1;
  int undoRecording_ = 0;
  int undone_ = 0;
  int popped_ = 0;
  int resolvePending_ = 0;
  int itemFired_ = 0;
  int collapsePending_ = 0;
  int drawOnTop_ = 0;
  int activeItemKind_ = 0;
  int cellsCleared_ = 0;
  GroupSearch groups_{3};
  MoveCombos possibleMoves_;
  MoveCombos recordedMoves_;
  std::shared_ptr<GameStats> stats_;
  std::vector<FloatingText> popups_;
  std::vector<FloatingText> messages_;
  std::shared_ptr<Drawable> banner_;
  int bannerBusy_ = 0;
  std::shared_ptr<Tween> bannerZoomFadeScale_, bannerZoom_, bannerZoomFadeFade_, bannerAlpha_, bannerSlide_;
  std::array<std::shared_ptr<StaticImage>, 5> flares_{};
  std::array<std::shared_ptr<Effect>, 5> flareOrbits_{};
  std::array<std::shared_ptr<AudioClip>, 5> popSounds_{};
  std::shared_ptr<AudioClip> specialPopSound_;
  std::shared_ptr<AudioClip> rumbleAllSound_, explodeAllSound_, scrambleAllSound_;
  std::shared_ptr<AudioClip> superMoveSound_, bonusBoxSound_;
};
