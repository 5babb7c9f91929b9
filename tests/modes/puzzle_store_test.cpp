// The puzzles the game ships, each checked twice in the real screen: its stored
// solution played by the replay, and the same moves made through the pointer by a bot.
// Both must end with an empty board and the solved sequence. The check runs over
// whatever the shipped store holds, in shards of ten puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "modes/puzzle_progress.h"
#include "puzzle_fixture.h"
#include "support/shipped_puzzles.h"

namespace {

constexpr int kShardSize = 10;

using wimsels_test::ShippedPuzzle;

const std::vector<ShippedPuzzle>& Shipped() {
  static const std::vector<ShippedPuzzle> puzzles = wimsels_test::ReadShippedPuzzles(WIMSELS_DISK_ASSETS);
  return puzzles;
}

std::vector<int> Shards() {
  const int count = int(Shipped().size());
  std::vector<int> shards;
  for (int first = 1; first <= std::max(count, 1); first += kShardSize) shards.push_back(first);
  return shards;
}

class ShippedPuzzles : public testing::TestWithParam<int> {};

TEST(ShippedPuzzleStore, HoldsTheGamesHundredAndTwentyPuzzles) {
  EXPECT_EQ(int(Shipped().size()), Puzzles::kExpectedCount);
}

TEST_P(ShippedPuzzles, EachEndsEmptyByReplayAndByThePointer) {
  const std::vector<ShippedPuzzle>& shipped = Shipped();
  ASSERT_FALSE(shipped.empty()) << "the shipped puzzle store could not be read";
  wimsels_test::HarnessOptions options;
  options.customise = [&shipped](DataSet& set) {
    wimsels_test::InstallPuzzles(set, shipped);
    set.GetProfiles()->AddPlayer("Ann");
    set.GetProfiles()->GetPlayer(0)->SetClassicTutorialNoShow(1);
    set.GetOptions()->SetLastPlayerIndex(0);
  };
  puzzle_test::PuzzleGame p(options);
  p.drawEvery = 8;
  const int first = GetParam();
  const int last = std::min(first + kShardSize - 1, int(shipped.size()));
  for (int level = first; level <= last; ++level) {
    SCOPED_TRACE(testing::Message() << "puzzle " << level);
    // The visit the menu makes, with the player's place set on this puzzle.
    p.Ann()->SetPuzzleGroup((level - 1) / puzzle_progress::kGroupSize + 1);
    p.Ann()->SetPuzzleLevel(level);
    p.screen->Reset();
    p.screen->NewSession();
    ASSERT_TRUE(p.ReadyToPlay());

    ASSERT_TRUE(p.Replay(20000));
    EXPECT_EQ(p.Board().IsEmpty(), 1) << "the replay leaves pieces on the board";
    EXPECT_EQ(p.screen->GetSelectNewTitle()->IsVisible(), 1);
    EXPECT_EQ(p.Ann()->GetPuzzleDone(level), 0);

    ASSERT_TRUE(p.Choose((level - 1) % puzzle_progress::kGroupSize + 1));
    ASSERT_TRUE(p.PlaySolution(shipped[size_t(level - 1)].solution));
    EXPECT_EQ(p.Board().IsEmpty(), 1) << "the moves made through the pointer leave pieces on the board";
    EXPECT_EQ(p.Ann()->GetPuzzleDone(level), 1);
    if (p.Board().IsEmpty()) {
      EXPECT_TRUE(p.RunUntil([&] { return p.screen->GetSelectNewTitle()->IsVisible() == 1; }, 600,
                             "the solved sequence"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FromFirstPuzzle, ShippedPuzzles, testing::ValuesIn(Shards()));

}  // namespace
