// Damaged numbers inside the profile and puzzle files: each case writes a real data
// folder, damages one value of one store the way a bad byte does, and runs the real
// start-up read on it. Nothing ends the program; what cannot be used is set aside with
// a warning, and the rest of the player's data stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/code_table.h"
#include "data/data_set.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "data_test_support.h"
#include "support/damaged_store.h"

namespace {

struct Damage {
  const char* what;
  const char* after;  // the damage is at the first `from` after this
  const char* from;
  const char* to;
};

class DamagedCodesTest : public ::testing::Test {
 protected:
  // A folder one run has saved: three puzzles and the player Ann with a Classic and a
  // Relax game in progress. Cell 60 of the Classic game and cell 48 of puzzle 2 hold
  // codes found nowhere else in their files.
  void Install() {
    std::filesystem::remove_all(folder_.Folder());
    std::filesystem::create_directories(folder_.Folder());
    auto set = DataSet::Create(folder_.Folder());
    DataSet::ConfigureCodeTable(*set->GetCodeTable());
    set->GetCodeTable()->Generate();
    for (int level = 1; level <= 3; ++level) {
      std::vector<int32_t> grid(64, 0);
      for (int i = 48; i < 64; ++i) grid[size_t(i)] = 8011;
      if (level == 2) grid[48] = 8015;
      set->GetPuzzles()->AddPuzzle(grid, {2, 6, 3, 7, 2, 7, 0});
    }
    set->GetHighscores()->FillDefaults();
    set->GetOptions()->SetDefaults();
    set->GetProfiles()->AddPlayer("Ann");
    Player& ann = *set->GetProfiles()->GetPlayer(0);
    ann.SetNumOfMedals(4);
    ann.SetNumOfShields(2);
    ann.SetNumOfCups(1);
    ann.SetPuzzleLevel(9);
    ann.SetPuzzleGroup(3);
    auto classic = SavedGame::Create();
    std::vector<int32_t> grid(64, 8011);
    grid[60] = 8017;
    classic->SetGrid(grid);
    classic->SetScore(4321);
    classic->SetLevel(4);
    classic->SetJeltHintPenalty(3);
    ann.SetClassicNormalGame(classic);
    auto relax = SavedGame::Create();
    relax->SetGrid(std::vector<int32_t>(64, 8022));
    ann.SetRelaxGame(relax);
    set->Save();
  }

  // The start-up read; what it wrote to standard error goes to warnings.
  std::shared_ptr<DataSet> Load(std::string& warnings) {
    auto set = DataSet::Create(folder_.Folder());
    testing::internal::CaptureStderr();
    const DataSet::LoadResult result = set->Load();
    warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, DataSet::LoadResult::kLoaded);
    return set;
  }

  // A fresh folder with one store file damaged, read at start-up.
  std::shared_ptr<DataSet> InstallDamaged(const char* file, const Damage& damage, std::string& warnings) {
    Install();
    wimsels_test::DamageStoreText(folder_.Folder(), file, damage.after, damage.from, damage.to);
    return Load(warnings);
  }

  TempFolder folder_;
};

