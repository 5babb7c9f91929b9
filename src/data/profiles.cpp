/*
 * Keeps the list of local players and turns it into indented block text and back, while
 * EncodedStore does the file work. Reading goes by position: ReadPlayer takes the lines in the
 * order TextLines writes them, so a field added to one needs the same place in the other. Each
 * player read passes through EnsureSavedGames and then Repair before it joins the list. The
 * index-based methods share one range test and answer a bad index with null, 0 or an empty name
 * instead of throwing.
 */
#include "data/profiles.h"

#include <algorithm>
#include <iostream>

#include "data/block_text.h"
#include "foundation/file_handler.h"
#include "foundation/item_code.h"
#include "foundation/string_utils.h"
#include "platform/date_time.h"
#include "platform/error.h"

namespace {

// Copies an array read from a file to the length its record needs.
std::vector<int32_t> FitLength(std::vector<int32_t> values, size_t length) {
  // A short array gains zeros at its end and a long one loses its tail: three counts become eight
  // with five zeros added, ten become the first eight.
  values.resize(length, 0);
  return values;
}

// Takes twelve values in the order WriteSavedGame writes them, without looking at their keys. The
// grid is judged last, so that a refused record is still read to its end and the reader stands
// where ReadPlayer expects it.
std::shared_ptr<SavedGame> ReadSavedGame(BlockReader& reader) {
  auto game = SavedGame::Create();
  const std::vector<int32_t> grid = reader.ReadIntArray();
  game->SetScore(reader.ReadInt());
  game->SetLevel(reader.ReadInt());
  game->SetTimer(reader.ReadInt());
  game->SetScrambles(reader.ReadInt());
  game->SetJeltsPopped(FitLength(reader.ReadIntArray(), SavedGame::kColours));
  game->SetTotalJeltsPopped(FitLength(reader.ReadIntArray(), SavedGame::kColours));
  game->SetTotalJeltsLockPopped(reader.ReadInt());
  game->SetJeltHintPenalty(reader.ReadInt());
  game->SetBestComboSize(reader.ReadInt());
  game->SetBestCascadeSize(reader.ReadInt());
  game->SetTotalPlayTime(reader.ReadInt());
  // A board cannot be restored from a grid of another size: the record then holds no game.
  if (grid.size() == SavedGame::kGridCells) {
    game->SetGrid(grid);
  } else {
    // Clear also resets the score, level and counts set above, so nothing of the refused record is
    // left.
    game->Clear();
  }
  return game;
}

// The order of the leaves is the file format: ReadSavedGame would put a moved leaf's value into
// another field without noticing.
void WriteSavedGame(BlockWriter& writer, const char* key, int count, const SavedGame& game) {
  writer.OpenBlock(key, count);
  writer.Leaf("Grid", game.GetGrid());
  writer.Leaf("Score", game.GetScore());
  writer.Leaf("Level", game.GetLevel());
  writer.Leaf("Timer", game.GetTimer());
  writer.Leaf("Scrambles", game.GetScrambles());
  writer.Leaf("JeltsPopped", game.GetJeltsPopped());
  writer.Leaf("TotalJeltsPopped", game.GetTotalJeltsPopped());
  writer.Leaf("TotalJeltsLockPopped", game.GetTotalJeltsLockPopped());
  writer.Leaf("JeltHintPenalty", game.GetJeltHintPenalty());
  writer.Leaf("BestComboSize", game.GetBestComboSize());
  writer.Leaf("BestCascadeSize", game.GetBestCascadeSize());
  writer.Leaf("TotalPlayTime", game.GetTotalPlayTime());
  writer.CloseBlock();
}

// Levels past this would overflow the level bonus and the hint cost (level x 1000).
constexpr int32_t kMaxSavedLevel = 99999;

// Brings the numbers a restored game uses as factors and counters into the range
// they can take. A record without a game is left as it is: it is never restored.
void ClampSavedGame(SavedGame& game) {
  if (!game.HasGame()) return;
  // At the upper limit the hint cost is 99999 x 1000 = 99,999,000, well inside 32 bits.
  game.SetLevel(std::clamp(game.GetLevel(), 0, kMaxSavedLevel));
  game.SetJeltHintPenalty(std::max(game.GetJeltHintPenalty(), 0));
  // Works on a copy because the getters return const references; the corrected copy goes back
  // through the setter. Counts of 4, -2, 7 become 4, 0, 7.
  auto nonNegative = [](std::vector<int32_t> counts) {
    for (int32_t& count : counts) count = std::max(count, 0);
    return counts;
  };
  game.SetJeltsPopped(nonNegative(game.GetJeltsPopped()));
  game.SetTotalJeltsPopped(nonNegative(game.GetTotalJeltsPopped()));
}

// Lets TextLines write a complete record of zeros for a game that is null, which keeps the number
// of lines per player fixed. The empty game is built once and shared, so it is handed out as
// const.
const SavedGame& OrEmpty(const std::shared_ptr<SavedGame>& game) {
  static const SavedGame empty = *SavedGame::Create();
  return game ? *game : empty;
}

}  // namespace

