/*
 * Checks the puzzle store, where a level is a grid and a solution found by a number that starts at
 * 1. Tests fill a store with patterns derived from the level number, then edit it or pass it
 * through text and files, and compare what comes back. Levels are numbered by their place, so
 * removing one renumbers those after it. Bad level numbers and damaged text raise game errors,
 * while a missing file raises an exit request.
 */
#include "data/puzzles.h"

#include <gtest/gtest.h>

#include "data_test_support.h"
#include "store_test_support.h"

namespace {

// Fills the grid with one value from 8001 to 8008: level 3 gives 8004 and level 8 gives 8001.
// Neighbouring levels differ, which the removal test needs, but levels eight apart share a grid.
// Solution begins with the level number and so tells those apart.
std::vector<int32_t> Grid(int level) { return std::vector<int32_t>(64, 8000 + level % 8 + 1); }
std::vector<int32_t> Solution(int level) { return {level, 1, 2, 3, 4, 5, 6}; }

std::shared_ptr<Puzzles> Store(int count) {
  auto store = Puzzles::Create();
  for (int level = 1; level <= count; ++level) store->AddPuzzle(Grid(level), Solution(level));
  return store;
}

}  // namespace

TEST(PuzzlesTest, LevelsOutsideTheStoreAreErrors) {
  auto store = Store(120);
  // Level 120 is the last valid number in a store of 120, and 121 and 0 are the nearest invalid
  // ones. The message gives both the level asked for and the current size.
  EXPECT_EQ(store->GetPuzzleGrid(120), Grid(120));
  ExpectGameError([&] { store->GetPuzzleGrid(121); }, "Level number = 121 is out of range. Size = 120");
  ExpectGameError([&] { store->GetPuzzleGrid(0); }, "Level number = 0 is out of range. Size = 120");
  ExpectGameError([&] { store->GetPuzzleSolution(-5); }, "Level number = -5 is out of range. Size = 120");
  ExpectGameError([&] { store->SetPuzzleGrid(121, {}); }, "Level number = 121 is out of range. Size = 120");
  ExpectGameError([&] { store->RemovePuzzle(121); }, "Level number = 121 is out of range. Size = 120");
  ExpectGameError([&] { Puzzles::Create()->GetPuzzleGrid(1); }, "Level number = 1 is out of range. Size = 0");
}

TEST(PuzzlesTest, EditingKeepsGridsAndSolutionsTogether) {
  auto store = Store(120);
  // Returns the number of levels left. The old level 4 must move to place 3 in both lists, or
  // grids and solutions would no longer belong together.
  EXPECT_EQ(store->RemovePuzzle(3), 119);
  EXPECT_EQ(store->GetPuzzleGrid(3), Grid(4));
  EXPECT_EQ(store->GetPuzzleSolution(3), Solution(4));
  store->SetPuzzle(1, Grid(50), Solution(50));
  EXPECT_EQ(store->GetPuzzleSolution(1), Solution(50));
  store->SetPuzzleSolution(2, {9});
  EXPECT_EQ(store->GetPuzzleSolution(2), std::vector<int32_t>{9});
  // After the removal there are 119 levels, so this grid becomes level 120. The solution added
  // below completes the same level and also returns 120, not 121.
  EXPECT_EQ(store->AddPuzzleGrid(Grid(1)), 120);
  // The new level has no solution yet.
  ExpectGameError([&] { store->GetPuzzleSolution(120); }, "Level number = 120 is out of range. Size = 120");
  EXPECT_EQ(store->AddPuzzleSolution(Solution(1)), 120);
  EXPECT_EQ(store->GetPuzzleSolution(120), Solution(1));
  EXPECT_EQ(Puzzles::NewIntArray(3), (std::vector<int32_t>{0, 0, 0}));
  // A length of zero or less gives an empty array, not an error.
  EXPECT_EQ(Puzzles::NewIntArray(0), std::vector<int32_t>{});
  EXPECT_EQ(Puzzles::NewIntArray(-1), std::vector<int32_t>{});
}

TEST(PuzzlesTest, TextLayoutAndLevelsNumberedByPlace) {
  auto store = Store(2);
  const std::vector<std::string> lines = store->TextLines();
  ASSERT_EQ(lines.size(), 3u + 3u * 2u);
  EXPECT_EQ(lines[0], "Puzzles=2");
  EXPECT_EQ(lines[2], "\tLevel=1");
  EXPECT_EQ(lines[4], "\tSolution=[1, 1, 2, 3, 4, 5, 6]");

  auto read = Puzzles::Create();
  // The written numbers 5, 9 and 2 are ignored, and the puzzles become levels 1, 2 and 3. The text
  // also has a blank line between puzzles and no closing brace, and both are accepted.
  read->ReadText(CrLf({"Puzzles=3", "{", "\tLevel=5", "\tGrid=[5]", "\tSolution=[50]", "", "\tLevel=9",
                       "\tGrid=[9]", "\tSolution=[90]", "\tLevel=2", "\tGrid=[2]", "\tSolution=[]"}));
  ASSERT_EQ(read->GetPuzzleCount(), 3);
  EXPECT_EQ(read->GetPuzzleGrid(1), std::vector<int32_t>{5});
  EXPECT_EQ(read->GetPuzzleGrid(2), std::vector<int32_t>{9});
  // An empty solution is read as a single zero, not as an empty array.
  EXPECT_EQ(read->GetPuzzleSolution(3), std::vector<int32_t>{0});
}

TEST(PuzzlesTest, EncipheredAndPlainRoundTrips) {
  TempFolder folder;
  auto codes = SeededCodeTable();
  auto store = Store(120);
  store->Save(folder.File("puzzles.enc"), *codes);
  auto loaded = Puzzles::Create();
  loaded->Load(folder.File("puzzles.enc"), *codes);
  // Comparing the text lines covers the grids, the solutions and their order in one step.
  EXPECT_EQ(loaded->TextLines(), store->TextLines());

  store->SaveText(folder.File("puzzles.txt"));
  auto plain = Puzzles::Create();
  plain->LoadText(folder.File("puzzles.txt"));
  EXPECT_EQ(plain->TextLines(), store->TextLines());
}

TEST(PuzzlesTest, AMissingFileEndsTheProgramQuietly) {
  TempFolder folder;
  auto store = Puzzles::Create();
  try {
    store->Load(folder.File("puzzles.enc"), *SeededCodeTable());
    // Reached only if Load returns normally, which would otherwise let the test pass without an
    // exit request.
    ADD_FAILURE() << "expected an exit request";
  } catch (const ExitRequest& exit) {
    EXPECT_EQ(exit.code, 0);
  }
}

TEST(PuzzlesTest, DamagedTextsRaiseTheirMessages) {
  auto store = Puzzles::Create();
  ExpectGameError(
      [&] {
        // The header key lacks its final s. In the next case the header is good and the level key
        // is wrong, which gives a different message.
        store->ReadText(CrLf({"Puzzle=1", "{", "}"}));
      },
      "Error in puzzles data file. Puzzle");
  ExpectGameError(
      [&] {
        store->ReadText(CrLf({"Puzzles=1", "{", "\tLevl=1", "}"}));
      },
      "Error in puzzles data file. Level");
}
