#include "puzzle_play.h"

#include <set>

#include "board/rules/rotate_rules.h"
#include "modes/solution_turns.h"

BoardModel NewPuzzleModel(const CellGrid& cells) {
  // The Puzzle board never refills, so the generator is never drawn from.
  static platform::Random unused(1);
  BoardModel::Options options;
  options.variant = RuleVariant::kRotate;
  options.refill = false;
  return BoardModel(cells, options, unused);
}

std::string StateKey(const BoardModel& model) {
  std::string key;
  for (int code : model.Cells().ToCodeArray(false)) {
    key += char(code >= 8000 ? 20 + (code - 8000) % 100 + 20 * ((code - 8000) / 100) : code);
  }
  key += model.IsColourPickArmed() ? 'p' : '-';
  return key;
}

std::vector<int> MoveRecord7(const BoardModel& before, const PuzzleMove& move) {
  if (move.fire) return {move.x, move.y, move.x, move.y, move.x, move.y, 1};
  // Follow a piece that the turn puts into a group, else the top-left cell.
  const GridCoords block = RotateRules::BlockCells(move.x, move.y);
  CellGrid turned = before.Cells();
  for (int t = 0; t < move.turns; ++t) RotateRules::Rotate(turned, move.x, move.y, move.direction);
  GroupSearch search;
  RotateRules::FindMatches(turned, block, search);
  GridCoord from = block[0];
  for (const GridCoord& start : block) {
    GridCoord to = start;
    for (int t = 0; t < move.turns; ++t)
      to = RotateRules::TurnedCell(move.x, move.y, to.x, to.y, move.direction);
    bool grouped = false;
    for (const GridCoords& g : search.Groups()) grouped = grouped || GridCoord::Contains(to.x, to.y, g);
    if (grouped && before.Cells().At(start.x, start.y).IsPiece()) {
      from = start;
      break;
    }
  }
  GridCoord to = from;
  for (int t = 0; t < move.turns; ++t)
    to = RotateRules::TurnedCell(move.x, move.y, to.x, to.y, move.direction);
  return {move.x, move.y, from.x, from.y, to.x, to.y, 0};
}

namespace {

// A click turns the block only when the pointer's cell (the block's top-left cell) holds
// nothing the click would fire instead: a bonus item, or a piece while a colour pick waits.
bool ClickTurns(const BoardModel& model, const CellGrid& cells, int x, int y) {
  const Cell& cell = cells.At(x, y);
  if (ItemKind::IsBonusItem(cell.kind)) return false;
  return !(cell.IsPiece() && model.IsColourPickArmed());
}

}  // namespace

bool PlayAsPlayer(BoardModel& model, const PuzzleMove& move) {
  if (move.fire) return model.Fire(move.x, move.y).accepted;
  if (!ClickTurns(model, model.Cells(), move.x, move.y)) return false;
  int direction = move.direction;
  if (move.turns == 2) {
    // The second click meets what the first quarter turn brought under the pointer; a
    // player turns the other way round when that would fire (the half turn ends the same).
    auto secondClickTurns = [&](int d) {
      CellGrid quarter = model.Cells();
      RotateRules::Rotate(quarter, move.x, move.y, d);
      return ClickTurns(model, quarter, move.x, move.y);
    };
    if (!secondClickTurns(direction)) direction = 3 - direction;
    if (!secondClickTurns(direction)) return false;
  }
  return model.Turn(move.x, move.y, direction, move.turns).accepted;
}

bool MoveOfRecord(const std::vector<int>& r, PuzzleMove& move, std::string& why) {
  const SolutionMove record{r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
  const BlockCell block = SolutionBlockCell(record.x, record.y, 8, 8);
  const SolutionTurns turns = SolutionTurnsFor(record, block.x, block.y);
  if (!turns.fits) {
    why = "the from and to cells do not lie in the cursor's block";
    return false;
  }
  if (record.IsPureFire()) {
    move = PuzzleMove{true, record.x, record.y, 2, 1};
    return true;
  }
  if (turns.fire) {
    why = "a turn followed by a fire (the tool writes none)";
    return false;
  }
  if (block.x != record.x || block.y != record.y) {
    why = "a turn recorded outside the cells a cursor block starts at";
    return false;
  }
  move = PuzzleMove{false, block.x, block.y, turns.direction, turns.turns};
  return true;
}

void PlayAsReplay(BoardModel& model, const PuzzleMove& move) {
  if (move.fire) {
    model.Fire(move.x, move.y);
    return;
  }
  model.Turn(move.x, move.y, move.direction, move.turns, true);
}

std::vector<LegalMove> LegalMoves(const BoardModel& model) {
  std::vector<LegalMove> moves;
  std::set<std::string> seen;
  const CellGrid& cells = model.Cells();
  auto offer = [&](const PuzzleMove& move) {
    BoardModel after = model;
    if (!PlayAsPlayer(after, move)) return;
    if (seen.insert(StateKey(after)).second) moves.push_back(LegalMove{move, std::move(after)});
  };
  for (int y = 0; y < cells.Rows(); ++y) {
    for (int x = 0; x < cells.Cols(); ++x) {
      const Cell& cell = cells.At(x, y);
      if (ItemKind::IsBonusItem(cell.kind) || (cell.IsPiece() && model.IsColourPickArmed())) {
        offer(PuzzleMove{true, x, y, 2, 1});
      }
    }
  }
  for (int by = 0; by + 1 < cells.Rows(); ++by) {
    for (int bx = 0; bx + 1 < cells.Cols(); ++bx) {
      // A block needs a piece to make a group, and no lock to turn at all.
      int pieces = 0;
      for (const GridCoord& c : RotateRules::BlockCells(bx, by))
        pieces += cells.At(c.x, c.y).IsPiece() ? 1 : 0;
      if (pieces == 0 || RotateRules::BlockLocked(cells, bx, by)) continue;
      offer(PuzzleMove{false, bx, by, 2, 1});
      offer(PuzzleMove{false, bx, by, 1, 1});
      offer(PuzzleMove{false, bx, by, 2, 2});
    }
  }
  return moves;
}
