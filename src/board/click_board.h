#pragma once
#include <memory>
#include <optional>

#include "board/board.h"

// The board of the bonus rounds: a click pops a cluster of two or more touching pieces
// of one colour, the pieces above fall, empty columns close up toward the left, and
// nothing refills. Three colours; no cursor.
class ClickBoard : public Board {
 public:
  static std::shared_ptr<ClickBoard> Create(const std::shared_ptr<Framework>& framework,
                                            std::shared_ptr<GameData> gameData, int refill,
                                            std::shared_ptr<platform::Random> random = nullptr);

  int FindMatches(const GridCoords& cells);
  int FireItem(int fire);
  int Settle();
  int FindCombos();
  std::optional<MoveCombo> GetRandomCombo();
  void PrintComboHint();
  void PrintCombos() const;
  GridCoords GetClickedCells() const;

 protected:
  ClickBoard() = default;
};
