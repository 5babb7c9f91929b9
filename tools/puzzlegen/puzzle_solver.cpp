/*
 * Counts a puzzle's solutions by depth-first search over whole boards, and measures separately how
 * often random play clears it; both take their moves from LegalMoves. The search remembers each
 * board's result under its StateKey, so move orders that meet at the same board share one count,
 * and the budget pays only for boards not yet remembered.
 */
#include "puzzle_solver.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "puzzle_play.h"

namespace {

struct Search {
  int budget = 0;
  bool complete = true;
  struct Known {
    uint64_t count;
    int shortest;
  };
  std::unordered_map<std::string, Known> memo;

  Known Count(const BoardModel& model) {
    if (model.Cells().IsEmpty()) return {1, 0};
    const std::string key = StateKey(model);
    if (auto it = memo.find(key); it != memo.end()) return it->second;
    if (--budget < 0) {
      complete = false;
      return {0, std::numeric_limits<int>::max()};
    }
    Known known{0, std::numeric_limits<int>::max()};
    for (const LegalMove& m : LegalMoves(model)) {
      const Known next = Count(m.after);
      known.count = std::min(kSolutionCap, known.count + next.count);
      // The count test keeps a dead end's max() out of the sum, where adding 1 would overflow. A
      // child one move from empty gives 2 here.
      if (next.count > 0) known.shortest = std::min(known.shortest, next.shortest + 1);
    }
    memo.emplace(key, known);
    return known;
  }
};

}  // namespace

SolutionCount CountSolutions(const BoardModel& start, int nodeBudget) {
  Search search;
  search.budget = nodeBudget;
  const Search::Known known = search.Count(start);
  return SolutionCount{known.count, search.complete, known.count > 0 ? known.shortest : 0};
}

double RandomSolveRate(const BoardModel& start, int playouts, platform::Random& random) {
  int solved = 0;
  for (int i = 0; i < playouts; ++i) {
    BoardModel model = start;
    for (int step = 0; step < 64 && !model.Cells().IsEmpty(); ++step) {
      std::vector<LegalMove> moves = LegalMoves(model);
      if (moves.empty()) break;
      model = moves[size_t(random.Rand(0, int(moves.size()) - 1))].after;
    }
    solved += model.Cells().IsEmpty() ? 1 : 0;
  }
  return playouts > 0 ? double(solved) / double(playouts) : 0.0;
}
