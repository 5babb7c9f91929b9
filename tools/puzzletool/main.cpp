// puzzletool build PLAIN_TEXT DATA_FOLDER [SEED]
//   Reads a plain puzzle text (the puzzle store's own layout, CR LF lines) and writes
//   DATA_FOLDER/puzzles.enc with DATA_FOLDER/data.idx. The table is drawn from SEED
//   (default 1), so building the same text twice gives the same files. When the folder
//   already holds other data files, their table is reused so they stay readable; without
//   their table the build is refused.
// puzzletool print DATA_FOLDER [OUT_FILE]
//   Writes the plain text of DATA_FOLDER/puzzles.enc to OUT_FILE or standard output.
//
// The committed input (tools/puzzletool/puzzles.txt) is written by tools/puzzlegen.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/block_text.h"
#include "data/code_table.h"
#include "data/data_set.h"
#include "data/puzzles.h"
#include "foundation/file_handler.h"
#include "platform/error.h"
#include "platform/random.h"

namespace {

std::string InFolder(std::string folder, const std::string& file) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + file;
}

// The game counts 120 puzzles; every grid is a whole board and every solution a
// sequence of 7-integer moves.
void CheckPuzzles(const Puzzles& puzzles) {
  if (puzzles.GetPuzzleCount() != Puzzles::kExpectedCount) {
    throw GameError("The puzzle text holds " + std::to_string(puzzles.GetPuzzleCount()) +
                    " puzzles; the game needs " + std::to_string(Puzzles::kExpectedCount) + ".");
  }
  for (int32_t level = 1; level <= puzzles.GetPuzzleCount(); ++level) {
    if (puzzles.GetPuzzleGrid(level).size() != 64) {
      throw GameError("Level " + std::to_string(level) + ": the grid does not hold 64 item codes.");
    }
    if (puzzles.GetPuzzleSolution(level).size() % 7 != 0) {
      throw GameError("Level " + std::to_string(level) +
                      ": the solution is not a whole number of 7-integer moves.");
    }
  }
}

bool HoldsOtherStores(const std::string& folder) {
  for (const char* file : {DataSet::kHighscoresFile, DataSet::kOptionsFile, DataSet::kProfilesFile}) {
    if (FileHandler::FileExists(InFolder(folder, file))) return true;
  }
  return false;
}

int Build(const std::string& textPath, const std::string& folder, int64_t seed) {
  if (!FileHandler::FileExists(textPath)) throw GameError("No puzzle text at " + textPath);
  auto puzzles = Puzzles::Create();
  puzzles->LoadText(textPath);
  CheckPuzzles(*puzzles);

  if (!folder.empty()) std::filesystem::create_directories(folder);
  auto table = CodeTable::Create();
  DataSet::ConfigureCodeTable(*table);
  const std::string tablePath = InFolder(folder, DataSet::kCodeTableFile);
  if (HoldsOtherStores(folder) && !FileHandler::FileExists(tablePath)) {
    // A new table would leave the stores already there unreadable for good.
    throw GameError("The folder " + folder + " holds data files but no code table (" +
                    DataSet::kCodeTableFile + "); a new table would make them unreadable. " +
                    "Restore the table or move the data files away first.");
  }
  if (HoldsOtherStores(folder)) {
    table->LoadTable(tablePath);
  } else {
    platform::Random random(seed);
    table->Generate(random);
  }
  puzzles->Save(InFolder(folder, DataSet::kPuzzlesFile), *table);
  table->SaveTable(tablePath);
  std::cerr << "Wrote " << puzzles->GetPuzzleCount() << " puzzles to "
            << InFolder(folder, DataSet::kPuzzlesFile) << " and the code table to " << tablePath << "\n";
  return 0;
}

int Print(const std::string& folder, const std::string& outPath) {
  const std::string puzzlesPath = InFolder(folder, DataSet::kPuzzlesFile);
  if (!FileHandler::FileExists(puzzlesPath)) throw GameError("No puzzle file at " + puzzlesPath);
  auto table = CodeTable::Create();
  DataSet::ConfigureCodeTable(*table);
  table->LoadTable(InFolder(folder, DataSet::kCodeTableFile));
  auto puzzles = Puzzles::Create();
  puzzles->Load(puzzlesPath, *table);
  const std::string text = JoinBlockLines(puzzles->TextLines());
  if (outPath.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw GameError("Cannot write " + outPath);
  return 0;
}

int Usage() {
  std::cerr << "usage: puzzletool build PLAIN_TEXT DATA_FOLDER [SEED]\n"
               "       puzzletool print DATA_FOLDER [OUT_FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 3 && args.size() <= 4 && args[0] == "build") {
      return Build(args[1], args[2], args.size() == 4 ? std::atoll(args[3].c_str()) : 1);
    }
    if (args.size() >= 2 && args.size() <= 3 && args[0] == "print") {
      return Print(args[1], args.size() == 3 ? args[2] : std::string());
    }
    return Usage();
  } catch (const GameError& e) {
    std::cerr << "puzzletool: " << e.what() << "\n";
    return 1;
  } catch (const ExitRequest&) {
    std::cerr << "puzzletool: the puzzle file is missing\n";
    return 1;
  }
}
