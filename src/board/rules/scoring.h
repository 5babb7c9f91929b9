#pragma once
#include <vector>

#include "board/rules/cell_grid.h"
#include "board/rules/falls.h"
#include "board/rules/grid_coord.h"

// Group sizes, combo and cascade thresholds for earning bonus items: a group of at
// least tnt pieces earns a TNT ("Superb!"), a step with at least bomb groups a bomb, and
// exactly the star-th scoring step of one move a star. 100 means never.
struct BonusThresholds {
  int tnt = 100;
  int bomb = 100;
  int star = 100;
};

// The decisions of one scoring step over the stored groups, before anything is drawn
// or counted: what each group scores with, which pieces die, and what is earned.
struct ScoreStep {
  struct GroupPop {
    int size = 0;              // entries, dead shared pieces included (the bar counts these)
    bool rainbow = false;      // held a live rainbow piece: scores ten times, earns a rainbow item
    int bonus = 0;             // passed to the score formula
    bool superb = false;       // size reached the TNT threshold
    int lastColour = 0;        // colour of the group's last live piece (its score text)
    GridCoords killed;         // live pieces popped by this group, in entry order
    std::vector<int> colours;  // their colours
    int lockedKilled = 0;      // of which locked
  };
  std::vector<GroupPop> groups;
  int combo = 0;    // groups in this step
  int cascade = 0;  // this step's number within the move
  PendingItems earned;
  bool comboMessage = false;  // "Combo!" (two or more groups)
  bool AnyMessage() const;
};

struct Scoring {
  // Decides one step: cascadeBefore is the steps already scored in this move; bonus is
  // 1 when a star is in force for the player's move. Pieces already killed by an
  // earlier group of the same step still count in a later group's size but are not
  // counted again. Marks the killed pieces dead in grid.
  static ScoreStep DecideScoreStep(CellGrid& grid, const std::vector<GridCoords>& groups, int cascadeBefore,
                                   int bonus, const BonusThresholds& thresholds);

  // An area pop: the pieces popped (counted, ten times with the bonus), and the other
  // items caught (killed without counting). Empty cells count nothing.
  struct AreaPop {
    GridCoords pieces;
    std::vector<int> colours;
    GridCoords items;
  };
  static AreaPop DecideAreaPop(CellGrid& grid, const GridCoords& area);
};
