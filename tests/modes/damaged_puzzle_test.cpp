// A puzzle whose grid was damaged on the disk: the game never ends for it. A code the
// board leaves empty just leaves its cell empty; a grid that cannot be built is an
// empty preview that cannot be chosen, and its empty board is never taken as solved.
#include <gtest/gtest.h>

#include "modes/puzzle_grid.h"
#include "puzzle_fixture.h"
#include "support/damaged_store.h"

namespace {

using puzzle_test::PuzzleGame;

TEST(DamagedPuzzle, ItIsAnEmptyPreviewOrAMissingCellAndTheOthersPlay) {
  const struct Case {
    const char* what;
    const char* to;  // what the damage makes of the first red of puzzle 1 (cell 56)
    bool playable;
  } cases[] = {{"a digit lost: a code the board leaves empty", "811", true},
               {"colour 9", "8019", false},
               {"a negative code", "-8011", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wimsels_test::HarnessOptions options = puzzle_test::Options(puzzle_test::TwelvePuzzles());
    const std::string to = c.to;
    options.afterInstall = [to](const wimsels_test::ProgramFolder& folder) {
      wimsels_test::DamageStoreText(folder.Path().string() + "/Data/", DataSet::kPuzzlesFile, "Level=1",
                                    "8011", to);
    };
    PuzzleGame p(options);  // the visit starts on puzzle 1
    // "rr.r....": three reds, one of them damaged.
    EXPECT_EQ(p.screen->GetPreview(1)->CountEmptyCells(), c.playable ? 64 - 2 : 64);
    EXPECT_EQ(p.screen->GetPreview(2)->CountEmptyCells(), 64 - 6);
    if (c.playable) {
      ASSERT_TRUE(p.ReadyToPlay());
      EXPECT_EQ(p.Board().CountEmptyCells(), 64 - 2);
    } else {
      // The board stays empty and the puzzle is not marked solved.
      p.Run(300);
      EXPECT_EQ(p.Board().IsEmpty(), 1);
      EXPECT_EQ(p.Ann()->GetPuzzleDone(1), 0);
      // Its preview cannot be chosen; another one can, and plays.
      p.ClickOn(*p.screen->GetSolvedFrame(1));
      p.Run(60);
      EXPECT_EQ(p.Board().IsEmpty(), 1);
      p.ClickOn(*p.screen->GetSolvedFrame(2));
      ASSERT_TRUE(p.ReadyToPlay());
      EXPECT_EQ(p.Ann()->GetPuzzleLevel(), 2);
      EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::TwoTurns().rows));
    }
  }
}

}  // namespace
