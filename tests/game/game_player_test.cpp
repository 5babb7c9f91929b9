// Faults the soak found in its own player, kept from coming back: a soak whose player
// stalls reports faults the game does not have.
#include "game_player.h"

#include <gtest/gtest.h>

#include "modes/main_menu_screen.h"
#include "modes/puzzle_screen.h"
#include "panels/game_menu_panel.h"
#include "panels/how_to_play_panel.h"
#include "shell/framework.h"
#include "soak.h"

namespace {

using game_test::GamePlayer;
using game_test::Mode;

// A puzzle visit that opens with the tutorial: the player answers it and waits for it to
// fade out before choosing a preview (a click while it fades is dropped), and solves the
// puzzle without a fault.
TEST(GamePlayer, SolvesAPuzzleOnAVisitThatOpensWithTheTutorial) {
  constexpr int64_t kSeed = 2;  // even: the tutorials not yet seen
  wimsels_test::GameHarness game(game_test::SoakHarnessOptions(kSeed));
  game.StartAtSplash([](const std::shared_ptr<Framework>& fw, const std::shared_ptr<GameData>& gd) {
    return std::static_pointer_cast<Screen>(MainMenuScreen::Create(fw, gd, 0));
  });
  wimsels_bots::Hands hands(wimsels_bots::HarnessPasses(game, 8));
  GamePlayer p(hands, game.Fw(), game.Data(), kSeed);
  ASSERT_TRUE(p.ReachMenu());
  ASSERT_TRUE(p.StartMode(Mode::kPuzzle));
  const auto tutorial = p.Menu().GetPuzzleScreen()->GetGameMenu()->GetHowToPlayPanel();
  ASSERT_TRUE(hands.FramesUntil([&] { return tutorial->IsReady(); }, 600));
  const int64_t start = hands.FramesRun();
  EXPECT_EQ(p.SolvePuzzles(1), 1) << p.FaultReport(kSeed);
  EXPECT_TRUE(p.Faults().empty()) << p.FaultReport(kSeed);
  // Well inside the patience a stalled wait would use up.
  EXPECT_LT(hands.FramesRun() - start, GamePlayer::kPatience);
}

}  // namespace
