// Screenshots of the score, results, in-game menu and how-to-play panels with the
// game's own artwork and fonts, each demonstration page caught in the middle of its
// script. They are written to WIMSELS_SHOTS_DIR for a person to look at; each must show
// its panel's frame and title at their places in the layout.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/options.h"
#include "panel2_fixture.h"
#include "panels/game_menu_panel.h"
#include "panels/highscores_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/reset_scores_panel.h"
#include "panels/results_panel.h"
#include "platform/image.h"
#include "scene/static_image.h"
#include "shell/embedded_assets.h"
#include "support/shot_checks.h"

namespace {

using wimsels_test::Placed;

// The panels' frames stand at the screen's origin once a panel has arrived.
const Placed kSmallFrame{"Images/UIs/SmallMenuPanel_Outer.png", 0, 0};
const Placed kLargeFrame{"Images/UIs/LargeMenuPanel_Outer.png", 0, 0};
Placed Title(const std::string& name, int x, int y) {
  return {"Images/Texts/Text_Large_" + name + ".png", x, y};
}

wimsels_test::HarnessOptions RealArt() {
  wimsels_test::HarnessOptions options;
  options.loadAssets = false;
  return options;
}

class PanelShots : public panel2_test::Panel2Test {
 protected:
  PanelShots() : Panel2Test(RealArt()) {
    RegisterEmbeddedAssets();
    const std::filesystem::path fonts = game_.Folder().Path() / "Fonts";
    for (const char* name : {"Mandingo20pt.ini", "Porkys30pt.ini", "Numbers.ini"}) {
      std::filesystem::copy_file(std::filesystem::path(WIMSELS_DISK_ASSETS) / "Fonts" / name, fonts / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    for (int stage = 0; stage < GameData::kLoadStages; ++stage) Data().LoadStage(stage);
    // The pointer was loaded with the stand-in pictures; give it the game's own.
    auto& hand = *game_.Framework().handPointer;
    auto picture = BaseImage::LoadImage("../../Images/Hand.png");
    hand.SetSize(picture->Width(), picture->Height());
    hand.SetImage(picture);
    std::filesystem::create_directories(WIMSELS_SHOTS_DIR);
  }
  void Shot(const std::string& name, const std::vector<Placed>& shows) {
    const std::string path = std::string(WIMSELS_SHOTS_DIR) + "/" + name + ".png";
    ASSERT_TRUE(game_.Screenshot(path));
    std::cout << "screenshot: " << path << "\n";
    wimsels_test::ExpectShows(game_.Pixels(), shows, name);
  }
};

TEST_F(PanelShots, EveryPanel) {
  Scores().InsertLocalScore(0, 123456, "Screenshot", 2, 1);
  auto scores = Host(HighscoresPanel::Create(game_.Fw(), game_.Data()));
  scores->ShowMainMenuLabel();
  OpenAndWait(*scores);
  PointAway();
  Frames(30);
  Shot("highscores", {kLargeFrame, Title("Highscores", 60, 10)});
  ClickOn(*scores->GetResetButton());
  ASSERT_TRUE(RunUntil([&] { return scores->GetResetPanel()->IsReady(); }, 100, "the question"));
  Frames(1);
  Shot("reset_scores", {kSmallFrame, Title("ResetScores", 220, 140)});
  ClickOn(*scores->GetResetPanel()->GetNoButton());
  Frames(30);
  ClickOn(*scores->GetExitButton());
  Frames(30);

  auto results = Host(ResultsPanel::Create(game_.Fw(), game_.Data()));
  results->ShowTablePosition(Scores().InsertLocalScore(0, 45678, "Finisher", 1, 2));
  results->SetTitle("Arcade", "Speed");
  results->SetStats(45678, 7, "12:34", 9, 4);
  results->SetPopped(120, 98, 143, 77, 65, 0, 0, 3, 12);
  auto& o = *Data().options;  // colour-blind mode on: the symbols show
  o.SetAll(o.GetSfxVolume(), o.GetMusicVolume(), 0, o.GetScreenDepth(), o.GetScreenMode(),
           o.GetGraphicsDriver(), 1, o.GetLastPlayerIndex());
  results->SlideIn(0);
  ASSERT_TRUE(RunUntil([&] { return results->IsReady(); }, 100, "the results"));
  Frames(5);
  Shot("results", {kLargeFrame, Title("Results", 62, 8)});
  ClickOn(*results->GetHighscoresButton());
  ASSERT_TRUE(RunUntil([&] { return results->GetHighscoresPanel()->IsReady(); }, 100, "the scores"));
  Frames(1);
  Shot("results_highscores", {kLargeFrame, Title("Highscores", 60, 10)});
  ClickOn(*results->GetHighscoresPanel()->GetExitButton());
  ASSERT_TRUE(RunUntil([&] { return results->IsReady(); }, 100, "the results"));
  Frames(1);
  ClickOn(*results->GetMainMenuButton());
  Frames(30);

  auto menu = Host(GameMenuPanel::Create(game_.Fw(), game_.Data()));
  menu->SetGameKind(GameMenuPanel::kArcadeGame);
  OpenAndWait(*menu);
  PointAt(*menu->GetResumeButton());
  Frames(30);
  Shot("game_menu", {{"Images/UIs/MediumMenuPanel_Backdrop.png", 0, 0}, Title("Menu", 220, 70)});
}

TEST_F(PanelShots, DemonstrationPagesMidScript) {
  auto howTo = Host(HowToPlayPanel::Create(game_.Fw(), game_.Data()));
  OpenAndWait(*howTo);
  PointAway();
  // Move 4 of the rotate script: its two groups have just been found.
  ASSERT_TRUE(RunUntil([&] { return howTo->GetRotateDemoStep() == 27; }, 3000, "rotate move 4"));
  Frames(4);
  Shot("how_to_play_rotate", {kLargeFrame, Title("HowToPlay", 60, 10)});
  ClickOn(*howTo->GetPageTab(2));
  ASSERT_TRUE(RunUntil([&] { return howTo->GetSwapDemoStep() == 33; }, 3000, "swap move 5"));
  Frames(3);
  Shot("how_to_play_swap", {kLargeFrame, Title("HowToPlay", 60, 10)});
}

}  // namespace
