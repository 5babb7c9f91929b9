/*
 * Turns, swaps and clicks try a change and search for groups; firing pops an area instead. The
 * groups stay in search_, where ScoreStored reads them, so no other search may run in between.
 * RunToRest then alternates SettleStep and ScoreStored until nothing matches. Bonus items earned
 * by scoring wait in pending_ until a refill places them, while starArmed_ and activeKind_ carry a
 * fired item's effect into later moves.
 */
#include "board/rules/board_model.h"

#include <algorithm>
#include <utility>

#include "board/rules/click_rules.h"
#include "board/rules/rotate_rules.h"
#include "board/rules/swap_rules.h"

BoardModel::BoardModel(CellGrid cells, const Options& options, platform::Random& random, int lastSerial)
    : cells_(std::move(cells)),
      options_(options),
      random_(&random),
      search_(VariantRules::MinGroupSize(options.variant)) {
  // Counting resumes after the larger of lastSerial and the highest serial on the board, so no new
  // piece repeats one: with lastSerial 5 and a piece numbered 12, the next piece gets 13.
  int last = lastSerial;
  for (int y = 0; y < cells_.Rows(); ++y) {
    for (int x = 0; x < cells_.Cols(); ++x) last = std::max(last, cells_.At(x, y).serial);
  }
  serials_.Reset(last);
}

BoardModel::MoveReport BoardModel::Turn(int bx, int by, int direction, int turns, bool keepFailed) {
  MoveReport report;
  const CellGrid before = cells_;
  for (int i = 0; i < turns; ++i) {
    if (!RotateRules::Rotate(cells_, bx, by, direction)) return report;
  }
  cascade_ = 0;
  if (RotateRules::FindMatches(cells_, RotateRules::BlockCells(bx, by), search_) == 0) {
    if (!keepFailed) cells_ = before;
    return report;
  }
  report.accepted = true;
  // The star's bonus reaches only this first step, because RunToRest scores the cascades with
  // bonus 0.
  const int bonus = starArmed_ ? 1 : 0;
  starArmed_ = false;  // the scored turn ends the star's flares
  ScoreStored(bonus, report);
  RunToRest(report);
  return report;
}

BoardModel::MoveReport BoardModel::SwapPieces(int x1, int y1, int x2, int y2) {
  MoveReport report;
  if (!SwapRules::Swap(cells_, x1, y1, x2, y2)) return report;
  cascade_ = 0;
  if (SwapRules::FindMatches(cells_, {GridCoord::Create(x1, y1), GridCoord::Create(x2, y2)}, search_) == 0) {
    // Exchanging the same two cells again restores them, so no copy of the grid is kept as in
    // Turn.
    SwapRules::Swap(cells_, x1, y1, x2, y2);
    return report;
  }
  report.accepted = true;
  const int bonus = starArmed_ ? 1 : 0;
  starArmed_ = false;
  ScoreStored(bonus, report);
  RunToRest(report);
  return report;
}

BoardModel::MoveReport BoardModel::Click(int x, int y) {
  MoveReport report;
  cascade_ = 0;
  if (ClickRules::FindMatches(cells_, {GridCoord::Create(x, y)}, search_) == 0) return report;
  report.accepted = true;
  ScoreStored(0, report);
  SettleStep(report);
  Falls::CollapseColumns(cells_);
  return report;
}

BoardModel::MoveReport BoardModel::Fire(int x, int y) {
  const int kind = cells_.GetKind(x, y);
  if (kind >= ItemKind::kBomb && kind <= ItemKind::kArrow) return FireKind(kind, x, y);
  if (kind == ItemKind::kPiece && activeKind_ == ItemKind::kRainbow) return FireKind(ItemKind::kPiece, x, y);
  return MoveReport{};
}

BoardModel::MoveReport BoardModel::FireKind(int kind, int x, int y) {
  MoveReport report;
  const Areas::Area area = Areas::AreaOfKind(cells_, kind, x, y, search_.Visited());
  if (area.cells.empty()) return report;
  // Storing kRainbow here starts a colour pick for a later Fire; storing kPiece uses the waiting
  // one up.
  activeKind_ = kind;
  // Firing ends an earlier star or colour pick; a star or rainbow item starts its own.
  starArmed_ = kind == ItemKind::kStar;
  // The area pop counts as the first link, so groups formed by the fall are scored from cascade 1,
  // not from 0 as after a turn or swap.
  cascade_ = 1;
  const Scoring::AreaPop pop = Scoring::DecideAreaPop(cells_, area.cells);
  report.accepted = true;
  report.areaPieces = int(pop.pieces.size());
  report.areaItems = int(pop.items.size());
  if (options_.variant == RuleVariant::kClick) {
    SettleStep(report);
    Falls::CollapseColumns(cells_);
    return report;
  }
  RunToRest(report);
  return report;
}

BoardModel::MoveReport BoardModel::SettleAll() {
  MoveReport report;
  cascade_ = 0;
  if (!HasGroup()) return report;
  report.accepted = true;
  ScoreStored(0, report);
  RunToRest(report);
  return report;
}

bool BoardModel::HasGroup() {
  return VariantRules::FindMatches(options_.variant, cells_, Areas::AllCells(cells_), search_) > 0;
}

bool BoardModel::IsSettled() const {
  bool seenEmptyColumn = false;
  for (int x = 0; x < cells_.Cols(); ++x) {
    bool empty = true;
    for (int y = 0; y + 1 < cells_.Rows(); ++y) {
      if (!cells_.At(x, y).IsEmpty() && cells_.At(x, y + 1).IsEmpty()) return false;
    }
    for (int y = 0; y < cells_.Rows(); ++y) empty = empty && cells_.At(x, y).IsEmpty();
    if (options_.variant == RuleVariant::kClick) {
      if (!empty && seenEmptyColumn) return false;
      seenEmptyColumn = seenEmptyColumn || empty;
    }
  }
  return true;
}

void BoardModel::ScoreStored(int bonus, MoveReport& report) {
  ScoreStep step = Scoring::DecideScoreStep(cells_, search_.Groups(), cascade_, bonus, options_.thresholds);
  cascade_ = step.cascade;
  pending_.tnt += step.earned.tnt;
  pending_.bomb += step.earned.bomb;
  pending_.rainbow += step.earned.rainbow;
  pending_.star += step.earned.star;
  report.steps.push_back(std::move(step));
}

int BoardModel::SettleStep(MoveReport& report) {
  for (int y = 0; y < cells_.Rows(); ++y) {
    for (int x = 0; x < cells_.Cols(); ++x) {
      // A popped piece keeps its kind until it is cleared here. Gravity and CollapseColumns test
      // only the kind, so without this step it would still hold its cell and nothing would fall
      // into it.
      if (!cells_.At(x, y).alive) cells_.Clear(x, y);
    }
  }
  Falls::ApplyGravity(cells_);
  if (options_.variant == RuleVariant::kClick) return 0;
  if (options_.refill) {
    report.newItems +=
        int(Falls::Refill(cells_, pending_, newPieceCount_, options_.pieces, *random_, serials_).size());
  }
  return VariantRules::FindMatches(options_.variant, cells_, Areas::AllCells(cells_), search_);
}

void BoardModel::RunToRest(MoveReport& report) {
  // SettleStep sits in the loop condition, so the popped cells are removed and the board falls
  // once even when no cascade follows.
  for (int i = 0; i < kMaxSteps && SettleStep(report) > 0; ++i) {
    ScoreStored(0, report);
    ++report.cascades;
  }
}
