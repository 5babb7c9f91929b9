// Leaving an Arcade game while a swap is under way.
#include <gtest/gtest.h>

#include "data/player.h"
#include "data/saved_game.h"
#include "level_mode_driver.h"
#include "modes/arcade_screen.h"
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
  wimsels_test::GameHarness game(modes_test::OnePlayer());
  auto menu = modes_test::MenuScreen();
  game.Framework().PushScreen(menu, 1);
  auto screen = ArcadeScreen::Create(game.Fw(), game.Data(), 0);
  screen->Start();
  screen->Reset();
  screen->SetTimeMode(1);
  screen->NewGame();
  game.Framework().PushScreen(screen, 0);
  SwapBoard& board = *screen->GetSwapBoard();
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));

  // Select a piece, swap it with its right neighbour, and open the menu at once.
  game.MoveMouse(modes_test::CellX(2), modes_test::CellY(2));
  // Moves and clicks each get a frame, so the board has seen the pointer on the cell before the
  // button goes down. The click at column 2 selects, and the one at column 3 swaps.
  Frames(game);
  game.Click(1);
  Frames(game);
  game.MoveMouse(modes_test::CellX(3), modes_test::CellY(2));
  Frames(game);
  game.Click(1);
  Frames(game);
  // The swap must have begun by now, or leaving here would show nothing about a swap cut short.
  ASSERT_EQ(board.WasSwapped(), 1);
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetMenuButton()));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetGameMenu()->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetGameMenu()->GetMainMenuButton()));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetGameSavedPanel()->IsReady(); }, 200, "the notice"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetGameSavedPanel()->GetOkButton().picture));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return game.Framework().TopScreen() == menu; }, 600, "the menu"));
  // The menu is on top already; these frames let whatever still runs from the change of screens go
  // on before the same screen object is used again.
  Frames(game, 120);

  screen->Reset();
  screen->SetTimeMode(1);
  screen->NewGame();
  game.Framework().PushScreen(screen, 0);
  // Asked before any frame of the new game has been run here. The same board object serves both
  // games, so a flag left from the first would show.
  EXPECT_EQ(board.WasSwapped(), 0);
  ASSERT_TRUE(FramesUntil(
      game, [&] { return screen->GetContinuePanel()->IsReady(); }, 200, "the question"));
  ASSERT_TRUE(modes_test::ClickImage(game, *screen->GetContinuePanel()->GetNoButton().picture));
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));
  auto player = game.Game().profiles->GetPlayer(0);
  Frames(game, 2);
  // No was answered, so the saved record can be expected to match the new board only if it was
  // written again for this game.
  EXPECT_EQ(std::vector<int>(player->GetArcadeNormalGame()->GetGrid().begin(),
                             player->GetArcadeNormalGame()->GetGrid().end()),
            board.ToCodeArray(1));
  game.MoveMouse(modes_test::CellX(5), modes_test::CellY(5));
  Frames(game);
  game.Click(1);
  Frames(game, 3);
  // The selection must be both set and shown; the flag alone could hold with the cursor hidden.
  EXPECT_EQ(board.GetCursorAFlag(), 1);
  EXPECT_EQ(board.IsCursorAVisible(), 1);
}

}  // namespace
