// Screenshots of Classic in play, in a bonus round and at its game over, and of Arcade
// and Relax in play, with the game's own artwork, played there by the input-only bots.
// They are written to WIMSELS_SHOTS_DIR for a person to look at; each must show the
// screen's labels (or the results panel's frame and title) at their places in the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "classic_fixture.h"
#include "modes/arcade_screen.h"
#include "modes/relax_screen.h"
#include "panels/results_panel.h"
#include "platform/image.h"
#include "scene/static_image.h"
#include "shell/embedded_assets.h"
#include "support/shot_checks.h"

namespace {

using modes_test::Frames;
using modes_test::FramesUntil;

// Leaves the harness's own asset loading off, because LoadRealArt must first register the embedded
// assets and copy the fonts, and then runs the load stages itself. Each test therefore calls
// LoadRealArt before it creates a screen. The extra callback can adjust the one player.
wimsels_test::HarnessOptions RealArt(std::function<void(Player&)> extra = {}) {
  auto options = modes_test::OnePlayer(std::move(extra));
  options.loadAssets = false;
  return options;
}

// The game's own pictures, fonts and pointer in place of the harness's stand-ins.
void LoadRealArt(wimsels_test::GameHarness& game) {
  RegisterEmbeddedAssets();
  const std::filesystem::path fonts = game.Folder().Path() / "Fonts";
  for (const char* name : {"Mandingo20pt.ini", "Porkys30pt.ini", "Numbers.ini"}) {
    // overwrite_existing replaces a font file already in the game's folder; without it copy_file
    // would throw on finding one.
    std::filesystem::copy_file(std::filesystem::path(WIMSELS_DISK_ASSETS) / "Fonts" / name, fonts / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  for (int stage = 0; stage < GameData::kLoadStages; ++stage) game.Game().LoadStage(stage);
  auto& hand = *game.Framework().handPointer;
  auto picture = BaseImage::LoadImage("../../Images/Hand.png");
  hand.SetSize(picture->Width(), picture->Height());
  hand.SetImage(picture);
  // Makes missing parent folders too and accepts a folder that exists, so each test can call this
  // in any order.
  std::filesystem::create_directories(WIMSELS_SHOTS_DIR);
}

using wimsels_test::Placed;

// Text("Score", 25, 15) expects Images/Texts/Text_Large_Score.png at x 25, y 15.
Placed Text(const std::string& name, int x, int y) {
  return {"Images/Texts/Text_Large_" + name + ".png", x, y};
}

// The picture is saved before its contents are checked, so a failed check still leaves a file to
// look at. No frame runs in between: file and check see the same drawing. A failed ASSERT here
// returns from Shot only, not from the calling test.
void Shot(wimsels_test::GameHarness& game, const std::string& name, const std::vector<Placed>& shows) {
  game.Run(1);  // a pass that draws
  const std::string path = std::string(WIMSELS_SHOTS_DIR) + "/" + name + ".png";
  ASSERT_TRUE(game.Screenshot(path));
  std::cout << "screenshot: " << path << "\n";
  wimsels_test::ExpectShows(game.Pixels(), shows, name);
}

// A Classic game whose screen is built once the real art is loaded.
struct RealClassic {
  RealClassic() : game(RealArt()) {
    LoadRealArt(game);
    menu = modes_test::MenuScreen();
    game.Framework().PushScreen(menu, 1);
    screen = ClassicScreen::Create(game.Fw(), game.Data(), 0);
    screen->Start();
    // The rules are changed before Reset and NewGame, so that the game starts with them. The 20000
    // ms Speed clock also lets the idle game at the end of the test run out.
    screen->MutableRules().target = 10;
    screen->MutableRules().speedStartMs = 20000;
    screen->Reset();
    screen->SetTimeMode(2);
    screen->NewGame();
    game.Framework().PushScreen(screen, 0);
  }
  // The move callback captures this, so the returned run must not outlive the RealClassic. Picks
  // 0, 1 and 2 become 3, 10 and 17.
  modes_test::LevelRun Run() {
    return modes_test::LevelRun(
        game, *screen, [this](int pick) { modes_test::PlayRotateMove(game, Board(), pick * 7 + 3, [] {}); });
  }
  RotateBoard& Board() { return *screen->GetRotateBoard(); }
  // Declared before the screens and so destroyed after this struct has released them.
  wimsels_test::GameHarness game;
  std::shared_ptr<wimsels_test::RecordingScreen> menu;
  std::shared_ptr<ClassicScreen> screen;
};

// One game supplies all three shots, so the steps depend on their order: play, bonus round, back
// to the main board, game over.
TEST(LevelModeShots, ClassicInPlayInABonusRoundAndAtGameOver) {
  RealClassic c;
  auto run = c.Run();
  ASSERT_TRUE(run.Until([&] { return c.Board().IsPlaying(); }, 600));
  for (int i = 0; i < 2; ++i) run.move(i);
  // Waits until the board takes a move again, so the shot does not catch the last turn halfway.
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(c.Board(), c.Board().WasRotated()); }, 600));
  c.game.MoveMouse(modes_test::CellX(3), modes_test::CellY(4));
  Frames(c.game, 2);
  Shot(c.game, "classic_play", {Text("Score", 25, 15), Text("Classic", 275, 3), Text("Level", 600, 6)});
  ASSERT_TRUE(run.Until([&] { return modes_test::WaitsForMove(*c.screen->GetBonusBoard(), 0); }, 40000));
  for (int i = 0; i < 3; ++i) modes_test::PlayBonusClick(c.game, *c.screen->GetBonusBoard());
  Frames(c.game, 40);
  Shot(c.game, "classic_bonus_round", {Text("Score", 25, 15), Text("Classic", 275, 3)});
  // Play state 1 with the main board playing means the bonus round is over; state 5 is the bonus
  // round.
  ASSERT_TRUE(run.Until([&] { return c.screen->GetPlayState() == 1 && c.Board().IsPlaying(); }, 20000));
  // From here no moves are made: FramesUntil only lets frames pass, so the Speed countdown runs
  // out and the results open.
  c.game.MoveMouse(modes_test::kOffBoardX, modes_test::kOffBoardY);
  ASSERT_TRUE(FramesUntil(
      c.game, [&] { return c.screen->GetResultsPanel()->IsReady(); }, 6000, "the results"));
  Frames(c.game, 20);
  Shot(c.game, "classic_game_over", {{"Images/UIs/LargeMenuPanel_Outer.png", 0, 0}, Text("Results", 62, 8)});
}

