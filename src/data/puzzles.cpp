/*
 * Holds the puzzle levels as two parallel lists, grids and solutions, where level n stands at
 * index n - 1 in both. Read fills them in pairs and warns about entries that do not fit, but keeps
 * them, so damage to one level does not renumber the others. Whoever uses a level asks IsPlayable
 * and IsSolutionUsable, which test the stored data anew at each call. Editing one list alone can
 * make the lengths differ, so code that reaches into the solutions checks their own count.
 */
#include "data/puzzles.h"

#include <algorithm>
#include <iostream>

#include "data/block_text.h"
#include "foundation/file_handler.h"
#include "foundation/item_code.h"
#include "platform/error.h"

std::shared_ptr<Puzzles> Puzzles::Create() {
  auto store = std::make_shared<Puzzles>();
  store->grids_ = DLinkedList<IntArray>::Create();
  store->solutions_ = DLinkedList<IntArray>::Create();
  return store;
}

void Puzzles::OnMissingFile() { throw ExitRequest{0}; }

void Puzzles::OnRefusedFile(const std::string& why) {
  throw GameError(why + "; the game cannot run without its puzzles.");
}

void Puzzles::Read(BlockReader& reader, bool /*plainFile*/) {
  grids_->Clear();
  solutions_->Clear();
  if (reader.ReadLine().key != "Puzzles") throw GameError("Error in puzzles data file. Puzzle");
  // Levels are numbered by their place; the numbers on the Level lines are not used.
  while (!reader.AtEnd()) {
    const BlockLine line = reader.ReadLine();
    if (line.IsFiller()) continue;
    if (line.key != "Level") throw GameError("Error in puzzles data file. Level");
    // The arrays are taken by position, grid first and solution second, as TextLines writes them.
    // Adding both in the same turn keeps the lists aligned.
    grids_->AddLast(IntArray::Create(reader.ReadIntArray()));
    solutions_->AddLast(IntArray::Create(reader.ReadIntArray()));
  }
  // Set aside what the Puzzle screen could not build or replay; the rest plays.
  for (int32_t level = 1; level <= grids_->Count(); ++level) {
    const std::string name = "puzzle " + std::to_string(level);
    const std::vector<int32_t>& grid = grids_->ValueAt(level - 1)->GetArray();
    const int bad = ItemCode::FirstUnsafeCell(grid);
    // The length is judged first, so a grid of 63 codes gets the length warning even if one of its
    // codes is also refused.
    if (grid.size() != kGridCells) {
      Warn("The grid of " + name + " holds " + std::to_string(grid.size()) +
           " codes. That puzzle cannot be played.");
    } else if (bad >= 0) {
      Warn(ItemCode::BadCodeMessage(grid[size_t(bad)], bad, name) + " That puzzle cannot be played.");
    }
    // Tested apart from the grid: a level may be playable without a usable solution, and one level
    // can draw both warnings.
    if (!IsSolutionUsable(level))
      Warn("The solution of " + name + " does not fit the board. It is not replayed.");
  }
}

// Applies the same two conditions as the warnings in Read, so a grid changed through SetPuzzleGrid
// is judged by its present content.
bool Puzzles::IsPlayable(int32_t level) const {
  if (level < 1 || level > grids_->Count()) return false;
  const std::vector<int32_t>& grid = grids_->ValueAt(level - 1)->GetArray();
  return grid.size() == kGridCells && ItemCode::FirstUnsafeCell(grid) < 0;
}

bool Puzzles::IsSolutionUsable(int32_t level) const {
  if (level < 1 || level > solutions_->Count()) return false;
  const std::vector<int32_t>& moves = solutions_->ValueAt(level - 1)->GetArray();
  // Fewer than seven numbers do not make up one move, so there is nothing to replay and nothing to
  // refuse.
  if (moves.size() < static_cast<size_t>(kMoveInts)) return true;
  // 14 numbers are two moves; 15 would leave a broken third one, so the whole solution is refused.
  if (moves.size() % kMoveInts != 0) return false;
  for (size_t i = 0; i < moves.size(); i += kMoveInts) {
    // Tests the six cell numbers, which must be 0 to 7, and passes over the fire flag. For the
    // second move, i is 7 and entries 7 to 12 are tested, not 13.
    for (size_t k = 0; k < 6; ++k) {
      if (moves[i + k] < 0 || moves[i + k] >= kBoardSize) return false;
    }
  }
  return true;
}