TEST_F(DamagedCodesTest, ASavedGameWithAnUnsafeCodeIsDroppedAndTheRestOfThePlayerKept) {
  const struct Case {
    Damage damage;
    const char* warning;  // empty: the game is kept
  } cases[] = {
      {{"a digit lost: a code the board leaves empty", "Classic=2", "8017", "807"}, ""},
      {{"colour 9", "Classic=2", "8017", "8019"},
       "Bad item code 8019 at cell 60 in the Classic Normal saved game of player Ann. That game is "
       "dropped.\n"},
      {{"a negative code", "Classic=2", "8017", "-8017"},
       "Bad item code -8017 at cell 60 in the Classic Normal saved game of player Ann. That game is "
       "dropped.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage.what);
    std::string warnings;
    auto set = InstallDamaged(DataSet::kProfilesFile, c.damage, warnings);
    EXPECT_EQ(warnings, c.warning);
    const Player& ann = *set->GetProfiles()->GetPlayer(0);
    const bool dropped = *c.warning != '\0';
    EXPECT_EQ(ann.GetClassicNormalGame()->HasGame(), !dropped);
    if (!dropped) {
      EXPECT_EQ(ann.GetClassicNormalGame()->GetGrid()[60], std::stoi(c.damage.to));
    }
    // Everything else of the player is as it was.
    EXPECT_EQ(ann.GetName(), "Ann");
    EXPECT_TRUE(ann.GetRelaxGame()->HasGame());
    EXPECT_EQ(ann.GetNumOfMedals(), 4);
    EXPECT_EQ(ann.GetPuzzleLevel(), 9);
    // A dropped game makes the file one the store would not write back: it is copied
    // aside before the first save, and the next start reads the repaired file quietly.
    EXPECT_EQ(set->GetProfiles()->LoadedWithDamage(), dropped);
    set->Save();
    const auto& copies = set->DamagedCopies();
    EXPECT_EQ(std::count(copies.begin(), copies.end(), folder_.File("profiles.enc.damaged")),
              dropped ? 1 : 0);
    auto again = Load(warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(again->GetProfiles()->GetPlayer(0)->GetClassicNormalGame()->HasGame(), !dropped);
    EXPECT_TRUE(again->GetProfiles()->GetPlayer(0)->GetRelaxGame()->HasGame());
  }
}

// Stored numbers that the screens use as picture positions, puzzle places or factors
// are brought into their range when the file is read.
TEST_F(DamagedCodesTest, NumbersUsedAsIndexesOrFactorsAreClampedOnLoad) {
  const struct Case {
    Damage damage;
    std::function<int(const Player&)> read;
    int expected;
  } cases[] = {
      {{"medals -1", "Ann", "NumOfMedals=4", "NumOfMedals=-1"}, &Player::GetNumOfMedals, 0},
      {{"medals 11", "Ann", "NumOfMedals=4", "NumOfMedals=11"}, &Player::GetNumOfMedals, 10},
      {{"shields 9", "Ann", "NumOfShields=2", "NumOfShields=9"}, &Player::GetNumOfShields, 5},
      {{"cups -7", "Ann", "NumOfCups=1", "NumOfCups=-7"}, &Player::GetNumOfCups, 0},
      {{"puzzle 5000", "Ann", "PuzzleLevel=9", "PuzzleLevel=5000"}, &Player::GetPuzzleLevel, 120},
      {{"group -2", "Ann", "PuzzleGroup=3", "PuzzleGroup=-2"}, &Player::GetPuzzleGroup, 1},
      {{"group 31", "Ann", "PuzzleGroup=3", "PuzzleGroup=31"}, &Player::GetPuzzleGroup, 30},
      {{"saved level", "Classic=2", "Level=4", "Level=-2147483648"},
       [](const Player& p) { return p.GetClassicNormalGame()->GetLevel(); },
       0},
      {{"saved level too high", "Classic=2", "Level=4", "Level=2147483647"},
       [](const Player& p) { return p.GetClassicNormalGame()->GetLevel(); },
       99999},
      {{"hint penalty", "Classic=2", "JeltHintPenalty=3", "JeltHintPenalty=-50"},
       [](const Player& p) { return p.GetClassicNormalGame()->GetJeltHintPenalty(); },
       0},
      {{"pops", "Classic=2", "JeltsPopped=[0", "JeltsPopped=[-9"},
       [](const Player& p) { return p.GetClassicNormalGame()->GetJeltsPopped()[0]; },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage.what);
    std::string warnings;
    auto set = InstallDamaged(DataSet::kProfilesFile, c.damage, warnings);
    const Player& ann = *set->GetProfiles()->GetPlayer(0);
    EXPECT_EQ(c.read(ann), c.expected);
    EXPECT_TRUE(ann.GetClassicNormalGame()->HasGame());
    EXPECT_TRUE(set->GetProfiles()->LoadedWithDamage());
  }
}

TEST_F(DamagedCodesTest, APuzzleThatCannotBeBuiltOrReplayedIsSetAsideAndTheOthersPlay) {
  const struct Case {
    Damage damage;
    bool playable, replayable;
    const char* warning;
  } cases[] = {
      {{"a digit lost: a code the board leaves empty", "Level=2", "8015", "815"}, true, true, ""},
      {{"colour 9", "Level=2", "8015", "8019"},
       false,
       true,
       "Bad item code 8019 at cell 48 in puzzle 2. That puzzle cannot be played.\n"},
      {{"a negative code", "Level=2", "8015", "-8015"},
       false,
       true,
       "Bad item code -8015 at cell 48 in puzzle 2. That puzzle cannot be played.\n"},
      {{"a code lost", "Level=2", "8015, ", ""},
       false,
       true,
       "The grid of puzzle 2 holds 63 codes. That puzzle cannot be played.\n"},
      {{"a move off the board", "Level=2", "Solution=[2, 6", "Solution=[2, 66"},
       true,
       false,
       "The solution of puzzle 2 does not fit the board. It is not replayed.\n"},
      {{"a stray number", "Level=2", "7, 0]", "7, 0, 1]"},
       true,
       false,
       "The solution of puzzle 2 does not fit the board. It is not replayed.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage.what);
    std::string warnings;
    auto set = InstallDamaged(DataSet::kPuzzlesFile, c.damage, warnings);
    EXPECT_EQ(warnings, c.warning);
    const Puzzles& puzzles = *set->GetPuzzles();
    EXPECT_EQ(puzzles.GetPuzzleCount(), 3);
    EXPECT_EQ(puzzles.IsPlayable(2), c.playable);
    EXPECT_EQ(puzzles.IsSolutionUsable(2), c.replayable);
    for (int level : {1, 3}) {
      EXPECT_TRUE(puzzles.IsPlayable(level)) << level;
      EXPECT_TRUE(puzzles.IsSolutionUsable(level)) << level;
    }
    EXPECT_FALSE(puzzles.IsPlayable(0));
    EXPECT_FALSE(puzzles.IsPlayable(4));
  }
}

}  // namespace
