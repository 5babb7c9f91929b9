/*
 * Decides what a scoring step or an area pop kills and earns, and records it for the caller. The
 * alive flag in the grid is the shared state: it is cleared as each piece is taken, so the order
 * of the groups decides which one counts a shared piece.
 */
#include "board/rules/scoring.h"

bool ScoreStep::AnyMessage() const {
  if (comboMessage) return true;
  for (const GroupPop& g : groups) {
    if (g.superb) return true;
  }
  return false;
}

ScoreStep Scoring::DecideScoreStep(CellGrid& grid, const std::vector<GridCoords>& groups, int cascadeBefore,
                                   int bonus, const BonusThresholds& thresholds) {
  ScoreStep step;
  step.combo = int(groups.size());
  step.cascade = cascadeBefore + 1;
  for (const GridCoords& group : groups) {
    ScoreStep::GroupPop pop;
    pop.size = int(group.size());
    for (const GridCoord& entry : group) {
      Cell& cell = grid.At(entry.x, entry.y);
      // Skips pieces an earlier group took: two groups of three sharing one piece both have size 3
      // but kill 3 and 2.
      if (!cell.IsPiece() || !cell.alive) continue;
      if (cell.colour == PieceColour::kRainbow) pop.rainbow = true;
      pop.lastColour = cell.colour;
      pop.killed.push_back(GridCoord::Create(entry.x, entry.y));
      pop.colours.push_back(cell.colour);
      pop.lockedKilled += cell.locked ? 1 : 0;
      cell.alive = 0;
    }
    // A live rainbow piece sets the bonus to 1 whatever was passed in.
    pop.bonus = pop.rainbow ? 1 : bonus;
    pop.superb = pop.size >= thresholds.tnt;
    if (pop.superb) ++step.earned.tnt;
    if (pop.rainbow) ++step.earned.rainbow;
    step.groups.push_back(pop);
  }
  // Tested once after the loop, so a step earns at most one bomb, while each large enough group
  // earns its own TNT.
  if (step.combo >= thresholds.bomb) ++step.earned.bomb;
  step.comboMessage = step.combo >= 2;
  // Equality, not >=, so later steps of the same move earn no further star.
  if (step.cascade == thresholds.star) ++step.earned.star;
  return step;
}

Scoring::AreaPop Scoring::DecideAreaPop(CellGrid& grid, const GridCoords& area) {
  AreaPop pop;
  for (const GridCoord& c : area) {
    Cell& cell = grid.At(c.x, c.y);
    if (cell.IsEmpty()) continue;
    if (cell.IsPiece()) {
      // A piece met twice (a chained bomb's own row) is counted once.
      if (!cell.alive) continue;
      pop.pieces.push_back(GridCoord::Create(c.x, c.y));
      pop.colours.push_back(cell.colour);
    } else if (cell.alive) {
      pop.items.push_back(GridCoord::Create(c.x, c.y));
    }
    // Items are marked dead as well, so a cell listed twice in the area is recorded once.
    cell.alive = 0;
  }
  return pop;
}
