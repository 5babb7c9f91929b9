/*
 * Checks how player profiles, each with five saved games, are held in memory, turned into text
 * lines and read back. The helpers at the top fill stores with values derived from small seeds, so
 * a value that lands in the wrong field or game tends to show up as a mismatch. Round trips go
 * through an enciphered file, a plain file or text in memory, and then compare the loaded store
 * with the one that was written. Other tests edit single lines of good text by index, so they
 * depend on the exact line layout that the last test spells out. Each test builds its own store,
 * but the clock source set in one of them is shared and has to be put back there.
 */
#include "data/profiles.h"

#include <gtest/gtest.h>

#include "data_test_support.h"
#include "foundation/string_utils.h"
#include "platform/date_time.h"
#include "store_test_support.h"

namespace {

// Gives n consecutive values from start: Ramp(8, 3) is 3 to 10. n must not be negative, because it
// is converted to an unsigned size.
std::vector<int32_t> Ramp(int n, int start) {
  std::vector<int32_t> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = start + i;
  return v;
}

// Piece codes of every lock, set and colour digit, a different board for each seed.
std::vector<int32_t> SampleGrid(int seed) {
  // With seed 1 the first cell is 8000 + 100 + 10 + 1 + 1 = 8112. The remainders by 2, 9 and 8
  // repeat together only after 72 steps, so the 64 cells of one board all differ and a shifted or
  // shortened grid cannot compare equal. No cell is 0, so the game counts as present.
  std::vector<int32_t> grid(64);
  for (int i = 0; i < 64; ++i)
    grid[size_t(i)] = 8000 + (seed + i) % 2 * 100 + (seed + i) % 9 * 10 + 1 + (seed + i) % 8;
  return grid;
}

// Each scalar is the seed with its own offset or factor, so two fields swapped by the reader or
// writer give different numbers. Scrambles is the exception in range: it stays within 0 to 3, so
// seeds 1 and 5 share the value 1.
std::shared_ptr<SavedGame> SampleGame(int seed) {
  auto game = SavedGame::Create();
  game->SetGrid(SampleGrid(seed));
  game->SetScore(seed * 100);
  game->SetLevel(seed + 1);
  game->SetTimer(30000 + seed);
  game->SetScrambles(seed % 4);
  game->SetJeltsPopped(Ramp(8, seed));
  game->SetTotalJeltsPopped(Ramp(8, seed * 10));
  game->SetTotalJeltsLockPopped(seed + 2);
  game->SetJeltHintPenalty(seed + 3);
  game->SetBestComboSize(seed + 4);
  game->SetBestCascadeSize(seed + 5);
  game->SetTotalPlayTime(seed * 1000);
  return game;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. It takes
// references, so callers must have made sure that both games exist before they dereference the
// pointers.
void ExpectSameGame(const SavedGame& a, const SavedGame& b) {
  EXPECT_EQ(a.GetGrid(), b.GetGrid());
  EXPECT_EQ(a.GetScore(), b.GetScore());
  EXPECT_EQ(a.GetLevel(), b.GetLevel());
  EXPECT_EQ(a.GetTimer(), b.GetTimer());
  EXPECT_EQ(a.GetScrambles(), b.GetScrambles());
  EXPECT_EQ(a.GetJeltsPopped(), b.GetJeltsPopped());
  EXPECT_EQ(a.GetTotalJeltsPopped(), b.GetTotalJeltsPopped());
  EXPECT_EQ(a.GetTotalJeltsLockPopped(), b.GetTotalJeltsLockPopped());
  EXPECT_EQ(a.GetJeltHintPenalty(), b.GetJeltHintPenalty());
  EXPECT_EQ(a.GetBestComboSize(), b.GetBestComboSize());
  EXPECT_EQ(a.GetBestCascadeSize(), b.GetBestCascadeSize());
  EXPECT_EQ(a.GetTotalPlayTime(), b.GetTotalPlayTime());
}

// The order matches the order in which TwoPlayers hands out its seeds and in which the file holds
// the games. Entries can be null, as for a player made with Player::Create alone.
std::vector<std::shared_ptr<SavedGame>> GamesOf(const Player& p) {
  return {p.GetArcadeNormalGame(), p.GetArcadeSpeedGame(), p.GetClassicNormalGame(), p.GetClassicSpeedGame(),
          p.GetRelaxGame()};
}

// A store of two players, every field and saved game distinct.
std::shared_ptr<Profiles> TwoPlayers() {
  // A new player goes to the front, so after these two calls index 0 is Blue Sky and index 1 is
  // Zed.
  auto store = Profiles::Create();
  store->AddPlayer("Zed");
  store->AddPlayer("Blue Sky");
  // The seed runs on across both players: Blue Sky gets games 1 to 5 and Zed gets 6 to 10, so no
  // game is repeated.
  int seed = 1;
  for (int i = 0; i < 2; ++i) {
    auto p = store->GetPlayer(i);
    p->SetPlayerID(70 + i);
    p->SetClassicTutorialNoShow(1);
    p->SetArcadeTutorialNoShow(i);
    p->SetPuzzleLevel(9 + i);
    p->SetPuzzleGroup(3 + i);
    p->SetPuzzleDone(1, 1);
    // 120 is the last puzzle level. The marks 2 and 3 differ between the players and show that the
    // number itself is kept, not just a yes or no.
    p->SetPuzzleDone(120, 2 + i);
    p->SetNumOfMedals(4);
    p->SetNumOfShields(4 + i);
    p->SetNumOfCups(3);
    p->SetArcadeNormalGame(SampleGame(seed++));
    p->SetArcadeSpeedGame(SampleGame(seed++));
    p->SetClassicNormalGame(SampleGame(seed++));
    p->SetClassicSpeedGame(SampleGame(seed++));
    p->SetRelaxGame(SampleGame(seed++));
  }
  return store;
}

// Feeds lines straight to the parser without a file or cipher, which lets a test hand in altered
// text. Whatever ReadText throws passes through to the caller.
std::shared_ptr<Profiles> ReadProfiles(const std::vector<std::string>& lines) {
  auto store = Profiles::Create();
  store->ReadText(CrLf(lines));
  return store;
}

}  // namespace

// A new game already has arrays of full size, 64 cells and 8 counters, but counts as empty. One
// non-zero cell is enough to make it a game, and the last cell is used so that a check of only the
// first cells would fail.
TEST(SavedGameTest, HasGameFollowsTheGrid) {
  auto game = SavedGame::Create();
  EXPECT_FALSE(game->HasGame());
  EXPECT_EQ(game->GetGrid().size(), 64u);
  EXPECT_EQ(game->GetJeltsPopped().size(), 8u);
  std::vector<int32_t> grid(64, 0);
  grid[63] = 8011;
  game->SetGrid(grid);
  EXPECT_TRUE(game->HasGame());
  game->Clear();
  EXPECT_FALSE(game->HasGame());
}

TEST(SavedGameTest, ArraysAreCopiedNotShared) {
  auto game = SavedGame::Create();
  std::vector<int32_t> popped = {1, 2, 3, 4, 5, 6, 7, 8};
  game->SetJeltsPopped(popped);
  // Changes the caller's vector after the setter has run; the game must still return the old 1.
  popped[0] = 99;
  EXPECT_EQ(game->GetJeltsPopped()[0], 1);
}

// Levels count from 1 to 120 while the array counts from 0, so level 120 is element 119. Marks for
// 0 and 121 must neither be stored nor disturb a neighbour, which is why the whole array is
// compared with zeros before the valid mark is set.
TEST(PlayerTest, PuzzleMarksOutsideTheLevelsAreIgnored) {
  auto player = Player::Create();
  EXPECT_EQ(player->GetPuzzleLevel(), 1);
  EXPECT_EQ(player->GetPuzzleGroup(), 1);
  player->SetPuzzleDone(121, 1);
  player->SetPuzzleDone(0, 1);
  EXPECT_EQ(player->GetPuzzleDone(121), 0);
  EXPECT_EQ(player->GetPuzzleDone(0), 0);
  EXPECT_EQ(player->GetPuzzlesDone(), std::vector<int32_t>(120, 0));
  player->SetPuzzleDone(120, 1);
  EXPECT_EQ(player->GetPuzzlesDone()[119], 1);
  EXPECT_EQ(player->GetPuzzleDone(120), 1);
  // A bare player has no game objects at all, unlike one added through a store, which gets five
  // empty ones.
  EXPECT_EQ(player->GetArcadeNormalGame(), nullptr);
}

TEST(ProfilesTest, AddRenameAndRemovePlayersWithTheirSavedGames) {
  // Fixes the clock at 13579 whole days after the Unix epoch, midnight UTC, so the date stamped on
  // a new player is known in advance.
  platform::SetNowSource([] { return std::time_t{1173225600}; });
  auto store = Profiles::Create();
  EXPECT_EQ(store->AddPlayer("Ann"), 1);
  // Only Ann gets a real Relax game. It serves as a marker: wherever Ann moves in the list, that
  // game must move with her.
  store->GetPlayer(0)->SetRelaxGame(SampleGame(9));
  EXPECT_EQ(store->AddPlayer("Zed"), 2);
  // The newest player is first; the others move down one place.
  EXPECT_EQ(store->GetPlayerName(0), "Zed");
  EXPECT_EQ(store->GetPlayerName(1), "Ann");
  EXPECT_EQ(store->GetPlayer(0)->GetDate(), "07 Mar 2007");
  for (const auto& game : GamesOf(*store->GetPlayer(0))) {
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->HasGame());
  }
  EXPECT_TRUE(store->GetPlayer(1)->GetRelaxGame()->HasGame());

