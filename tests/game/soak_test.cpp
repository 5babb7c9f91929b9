// The short soak: a few seeds in every mode, long enough to go through menus, panels,
// games left mid-move and come back; the long form is the game_soak program.
#include "soak.h"

#include <gtest/gtest.h>

namespace {

using game_test::Mode;

class ShortSoak : public ::testing::TestWithParam<Mode> {};

TEST_P(ShortSoak, RandomPlayKeepsEveryInvariant) {
  for (int64_t seed : {11, 12}) {
    game_test::SoakPlan plan;
    plan.seed = seed;
    plan.mode = GetParam();
    plan.frames = 3000;
    const game_test::SoakResult r = game_test::RunSoak(plan);
    EXPECT_TRUE(r.faults.empty()) << r.report;
    EXPECT_GE(r.frames, plan.frames);
    EXPECT_GE(r.visits, 1);
    if (GetParam() != Mode::kPuzzle) {
      EXPECT_GT(r.moves, 0) << "seed " << seed;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, ShortSoak,
                         ::testing::Values(Mode::kClassic, Mode::kArcade, Mode::kPuzzle, Mode::kRelax),
                         [](const ::testing::TestParamInfo<Mode>& param) {
                           return std::string(game_test::ModeName(param.param));
                         });

}  // namespace
