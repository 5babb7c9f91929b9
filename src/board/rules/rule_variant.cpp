/*
 * Sends each rule operation to the code of the chosen variant and thins out the moves of a board.
 * LimitCombos works in rounds: it recolours one piece, then lists the moves again through
 * FindCombos, since one new colour can remove some moves and create others. The group table in
 * search is overwritten by each listing.
 */
#include "board/rules/rule_variant.h"

#include <cstdlib>

#include "board/rules/click_rules.h"
#include "board/rules/rotate_rules.h"
#include "board/rules/swap_rules.h"

int VariantRules::FindMatches(RuleVariant variant, const CellGrid& grid, const GridCoords& cells,
                              GroupSearch& search) {
  switch (variant) {
    case RuleVariant::kSwap:
      return SwapRules::FindMatches(grid, cells, search);
    case RuleVariant::kClick:
      return ClickRules::FindMatches(grid, cells, search);
    case RuleVariant::kRotate:
      // Rotate leaves the switch and is handled by the return below, which gives every path a
      // result.
      break;
  }
  return RotateRules::FindMatches(grid, cells, search);
}

MoveCombos VariantRules::FindCombos(RuleVariant variant, const CellGrid& grid, GroupSearch& search) {
  switch (variant) {
    case RuleVariant::kSwap:
      return SwapRules::FindCombos(grid, search);
    case RuleVariant::kClick:
      return ClickRules::FindCombos(grid, search);
    case RuleVariant::kRotate:
      break;
  }
  return RotateRules::FindCombos(grid, search);
}

int VariantRules::RemoveStartMatches(RuleVariant variant, CellGrid& grid, int colourMin, int colourMax,
                                     platform::Random& random) {
  // Click boards take the rotate clean-up too.
  if (variant == RuleVariant::kSwap) return SwapRules::RemoveStartMatches(grid, colourMin, colourMax, random);
  return RotateRules::RemoveStartMatches(grid, colourMin, colourMax, random);
}

int VariantRules::LimitCombos(RuleVariant variant, CellGrid& grid, GroupSearch& search, int limit,
                              int colourMin, int colourMax, platform::Random& random) {
  MoveCombos moves = FindCombos(variant, grid, search);
  int count = int(moves.size());
  // Starts high so that the first round normally sets the lowest count. With limit 5 and counts 9,
  // 9, 10, 9, 9, 9 after successive rounds, the first sets best to 9, the next five are idle, and
  // 9 is returned.
  int best = 1000;
  int idleRounds = 0;
  while (count > limit && idleRounds < 5) {
    // m refers into moves, so it must not be used after moves is reassigned below. A limit of 0 or
    // more guarantees a non-empty list here.
    const MoveCombo& m = moves[size_t(random.Rand(0, count - 1))];
    if (grid.At(m.fromX, m.fromY).IsPiece()) {
      std::vector<int> candidates;
      for (int c = colourMin; c <= colourMax; ++c) {
        int seen = 0;
        // The square includes the piece itself, so its present colour starts at one and stays a
        // candidate only if no other piece there has it.
        for (int y = m.fromY - 2; y <= m.fromY + 2; ++y) {
          for (int x = m.fromX - 2; x <= m.fromX + 2; ++x) seen += grid.IsColourAt(x, y, c) ? 1 : 0;
        }
        if (seen < 2) candidates.push_back(c);
      }
      if (!candidates.empty()) {
        grid.At(m.fromX, m.fromY).colour = candidates[size_t(random.Rand(0, int(candidates.size()) - 1))];
      }
    }
    moves = FindCombos(variant, grid, search);
    count = int(moves.size());
    if (count < best) {
      best = count;
      idleRounds = 0;
    } else {
      ++idleRounds;
    }
  }
  return count;
}
