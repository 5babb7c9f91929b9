/*
 * Plays a stored solution on two boards side by side, one under a player's limits and one as the
 * replay reads the records, and passes the puzzle only if both hold the same cells after each move
 * and the player's board ends empty. The checks go from the raw codes to the start position to the
 * moves, and the first failure ends them. Separately, layouts are reduced to a normal form, so
 * repeated starts show up as equal keys in a map.
 */
#include "puzzle_verify.h"

#include <map>

#include "foundation/item_code.h"
#include "platform/error.h"
#include "puzzle_play.h"

PuzzleCheck CheckPuzzle(const std::vector<int>& codes, const std::vector<int>& solution) {
  PuzzleCheck check;
  // The returned copy keeps ok false and the moves counted so far: a failure at the third move
  // reports moves = 2.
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
    // The whole-moves check above keeps this slice inside the vector; i = 7 takes values 7 to 13.
    const std::vector<int> record(solution.begin() + long(i), solution.begin() + long(i) + 7);
    const std::string which = "move " + std::to_string(i / 7 + 1) + ": ";
    PuzzleMove move;
    std::string why;
    if (!MoveOfRecord(record, move, why)) return fail(which + why);
    // The player's board goes first because PlayAsReplay reports no refusal.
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

std::vector<int> StartKey(const std::vector<int>& codes) {
  constexpr int kRainbowColour = 8;
  std::map<int, int> renamed;
  std::vector<int> key;
  key.reserve(codes.size());
  for (int code : codes) {
    if (ItemCode::KindOfCode(code) != ItemKind::kPiece) {
      key.push_back(code);
      continue;
    }
    int colour = ItemCode::CodeColour(code);
    // The size is read before the insertion, so a new colour gets the next free number and a known
    // one keeps its own: colours 5, 3, 5 become 1, 2, 1.
    if (colour != kRainbowColour) colour = renamed.try_emplace(colour, int(renamed.size()) + 1).first->second;
    key.push_back(ItemCode::EncodeCode(ItemCode::CodeLocked(code), 0, colour));
  }
  // Everything stands on the bottom row, so a board can only move sideways: shift it
  // against the left edge.
  constexpr int kSide = 8;
  // The shift below indexes a full 8 x 8 board, so a key of another size is returned with its
  // colours renamed but unshifted.
  if (key.size() != size_t(kSide * kSide)) return key;
  int left = 0;
  auto columnEmpty = [&](int x) {
    for (int y = 0; y < kSide; ++y) {
      if (key[size_t(y * kSide + x)] != ItemKind::kEmpty) return false;
    }
    return true;
  };
  while (left < kSide - 1 && columnEmpty(left)) ++left;
  std::vector<int> shifted(key.size(), ItemKind::kEmpty);
  for (int y = 0; y < kSide; ++y) {
    // With left = 3, column 3 lands in column 0 and the last three columns keep the empty fill.
    for (int x = left; x < kSide; ++x) shifted[size_t(y * kSide + x - left)] = key[size_t(y * kSide + x)];
  }
  return shifted;
}

std::vector<std::pair<int, int>> FindRepeatedStarts(const std::vector<std::vector<int>>& grids) {
  std::map<std::vector<int>, int> first;
  std::vector<std::pair<int, int>> repeats;
  for (size_t i = 0; i < grids.size(); ++i) {
    const int level = int(i) + 1;
    // A repeat leaves the stored level alone, so three equal grids give (2, 1) and (3, 1), not (3,
    // 2).
    const auto [at, fresh] = first.try_emplace(StartKey(grids[i]), level);
    if (!fresh) repeats.emplace_back(level, at->second);
  }
  return repeats;
}