TEST(LevelModeShots, ArcadeInPlay) {
  wimsels_test::GameHarness game(RealArt());
  LoadRealArt(game);
  auto screen = ArcadeScreen::Create(game.Fw(), game.Data(), 0);
  screen->Start();
  screen->Reset();
  // Mode 2 is Speed, the same as in the Classic test, but here the screen's rules stay as they
  // are.
  screen->SetTimeMode(2);
  screen->NewGame();
  game.Framework().PushScreen(screen, 0);
  SwapBoard& board = *screen->GetSwapBoard();
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "play"));
  for (int i = 0; i < 3; ++i) {
    modes_test::PlaySwapMove(game, board, i * 5 + 1);
    FramesUntil(
        game, [&] { return modes_test::WaitsForMove(board, board.WasSwapped()); }, 600, "the swap");
  }
  game.MoveMouse(modes_test::CellX(2), modes_test::CellY(3));
  Frames(game);
  // One click marks the first piece of a swap and no second follows, so the shot shows the board
  // with a piece picked.
  game.Click(1);
  Frames(game, 3);
  Shot(game, "arcade_play", {Text("Score", 25, 15), Text("Arcade", 275, 8), Text("Level", 600, 6)});
}

TEST(LevelModeShots, RelaxInPlay) {
  // The medals and shields are given to the player while the harness is built, before the Relax
  // screen exists.
  wimsels_test::GameHarness game(RealArt([](Player& p) {
    p.SetNumOfMedals(4);
    p.SetNumOfShields(2);
  }));
  LoadRealArt(game);
  auto screen = RelaxScreen::Create(game.Fw(), game.Data(), 0);
  screen->Start();
  screen->Reset();
  screen->NewSession();
  game.Framework().PushScreen(screen, 0);
  RotateBoard& board = *screen->GetBoard();
  ASSERT_TRUE(FramesUntil(
      game, [&] { return modes_test::WaitsForMove(board, board.WasRotated()); }, 600, "play"));
  for (int i = 0; i < 3; ++i) {
    modes_test::PlayRotateMove(game, board, i * 7 + 3, [] {});
    FramesUntil(
        game, [&] { return modes_test::WaitsForMove(board, board.WasRotated()); }, 600, "the move");
  }
  game.MoveMouse(modes_test::CellX(4), modes_test::CellY(2));
  Frames(game, 2);
  // Unlike the Classic and Arcade play shots, no Level label is expected.
  Shot(game, "relax_play", {Text("Score", 25, 15), Text("Relax", 275, 8)});
}

}  // namespace
