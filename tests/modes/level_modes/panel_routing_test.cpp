// A game screen takes its input back as soon as a closed panel starts to fade out.
#include <gtest/gtest.h>

#include "board/rotate_board.h"
#include "classic_fixture.h"
#include "level_mode_bot.h"
#include "panels/game_menu_panel.h"
#include "panels/panel_host.h"

namespace {

using modes_test::Frames;
using modes_test::FramesUntil;

TEST(PanelRouting, ABoardClickRightAfterResumeTurnsWhileTheMenuStillFades) {
  modes_test::ClassicGame c(1, modes_test::OnePlayer(), 250);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return modes_test::WaitsForMove(c.Board(), 0); }, 600, "play"));
  auto menu = c.screen->GetGameMenu();
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetMenuButton()));
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return menu->IsReady(); }, 200, "the in-game menu"));
  ASSERT_TRUE(modes_test::ClickImage(c.game, *menu->GetResumeButton()));
  ASSERT_TRUE(menu->IsClosing());
  // Straight on to the board, as fast as a hand goes: the pointer on a block, a frame to
  // place the cursor, the click.
  c.game.MoveMouse(modes_test::CellX(3), modes_test::CellY(3));
  Frames(c.game, 2);
  ASSERT_FALSE(c.Board().AnyTweenRunning());
  c.game.Click(2);
  Frames(c.game, 1);
  EXPECT_TRUE(menu->IsVisible()) << "the menu was still fading out";
  EXPECT_TRUE(c.Board().AnyTweenRunning()) << "the click turned the block";
  EXPECT_EQ(c.Board().GetTurnedBlockX(), 3);
  EXPECT_EQ(c.Board().GetTurnedBlockY(), 3);
}

// A second click on the Menu button while the menu slides in reaches nothing: the
// opening menu is modal, and its slide runs once.
TEST(PanelRouting, TheMenuButtonDoubleClickedOpensTheMenuOnce) {
  modes_test::ClassicGame c(1, modes_test::OnePlayer(), 250);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return modes_test::WaitsForMove(c.Board(), 0); }, 600, "play"));
  auto menu = c.screen->GetGameMenu();
  ASSERT_TRUE(modes_test::ClickImage(c.game, *c.screen->GetMenuButton()));
  const auto tween = menu->GetTween();
  c.game.Click(1);
  Frames(c.game, 1);
  EXPECT_EQ(menu->GetTween(), tween) << "no second opening";
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return menu->IsReady(); }, 200, "the in-game menu"));
  Frames(c.game, 2);
  EXPECT_TRUE(menu->IsReady()) << "the second click was not kept for the ready menu";
  EXPECT_EQ(menu->GetResult(), 0);
}

}  // namespace
