#pragma once
#include <memory>
#include <optional>

#include "board/board.h"

// The rule variant of the Arcade mode and of the second demonstration: the player
// exchanges two orthogonally neighbouring pieces, and groups are straight runs of three
// or more same-coloured pieces in a column or a row. Five colours; cursor A frames the
// first piece chosen and cursor B the second.
class SwapBoard : public Board {
 public:
  static std::shared_ptr<SwapBoard> Create(const std::shared_ptr<Framework>& framework,
                                           std::shared_ptr<GameData> gameData, int refill,
                                           std::shared_ptr<platform::Random> random = nullptr);

  // Recolours, within the board's own colours, every piece that ends a run.
  void RemoveStartMatches();
  void RecolourPiece(int x, int y, int colour);
  int WouldMatch(int x, int y, int colour) const;
  int FindMatches(const GridCoords& cells);
  // A cell without an item, or a locked piece, cannot be swapped.
  void Swap(int x1, int y1, int x2, int y2);
  int ResolveMove(int fire);
  int Settle();
  int FindCombos();
  std::optional<MoveCombo> GetRandomCombo();
  void PrintComboHint();
  void PrintCombos() const;
  void LimitCombos(int limit);
  GridCoords GetCursorCells() const;
  void SetSwapped(int flag) { swapped_ = flag; }
  int WasSwapped() const { return swapped_; }

 protected:
  SwapBoard() = default;

 private:
  int swapped_ = 0;
  std::shared_ptr<AudioClip> moveSound_, returnSound_, lockSound_;
};
