// Puzzle groups and the player's stored place among them.
#include "modes/puzzle_progress.h"

#include <gtest/gtest.h>

#include "data/player.h"

namespace pp = puzzle_progress;

namespace {

TEST(PuzzleProgress, NextGroupOpensAtThreeOfFourSolved) {
  struct Case {
    std::vector<int> done;  // puzzles of group 2 marked solved
    bool unlocked;
  };
  const Case cases[] = {{{}, false},
                        {{5}, false},
                        {{5, 8}, false},
                        {{5, 6, 8}, true},
                        {{5, 6, 7, 8}, true},
                        // Solved puzzles of other groups do not count.
                        {{1, 2, 3, 4, 9}, false}};
  for (const Case& c : cases) {
    auto player = Player::Create();
    for (int level : c.done) player->SetPuzzleDone(level, 1);
    EXPECT_EQ(pp::IsNextGroupUnlocked(*player, 2), c.unlocked) << c.done.size() << " solved";
  }
}

TEST(PuzzleProgress, StoredPlaceIsClampedToThePuzzlesLoaded) {
  struct Case {
    int count, group, level, wantGroup, wantLevel;
  };
  const Case cases[] = {
      {120, 1, 1, 1, 1},
      {120, 30, 120, 30, 120},
      {120, 31, 121, 30, 120},
      {8, 5, 17, 2, 8},
      {8, 0, 0, 1, 1},
      {8, -4, -1, 1, 1},
      // Fewer than four puzzles still leave group 1 (the arrow never makes it 0).
      {2, 3, 9, 1, 2},
      {0, 2, 2, 1, 1},
      // A file with more puzzles than the profile keeps flags for stops at 120.
      {200, 45, 190, 30, 120},
  };
  for (const Case& c : cases) {
    auto player = Player::Create();
    player->SetPuzzleGroup(c.group);
    player->SetPuzzleLevel(c.level);
    pp::Clamp(*player, c.count);
    EXPECT_EQ(player->GetPuzzleGroup(), c.wantGroup) << "count " << c.count << " group " << c.group;
    EXPECT_EQ(player->GetPuzzleLevel(), c.wantLevel) << "count " << c.count << " level " << c.level;
  }
}

TEST(PuzzleProgress, GroupsHoldFourConsecutivePuzzles) {
  EXPECT_EQ(pp::FirstLevelOf(1), 1);
  EXPECT_EQ(pp::FirstLevelOf(30), 117);
  EXPECT_TRUE(pp::IsLevelInGroup(8, 2));
  EXPECT_FALSE(pp::IsLevelInGroup(9, 2));
  EXPECT_FALSE(pp::IsLevelInGroup(4, 2));
  EXPECT_EQ(pp::LastGroup(120), 30);
  EXPECT_EQ(pp::LastGroup(11), 2);
}

}  // namespace
