#include "puzzle_verify.h"

#include "foundation/item_code.h"
#include "puzzle_play.h"

PuzzleCheck CheckPuzzle(const std::vector<int>& codes, const std::vector<int>& solution) {
  PuzzleCheck check;
  auto fail = [&](const std::string& why) {
    check.why = why;
    return check;
  };
  if (codes.size() != 64) return fail("the grid holds " + std::to_string(codes.size()) + " codes");
  CellGrid cells(8, 8);
  SerialCounter serials;
  const int bad = ItemCode::FirstUnsafeCell(codes);
  if (bad >= 0) return fail(ItemCode::BadCodeMessage(codes[size_t(bad)], bad, "the puzzle"));
  cells.LoadFromCodes(codes, "the puzzle", serials);
  // A shipped layout holds only codes the game keeps as they are (no 7, 9 or 2345).
  if (cells.ToCodeArray(true) != codes) return fail("a code the game would not keep");
  for (int code : codes) {
    if (ItemCode::KindOfCode(code) == ItemKind::kPiece && ItemCode::CodeColour(code) == 0) {
      return fail("a piece of random colour");
    }
  }
  if (solution.empty() || solution.size() % 7 != 0) return fail("the solution is not whole moves");
  BoardModel player = NewPuzzleModel(cells);
  if (!player.IsSettled()) return fail("the start is not settled");
  if (player.HasGroup()) return fail("the start holds a group");
  BoardModel replay = player;
  for (size_t i = 0; i < solution.size(); i += 7) {
    const std::vector<int> record(solution.begin() + long(i), solution.begin() + long(i) + 7);
    const std::string which = "move " + std::to_string(i / 7 + 1) + ": ";
    PuzzleMove move;
    std::string why;
    if (!MoveOfRecord(record, move, why)) return fail(which + why);
    if (!PlayAsPlayer(player, move)) return fail(which + "a player cannot make it");
    PlayAsReplay(replay, move);
    if (player.Cells().ToCodeArray(false) != replay.Cells().ToCodeArray(false)) {
      return fail(which + "the replay leaves another board");
    }
    if (!player.IsSettled()) return fail(which + "the board is not at rest after it");
    ++check.moves;
  }
  if (!player.Cells().IsEmpty()) return fail("the board is not empty at the end");
  check.ok = true;
  return check;
}
