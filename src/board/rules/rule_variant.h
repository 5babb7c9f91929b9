#pragma once
#include "board/rules/cell_grid.h"
#include "board/rules/group_search.h"
#include "board/rules/move_combo.h"
#include "platform/random.h"

// The three ways of playing a board.
enum class RuleVariant { kRotate, kSwap, kClick };

// The rule operations that every variant has, chosen by variant.
struct VariantRules {
  static int MinGroupSize(RuleVariant variant) { return variant == RuleVariant::kClick ? 2 : 3; }
  static int FindMatches(RuleVariant variant, const CellGrid& grid, const GridCoords& cells,
                         GroupSearch& search);
  static MoveCombos FindCombos(RuleVariant variant, const CellGrid& grid, GroupSearch& search);
  // The opening clean-up: no group left on the board (rotate and swap boards).
  static int RemoveStartMatches(RuleVariant variant, CellGrid& grid, int colourMin, int colourMax,
                                platform::Random& random);

  // Cuts the possible moves of a fresh board down toward limit: a random listed move's
  // piece takes a colour of the board's range that occurs on fewer than two pieces of
  // the 5 x 5 square around it (so it can no longer complete that group), until at
  // most limit moves remain or five rounds in a row bring no new lowest count. A round
  // that picks a bonus item's move (no piece to recolour) changes nothing. Returns the
  // final move count.
  static int LimitCombos(RuleVariant variant, CellGrid& grid, GroupSearch& search, int limit, int colourMin,
                         int colourMax, platform::Random& random);
};
