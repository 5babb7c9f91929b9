/*
 * Times the board rules without any drawing: the match search, the move finder, and whole moves on
 * a settling model. Boards builds sixteen seeded grids for a variant before the timed loop begins,
 * so their setup stays out of the figures. The two search benchmarks step through those grids in
 * turn, while the model benchmark plays random listed moves on one board until none is left, then
 * starts from another.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "board/rules/areas.h"
#include "board/rules/board_model.h"
#include "board/rules/falls.h"
#include "board/rules/rule_variant.h"

namespace {

// Settled 8 x 8 boards of the variant's colours, several seeds so one lucky board
// does not decide the figure.
std::vector<CellGrid> Boards(RuleVariant variant) {
  const int colours = variant == RuleVariant::kSwap ? 5 : variant == RuleVariant::kClick ? 3 : 7;
  std::vector<CellGrid> boards;
  for (int seed = 1; seed <= 16; ++seed) {
    platform::Random random(seed);
    SerialCounter serials;
    CellGrid grid(8, 8);
    Falls::FillRandom(grid, 0, false, 1, colours, random, serials);
    // Click boards skip this step and so may still hold groups that match.
    if (variant != RuleVariant::kClick) VariantRules::RemoveStartMatches(variant, grid, 1, colours, random);
    boards.push_back(grid);
  }
  return boards;
}

void BM_FullBoardMatchSearch(benchmark::State& state) {
  const RuleVariant variant = RuleVariant(state.range(0));
  const std::vector<CellGrid> boards = Boards(variant);
  GroupSearch search(VariantRules::MinGroupSize(variant));
  // The cell list of the first board serves for all of them, since each is 8 x 8.
  const GridCoords all = Areas::AllCells(boards[0]);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(VariantRules::FindMatches(variant, boards[i++ % boards.size()], all, search));
  }
}

void BM_PossibleMoves(benchmark::State& state) {
  const RuleVariant variant = RuleVariant(state.range(0));
  const std::vector<CellGrid> boards = Boards(variant);
  GroupSearch search(VariantRules::MinGroupSize(variant));
  size_t i = 0;
  size_t moves = 0;
  for (auto _ : state) {
    const MoveCombos found = VariantRules::FindCombos(variant, boards[i++ % boards.size()], search);
    moves += found.size();
    benchmark::DoNotOptimize(found.data());
  }
  // Average moves found per search: 1200 moves over 160 iterations report 7.5.
  state.counters["moves"] = benchmark::Counter(double(moves) / double(state.iterations()));
}

// One whole move on the settle model: a listed turn, its pops, falls, refills and cascades.
void BM_ModelMove(benchmark::State& state) {
  platform::Random random(9);
  BoardModel::Options options;
  options.thresholds = BonusThresholds{5, 4, 5};
  const std::vector<CellGrid> boards = Boards(RuleVariant::kRotate);
  BoardModel model(boards[0], options, random);
  for (auto _ : state) {
    const MoveCombos moves = model.FindCombos();
    if (moves.empty()) {
      // A dead board still counts as an iteration with its move search timed, but swapping in a
      // new board is not.
      state.PauseTiming();
      // The 15 goes with the sixteen seeds in Boards; change both together.
      model = BoardModel(boards[size_t(random.Rand(0, 15))], options, random);
      state.ResumeTiming();
      continue;
    }
    const MoveCombo& m = moves[size_t(random.Rand(0, int(moves.size()) - 1))];
    if (m.cells.empty()) {
      benchmark::DoNotOptimize(model.Fire(m.x, m.y));
    } else {
      // The finder's turns are clockwise ones; the from and to cells tell how many.
      auto ring = [&](int x, int y) { return y == m.y ? x - m.x : 3 - (x - m.x); };
      // Ring numbers run clockwise from the top left: 0, 1, then 2 at the bottom right and 3 at
      // the bottom left. From 3 to 0 gives (0 - 3 + 4) % 4 = 1 turn; the added 4 keeps the
      // remainder from going negative.
      const int turns = (ring(m.toX, m.toY) - ring(m.fromX, m.fromY) + 4) % 4;
      benchmark::DoNotOptimize(model.Turn(m.x, m.y, 2, turns));
    }
  }
}

}  // namespace

BENCHMARK(BM_FullBoardMatchSearch)
    ->Arg(int(RuleVariant::kRotate))
    ->Arg(int(RuleVariant::kSwap))
    ->Arg(int(RuleVariant::kClick))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PossibleMoves)
    ->Arg(int(RuleVariant::kRotate))
    ->Arg(int(RuleVariant::kSwap))
    ->Arg(int(RuleVariant::kClick))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ModelMove)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
