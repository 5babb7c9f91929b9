#pragma once
#include <vector>

#include "board/rules/areas.h"
#include "board/rules/cell_grid.h"
#include "board/rules/falls.h"
#include "board/rules/group_search.h"
#include "board/rules/move_combo.h"
#include "board/rules/rule_variant.h"
#include "board/rules/scoring.h"
#include "platform/random.h"

// A board without pictures: the cells, the rules of one variant and the state a move
// leaves behind (earned items, a star or a colour pick in force), played one whole
// move at a time, each move running to rest: pop, remove, fall, refill, search again
// and pop the cascade, until nothing is left to pop. The puzzle tool plays puzzles on
// it, and the board classes are tested against it.
class BoardModel {
 public:
  struct Options {
    RuleVariant variant = RuleVariant::kRotate;
    bool refill = true;
    PieceRule pieces;  // the board's own colours, rainbow permission and level
    BonusThresholds thresholds;
  };

  // What one move did.
  struct MoveReport {
    bool accepted = false;         // the move was made and popped something (a failed turn or
                                   // swap is taken back; a refused or empty fire does nothing)
    std::vector<ScoreStep> steps;  // every group scoring step, the move's own first
    int areaPieces = 0;            // pieces popped by a fired area
    int areaItems = 0;             // other items caught in it, the fired one included
    int cascades = 0;              // scoring steps after the first pop
    int newItems = 0;              // cells refilled
  };

  BoardModel(CellGrid cells, const Options& options, platform::Random& random, int lastSerial = 0);
  static std::shared_ptr<BoardModel> Create(const CellGrid& cells, const Options& options,
                                            platform::Random& random, int lastSerial = 0) {
    return std::make_shared<BoardModel>(cells, options, random, lastSerial);
  }

  const CellGrid& Cells() const { return cells_; }
  CellGrid& MutableCells() { return cells_; }
  const Options& GetOptions() const { return options_; }
  GroupSearch& Search() { return search_; }
  SerialCounter& Serials() { return serials_; }

  // Rotate board: turns block (bx, by) turns times in direction (1 anticlockwise, 2
  // clockwise), then searches its four cells. With groups the move scores (ten times
  // with a star in force, which it uses up) and runs to rest. Without, the turn is taken
  // back unless keepFailed (as the solution replay keeps it). A locked block refuses.
  MoveReport Turn(int bx, int by, int direction, int turns = 1, bool keepFailed = false);
  // Swap board: exchanges two orthogonal neighbours; a swap that makes no run is always
  // taken back; a locked pair or a cell without an item refuses.
  MoveReport SwapPieces(int x1, int y1, int x2, int y2);
  // Click board: pops the clicked cluster (two or more), lets the pieces fall and
  // closes the empty columns; nothing refills and nothing cascades.
  MoveReport Click(int x, int y);
  // Fires what the player clicks at (x, y), or the solution replay selects there: a
  // bonus item, or a piece while a rainbow item's colour pick waits. Anything else (an
  // empty cell, a blank, a plain piece with no pick waiting) has no area and does nothing.
  MoveReport Fire(int x, int y);
  // Scores the groups already on the board as a cascade and runs to rest (a restored
  // game's first step). Returns the report of the steps.
  MoveReport SettleAll();

  MoveCombos FindCombos() { return VariantRules::FindCombos(options_.variant, cells_, search_); }
  // Whether the board holds a group right now.
  bool HasGroup();
  // No item above an empty cell; on the click board also no empty column left of a
  // filled one.
  bool IsSettled() const;

  bool IsStarArmed() const { return starArmed_; }
  bool IsColourPickArmed() const { return activeKind_ == ItemKind::kRainbow; }
  int GetActiveItemKind() const { return activeKind_; }
  PendingItems& Pending() { return pending_; }
  int GetNewPieceCount() const { return newPieceCount_; }
  void SetLevel(int level) { options_.pieces.level = level; }

  // Upper bound on scoring steps of one move; a refilling board could in principle
  // cascade without end, a settled board never does within it in practice.
  static constexpr int kMaxSteps = 1000;

 private:
  MoveReport FireKind(int kind, int x, int y);
  // Scores the stored groups (one step).
  void ScoreStored(int bonus, MoveReport& report);
  // Remove the dead, fall, refill, search all; returns the groups found.
  int SettleStep(MoveReport& report);
  void RunToRest(MoveReport& report);

  CellGrid cells_;
  Options options_;
  platform::Random* random_;  // never null; a pointer so models can be reassigned
  SerialCounter serials_;
  GroupSearch search_;
  PendingItems pending_;
  int newPieceCount_ = 0;
  int cascade_ = 0;
  bool starArmed_ = false;
  int activeKind_ = 0;
};
