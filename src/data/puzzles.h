#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/encoded_store.h"
#include "data/int_array.h"
#include "foundation/dlinked_list.h"

class BlockReader;

// The Puzzle mode's levels, shipped in "Data/puzzles.enc": for level n (from 1) a
// start layout of 64 item codes and a solution (moves of 7 integers each).
class Puzzles : public EncodedStore {
 public:
  // The number of puzzles the game is built around (players' marks, puzzle groups).
  static constexpr int32_t kExpectedCount = 120;
  // Every puzzle is laid out on the 8 x 8 board.
  static constexpr int32_t kBoardSize = 8;
  static constexpr size_t kGridCells = 64;
  // A solution move: x, y, fromX, fromY, toX, toY (cells of the board) and the fire flag.
  static constexpr int32_t kMoveInts = 7;

  static std::shared_ptr<Puzzles> Create();

  void Read(BlockReader& reader, bool plainFile) override;
  std::vector<std::string> TextLines() const override;

  int32_t GetPuzzleCount() const;
  static std::vector<int32_t> NewIntArray(int32_t n);
  // Grids and solutions are returned as stored. A damaged file may hold a grid of
  // another length than 64, so whatever builds a board from one checks its length.
  // The level test of every operation below raises
  // "Level number = <level> is out of range. Size = <count>".
  const std::vector<int32_t>& GetPuzzleGrid(int32_t level) const;
  const std::vector<int32_t>& GetPuzzleSolution(int32_t level) const;
  void SetPuzzle(int32_t level, const std::vector<int32_t>& grid, const std::vector<int32_t>& solution);
  void SetPuzzleGrid(int32_t level, const std::vector<int32_t>& grid);
  void SetPuzzleSolution(int32_t level, const std::vector<int32_t>& solution);
  int32_t AddPuzzle(const std::vector<int32_t>& grid, const std::vector<int32_t>& solution);
  int32_t AddPuzzleGrid(const std::vector<int32_t>& grid);
  int32_t AddPuzzleSolution(const std::vector<int32_t>& solution);
  int32_t RemovePuzzle(int32_t level);
  void DebugPrint() const;

  // Whether the level's grid can be built: 64 codes, each one safe. A grid that fails
  // is set aside when the file is read (a warning names it): its preview stays empty
  // and it cannot be chosen. A level outside the store is not playable either.
  bool IsPlayable(int32_t level) const;
  // Whether the level's solution can be replayed: whole moves whose six cell numbers
  // lie on the board. An empty solution (none, or the single 0 a file gives for one)
  // is usable and replays nothing; one that fails is warned about when read.
  bool IsSolutionUsable(int32_t level) const;

 protected:
  // A missing file ends the program at once with exit code 0 and no message
  // (ExitRequest{0}); callers that want to handle it first test the file.
  void OnMissingFile() override;
  // The game cannot run without its puzzles: a refused file raises GameError.
  void OnRefusedFile(const std::string& why) override;

 private:
  // Checks level - 1 against the list it works on; the message names the grid count.
  void CheckLevel(int32_t level, const DLinkedList<IntArray>& list) const;

  std::shared_ptr<DLinkedList<IntArray>> grids_;
  std::shared_ptr<DLinkedList<IntArray>> solutions_;
};