std::shared_ptr<Profiles> Profiles::Create() {
  auto store = std::make_shared<Profiles>();
  store->players_ = DLinkedList<Player>::Create();
  return store;
}

void Profiles::Save(const std::string& path, const CodeTable& codeTable) {
  // Returns before the base class is reached, so this call leaves a file already at the path as it
  // was.
  if (players_->IsEmpty()) return;
  EncodedStore::Save(path, codeTable);
}

void Profiles::Read(BlockReader& reader, bool /*plainFile*/) {
  // The old list goes before the first line is checked. If a later line raises an error, the list
  // holds just the players completed before it.
  players_->Clear();
  // The player count on this line is not used; the loop below runs to the end of the text.
  if (reader.ReadLine().key != "Profiles") throw GameError("Error in profiles data file. Profiles");
  while (!reader.AtEnd()) {
    const BlockLine line = reader.ReadLine();
    if (line.IsFiller()) continue;
    if (line.key != "Player") throw GameError("Error in profiles data file. Player");
    players_->AddLast(ReadPlayer(reader));
  }
}

// Expects the reader just past the "Player" line and leaves it past the block's closing line. Leaf
// keys are not compared, so the calls below must keep the file's order.
std::shared_ptr<Player> Profiles::ReadPlayer(BlockReader& reader) {
  auto player = Player::Create();
  // Steps over the line between the block's key line and its first leaf.
  reader.SkipLines(1);
  player->SetPlayerID(reader.ReadInt());
  player->SetName(reader.ReadValue());
  player->SetDate(reader.ReadValue());
  player->SetTime(reader.ReadValue());
  player->SetClassicTutorialNoShow(reader.ReadInt());
  player->SetArcadeTutorialNoShow(reader.ReadInt());
  player->SetPuzzleLevel(reader.ReadInt());
  player->SetPuzzleGroup(reader.ReadInt());
  player->SetPuzzlesDone(reader.ReadIntArray());
  player->SetNumOfMedals(reader.ReadInt());
  player->SetNumOfShields(reader.ReadInt());
  player->SetNumOfCups(reader.ReadInt());

  // The place of a game-mode block, not its key, decides which games it fills.
  for (int block = 1; block <= 3; ++block) {
    const BlockLine modeLine = reader.ReadLine();
    if (modeLine.key != "Arcade" && modeLine.key != "Classic" && modeLine.key != "Relax") {
      throw GameError("Error in profiles data file. Game Mode");
    }
    // The count on the mode line drives the loop. With a count of 1 the Arcade block fills the
    // normal game alone, and EnsureSavedGames supplies the speed game later; a count of 0 or less
    // reads no game.
    const int32_t count = ParseBlockInt(modeLine.value);
    reader.SkipLines(1);
    for (int32_t j = 1; j <= count; ++j) {
      // The time name is checked but does not choose the slot: a "Speed" record standing first in
      // the Arcade block becomes the Arcade normal game.
      const std::string timeKey = reader.ReadLine().key;
      if (timeKey != "Normal" && timeKey != "Speed")
        throw GameError("Error is profiles data file. Time Mode");
      reader.SkipLines(1);
      std::shared_ptr<SavedGame> game = ReadSavedGame(reader);
      // Passes the record's closing line, so that the next turn starts on a time line or the mode
      // block's own closing line.
      reader.SkipLines(1);
      if (block == 1 && j == 1) player->SetArcadeNormalGame(game);
      if (block == 1 && j == 2) player->SetArcadeSpeedGame(game);
      if (block == 2 && j == 1) player->SetClassicNormalGame(game);
      if (block == 2 && j == 2) player->SetClassicSpeedGame(game);
      // The Relax block has a single slot, so if it holds several records the last one stays.
      if (block == 3) player->SetRelaxGame(game);
    }
    reader.SkipLines(1);
  }
  reader.SkipLines(1);
  // Must come before Repair, which uses all five game pointers without a null test.
  player->EnsureSavedGames();
  Repair(*player);
  return player;
}

