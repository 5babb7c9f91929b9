// Screenshots of the dialogs with the game's own artwork and fonts, each over a game
// screen's backdrop, written to WIMSELS_SHOTS_DIR for a person to look at. Each picture
// must show its panel's frame and title (and what else its step is about) at their
// places in the layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "data/profiles.h"
#include "panel_fixture.h"
#include "panels/continue_panel.h"
#include "panels/credits_panel.h"
#include "panels/delete_player_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/name_notice_panels.h"
#include "panels/no_moves_left_panel.h"
#include "panels/options_panel.h"
#include "panels/player_name_panel.h"
#include "panels/players_panel.h"
#include "panels/quit_panel.h"
#include "panels/time_mode_panel.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/embedded_assets.h"
#include "support/shot_checks.h"

namespace {

using wimsels_test::Placed;

// The panels' frames stand at the screen's origin once a panel has arrived.
const Placed kSmallFrame{"Images/UIs/SmallMenuPanel_Outer.png", 0, 0};
const Placed kMediumFrame{"Images/UIs/MediumMenuPanel_Outer.png", 0, 0};
const Placed kPromptBox{"Images/UIs/Text_Prompt.png", 250, 270};
// The name fills the gap in the picture's path: Title("Quit", 220, 70) expects
// Images/Texts/Text_Large_Quit.png at 220, 70.
Placed Title(const std::string& name, int x, int y) {
  return {"Images/Texts/Text_Large_" + name + ".png", x, y};
}

// Each test here drives one or more panels through the inherited helpers and ends a step with
// Shot, which both saves the picture and checks it. The fixture adds the real artwork, the real
// font files and a backdrop to draw behind the panels.
class DialogShots : public panel_test::PanelFixture {
 protected:
  void RegisterAssets() override { RegisterEmbeddedAssets(); }
  void PrepareFolder(wimsels_test::ProgramFolder& folder) override {
    for (const char* name : {"Mandingo20pt.ini", "Porkys30pt.ini", "Numbers.ini"}) {
      // Without overwrite_existing, copy_file would fail on a font file of the same name already
      // in the folder. It makes no directories, so the folder must already have its Fonts
      // directory.
      std::filesystem::copy_file(std::filesystem::path(WIMSELS_DISK_ASSETS) / "Fonts" / name,
                                 folder.Path() / "Fonts" / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  void SetUp() override {
    // Runs first because gd_ and screen_ are used just below and nothing in this class creates
    // them.
    PanelFixture::SetUp();
    // A game screen's backdrop: the two backdrop pieces and the game panel.
    backdrop_ = Layer::Create(0, 0, 800, 600, 0);
    backdrop_->Add(TiledStaticImage::Create(gd_->GetImage(kImageBackdrop01), nullptr, 0, 0, 10));
    backdrop_->Add(TiledStaticImage::Create(gd_->GetImage(kImageBackdrop02), nullptr, 550, 0, 10));
    // Both pieces share the position 245, 0 and are alpha blended, so the backdrop shows wherever
    // they are transparent.
    for (int index : {kImageGamePanelInner, kImageGamePanelOuter}) {
      auto part = TiledStaticImage::Create(gd_->GetImage(index), nullptr, 245, 0, 20);
      part->SetBlend(platform::kBlendAlpha);
      backdrop_->Add(part);
    }
    // The lambda reads backdrop_ through this each time the screen draws its content, so backdrop_
    // must stay set for as long as the screen can draw.
    screen_->drawContent = [this] { backdrop_->Draw(); };
    std::filesystem::create_directories(WIMSELS_SHOTS_DIR);
    // Parks the pointer near the bottom left corner, far from the titles and the prompt box that
    // the shots check.
    platform::In().OnMouseMove(20, 580);
  }
  // Draws one fresh picture and reads it back, so the shot shows the panel's state at the moment
  // of the call. The file is written before the check, which leaves a picture to look at even when
  // the check fails.
  void Shot(const std::string& name, const std::vector<Placed>& shows) {
    fw_->ClearScreen();
    fw_->DrawStep();
    const platform::Pixmap pixels = platform::Gfx().ReadPixels();
    const std::string path = std::string(WIMSELS_SHOTS_DIR) + "/" + name + ".png";
    platform::WritePng(pixels, path);
    std::cout << "screenshot: " << path << "\n";
    wimsels_test::ExpectShows(pixels, shows, name);
  }
  // Opens, lets the dim settle, shoots and closes again.
  void ShowAndShoot(const std::shared_ptr<MenuPanel>& panel, const std::string& name,
                    const std::vector<Placed>& shows,
                    PanelHost::Opening how = PanelHost::Opening::kFromBottom) {
    OpenAndWait(panel, how);
    Frames(30);
    Shot(name, shows);
    // Waiting until the panel is gone, then letting the dim fade, keeps it out of the next shot.
    // GameFlowPanels depends on this, since it shows several panels in a row on one host.
    panel->Close();
    RunUntil([&] { return !panel->IsVisible(); });
    screen_->host->DimOut();
    Frames(30);
  }

  std::shared_ptr<Layer> backdrop_;
};

TEST_F(DialogShots, GameFlowPanels) {
  ShowAndShoot(Host<GameSavedPanel>(), "game_saved", {kSmallFrame, Title("GameSaved", 220, 140)},
               PanelHost::Opening::kFadeIn);
  auto noMoves = Host<NoMovesLeftPanel>();
  noMoves->SetScramblesLeft(2);
  ShowAndShoot(noMoves, "no_moves_left", {kSmallFrame, Title("NoMovesLeft", 220, 140)},
               PanelHost::Opening::kFromTop);
  // The panel shown above is opened a second time with its scrambles line hidden. The expected
  // pictures are the same for both shots, so that difference is left to the person looking.
  noMoves->HideScramblesLeft();
  ShowAndShoot(noMoves, "no_moves_left_relax", {kSmallFrame, Title("NoMovesLeft", 220, 140)},
               PanelHost::Opening::kFromTop);
  ShowAndShoot(Host<ContinuePanel>(), "continue", {kSmallFrame, Title("Continue", 220, 140)},
               PanelHost::Opening::kFadeIn);
  auto timeMode = Host<TimeModePanel>();
  // The panel holds a title for each mode; showing one and hiding the other must match the
  // Title("Classic", 215, 65) expected below.
  timeMode->GetClassicTitle()->SetVisible(1);
  timeMode->GetArcadeTitle()->SetVisible(0);
  ShowAndShoot(timeMode, "time_mode_classic", {kMediumFrame, Title("Classic", 215, 65)});
  auto quit = Host<QuitPanel>();
  ShowAndShoot(quit, "quit", {kMediumFrame, Title("Quit", 220, 70)});
}

TEST_F(DialogShots, OptionsWithAHoveredButton) {
  auto options = Host<OptionsPanel>();
  options->LoadSettings();
  OpenAndWait(options);
  // The hover shows in the saved picture alone: the check covers just the frame and the title.
  PointAt(*options->GetOkButton().picture);
  Frames(30);
  Shot("options", {kMediumFrame, Title("Options", 220, 70)});
}

TEST_F(DialogShots, CreditsMidScroll) {
  auto credits = Host<CreditsPanel>();
  OpenAndWait(credits);
  // Lets the text scroll for a while first. Its place depends on the frame count, so it isn't
  // among the expected pictures.
  Frames(300);
  Shot("credits", {kMediumFrame, Title("Credits", 220, 70)});
}

TEST_F(DialogShots, PlayersAndTheirChildren) {
  // The players are added before the panel is prepared. "Hob" matters later: the last step types
  // it again to get the name refused.
  for (const char* name : {"Wren", "Tamsin", "Oskar", "Lio", "Maren", "Jup", "Ilse", "Hob", "Greta"})
    gd_->profiles->AddPlayer(name);
  auto players = Host<PlayersPanel>();
  players->Prepare(7);
  OpenAndWait(players);
  Frames(30);
  Shot("players", {kMediumFrame, Title("Players", 220, 65)});
  ClickOn(*players->GetEditButton().picture);
  RunUntil([&] { return players->GetEditPlayerPanel()->IsReady(); });
  Frames(5);
  Shot("player_name_edit", {kSmallFrame, Title("EditPlayer", 220, 137), kPromptBox});
  ClickOn(*players->GetEditPlayerPanel()->GetCancelButton().picture);
  // The child must be gone before the next click, which is meant for a button of the players panel
  // beneath it.
  RunUntil([&] { return !players->AnyChildVisible(); });
  ClickOn(*players->GetDeleteButton().picture);
  RunUntil([&] { return players->GetDeletePlayerPanel()->IsReady(); });
  Frames(5);
  Shot("delete_player", {kSmallFrame, Title("DeletePlayer", 220, 140)});
  // Answering No keeps the list as it was, so "Hob" is still there for the last step.
  ClickOn(*players->GetDeletePlayerPanel()->GetNoButton().picture);
  RunUntil([&] { return !players->AnyChildVisible(); });
  ClickOn(*players->GetNewButton().picture);
  // Both clicks on New lead to this same panel, so the reference serves for the rest of the test.
  const auto& name = players->GetNewPlayerPanel();
  RunUntil([&] { return name->IsReady(); });
  // Shift is not held, so the letters come out small.
  for (int key : {int('N'), int('E'), int('W'), int(platform::kKeySpace), int('2')}) {
    Tap(key);
    Frames(6);
  }
  Shot("player_name_new", {kSmallFrame, Title("NewPlayer", 220, 140), kPromptBox});
  ClickOn(*name->GetOkButton().picture);  // "new 2" is free: stored
  RunUntil([&] { return !players->AnyChildVisible(); });
  ClickOn(*players->GetNewButton().picture);
  RunUntil([&] { return name->IsReady(); });
  // Nothing has been typed since the panel reopened, so OK brings up the notice about a missing
  // name instead of storing one.
  ClickOn(*name->GetOkButton().picture);
  RunUntil([&] { return name->GetNoNamePanel()->IsReady(); });
  Frames(5);
  Shot("no_name_notice", {kSmallFrame, Title("Whoops", 220, 140)});
  ClickOn(*name->GetNoNamePanel()->GetOkButton().picture);
  RunUntil([&] { return name->IsReady(); });
  for (int key : {'H', 'O', 'B'}) {
    // Shift is down for H and up again for O and B, which types "Hob", exactly the name stored at
    // the start.
    platform::In().OnKey(platform::kKeyLeftShift, key == 'H');
    Tap(key);
    Frames(6);
  }
  platform::In().OnKey(platform::kKeyLeftShift, false);
  ClickOn(*name->GetOkButton().picture);
  RunUntil([&] { return name->GetNameExistsPanel()->IsReady(); });
  Frames(5);
  Shot("name_exists_notice", {kSmallFrame, Title("Whoops", 220, 140)});
}

TEST_F(DialogShots, FirstRunNameRequired) {
  auto name = PlayerNamePanel::Create(fw_, gd_);
  // The panel is put together by hand here so that the name is marked as required before Load
  // runs; it joins the host once loaded and is prepared before it opens.
  name->SetNameRequired(1);
  name->Load();
  screen_->host->Add(name);
  name->PrepareNewName();
  name->StartCaretBlink();
  OpenAndWait(name, PanelHost::Opening::kFadeIn);
  Frames(30);
  Shot("player_name_required", {kSmallFrame, Title("NewPlayer", 220, 140), kPromptBox});
}

}  // namespace
