#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/grid.h"

class Framework;
class GameData;
namespace platform {
class Random;
}

// The small read-only picture of one puzzle beside the Puzzle board: a grid built
// from the puzzle's item codes at a reduced scale and drawn, never played.
class PuzzleGrid : public Grid {
 public:
  static std::shared_ptr<PuzzleGrid> Create(const std::shared_ptr<Framework>& framework,
                                            std::shared_ptr<GameData> gameData);

  // Fills every cell from codes (row 0 first): bonus items and blanks at scale with the
  // image offset (dx, dy), pieces at scale (locked only when lockFlag is non-zero);
  // other codes leave the cell alone, and an unsafe one (ItemCode::IsSafeCode) is
  // skipped with a warning naming source. A code list of the wrong length raises
  // "dimensions of input grid = <n>, doesn't match output grid = <cols x rows>".
  void Build(const std::vector<int>& codes, float scale, int dx, int dy, int lockFlag,
             const std::string& source = "puzzle preview");

  // Draws every item, rows from the top, with additive blending.
  void Draw(int clip) override;
  void Draw() { Draw(0); }
  void Update() override {}

  // Animation sets of pieces stored without one are drawn from here.
  void SetRandom(std::shared_ptr<platform::Random> random) { random_ = std::move(random); }

 private:
  PuzzleGrid() = default;
  std::shared_ptr<platform::Random> random_;
};
