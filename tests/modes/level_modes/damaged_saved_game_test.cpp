// Continuing a game whose saved board was damaged on the disk: the game goes on, with
// the damaged cell left empty, or with a new game when the board cannot be built.
#include <gtest/gtest.h>

#include "classic_fixture.h"
#include "data/player.h"
#include "data/saved_game.h"
#include "panels/continue_panel.h"
#include "support/damaged_store.h"

namespace {

using modes_test::ClassicGame;
using modes_test::FramesUntil;

TEST(DamagedSavedGame, ContinuingItNeverEndsTheGame) {
  const struct Case {
    const char* what;
    const char* to;  // what the damage makes of the code at cell 60 (x 4, y 7)
    bool continued;  // the saved game is offered and restored
  } cases[] = {{"a digit lost: a code the board leaves empty", "847", true},
               {"colour 9: the saved game is dropped", "8049", false},
               {"a negative code: the saved game is dropped", "-8047", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wimsels_test::HarnessOptions options = modes_test::OnePlayer([](Player& p) {
      auto game = SavedGame::Create();
      std::vector<int32_t> grid(64);
      for (int i = 0; i < 64; ++i) grid[size_t(i)] = 8011 + (i * 3 + i / 8) % 7;
      grid[60] = 8047;  // the only set-4 piece
      game->SetGrid(grid);
      game->SetScore(4321);
      game->SetLevel(2);
      game->SetScrambles(2);
      p.SetClassicNormalGame(game);
    });
    const std::string to = c.to;
    options.afterInstall = [to](const wimsels_test::ProgramFolder& folder) {
      wimsels_test::DamageStoreText(folder.Path().string() + "/Data/", DataSet::kProfilesFile, "Classic=2",
                                    "8047", to);
    };
    ClassicGame game(1, options, 250);
    if (c.continued) {
      ASSERT_TRUE(FramesUntil(
          game.game, [&] { return game.screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
      ASSERT_TRUE(
          modes_test::ClickImage(game.game, *game.screen->GetContinuePanel()->GetYesButton().picture));
      ASSERT_TRUE(FramesUntil(
          game.game, [&] { return game.Board().IsPlaying(); }, 600, "play"));
      EXPECT_EQ(game.Board().GetLevel(), 2);
      EXPECT_GE(game.Board().GetTotalScore(), 4321);
    } else {
      ASSERT_TRUE(FramesUntil(
          game.game, [&] { return game.Board().IsPlaying(); }, 600, "play"));
      EXPECT_FALSE(game.screen->GetContinuePanel()->IsVisible());
      EXPECT_EQ(game.Board().GetLevel(), 1);
      EXPECT_EQ(game.Board().GetTotalScore(), 0);
    }
    // The game goes on: the player moves, or is offered a scramble when the board
    // holds no move (this fixture's board holds none once its restored groups pop).
    modes_test::Frames(game.game, 120);
    EXPECT_TRUE(game.Board().IsPlaying() || game.Board().NoMovesLeft());
  }
}

}  // namespace
