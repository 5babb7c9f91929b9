#pragma once
#include <memory>

#include "modes/level_mode_screen.h"

class AudioClip;
class SwapBoard;

// The Arcade game: the player swaps two neighbouring pieces on a swap board; popped
// groups are straight runs. Everything but the board and the rules table is the
// level-mode screen's.
class ArcadeScreen : public LevelModeScreen {
 public:
  static std::shared_ptr<ArcadeScreen> Create(const std::shared_ptr<Framework>& framework,
                                              std::shared_ptr<GameData> gameData, int timeMode);
  ArcadeScreen(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData, int timeMode,
               ModeRules rules = ModeRules::Arcade());

  const std::shared_ptr<SwapBoard>& GetSwapBoard() const { return swap_; }

 protected:
  std::shared_ptr<Board> MakeMainBoard() override;
  void ResetMainBoard() override;
  void RemoveStartMatches(int passes) override;
  void LimitCombos(int limit) override;
  int FindCombos() override;
  int FindAllMatches() override;
  std::optional<MoveCombo> RandomCombo() override;
  int MovePending() const override;
  void PlayStep() override;
  void DrawMainCursors() override;
  void HideCursors() override;
  void ClearMoveState() override;
  void OnGameStarted() override;
  void CursorToPointer() override;

 private:
  std::shared_ptr<SwapBoard> swap_;
  std::shared_ptr<AudioClip> pieceClick_;
};
