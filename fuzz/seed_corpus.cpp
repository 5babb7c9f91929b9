// seed_corpus OUT_DIR: writes one well-formed input per fuzz target into
// OUT_DIR/<target>/, so the fuzzers start from texts the stores really write.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/block_text.h"
#include "data/code_table.h"
#include "data/data_set.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "platform/random.h"

namespace {

// Creates missing folders on the way and truncates an existing seed, so a second run replaces the
// files instead of adding to them.
void WriteSeed(const std::filesystem::path& dir, const std::string& target, const std::string& bytes) {
  std::filesystem::create_directories(dir / target);
  std::ofstream(dir / target / "seed", std::ios::binary | std::ios::trunc) << bytes;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes each value as four bytes, lowest first, whatever the byte order of the host: 258 becomes
// 02 01 00 00. The cast to unsigned keeps the shifts free of sign bits for negative values.
std::string Ints(const std::vector<int32_t>& values) {
  std::string bytes;
  for (int32_t v : values) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 255));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path dir = argv[1];

  auto options = Options::Create();
  options->SetDefaults();
  WriteSeed(dir, "fuzz_options_text", JoinBlockLines(options->TextLines()));

  auto highscores = Highscores::Create();
  highscores->FillDefaults();
  highscores->InsertLocalScore(0, 5200, "Blue Sky", 1, 1);
  const std::string scores = JoinBlockLines(highscores->TextLines());
  WriteSeed(dir, "fuzz_highscores_text", scores);
  std::string reply = scores.substr(scores.find("\r\n") + 2);
  for (size_t at = reply.find("Local=20"); at != std::string::npos; at = reply.find("Local=20")) {
    reply.replace(at, 5, "Global_AllTime");
  }
  WriteSeed(dir, "fuzz_download_reply", reply);

  auto profiles = Profiles::Create();
  profiles->AddPlayer("Zed");
  profiles->AddPlayer("Blue Sky");
  profiles->GetPlayer(0)->GetRelaxGame()->SetGrid(std::vector<int32_t>(64, 8011));
  const std::string players = JoinBlockLines(profiles->TextLines());
  WriteSeed(dir, "fuzz_profiles_text", players);

  auto puzzles = Puzzles::Create();
  puzzles->AddPuzzle(std::vector<int32_t>(64, 8001), {2, 6, 2, 6, 2, 7, 0});
  puzzles->AddPuzzle(std::vector<int32_t>(64, 0), {});
  WriteSeed(dir, "fuzz_puzzles_text", JoinBlockLines(puzzles->TextLines()));

  // Table file then the profile text enciphered with it; 4096 / 16 = 256 in the length bytes.
  auto table = CodeTable::Create();
  DataSet::ConfigureCodeTable(*table);
  platform::Random random(3);
  table->Generate(random);
  const std::string tableBytes = Ints(CodeTable::ScrambleTable(table->GetCodeTable()));
  std::string cipher =
      std::string("\x01\x00", 2) + tableBytes + Ints(EncodedStore::Encipher(players, *table));
  if (cipher.size() % 2) cipher.push_back('\0');  // even size: the profile reader
  WriteSeed(dir, "fuzz_cipher", cipher);

  // A whole folder as a run saves it: the table, the options, the players with games
  // in progress and the puzzles, each file's length (in 4-byte units) first. The high
  // scores are left out (length 0: missing, so the defaults): their file is most of a
  // folder's bytes and holds no item codes.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("wimsels_seed_folder_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  auto set = DataSet::Create(folder.string() + "/");
  DataSet::ConfigureCodeTable(*set->GetCodeTable());
  platform::Random folderRandom(5);
  set->GetCodeTable()->Generate(folderRandom);
  set->GetHighscores()->FillDefaults();
  set->GetOptions()->SetDefaults();
  set->GetProfiles()->AddPlayer("Zed");
  set->GetProfiles()->AddPlayer("Blue Sky");
  std::vector<int32_t> board(64);
  for (int i = 0; i < 64; ++i) board[size_t(i)] = 8011 + (i * 3 + i / 8) % 7 + (i % 9 == 0 ? 100 : 0);
  board[20] = 2;
  set->GetProfiles()->GetPlayer(0)->GetClassicNormalGame()->SetGrid(board);
  set->GetProfiles()->GetPlayer(1)->GetRelaxGame()->SetGrid(board);
  set->GetProfiles()->GetPlayer(1)->SetNumOfMedals(3);
  std::vector<int32_t> layout(64, 0);
  layout[56] = layout[57] = layout[59] = 8011;
  set->GetPuzzles()->AddPuzzle(layout, {2, 6, 3, 7, 2, 7, 0});
  layout[60] = 6;
  set->GetPuzzles()->AddPuzzle(layout, {4, 7, 4, 7, 4, 7, 1, 2, 6, 3, 7, 2, 7, 0});
  set->Save();
  const char* const files[] = {DataSet::kCodeTableFile, DataSet::kHighscoresFile, DataSet::kOptionsFile,
                               DataSet::kProfilesFile, DataSet::kPuzzlesFile};
  std::string lengths, contents;
  for (const char* file : files) {
    const std::string bytes = file == DataSet::kHighscoresFile ? std::string() : FileBytes(folder / file);
    const size_t units = bytes.size() / 4;
    lengths.push_back(static_cast<char>(units & 255));
    lengths.push_back(static_cast<char>(units >> 8 & 255));
    contents += bytes;
  }
  std::filesystem::remove_all(folder);
  WriteSeed(dir, "fuzz_data_folder", lengths + contents);
  return 0;
}