std::vector<std::string> Puzzles::TextLines() const {
  auto writer = BlockWriter::Create();
  writer->OpenBlock("Puzzles", grids_->Count());
  for (int32_t k = 1; k <= grids_->Count(); ++k) {
    writer->Leaf("Level", k);
    writer->Leaf("Grid", grids_->ValueAt(k - 1)->GetArray());
    // A grid without a solution still gets an empty Solution leaf, because Read takes two arrays
    // for every level.
    const bool hasSolution = k <= solutions_->Count();
    writer->Leaf("Solution", hasSolution ? solutions_->ValueAt(k - 1)->GetArray() : std::vector<int32_t>{});
  }
  writer->CloseBlock();
  return writer->Lines();
}

int32_t Puzzles::GetPuzzleCount() const { return grids_->Count(); }

std::vector<int32_t> Puzzles::NewIntArray(int32_t n) {
  // A negative length would wrap round to an enormous allocation: it gives no element.
  return std::vector<int32_t>(static_cast<size_t>(std::max(n, 0)), 0);
}

void Puzzles::CheckLevel(int32_t level, const DLinkedList<IntArray>& list) const {
  // Widened before the subtraction, since the lowest 32-bit level minus 1 would overflow.
  const int64_t index = static_cast<int64_t>(level) - 1;
  if (index < 0 || index >= list.Count()) {
    throw GameError("Level number = " + std::to_string(level) +
                    " is out of range. Size = " + std::to_string(grids_->Count()));
  }
}

// The reference points into the store, so take a copy if the level may be replaced or removed
// while the data is in use.
const std::vector<int32_t>& Puzzles::GetPuzzleGrid(int32_t level) const {
  CheckLevel(level, *grids_);
  return grids_->ValueAt(level - 1)->GetArray();
}

const std::vector<int32_t>& Puzzles::GetPuzzleSolution(int32_t level) const {
  CheckLevel(level, *grids_);
  // A store edited grid by grid may be missing solutions at its end.
  CheckLevel(level, *solutions_);
  return solutions_->ValueAt(level - 1)->GetArray();
}

void Puzzles::SetPuzzle(int32_t level, const std::vector<int32_t>& grid,
                        const std::vector<int32_t>& solution) {
  // Both lists are checked before either is changed, so a level missing from one of them leaves
  // the puzzle as it was.
  CheckLevel(level, *grids_);
  CheckLevel(level, *solutions_);
  grids_->SetAt(IntArray::Create(grid), level - 1);
  solutions_->SetAt(IntArray::Create(solution), level - 1);
}

void Puzzles::SetPuzzleGrid(int32_t level, const std::vector<int32_t>& grid) {
  CheckLevel(level, *grids_);
  grids_->SetAt(IntArray::Create(grid), level - 1);
}

void Puzzles::SetPuzzleSolution(int32_t level, const std::vector<int32_t>& solution) {
  CheckLevel(level, *solutions_);
  solutions_->SetAt(IntArray::Create(solution), level - 1);
}

int32_t Puzzles::AddPuzzle(const std::vector<int32_t>& grid, const std::vector<int32_t>& solution) {
  grids_->AddLast(IntArray::Create(grid));
  solutions_->AddLast(IntArray::Create(solution));
  return grids_->Count();
}

// Lengthens the grid list alone. The returned count is the new level's number; its solution has to
// follow through AddPuzzleSolution to stand at the same place.
int32_t Puzzles::AddPuzzleGrid(const std::vector<int32_t>& grid) {
  grids_->AddLast(IntArray::Create(grid));
  return grids_->Count();
}

int32_t Puzzles::AddPuzzleSolution(const std::vector<int32_t>& solution) {
  solutions_->AddLast(IntArray::Create(solution));
  return solutions_->Count();
}

// Later levels move down by one: after level 5 is removed, the former level 6 is level 5.
int32_t Puzzles::RemovePuzzle(int32_t level) {
  CheckLevel(level, *grids_);
  grids_->RemoveAt(level - 1);
  // The solution goes with its grid, or later solutions would belong to the wrong levels. A level
  // past the end of the solutions has none to remove.
  if (level - 1 < solutions_->Count()) solutions_->RemoveAt(level - 1);
  return grids_->Count();
}

void Puzzles::DebugPrint() const {
  const std::string rule(80, '-');
  for (int32_t k = 1; k <= grids_->Count(); ++k) {
    std::cout << rule << "\nLevel = " << k << "\n";
    grids_->ValueAt(k - 1)->DebugPrint();
    if (k <= solutions_->Count()) solutions_->ValueAt(k - 1)->DebugPrint();
  }
  std::cout << rule << "\n";
}
