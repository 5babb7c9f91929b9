// Scoring, popping, gravity and refill: the rules decide on a snapshot of the cells,
// the board counts into its statistics and animates its items.
#include <cmath>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/item_kinds.h"
#include "board/jelt.h"
#include "board/rules/scoring.h"
#include "data/game_stats.h"
#include "foundation/math_helpers.h"

namespace {
// One set of easing parameters serves falling, column collapse and refill, so changing it alters
// all three animations.
constexpr EaseParams kFallParams{100, 90};
}  // namespace

// The rule decides the whole step on a snapshot first, and the loop then applies it to the live
// pieces. Pieces are only marked and killed here; they leave the cells later, in
// RemovePoppedAndFall, so the pop can be animated in place.
void Board::ScoreGroups(int bonus) {
  GameStats& stats = *stats_;
  CellGrid cells = ToCells();
  const BonusThresholds thresholds{stats.GetTntThreshold(), stats.GetBombThreshold(),
                                   stats.GetStarThreshold()};
  const std::vector<GridCoords> groups = groups_.Groups();
  // This must run before SetLastCascadeSize below, because the rule needs the cascade size left by
  // the previous pop. Its groups come back in the order of the list passed in, so index g
  // addresses both.
  const ScoreStep step =
      Scoring::DecideScoreStep(cells, groups, stats.GetLastCascadeSize(), bonus, thresholds);

  stats.SetLastComboSize(step.combo);
  if (stats.IsNewBestCombo(step.combo)) stats.SetBestComboSize(step.combo);
  stats.SetLastCascadeSize(step.cascade);
  if (stats.IsNewBestCascade(step.cascade)) stats.SetBestCascadeSize(step.cascade);

  int sumX = 0, sumY = 0;
  bool messageShown = false;
  for (size_t g = 0; g < groups.size(); ++g) {
    const ScoreStep::GroupPop& pop = step.groups[g];
    // Sprite positions come from every piece in the group, not just those in pop.killed, so the
    // popup sits at the middle of the whole group.
    std::vector<int32_t> xs, ys;
    for (const GridCoord& entry : groups[g]) {
      if (auto piece = PieceAt(entry.x, entry.y)) {
        xs.push_back(piece->GetSpriteX());
        ys.push_back(piece->GetSpriteY());
      }
    }
    for (size_t k = 0; k < pop.killed.size(); ++k) {
      auto piece = PieceAt(pop.killed[k].x, pop.killed[k].y);
      // The killed and colours lists run in parallel, so a missing piece skips its colour count as
      // well.
      if (!piece) continue;
      const int colour = pop.colours[k];
      stats.SetLastJeltsPopped(stats.GetLastJeltsPopped(colour) + 1, colour);
      stats.SetTotalJeltsPopped(stats.GetTotalJeltsPopped(colour) + 1, colour);
      if (piece->IsLocked()) stats.SetTotalJeltsUnlockPopped(stats.GetTotalJeltsUnlockPopped() + 1);
      piece->SetMarked(1);
      piece->Kill();
    }
    const double mx = Median(xs);
    const double my = Median(ys);
    // The running sum drops its fraction at each step: medians 100.5 and 200.5 give 100, then 300.
    sumX = int(double(sumX) + mx);
    sumY = int(double(sumY) + my);
    stats.SetBarPending(stats.GetBarPending() + pop.size);
    // The group's position is passed counting from one, while PopCells passes 0. ScoreGroup has to
    // come before GetLastScore, which is read as the points of this group.
    stats.ScoreGroup(pop.size, int(g) + 1, pop.bonus);
    const int points = stats.GetLastScore();
    // The same points go to two counters: the pending score, which is drained separately, and the
    // total.
    stats.AddPendingScore(points);
    stats.SetTotalScore(stats.GetTotalScore() + points);
    if (points > 0) ScorePopup(std::to_string(points), int(mx), int(my), pop.lastColour, 0, 0);
    if (pop.superb) {
      ShowMessage("Superb!", float(mx), float(my));
      messageShown = true;
    }
    // The time gained grows with the group: a time bonus of 200 and a group of 4 add 800.
    if (stats.HasTimer()) stats.AddTime(stats.GetTimeBonus() * pop.size);
  }
  stats.SetPendingTnt(stats.GetPendingTnt() + step.earned.tnt);
  stats.SetPendingBomb(stats.GetPendingBomb() + step.earned.bomb);
  stats.SetPendingRainbow(stats.GetPendingRainbow() + step.earned.rainbow);
  stats.SetPendingStar(stats.GetPendingStar() + step.earned.star);
  // The test for a positive combo also guards the divisions below. With a combo of 2 and sumX at
  // 300, the message appears at x = 150.
  if (step.comboMessage && step.combo > 0) {
    ShowMessage("Combo!", float(sumX) / float(step.combo), float(sumY) / float(step.combo));
    messageShown = true;
  }
  const int cascade = step.cascade;
  // Cascades 1 to 4 use sounds 0 to 3, and any other value, such as 0 or 7, uses sound 4.
  // popSounds_ therefore needs at least five entries.
  Play(popSounds_[size_t(cascade >= 1 && cascade <= 4 ? cascade - 1 : 4)]);
  // The flag makes this sound play once per call, however many messages were shown.
  if (messageShown) Play(superMoveSound_);
}