// Changes the player in place, pulling numbers to the nearest allowed value and emptying games
// whose board holds a refused code. Puzzle places start at 1, so a stored 0 becomes 1, while
// awards may be 0.
void Profiles::Repair(Player& player) {
  // The awards are icon positions and the puzzle progress names a group and a puzzle.
  player.SetNumOfMedals(std::clamp(player.GetNumOfMedals(), 0, Player::kMaxMedals));
  player.SetNumOfShields(std::clamp(player.GetNumOfShields(), 0, Player::kMaxShields));
  player.SetNumOfCups(std::clamp(player.GetNumOfCups(), 0, Player::kMaxCups));
  player.SetPuzzleLevel(std::clamp(player.GetPuzzleLevel(), 1, Player::kPuzzleCount));
  player.SetPuzzleGroup(
      std::clamp(player.GetPuzzleGroup(), 1, Player::kPuzzleCount / Player::kPuzzleGroupSize));
  // The pairs hold shared pointers, so clearing or clamping through them changes the player's own
  // games. The names serve the warning text.
  const std::pair<const char*, std::shared_ptr<SavedGame>> games[] = {
      {"Arcade Normal", player.GetArcadeNormalGame()},
      {"Arcade Speed", player.GetArcadeSpeedGame()},
      {"Classic Normal", player.GetClassicNormalGame()},
      {"Classic Speed", player.GetClassicSpeedGame()},
      {"Relax", player.GetRelaxGame()}};
  for (const auto& [mode, game] : games) {
    // A negative result means that no cell was refused; otherwise it is the index of the first
    // such cell.
    const int bad = ItemCode::FirstUnsafeCell(game->GetGrid());
    if (bad >= 0) {
      // A board with such a cell cannot be restored: the player starts that mode afresh.
      Warn(
          ItemCode::BadCodeMessage(game->GetGrid()[size_t(bad)], bad,
                                   std::string("the ") + mode + " saved game of player " + player.GetName()) +
          " That game is dropped.");
      // Done after the warning, which still needs the code from the grid. ClampSavedGame then
      // finds no game and returns at once.
      game->Clear();
    }
    ClampSavedGame(*game);
  }
}