  // Renaming must change the name alone, so the marker game is checked again afterwards.
  EXPECT_EQ(store->SetPlayerName(1, "Anna"), 1);
  EXPECT_EQ(store->GetPlayerName(1), "Anna");
  EXPECT_TRUE(store->GetPlayer(1)->GetRelaxGame()->HasGame());
  // With two players the valid indexes are 0 and 1. Index 2 is just past the end and -1 just
  // before the start; both are refused with 0.
  EXPECT_EQ(store->SetPlayerName(2, "x"), 0);
  EXPECT_EQ(store->SetPlayerName(-1, "x"), 0);

  EXPECT_EQ(store->RemovePlayer(0), 1);
  EXPECT_EQ(store->GetPlayerCount(), 1);
  EXPECT_EQ(store->GetPlayerName(0), "Anna");
  EXPECT_TRUE(store->GetPlayer(0)->GetRelaxGame()->HasGame());
  // One player is left, so index 1 is now out of range and nothing is removed. The lookups at
  // index 5 return 0, an empty name and a null pointer instead of throwing.
  EXPECT_EQ(store->RemovePlayer(1), 0);
  EXPECT_EQ(store->GetPlayerID(5), 0);
  EXPECT_EQ(store->GetPlayerName(5), "");
  EXPECT_EQ(store->GetPlayer(5), nullptr);
  // Replaces the fixed clock with an empty source, so that later tests in the same process do not
  // go on getting the fixed time.
  platform::SetNowSource({});
}

