// Leaving an Arcade game while a swap is under way, and the piece-click sound of the
// selection.
#include <gtest/gtest.h>

#include "arcade_fixture.h"
#include "data/player.h"
#include "data/saved_game.h"
#include "foundation/item_code.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/recording_screen.h"

namespace {

using modes_test::Frames;
using modes_test::FramesUntil;

// The swap flag of a game left mid-swap does not reach the next game: its first
// selection shows, and it is saved at its first idle step.
TEST(ArcadeFlow, LeavingMidSwapLeavesNothingForTheNextGame) {
  modes_test::ArcadeGame a(1);
  auto& game = a.game;
  auto& screen = a.screen;
  SwapBoard& board = a.Board();
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));

  // Select a piece, swap it with its right neighbour, and open the menu at once.
  game.MoveMouse(modes_test::CellX(2), modes_test::CellY(2));
  Frames(game);
  game.Click(1);
  Frames(game);
  game.MoveMouse(modes_test::CellX(3), modes_test::CellY(2));
  Frames(game);
  game.Click(1);
  Frames(game);
  ASSERT_EQ(board.WasSwapped(), 1);
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetMenuButton()));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetGameMenu()->GetMainMenuButton()));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetGameSavedPanel()->IsReady(); }, 200, "the notice"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetGameSavedPanel()->GetOkButton().picture));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return game.Framework().TopScreen() == a.menu; }, 600, "the menu"));
  Frames(game, 120);

  a.Begin(1);
  game.Framework().PushScreen(screen, 0);
  EXPECT_EQ(board.WasSwapped(), 0);
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetContinuePanel()->GetNoButton().picture));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));
  auto player = game.Game().profiles->GetPlayer(0);
  Frames(game, 2);
  EXPECT_EQ(std::vector<int>(player->GetArcadeNormalGame()->GetGrid().begin(),
                             player->GetArcadeNormalGame()->GetGrid().end()),
            board.ToCodeArray(1));
  game.MoveMouse(modes_test::CellX(5), modes_test::CellY(5));
  Frames(game);
  game.Click(1);
  Frames(game, 3);
  EXPECT_EQ(board.GetCursorAFlag(), 1);
  EXPECT_EQ(board.IsCursorAVisible(), 1);
}

// The piece-click sound answers every click that selects a piece or moves the
// selection, also when the cell it moves to holds a bonus item, which the click fires;
// a bonus item fired with nothing selected answers with its own sound only.
TEST(ArcadeFlow, PieceClickSoundForEachSelectionEvenOneThatFires) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> clicks;  // cells, in order; a bomb lies at (5, 5)
    int pieceClicks;
  };
  const Case cases[] = {
      {"a piece selected", {{2, 2}}, 1},
      {"the bomb with nothing selected", {{5, 5}}, 0},
      {"the selection moved onto the bomb", {{2, 2}, {5, 5}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    modes_test::ArcadeGame a(1);
    auto& game = a.game;
    SwapBoard& board = a.Board();
    ASSERT_TRUE(FramesUntil(
        game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));
    std::vector<int> codes = board.ToCodeArray(1);
    codes[size_t(5 * board.Cols() + 5)] = ItemKind::kBomb;
    board.ResetFromCodes(codes);
    game.Sounds().Clear();
    for (auto [x, y] : c.clicks) {
      game.MoveMouse(modes_test::CellX(x), modes_test::CellY(y));
      Frames(game, 2);
      game.Click(1);
      Frames(game);
    }
    EXPECT_EQ(board.WasItemFired(), c.clicks.back() == std::make_pair(5, 5) ? 1 : 0);
    EXPECT_EQ(game.Sounds().Count("../../Sfx/Sfx_JeltClick.ogg"), c.pieceClicks);
  }
}

}  // namespace