// Writes the whole list as the text that Read takes back. Null games are written as empty ones, so
// the blocks have the same shape for each player.
std::vector<std::string> Profiles::TextLines() const {
  auto writer = BlockWriter::Create();
  writer->OpenBlock("Profiles", players_->Count());
  int32_t k = 0;
  for (const auto& player : players_->ToArray()) {
    writer->OpenBlock("Player", ++k);
    writer->Leaf("PlayerID", player->GetPlayerID());
    writer->Leaf("Name", player->GetName());
    writer->Leaf("Date", player->GetDate());
    writer->Leaf("Time", player->GetTime());
    writer->Leaf("ClassicTutorialNoShow", player->GetClassicTutorialNoShow());
    writer->Leaf("ArcadeTutorialNoShow", player->GetArcadeTutorialNoShow());
    writer->Leaf("PuzzleLevel", player->GetPuzzleLevel());
    writer->Leaf("PuzzleGroup", player->GetPuzzleGroup());
    writer->Leaf("PuzzlesDone", player->GetPuzzlesDone());
    writer->Leaf("NumOfMedals", player->GetNumOfMedals());
    writer->Leaf("NumOfShields", player->GetNumOfShields());
    writer->Leaf("NumOfCups", player->GetNumOfCups());
    // This number is read back as the count of records in the block, so it must match the
    // WriteSavedGame calls that follow.
    writer->OpenBlock("Arcade", 2);
    WriteSavedGame(*writer, "Normal", 1, OrEmpty(player->GetArcadeNormalGame()));
    WriteSavedGame(*writer, "Speed", 2, OrEmpty(player->GetArcadeSpeedGame()));
    writer->CloseBlock();
    writer->OpenBlock("Classic", 2);
    WriteSavedGame(*writer, "Normal", 1, OrEmpty(player->GetClassicNormalGame()));
    WriteSavedGame(*writer, "Speed", 2, OrEmpty(player->GetClassicSpeedGame()));
    writer->CloseBlock();
    writer->OpenBlock("Relax", 1);
    WriteSavedGame(*writer, "Normal", 1, OrEmpty(player->GetRelaxGame()));
    writer->CloseBlock();
    writer->CloseBlock();
  }
  writer->CloseBlock();
  return writer->Lines();
}

std::vector<std::string> Profiles::ToArray() const {
  std::vector<std::string> out;
  for (const auto& player : players_->ToArray()) {
    out.push_back(std::to_string(player->GetPlayerID()));
    out.push_back(player->GetName());
  }
  // A caller that takes the entries in pairs thus finds one blank pair instead of an empty list.
  if (out.empty()) out.resize(2);
  return out;
}

// Players 3 "Red Fox" and 7 "Owl" give "[3, Red^Fox, 7, Owl]"; an empty list gives "[]".
std::string Profiles::SummaryText() const {
  std::string text = "[";
  bool first = true;
  for (const auto& player : players_->ToArray()) {
    if (!first) text += ", ";
    first = false;
    text += std::to_string(player->GetPlayerID()) + ", " + ReplaceChar(player->GetName(), ' ', "^");
  }
  return text + "]";
}

void Profiles::DebugPrint() const {
  int32_t k = 0;
  for (const auto& player : players_->ToArray()) {
    std::cout << std::string(80, '-') << "\n[Player=" << ++k << "]\n";
    player->DebugPrint();
  }
  std::cout << std::string(80, '-') << "\n";
}

int32_t Profiles::GetPlayerCount() const { return players_->Count(); }

bool Profiles::IsValidIndex(int32_t index) const { return index >= 0 && index < players_->Count(); }

std::shared_ptr<Player> Profiles::GetPlayer(int32_t index) const {
  return IsValidIndex(index) ? players_->ValueAt(index) : nullptr;
}

int32_t Profiles::GetPlayerID(int32_t index) const {
  return IsValidIndex(index) ? players_->ValueAt(index)->GetPlayerID() : 0;
}

std::string Profiles::GetPlayerName(int32_t index) const {
  return IsValidIndex(index) ? players_->ValueAt(index)->GetName() : std::string();
}

// Adding at the front moves every other player up by one: the player at position 2 is then at 3,
// so positions kept from before must be renewed. The PlayerID stays as Player::Create sets it.
int32_t Profiles::AddPlayer(const std::string& name) {
  auto player = Player::Create();
  player->SetName(name);
  player->SetDate(platform::CurrentDate());
  player->SetTime(platform::CurrentTime());
  player->EnsureSavedGames();
  players_->AddFirst(player);
  return players_->Count();
}

// Returns 1 when the name was set and 0 when the index is outside the list.
int32_t Profiles::SetPlayerName(int32_t index, const std::string& name) {
  if (!IsValidIndex(index)) return 0;
  players_->ValueAt(index)->SetName(name);
  return 1;
}

// Players behind the removed one move down by one position. A pointer obtained earlier from
// GetPlayer keeps its player alive after the removal.
int32_t Profiles::RemovePlayer(int32_t index) {
  if (!IsValidIndex(index)) return 0;
  players_->RemoveAt(index);
  return 1;
}