// Pops the cells of a fired area rather than matched groups. The whole area counts as one cascade
// step and is scored once, and its pieces are killed here but removed from the cells later.
void Board::PopCells(const GridCoords& area, int bonus) {
  GameStats& stats = *stats_;
  const int cascade = stats.GetLastCascadeSize() + 1;
  stats.SetLastCascadeSize(cascade);
  if (stats.IsNewBestCascade(cascade)) stats.SetBestCascadeSize(cascade);

  CellGrid cells = ToCells();
  for (const GridCoord& c : area) {
    // An empty cell in the area flashes its white highlight.
    if (OnBoard(c.x, c.y) && GetKind(c.x, c.y) == ItemKind::kEmpty) {
      // The last argument of GetItem asks for an empty item instead of null, and the 0 given to
      // SetItem keeps it stored. It stays in the cell until ApplyGravity clears it.
      auto empty = GetItem(c.x, c.y, 1);
      SetItem(empty, c.x, c.y, 0);
      empty->SetMarked(1);
    }
  }
  // The rule sorts the area into pieces, which are counted and scored, and other items, which are
  // only killed and blinked.
  const Scoring::AreaPop pop = Scoring::DecideAreaPop(cells, area);
  for (size_t k = 0; k < pop.pieces.size(); ++k) {
    auto piece = PieceAt(pop.pieces[k].x, pop.pieces[k].y);
    if (!piece) continue;
    const int colour = pop.colours[k];
    stats.SetLastJeltsPopped(stats.GetLastJeltsPopped(colour) + 1, colour);
    stats.SetTotalJeltsPopped(stats.GetTotalJeltsPopped(colour) + 1, colour);
    if (activeItemKind_ != ItemKind::kRainbow) piece->SetHighlightColour(8);
    piece->SetMarked(1);
    piece->Kill();
  }
  for (const GridCoord& c : pop.items) {
    auto item = GetItem(c.x, c.y, 0);
    // An item that is already dead is passed over, so its blink is not started again.
    if (!item || item->IsDead()) continue;
    item->Kill();
    item->Blink(100, 5, 0, {0, 0}, 0);
  }
  const int count = int(pop.pieces.size());
  stats.SetBarPending(stats.GetBarPending() + count);
  stats.ScoreGroup(count, 0, bonus);
  const int points = stats.GetLastScore();
  stats.AddPendingScore(points);
  stats.SetTotalScore(stats.GetTotalScore() + points);
  // The popup is placed at the cell under the mouse, not at the middle of the area as ScoreGroups
  // would do.
  if (points > 0) ScorePopup(std::to_string(points), ColToPx(MouseCol()), RowToPx(MouseRow()), 0, 0, 0);
  if (stats.HasTimer()) stats.AddTime(stats.GetTimeBonus() * count);
}

void Board::RemoveCells(const GridCoords& cells) {
  for (const GridCoord& c : cells) {
    // RemoveItem throws for a cell off the board, so an area reaching past the edge is trimmed
    // here.
    if (OnBoard(c.x, c.y)) RemoveItem(c.x, c.y);
  }
}

void Board::RemoveGroups() {
  for (const GridCoords& group : groups_.Groups()) {
    for (const GridCoord& entry : group) {
      if (!OnBoard(entry.x, entry.y)) continue;
      const auto& item = items_[size_t(Index(entry.x, entry.y))];
      // A cell listed in two groups is normally empty by the second visit and is skipped here.
      // Without a sprite there is no position to look up.
      if (!item || !item->HasSprite()) continue;
      // The piece leaves the cell under its sprite; at rest that is the entry's cell.
      const int x = PxToCol(item->GetSpriteX());
      const int y = PxToRow(item->GetSpriteY());
      // A sprite can be outside the grid while it moves; the piece is then taken from the cell its
      // group names.
      if (OnBoard(x, y)) {
        RemoveItem(x, y);
      } else {
        RemoveItem(entry.x, entry.y);
      }
    }
  }
}

// The order matters: popped cells are emptied first, then items that died for other reasons, and
// gravity runs last so that it sees all the gaps. itemFired_ selects whether the fired area or the
// matched groups are emptied.
void Board::RemovePoppedAndFall() {
  if (itemFired_ != 0) {
    RemoveFiredArea();
  } else {
    RemoveGroups();
  }
  RemoveDeadItems();
  ApplyGravity();
}

// Only a player's own move stops the running effects and earns the bonus; groups formed by falling
// pieces or other causes score with 0.
void Board::ScoreResolvedGroups(int byPlayer, int star) {
  if (byPlayer == 1) {
    StopItemEffect();
    StopFlares();
    ScoreGroups(star);
  } else {
    ScoreGroups(0);
  }
}