TEST(ProfilesTest, SummaryAndArrayForms) {
  auto store = Profiles::Create();
  EXPECT_EQ(store->SummaryText(), "[]");
  // An empty store still gives two empty strings here, not an empty array.
  EXPECT_EQ(store->ToArray(), (std::vector<std::string>{"", ""}));
  store->AddPlayer("Zed");
  store->AddPlayer("Blue Sky");
  store->GetPlayer(1)->SetPlayerID(7);
  // The summary writes the space in a name as ^, while the array form keeps it. Blue Sky was added
  // last and comes first with its ID still 0; the 7 was set at index 1, which is Zed.
  EXPECT_EQ(store->SummaryText(), "[0, Blue^Sky, 7, Zed]");
  EXPECT_EQ(store->ToArray(), (std::vector<std::string>{"0", "Blue Sky", "7", "Zed"}));
}

TEST(ProfilesTest, EncipheredRoundTripKeepsPlayersInOrderWithAllFiveGames) {
  TempFolder folder;
  auto codes = SeededCodeTable();
  auto store = TwoPlayers();
  // Three lines belong to the list itself: its key and two braces. Each player takes 99: 2 to
  // open, 12 fields, 33 each for Arcade and Classic, 18 for Relax and 1 to close.
  EXPECT_EQ(store->TextLines().size(), 3u + 99u * 2u);
  store->Save(folder.File("profiles.enc"), *codes);

  auto loaded = Profiles::Create();
  loaded->Load(folder.File("profiles.enc"), *codes);
  // Must be an ASSERT, since the loop below dereferences both players and would hit a null pointer
  // if one were not loaded.
  ASSERT_EQ(loaded->GetPlayerCount(), 2);
  for (int i = 0; i < 2; ++i) {
    auto a = store->GetPlayer(i);
    auto b = loaded->GetPlayer(i);
    EXPECT_EQ(b->GetName(), a->GetName());
    EXPECT_EQ(b->GetPlayerID(), a->GetPlayerID());
    EXPECT_EQ(b->GetDate(), a->GetDate());
    EXPECT_EQ(b->GetTime(), a->GetTime());
    EXPECT_EQ(b->GetClassicTutorialNoShow(), a->GetClassicTutorialNoShow());
    EXPECT_EQ(b->GetArcadeTutorialNoShow(), a->GetArcadeTutorialNoShow());
    EXPECT_EQ(b->GetPuzzleLevel(), a->GetPuzzleLevel());
    EXPECT_EQ(b->GetPuzzleGroup(), a->GetPuzzleGroup());
    EXPECT_EQ(b->GetPuzzlesDone(), a->GetPuzzlesDone());
    EXPECT_EQ(b->GetNumOfMedals(), a->GetNumOfMedals());
    EXPECT_EQ(b->GetNumOfShields(), a->GetNumOfShields());
    EXPECT_EQ(b->GetNumOfCups(), a->GetNumOfCups());
    const auto gamesA = GamesOf(*a);
    const auto gamesB = GamesOf(*b);
    for (size_t g = 0; g < gamesA.size(); ++g) ExpectSameGame(*gamesB[g], *gamesA[g]);
  }
  // Comparing the written lines as well covers the order of players and anything in the text that
  // the getters above do not reach.
  EXPECT_EQ(loaded->TextLines(), store->TextLines());
}

