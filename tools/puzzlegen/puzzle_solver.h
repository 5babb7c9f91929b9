// How a puzzle plays: its distinct solutions and how often random moves solve it.
#pragma once
#include <cstdint>
#include <vector>

#include "board/rules/board_model.h"
#include "platform/random.h"

// Counts stop growing here: a count at the cap means at least this many.
constexpr uint64_t kSolutionCap = 1000000;

struct SolutionCount {
  uint64_t solutions = 0;  // distinct sequences of boards that end empty (capped)
  bool complete = true;    // false when the search ran out of its node budget
  int shortest = 0;        // fewest moves of a solution
};
SolutionCount CountSolutions(const BoardModel& start, int nodeBudget);

// The share of playouts, each taking a legal move at random until the board is empty or
// no move is left, that empty the board.
double RandomSolveRate(const BoardModel& start, int playouts, platform::Random& random);
