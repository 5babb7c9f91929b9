#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/encoded_store.h"
#include "data/player.h"
#include "foundation/dlinked_list.h"

class BlockReader;

// The local players, in list order (position 0 first), stored in "Data/profiles.enc".
class Profiles : public EncodedStore {
 public:
  static std::shared_ptr<Profiles> Create();

  // With no player nothing is written (the whole-set save removes the old file).
  void Save(const std::string& path, const CodeTable& codeTable) override;
  // Replaces the list by the players of a whole profile text. Every player read
  // ends up with five saved games and full-length arrays: missing records are made
  // fresh, short or long popped arrays and puzzle marks are padded or cut, and a
  // saved game whose grid is not 64 codes is dropped (cleared). Numbers used as
  // picture positions, puzzle places and factors are brought into range, and a saved
  // game holding an item code that is not safe is dropped with a warning (Warnings).
  void Read(BlockReader& reader, bool plainFile) override;
  std::vector<std::string> TextLines() const override;

  // PlayerID and Name of each player, alternating; two empty entries for no player.
  std::vector<std::string> ToArray() const;
  // "[id, name, ...]" with blanks in names as "^": the upload form.
  std::string SummaryText() const;
  void DebugPrint() const;

  int32_t GetPlayerCount() const;
  // The player at a position, or null outside 0..count - 1.
  std::shared_ptr<Player> GetPlayer(int32_t index) const;
  int32_t GetPlayerID(int32_t index) const;
  std::string GetPlayerName(int32_t index) const;
  // A new player with this name, the current date and time and five fresh saved
  // games, at the front of the list; returns the new count.
  int32_t AddPlayer(const std::string& name);
  int32_t SetPlayerName(int32_t index, const std::string& name);
  int32_t RemovePlayer(int32_t index);
  std::shared_ptr<DLinkedList<Player>> GetPlayers() const { return players_; }

 protected:
  // A missing file leaves the list empty.
  void OnMissingFile() override {}

 private:
  bool IsValidIndex(int32_t index) const;
  std::shared_ptr<Player> ReadPlayer(BlockReader& reader);
  void Repair(Player& player);

  std::shared_ptr<DLinkedList<Player>> players_;
};