// Values sit one to a line, so a raw line feed in a name would split it and shift all that
// follows. It comes back as a space, and the 5 shields of the second player show that reading
// stayed in step.
TEST(ProfilesTest, ALineBreakInANameCannotBreakTheFile) {
  auto store = TwoPlayers();
  store->SetPlayerName(0, "Blue\nSky");
  auto loaded = Profiles::Create();
  loaded->ReadText(CrLf(store->TextLines()));
  ASSERT_EQ(loaded->GetPlayerCount(), 2);
  EXPECT_EQ(loaded->GetPlayerName(0), "Blue Sky");
  EXPECT_EQ(loaded->GetPlayerName(1), "Zed");
  EXPECT_EQ(loaded->GetPlayer(1)->GetNumOfShields(), 5);
}

// The load uses the path that the save left without a file, so it meets a file that really is
// absent and must return without throwing.
TEST(ProfilesTest, SaveWithNoPlayerWritesNothingAndAMissingFileLeavesTheListEmpty) {
  TempFolder folder;
  auto codes = SeededCodeTable();
  auto store = Profiles::Create();
  store->Save(folder.File("profiles.enc"), *codes);
  EXPECT_FALSE(std::filesystem::exists(folder.File("profiles.enc")));
  store->Load(folder.File("profiles.enc"), *codes);
  EXPECT_EQ(store->GetPlayerCount(), 0);
}

TEST(ProfilesTest, PlainTextRoundTrip) {
  TempFolder folder;
  auto store = TwoPlayers();
  store->SaveText(folder.File("profiles.txt"));
  auto loaded = Profiles::Create();
  loaded->LoadText(folder.File("profiles.txt"));
  EXPECT_EQ(loaded->TextLines(), store->TextLines());
}

// The reader accepts either key in either place and fills Arcade from the first block and Classic
// from the second. The games therefore come back unchanged although the first player's keys are
// exchanged.
TEST(ProfilesTest, ThePlaceOfAGameModeBlockDecidesWhichGamesItFills) {
  std::vector<std::string> lines = TwoPlayers()->TextLines();
  // Swap the first two block keys of the first player: Classic first, Arcade second.
  int swapped = 0;
  for (std::string& line : lines) {
    // The counter limits the exchange to the first player. The else branch keeps the line just
    // changed to Classic from being changed back in the same pass.
    if (swapped == 0 && line == "\t\tArcade=2") {
      line = "\t\tClassic=2";
      ++swapped;
    } else if (swapped == 1 && line == "\t\tClassic=2") {
      line = "\t\tArcade=2";
      ++swapped;
    }
  }
  ASSERT_EQ(swapped, 2);
  auto original = TwoPlayers();
  auto loaded = ReadProfiles(lines);
  ExpectSameGame(*loaded->GetPlayer(0)->GetArcadeNormalGame(),
                 *original->GetPlayer(0)->GetArcadeNormalGame());
  ExpectSameGame(*loaded->GetPlayer(0)->GetClassicSpeedGame(),
                 *original->GetPlayer(0)->GetClassicSpeedGame());
}