void Board::ApplyGravity() {
  // Empty-cell stand-ins left by a turn or a fired area go first.
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < cols_; ++x) {
      // The snapshot leaves out items of kind 0, and MoveItem overwrites its target without
      // calling Remove on it, so they must be gone before anything falls.
      if (kinds_[size_t(Index(x, y))] == 0 && items_[size_t(Index(x, y))]) RemoveItem(x, y);
    }
  }
  CellGrid cells = ToCells();
  for (const Falls::Fall& fall : Falls::ApplyGravity(cells)) {
    // Moves are carried out in the order the rule returns them, since each one overwrites its
    // target cell.
    MoveItem(fall.x, fall.fromY, fall.x, fall.toY);
    // MoveItem puts a clone in the target cell, so the item to animate has to be fetched again
    // from there.
    if (const auto& item = items_[size_t(Index(fall.x, fall.toY))]) {
      item->DropToY(RowToPx(fall.toY), fall.steps, kEaseBounceOut, kFallParams, 0);
    }
  }
}

void Board::CollapseColumns() {
  CellGrid cells = ToCells();
  for (const Falls::ColumnMove& move : Falls::CollapseColumns(cells)) {
    for (int y = 0; y < rows_; ++y) {
      // Moving from an empty cell would clear the target cell, so gaps are skipped. Pieces keep
      // their row and change only their column.
      if (!items_[size_t(Index(move.fromX, y))]) continue;
      MoveItem(move.fromX, y, move.toX, y);
      if (const auto& item = items_[size_t(Index(move.toX, y))]) {
        item->MoveToX(ColToPx(move.toX), Falls::kCollapseSteps, kEaseSineOut, kFallParams, 0);
      }
    }
  }
}

void Board::Refill() {
  if (refill_ == 0) return;
  GameStats& stats = *stats_;
  CellGrid cells = ToCells();
  // The pending counters are copied out, handed to the rule and written back, so bonus items it
  // places are not handed out again at the next refill.
  PendingItems pending{stats.GetPendingTnt(), stats.GetPendingBomb(), stats.GetPendingRainbow(),
                       stats.GetPendingStar()};
  int newPieceCount = stats.GetNewPieceCount();
  const auto newItems =
      Falls::Refill(cells, pending, newPieceCount, MakePieceRule(), Rand(), Jelt::Serials());
  stats.SetPendingTnt(pending.tnt);
  stats.SetPendingBomb(pending.bomb);
  stats.SetPendingRainbow(pending.rainbow);
  stats.SetPendingStar(pending.star);
  stats.SetNewPieceCount(newPieceCount);
  for (const Falls::NewItem& n : newItems) {
    auto item = ItemFromCell(n.cell);
    if (!item) continue;
    // PutItem assigns the final cell at once but lifts the sprite by dropRows, and DropToY then
    // brings it down to that cell.
    PutItem(item, n.x, n.y, n.dropRows);
    item->DropToY(RowToPx(n.y), n.steps, kEaseBounceOut, kFallParams, 0);
  }
}

// Does for a single cell what Refill does for the board, including writing back the pending
// counters, but ignores the refill_ setting.
void Board::CreateNewItem(int x, int y, int dropRows, int kind) {
  GameStats& stats = *stats_;
  PendingItems pending{stats.GetPendingTnt(), stats.GetPendingBomb(), stats.GetPendingRainbow(),
                       stats.GetPendingStar()};
  int newPieceCount = stats.GetNewPieceCount();
  const Cell cell =
      Falls::CreateNewItem(kind, pending, newPieceCount, MakePieceRule(), Rand(), Jelt::Serials());
  stats.SetPendingTnt(pending.tnt);
  stats.SetPendingBomb(pending.bomb);
  stats.SetPendingRainbow(pending.rainbow);
  stats.SetPendingStar(pending.star);
  stats.SetNewPieceCount(newPieceCount);
  auto item = ItemFromCell(cell);
  if (!item) return;
  PutItem(item, x, y, dropRows);
  // PutItem reads -1 as the full board height, so the same replacement is made here to keep the
  // fall time in line with the distance.
  item->DropToY(RowToPx(y), Falls::FallSteps(dropRows == -1 ? rows_ : dropRows), kEaseBounceOut, kFallParams,
                0);
}

void Board::NewPiece(int x, int y, int dropRows, int colour) {
  auto piece = std::static_pointer_cast<Jelt>(
      ItemFromCell(Cell::Piece(colour, 0, PieceDraw::RandomAnim(Rand()), Jelt::NextSerial())));
  // This must be replaced before the multiplication below: on 8 rows, -1 becomes 8 and the fall
  // takes 160 steps, where -1 itself would give -20.
  if (dropRows == -1) dropRows = rows_;
  PutItem(piece, x, y, dropRows);
  piece->DropToY(RowToPx(y), dropRows * 20, kEaseBounceOut, kFallParams, 0);
}
