// A whole data folder as the start-up reads it: the code table and the four stores
// from one input, then every saved game's board and every puzzle's grid and solution
// built as the game builds them. The input starts with five 16-bit little-endian
// lengths in units of 4 bytes (data.idx, highscores, options, profiles, puzzles); the
// files follow in that order, the last one taking whatever is left. A file of length 0
// is left out of the folder, as a missing file.
// A damaged file may end the load with its store's error; anything the load accepts
// must build without a cell out of range, and every number the screens use as an
// index must be in its range.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/rules/cell_grid.h"
#include "board/rules/move_combo.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "foundation/item_code.h"
#include "platform/error.h"

namespace {

const char* const kFiles[] = {DataSet::kCodeTableFile, DataSet::kHighscoresFile, DataSet::kOptionsFile,
                              DataSet::kProfilesFile, DataSet::kPuzzlesFile};
constexpr size_t kHeader = 2 * std::size(kFiles);

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void Expect(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// The cells a board built from the codes holds: only kinds the board makes, pieces
// with a colour 0..8 (0: drawn at random), a set 0..9 (outside 1..8: drawn at random)
// and a lock flag.
void CheckBuild(const std::vector<int32_t>& codes, const std::string& source) {
  Expect(codes.size() == 64, source + ": a grid of another size was accepted");
  Expect(ItemCode::FirstUnsafeCell(codes) < 0, source + ": an unsafe code was accepted");
  CellGrid cells(8, 8);
  SerialCounter serials;
  cells.LoadFromCodes(std::vector<int>(codes.begin(), codes.end()), source, serials);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Cell& cell = cells.At(x, y);
      Expect(cell.kind >= ItemKind::kEmpty && cell.kind <= ItemKind::kPiece && cell.kind != ItemKind::kLock,
             source + ": a cell of kind " + std::to_string(cell.kind));
      if (!cell.IsPiece()) continue;
      Expect(cell.colour >= 0 && cell.colour <= PieceColour::kCount,
             source + ": a piece colour out of range");
      Expect(cell.anim >= 0 && cell.anim <= 9, source + ": an animation digit out of range");
      Expect(cell.locked == 0 || cell.locked == 1, source + ": a lock that is not a flag");
    }
  }
}

void CheckPlayer(const Player& player, int index) {
  const std::string who = "player " + std::to_string(index);
  Expect(player.GetNumOfMedals() >= 0 && player.GetNumOfMedals() <= Player::kMaxMedals, who + ": medals");
  Expect(player.GetNumOfShields() >= 0 && player.GetNumOfShields() <= Player::kMaxShields, who + ": shields");
  Expect(player.GetNumOfCups() >= 0 && player.GetNumOfCups() <= Player::kMaxCups, who + ": cups");
  Expect(player.GetPuzzleLevel() >= 1 && player.GetPuzzleLevel() <= Player::kPuzzleCount, who + ": puzzle");
  Expect(player.GetPuzzleGroup() >= 1 && player.GetPuzzleGroup() <= Player::kPuzzleCount / 4,
         who + ": group");
  Expect(player.GetPuzzlesDone().size() == size_t(Player::kPuzzleCount), who + ": puzzle marks");
  const std::shared_ptr<SavedGame> games[] = {player.GetArcadeNormalGame(), player.GetArcadeSpeedGame(),
                                              player.GetClassicNormalGame(), player.GetClassicSpeedGame(),
                                              player.GetRelaxGame()};
  for (const auto& game : games) {
    Expect(game != nullptr, who + ": a saved game missing");
    Expect(game->GetJeltsPopped().size() == 8 && game->GetTotalJeltsPopped().size() == 8,
           who + ": popped arrays of another length");
    if (!game->HasGame()) continue;
    Expect(game->GetLevel() >= 0 && game->GetLevel() <= 99999, who + ": saved level");
    CheckBuild(game->GetGrid(), who + "'s saved game");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  static const std::string folder =
      (std::filesystem::temp_directory_path() / ("wimsels_fuzz_folder_" + std::to_string(::getpid())))
          .string() +
      "/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  size_t at = kHeader;
  for (size_t i = 0; i < std::size(kFiles); ++i) {
    const size_t length =
        i + 1 < std::size(kFiles) ? (size_t(data[2 * i]) | size_t(data[2 * i + 1]) << 8) * 4 : size - at;
    const size_t take = std::min(length, size - at);
    if (take == 0) continue;
    std::ofstream(folder + kFiles[i], std::ios::binary)
        .write(reinterpret_cast<const char*>(data + at), std::streamsize(take));
    at += take;
  }

  auto set = DataSet::Create(folder);
  try {
    if (set->Load() != DataSet::LoadResult::kLoaded) return 0;
  } catch (const GameError&) {
    return 0;  // a damaged store's own error: the start-up refuses the file
  }

  const Profiles& profiles = *set->GetProfiles();
  const int index = set->GetOptions()->GetLastPlayerIndex();
  Expect(profiles.GetPlayerCount() == 0 || (index >= 0 && index < profiles.GetPlayerCount()), "player index");
  for (int i = 0; i < profiles.GetPlayerCount(); ++i) CheckPlayer(*profiles.GetPlayer(i), i);

  const Puzzles& puzzles = *set->GetPuzzles();
  for (int level = 1; level <= puzzles.GetPuzzleCount(); ++level) {
    const std::string source = "puzzle " + std::to_string(level);
    if (puzzles.IsPlayable(level)) CheckBuild(puzzles.GetPuzzleGrid(level), source);
    const std::vector<int32_t>& solution = puzzles.GetPuzzleSolution(level);
    if (!puzzles.IsSolutionUsable(level) || solution.size() < 7) continue;
    try {
      MoveRecord::MoveCombosFromInts(std::vector<int>(solution.begin(), solution.end()), 8, 8, source);
    } catch (const GameError& e) {
      Fail(source + ": a usable solution failed: " + e.what());
    }
  }
  return 0;
}