TEST(ProfilesTest, ArraysOfTheWrongLengthAreRepaired) {
  std::vector<std::string> lines = TwoPlayers()->TextLines();
  for (std::string& line : lines) {
    // rfind with position 0 tests for a prefix. The leading tabs are part of it, so the
    // JeltsPopped test does not also match TotalJeltsPopped.
    if (line.rfind("\t\tPuzzlesDone=", 0) == 0) line = "\t\tPuzzlesDone=[1, 1]";
    if (line.rfind("\t\t\t\tJeltsPopped=", 0) == 0) line = "\t\t\t\tJeltsPopped=[]";
    if (line.rfind("\t\t\t\tTotalJeltsPopped=", 0) == 0)
      line = "\t\t\t\tTotalJeltsPopped=[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]";
  }
  lines[20] = "\t\t\t\tGrid=[8011, 8012]";  // the first player's Arcade Normal grid
  ASSERT_EQ(lines[18], "\t\t\tNormal=1");
  auto loaded = ReadProfiles(lines);
  auto player = loaded->GetPlayer(0);
  EXPECT_EQ(player->GetPuzzlesDone().size(), 120u);
  // The two given marks are kept and the rest is filled with zeros up to 120 entries.
  EXPECT_EQ(player->GetPuzzleDone(2), 1);
  EXPECT_EQ(player->GetPuzzleDone(3), 0);
  auto broken = player->GetArcadeNormalGame();
  // A grid of the wrong length costs the whole game, not just the board: the text still held a
  // score of 100, yet the loaded score is 0.
  EXPECT_FALSE(broken->HasGame());
  EXPECT_EQ(broken->GetGrid().size(), 64u);
  EXPECT_EQ(broken->GetScore(), 0);
  auto kept = player->GetArcadeSpeedGame();
  EXPECT_TRUE(kept->HasGame());
  // Counter arrays are treated more mildly. The game survives, an empty array becomes eight zeros,
  // and ten values are cut to the first eight.
  EXPECT_EQ(kept->GetJeltsPopped(), std::vector<int32_t>(8, 0));
  EXPECT_EQ(kept->GetTotalJeltsPopped(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ProfilesTest, UnusualTimeModeCountsStillGiveFiveGames) {
  // Arcade with one time-mode block, Classic with three (the third is dropped).
  const std::string grid = "Grid=" + IntArrayToString(SampleGrid(1));
  // One game block without its key line. The score of 5 marks a game that came from the text, as
  // opposed to a fresh one with 0. The lines carry no tabs, so this also shows that indentation is
  // not needed for reading.
  const std::vector<std::string> game = {"{",
                                         grid,
                                         "Score=5",
                                         "Level=1",
                                         "Timer=0",
                                         "Scrambles=3",
                                         "JeltsPopped=[0]",
                                         "TotalJeltsPopped=[0]",
                                         "TotalJeltsLockPopped=0",
                                         "JeltHintPenalty=0",
                                         "BestComboSize=0",
                                         "BestCascadeSize=0",
                                         "TotalPlayTime=0",
                                         "}"};
  std::vector<std::string> lines = {"Profiles=1",
                                    "{",
                                    "Player=1",
                                    "{",
                                    "PlayerID=3",
                                    "Name=Ann",
                                    "Date=d",
                                    "Time=t",
                                    "ClassicTutorialNoShow=0",
                                    "ArcadeTutorialNoShow=0",
                                    "PuzzleLevel=1",
                                    "PuzzleGroup=1",
                                    "PuzzlesDone=[0]",
                                    "NumOfMedals=0",
                                    "NumOfShields=0",
                                    "NumOfCups=0"};
  // Writes a mode key with its count and then that many game blocks. With a count of 3 the second
  // and third blocks both carry the key Speed=2.
  auto addMode = [&](const std::string& key, int count) {
    lines.push_back(key + "=" + std::to_string(count));
    lines.push_back("{");
    for (int j = 0; j < count; ++j) {
      lines.push_back(j == 0 ? "Normal=1" : "Speed=2");
      lines.insert(lines.end(), game.begin(), game.end());
    }
    lines.push_back("}");
  };
  addMode("Arcade", 1);
  addMode("Classic", 3);
  addMode("Relax", 1);
  // Closes the player only. The outer list is left open, and the text still loads with one player.
  lines.push_back("}");
  auto loaded = ReadProfiles(lines);
  ASSERT_EQ(loaded->GetPlayerCount(), 1);
  auto player = loaded->GetPlayer(0);
  // Every slot must hold a game, even the Arcade Speed one that the text lacks, before the scores
  // are read through the pointers.
  for (const auto& g : GamesOf(*player)) ASSERT_NE(g, nullptr);
  EXPECT_EQ(player->GetArcadeNormalGame()->GetScore(), 5);
  EXPECT_EQ(player->GetArcadeSpeedGame()->GetScore(), 0);  // a fresh record
  EXPECT_EQ(player->GetClassicSpeedGame()->GetScore(), 5);
  EXPECT_EQ(player->GetRelaxGame()->GetScore(), 5);
}

TEST(ProfilesTest, DamagedTextsRaiseTheirMessages) {
  const std::vector<std::string> good = TwoPlayers()->TextLines();
  struct Case {
    size_t line;
    std::string replacement;
    std::string message;
  };
  const Case cases[] = {
      {0, "Profile=2", "Error in profiles data file. Profiles"},
      {2, "\tPlayr=1", "Error in profiles data file. Player"},
      {16, "\t\tPuzzle=2", "Error in profiles data file. Game Mode"},
      {18, "\t\t\tSlow=1", "Error is profiles data file. Time Mode"},
  };
  for (const Case& c : cases) {
    // Starts from a new copy each time, so that damage from one case cannot set off the error of
    // the next.
    std::vector<std::string> lines = good;
    lines[c.line] = c.replacement;
    ExpectGameError([&] { ReadProfiles(lines); }, c.message);
  }
  // A player cut short inside its games runs out of block keys.
  std::vector<std::string> cut(good.begin(), good.begin() + 40);
  // The 40 lines end after Scrambles in the Arcade Speed game. The missing fields raise no error
  // of their own; the failure comes when the next mode key is looked for.
  ExpectGameError([&] { ReadProfiles(cut); }, "Error in profiles data file. Game Mode");
}

namespace {

// "[a, b, c]", the integer-array text of the data files.
std::string ArrayText(const std::vector<int32_t>& values) {
  // Built here by hand so that the expected layout does not rest on IntArrayToString. No values
  // give "[]", and the separator is written before each value but the first.
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
  return text + "]";
}

}  // namespace

// Sets every field to a fixed value and compares the complete output. A change to a key, the
// order, the indentation or the number of lines fails here, and would also upset the tests that
// address lines by index.
TEST(ProfilesTest, WriterTextOfAPlayerWithASavedGameIsTheFileLayout) {
  auto store = Profiles::Create();
  store->AddPlayer("Blue Sky");
  auto player = store->GetPlayer(0);
  player->SetPlayerID(417);
  // Date and time are overwritten because adding a player stamps the current date, which would
  // make the expected lines vary.
  player->SetDate("07 Mar 2007");
  player->SetTime("12:34:56");
  player->SetClassicTutorialNoShow(1);
  player->SetArcadeTutorialNoShow(0);
  player->SetPuzzleLevel(6);
  player->SetPuzzleGroup(2);
  std::vector<int32_t> done(120, 0);
  // Marks levels 1 and 5, elements 0 and 4 of the array.
  done[0] = done[4] = 1;
  player->SetPuzzlesDone(done);
  player->SetNumOfMedals(3);
  player->SetNumOfShields(2);
  player->SetNumOfCups(1);
  // Returns a new object on each call, so no two slots share a game. The arrays are set
  // explicitly, so the expected zeros do not depend on what Create puts there.
  auto empty = [] {
    auto game = SavedGame::Create();
    game->SetGrid(std::vector<int32_t>(64, 0));
    game->SetJeltsPopped(std::vector<int32_t>(8, 0));
    game->SetTotalJeltsPopped(std::vector<int32_t>(8, 0));
    return game;
  };
  std::vector<int32_t> grid(64, 8001);
  grid[10] = 8132;
  auto saved = SavedGame::Create();
  saved->SetGrid(grid);
  saved->SetScore(52000);
  saved->SetLevel(4);
  saved->SetTimer(61000);
  saved->SetScrambles(2);
  saved->SetJeltsPopped({1, 2, 3, 4, 5, 6, 7, 8});
  saved->SetTotalJeltsPopped({10, 20, 30, 40, 50, 60, 70, 80});
  saved->SetTotalJeltsLockPopped(9);
  saved->SetJeltHintPenalty(300);
  saved->SetBestComboSize(7);
  saved->SetBestCascadeSize(5);
  saved->SetTotalPlayTime(123456);
  player->SetArcadeNormalGame(empty());
  player->SetArcadeSpeedGame(empty());
  player->SetClassicNormalGame(empty());
  // The only filled game goes into the fourth slot, so it must appear under Speed in the Classic
  // block and nowhere else.
  player->SetClassicSpeedGame(saved);
  player->SetRelaxGame(empty());

  // The layout the data files have always had, line by line.
  auto gameLines = [](const std::string& key, const SavedGame& g) {
    // Twelve fields with key and braces make 15 lines for a game. The numbers are read through the
    // getters, so this part checks keys, order and indentation.
    const std::string t4 = "\t\t\t\t";
    return std::vector<std::string>{
        "\t\t\t" + key,
        "\t\t\t{",
        t4 + "Grid=" + ArrayText(g.GetGrid()),
        t4 + "Score=" + std::to_string(g.GetScore()),
        t4 + "Level=" + std::to_string(g.GetLevel()),
        t4 + "Timer=" + std::to_string(g.GetTimer()),
        t4 + "Scrambles=" + std::to_string(g.GetScrambles()),
        t4 + "JeltsPopped=" + ArrayText(g.GetJeltsPopped()),
        t4 + "TotalJeltsPopped=" + ArrayText(g.GetTotalJeltsPopped()),
        t4 + "TotalJeltsLockPopped=" + std::to_string(g.GetTotalJeltsLockPopped()),
        t4 + "JeltHintPenalty=" + std::to_string(g.GetJeltHintPenalty()),
        t4 + "BestComboSize=" + std::to_string(g.GetBestComboSize()),
        t4 + "BestCascadeSize=" + std::to_string(g.GetBestCascadeSize()),
        t4 + "TotalPlayTime=" + std::to_string(g.GetTotalPlayTime()),
        "\t\t\t}"};
  };
  std::vector<std::string> expected = {"Profiles=1",
                                       "{",
                                       "\tPlayer=1",
                                       "\t{",
                                       "\t\tPlayerID=417",
                                       "\t\tName=Blue Sky",
                                       "\t\tDate=07 Mar 2007",
                                       "\t\tTime=12:34:56",
                                       "\t\tClassicTutorialNoShow=1",
                                       "\t\tArcadeTutorialNoShow=0",
                                       "\t\tPuzzleLevel=6",
                                       "\t\tPuzzleGroup=2",
                                       "\t\tPuzzlesDone=" + ArrayText(done),
                                       "\t\tNumOfMedals=3",
                                       "\t\tNumOfShields=2",
                                       "\t\tNumOfCups=1"};
  auto add = [&expected](const std::vector<std::string>& lines) {
    expected.insert(expected.end(), lines.begin(), lines.end());
  };
  add({"\t\tArcade=2", "\t\t{"});
  add(gameLines("Normal=1", *empty()));
  add(gameLines("Speed=2", *empty()));
  add({"\t\t}", "\t\tClassic=2", "\t\t{"});
  add(gameLines("Normal=1", *empty()));
  add(gameLines("Speed=2", *saved));
  add({"\t\t}", "\t\tRelax=1", "\t\t{"});
  add(gameLines("Normal=1", *empty()));
  add({"\t\t}", "\t}", "}"});
  // Checks the hand-built list first: a line forgotten there shows up as a wrong count before the
  // writer is blamed.
  ASSERT_EQ(expected.size(), 3u + 99u);
  EXPECT_EQ(store->TextLines(), expected);
  // Every line ends with CR LF in the file.
  const std::string text = JoinBlockLines(store->TextLines());
  // Fourteen characters are the 10 of the first line, its CR LF, the brace and the CR after it.
  EXPECT_EQ(text.substr(0, 14), "Profiles=1\r\n{\r");
  // The last line must have its CR LF too, not only the lines in between.
  EXPECT_EQ(text.substr(text.size() - 3), "}\r\n");
}
