#pragma once
#include <memory>
#include <optional>

#include "board/board.h"

// The rule variant of the Classic, Relax and Puzzle modes and of the first
// demonstration: the player turns the 2 x 2 block under the large cursor a quarter turn
// either way, and groups are clusters of three or more same-coloured pieces joined
// edge to edge. The block is TL (x, y), TR (x + 1, y), BL (x, y + 1), BR (x + 1, y + 1)
// with (x, y) cursor A's cell.
class RotateBoard : public Board {
 public:
  // random: the generator of the board's pieces and choices (the game data's when none
  // is given).
  static std::shared_ptr<RotateBoard> Create(const std::shared_ptr<Framework>& framework,
                                             std::shared_ptr<GameData> gameData, int refill,
                                             std::shared_ptr<platform::Random> random = nullptr);

  // Recolours pieces until no cluster is left (a bounded number of passes).
  void RemoveStartMatches();
  void RecolourPiece(int x, int y, int colour);
  int HasSameColourNeighbours(int x, int y, int colour, int minimum) const;
  int FindMatches(const GridCoords& cells, int highlight);
  // 1 turns anticlockwise on screen, 2 clockwise; a block holding a locked piece bumps.
  void Rotate(int direction);
  // The turned block is the one the last Rotate turned, whatever the cursor did since.
  int ResolveMove(int fire, int x, int y);
  int Settle();
  int FindCombos();
  std::optional<MoveCombo> GetRandomCombo();
  void PrintComboHint();
  // Raises "Size of jelt combo list = 0!" on an empty list.
  const MoveCombo& GetCombo(int i) const;
  void PrintCombos() const;
  void LimitCombos(int limit);
  GridCoords GetCursorCells() const;
  void SetRotated(int flag) { rotated_ = flag; }
  int WasRotated() const { return rotated_; }
  // The top-left cell of the block the last Rotate turned.
  int GetTurnedBlockX() const { return turnedX_; }
  int GetTurnedBlockY() const { return turnedY_; }

  void Reset() override;

 protected:
  RotateBoard() = default;

 private:
  int rotated_ = 0;
  int turnedX_ = 0, turnedY_ = 0;
  std::shared_ptr<AudioClip> moveSound_, returnSound_, lockSound_, rumbleSound_;
};
