// puzzlegen generate OUT_TEXT [SEED]
//   Builds the 120 puzzles of the Puzzle mode (30 groups of four, easiest first) and
//   writes them as the puzzle store's plain text (what `puzzletool build` turns into
//   Data/puzzles.enc). Prints each group's moves, solutions and random-play solve rate.
// puzzlegen verify TEXT | DATA_FOLDER
//   Checks every puzzle of a plain text or of DATA_FOLDER/puzzles.enc as the game will
//   meet it, and that no two start alike; exit code 1 when one fails.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "data/block_text.h"
#include "data/code_table.h"
#include "data/data_set.h"
#include "data/puzzles.h"
#include "platform/error.h"
#include "puzzle_builder.h"
#include "puzzle_solver.h"
#include "puzzle_verify.h"

namespace {

constexpr int kGroups = 30;

// The difficulty ramp: more moves and colours group by group, then cascades, locks,
// items to fire, blanks that only a bomb or TNT clears, and rainbow picks. In each group
// two of the four are mirror images.
BuildPlan PlanFor(int group, int index) {
  BuildPlan plan;
  const int base = 1 + group * 8 / (kGroups - 1);
  plan.moves = std::min(10, base + (index >= 2 ? 1 : 0));
  plan.colours = group < 2 ? 2 : group < 6 ? 3 : group < 14 ? 4 : 5;
  plan.symmetric = group >= 1 && (index == 1 || index == 3);
  if (plan.symmetric && plan.moves % 2 == 1) plan.moves += 1;
  plan.cascadeShare = group < 3 ? 0.0 : group < 10 ? 0.25 : 0.4;
  // One mirrored pair of turns on an empty board has three boards, colours aside, and the
  // early groups need more two-move mirror images than that: let the turns cascade.
  if (plan.symmetric && plan.moves == 2) plan.cascadeShare = std::max(plan.cascadeShare, 0.5);
  plan.lockShare = group < 8 ? 0.0 : group < 15 ? 0.15 : 0.25;
  plan.bigGroupShare = 0.15 + 0.01 * group;
  plan.arrows = group >= 6;
  plan.bombs = group >= 10;
  plan.tnt = group >= 12;
  plan.rainbow = group >= 16;
  plan.maxPieces = std::min(44, 8 + group * 2);
  // Outlines: a centred tower, a wall, or the whole width.
  static const int kWidths[] = {8, 4, 6, 8, 6, 8};
  plan.width = plan.symmetric ? 8 : kWidths[(group * 4 + index) % 6];
  if (!plan.symmetric) {
    static const int kLater[] = {ItemKind::kBomb, ItemKind::kTnt, ItemKind::kRainbow, ItemKind::kStar};
    if (group >= 6 && group < 10) plan.mustUse = index == 0 ? ItemKind::kArrow : ItemKind::kStar;
    if (group >= 10 && group < 12) plan.mustUse = ItemKind::kBomb;
    if (group >= 12 && group < 16) plan.mustUse = index == 0 ? ItemKind::kTnt : ItemKind::kBomb;
    if (group >= 16) plan.mustUse = kLater[(group + index) % 4];
    if (plan.mustUse == ItemKind::kRainbow && plan.moves < 2) plan.moves = 2;
  }
  return plan;
}

struct Candidate {
  BuiltPuzzle puzzle;
  std::vector<int> codes;
  std::vector<int> solution;
  SolutionCount count;
  double randomRate = 1.0;
};

std::vector<int> SolutionOf(const BuiltPuzzle& p) {
  std::vector<int> ints;
  BoardModel model = NewPuzzleModel(p.start);
  for (const PuzzleMove& m : p.moves) {
    const std::vector<int> record = MoveRecord7(model, m);
    ints.insert(ints.end(), record.begin(), record.end());
    PlayAsPlayer(model, m);
  }
  return ints;
}

bool Better(const Candidate& a, const Candidate& b, int group) {
  // Early groups teach: any that works. Later ones should resist random play (in
  // steps of a tenth, the playouts are few), then leave few ways through.
  if (group >= 3) {
    const long ra = std::lround(a.randomRate * 10.0), rb = std::lround(b.randomRate * 10.0);
    if (ra != rb) return ra < rb;
  }
  return a.count.solutions < b.count.solutions;
}

int Generate(const std::string& outPath, int64_t seed) {
  const auto started = std::chrono::steady_clock::now();
  platform::Random random(seed);
  auto store = Puzzles::Create();
  int unique = 0;
  std::set<std::vector<int>> usedStarts;
  for (int group = 0; group < kGroups; ++group) {
    std::string line = "group " + std::to_string(group + 1) + ":";
    for (int index = 0; index < 4; ++index) {
      const BuildPlan plan = PlanFor(group, index);
      const int wanted = group < 3 ? 2 : 5;
      Candidate best;
      bool have = false;
      for (int tries = 0, made = 0; made < wanted && tries < 400; ++tries) {
        Candidate c;
        if (!BuildPuzzle(plan, random, c.puzzle)) continue;
        c.codes = c.puzzle.start.ToCodeArray(true);
        // The small early plans meet the same board again; a player would too.
        if (usedStarts.count(StartKey(c.codes)) != 0) continue;
        c.solution = SolutionOf(c.puzzle);
        const PuzzleCheck check = CheckPuzzle(c.codes, c.solution);
        if (!check.ok) {
          std::cerr << "built a puzzle that fails its check (" << check.why << "); skipped\n";
          continue;
        }
        const BoardModel start = NewPuzzleModel(c.puzzle.start);
        c.count = CountSolutions(start, 20000);
        // The search may stop short; the designed solution is one all the same.
        if (c.count.solutions == 0) c.count.solutions = 1;
        c.randomRate = RandomSolveRate(start, 40, random);
        ++made;
        if (!have || Better(c, best, group)) {
          best = c;
          have = true;
        }
      }
      if (!have) throw GameError("No puzzle could be built for group " + std::to_string(group + 1));
      // The chosen one is counted again with a deeper search.
      best.count = CountSolutions(NewPuzzleModel(best.puzzle.start), 150000);
      if (best.count.solutions == 0) best.count.solutions = 1;
      store->AddPuzzle(best.codes, best.solution);
      usedStarts.insert(StartKey(best.codes));
      if (best.count.complete && best.count.solutions == 1) ++unique;
      char buffer[96];
      std::snprintf(buffer, sizeof buffer, " [%d moves, %s%llu solutions, random %.0f%%]",
                    int(best.solution.size() / 7),
                    best.count.complete && best.count.solutions < kSolutionCap ? "" : ">=",
                    static_cast<unsigned long long>(best.count.solutions), best.randomRate * 100.0);
      line += buffer;
    }
    std::cout << line << "\n" << std::flush;
  }
  const std::string text = JoinBlockLines(store->TextLines());
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw GameError("Cannot write " + outPath);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "unique solutions: " << unique << " of " << store->GetPuzzleCount() << "; generated in "
            << seconds << " s\n";
  return 0;
}

std::shared_ptr<Puzzles> Read(const std::string& path) {
  auto puzzles = Puzzles::Create();
  if (std::filesystem::is_directory(path)) {
    auto table = CodeTable::Create();
    DataSet::ConfigureCodeTable(*table);
    table->LoadTable(path + "/" + DataSet::kCodeTableFile);
    puzzles->Load(path + "/" + DataSet::kPuzzlesFile, *table);
  } else {
    puzzles->LoadText(path);
  }
  return puzzles;
}

int Verify(const std::string& path) {
  const auto puzzles = Read(path);
  int failed = 0;
  if (puzzles->GetPuzzleCount() != Puzzles::kExpectedCount) {
    std::cout << "holds " << puzzles->GetPuzzleCount() << " puzzles, not " << Puzzles::kExpectedCount << "\n";
    ++failed;
  }
  std::vector<std::vector<int>> grids;
  std::vector<bool> passed;
  for (int level = 1; level <= puzzles->GetPuzzleCount(); ++level) {
    grids.push_back(puzzles->GetPuzzleGrid(level));
    const PuzzleCheck check = CheckPuzzle(grids.back(), puzzles->GetPuzzleSolution(level));
    passed.push_back(check.ok);
    if (!check.ok) std::cout << "puzzle " << level << ": " << check.why << "\n";
  }
  for (const auto& [level, earlier] : FindRepeatedStarts(grids)) {
    std::cout << "puzzle " << level << ": starts as puzzle " << earlier << " does\n";
    passed[size_t(level) - 1] = false;
  }
  const auto passing = std::count(passed.begin(), passed.end(), true);
  failed += int(passed.size()) - int(passing);
  std::cout << passing << " of " << puzzles->GetPuzzleCount() << " puzzles pass\n";
  return failed == 0 ? 0 : 1;
}

int Usage() {
  std::cerr << "usage: puzzlegen generate OUT_TEXT [SEED]\n"
               "       puzzlegen verify TEXT|DATA_FOLDER\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "generate") {
      return Generate(args[1], args.size() == 3 ? std::atoll(args[2].c_str()) : 1);
    }
    if (args.size() == 2 && args[0] == "verify") return Verify(args[1]);
    return Usage();
  } catch (const GameError& e) {
    std::cerr << "puzzlegen: " << e.what() << "\n";
    return 1;
  } catch (const ExitRequest&) {
    std::cerr << "puzzlegen: the puzzle file is missing\n";
    return 1;
  }
}
