/*
 * Declares a level-mode screen played on a rotate board, with overrides that supply the
 * board-specific steps.
 */
#pragma once
#include <memory>

#include "modes/level_mode_screen.h"

class RotateBoard;

// The Classic game: the player turns 2 x 2 blocks of pieces on a rotate board.
class ClassicScreen : public LevelModeScreen {
 public:
  static std::shared_ptr<ClassicScreen> Create(const std::shared_ptr<Framework>& framework,
                                               std::shared_ptr<GameData> gameData, int timeMode);
  // The rules are a parameter, so the same screen can run with a table other than the Classic one.
  ClassicScreen(const std::shared_ptr<Framework>& framework, std::shared_ptr<GameData> gameData, int timeMode,
                ModeRules rules = ModeRules::Classic());

  // Null until MakeMainBoard has run.
  const std::shared_ptr<RotateBoard>& GetRotateBoard() const { return rotate_; }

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

 private:
  // Keeps the RotateBoard type, which the overrides need for its rotation calls.
  std::shared_ptr<RotateBoard> rotate_;
};
