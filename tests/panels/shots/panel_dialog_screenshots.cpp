// Screenshots of the dialogs with the game's own artwork and fonts, each over a game
// screen's backdrop, written to WIMSELS_SHOTS_DIR for a person to look at. The checks
// only make sure that each picture shows a drawn panel.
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

namespace {

// Swaps the embedded artwork and the real font files into the panel fixture, then draws a game
// backdrop beneath whatever panel is open. The tests reach each dialog through simulated clicks
// and key taps, and mostly wait for a panel state rather than a fixed time, so a picture isn't
// taken while a dialog is still sliding in.
class DialogShots : public panel_test::PanelFixture {
 protected:
  void RegisterAssets() override { RegisterEmbeddedAssets(); }
  void PrepareFolder(wimsels_test::ProgramFolder& folder) override {
    for (const char* name : {"Mandingo20pt.ini", "Porkys30pt.ini", "Numbers.ini"}) {
      // Without overwrite_existing, copy_file throws as soon as the folder already holds a font
      // file of the same name.
      std::filesystem::copy_file(std::filesystem::path(WIMSELS_DISK_ASSETS) / "Fonts" / name,
                                 folder.Path() / "Fonts" / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  void SetUp() override {
    // The base set-up has to come first, since the code below already uses its gd_ and screen_.
    PanelFixture::SetUp();
    // A game screen's backdrop: the two backdrop pieces and the game panel.
    backdrop_ = Layer::Create(0, 0, 800, 600, 0);
    backdrop_->Add(TiledStaticImage::Create(gd_->GetImage(kImageBackdrop01), nullptr, 0, 0, 10));
    backdrop_->Add(TiledStaticImage::Create(gd_->GetImage(kImageBackdrop02), nullptr, 550, 0, 10));
    for (int index : {kImageGamePanelInner, kImageGamePanelOuter}) {
      auto part = TiledStaticImage::Create(gd_->GetImage(index), nullptr, 245, 0, 20);
      // Blending lets the backdrop pieces show through wherever the game panel's art is
      // transparent.
      part->SetBlend(platform::kBlendAlpha);
      backdrop_->Add(part);
    }
    // The callback reads backdrop_ through this on each draw, so the member must keep the layer
    // for as long as frames are drawn.
    screen_->drawContent = [this] { backdrop_->Draw(); };
    std::filesystem::create_directories(WIMSELS_SHOTS_DIR);
    platform::In().OnMouseMove(20, 580);
  }
  void Shot(const std::string& name) {
    // ReadPixels returns what was drawn last, so a fresh frame is drawn immediately before it.
    fw_->ClearScreen();
    fw_->DrawStep();
    const platform::Pixmap pixels = platform::Gfx().ReadPixels();
    const std::string path = std::string(WIMSELS_SHOTS_DIR) + "/" + name + ".png";
    platform::WritePng(pixels, path);
    std::cout << "screenshot: " << path << "\n";
    // One pixel that differs from the first is enough to pass; at(0) throws on an empty picture
    // instead of reading past its end.
    const uint32_t first = pixels.pixels.at(0);
    bool varied = false;
    for (uint32_t p : pixels.pixels) varied = varied || p != first;
    EXPECT_TRUE(varied) << name;
  }
  // Opens, lets the dim settle, shoots and closes again.
  void ShowAndShoot(const std::shared_ptr<MenuPanel>& panel, const std::string& name,
                    PanelHost::Opening how = PanelHost::Opening::kFromBottom) {
    OpenAndWait(panel, how);
    Frames(30);
    Shot(name);
    panel->Close();
    // The panel has to be fully gone before returning, because a caller may open the same object
    // again, as the no-moves pictures do.
    RunUntil([&] { return !panel->IsVisible(); });
    // The dim belongs to the host rather than the panel, so it is faded separately; otherwise the
    // next picture could start over a darkened backdrop.
    screen_->host->DimOut();
    Frames(30);
  }

  std::shared_ptr<Layer> backdrop_;
};

TEST_F(DialogShots, GameFlowPanels) {
  ShowAndShoot(Host<GameSavedPanel>(), "game_saved", PanelHost::Opening::kFadeIn);
  auto noMoves = Host<NoMovesLeftPanel>();
  noMoves->SetScramblesLeft(2);
  ShowAndShoot(noMoves, "no_moves_left", PanelHost::Opening::kFromTop);
  // The same panel object is shown a second time, now without its scramble count.
  noMoves->HideScramblesLeft();
  ShowAndShoot(noMoves, "no_moves_left_relax", PanelHost::Opening::kFromTop);
  ShowAndShoot(Host<ContinuePanel>(), "continue", PanelHost::Opening::kFadeIn);
  auto timeMode = Host<TimeModePanel>();
  // Both titles are set explicitly, so the picture doesn't depend on which one a new panel shows.
  timeMode->GetClassicTitle()->SetVisible(1);
  timeMode->GetArcadeTitle()->SetVisible(0);
  ShowAndShoot(timeMode, "time_mode_classic");
  auto quit = Host<QuitPanel>();
  ShowAndShoot(quit, "quit");
}

TEST_F(DialogShots, OptionsWithAHoveredButton) {
  auto options = Host<OptionsPanel>();
  options->LoadSettings();
  OpenAndWait(options);
  // The pointer moves onto the button only once the panel is open, and the frames after it give
  // the hover effect time to appear. ShowAndShoot has no room for this step.
  PointAt(*options->GetOkButton().picture);
  Frames(30);
  Shot("options");
}

TEST_F(DialogShots, CreditsMidScroll) {
  auto credits = Host<CreditsPanel>();
  OpenAndWait(credits);
  // Nothing signals the middle of the scroll, so a fixed count of frames decides which part of the
  // credits is caught.
  Frames(300);
  Shot("credits");
}

TEST_F(DialogShots, PlayersAndTheirChildren) {
  // "Hob" must stay in this list: the last step types that name again to bring up the name-exists
  // notice.
  for (const char* name : {"Wren", "Tamsin", "Oskar", "Lio", "Maren", "Jup", "Ilse", "Hob", "Greta"})
    gd_->profiles->AddPlayer(name);
  auto players = Host<PlayersPanel>();
  players->Prepare(7);
  OpenAndWait(players);
  Frames(30);
  Shot("players");
  ClickOn(*players->GetEditButton().picture);
  RunUntil([&] { return players->GetEditPlayerPanel()->IsReady(); });
  Frames(5);
  Shot("player_name_edit");
  ClickOn(*players->GetEditPlayerPanel()->GetCancelButton().picture);
  // The next click is meant for a button of the players panel itself, so the child dialog must
  // have left first.
  RunUntil([&] { return !players->AnyChildVisible(); });
  ClickOn(*players->GetDeleteButton().picture);
  RunUntil([&] { return players->GetDeletePlayerPanel()->IsReady(); });
  Frames(5);
  Shot("delete_player");
  // Answering No closes the question and leaves the list of players as it was for the steps that
  // follow.
  ClickOn(*players->GetDeletePlayerPanel()->GetNoButton().picture);
  RunUntil([&] { return !players->AnyChildVisible(); });
  ClickOn(*players->GetNewButton().picture);
  // One new-player panel is opened twice. The first time "new 2" is accepted; the second time an
  // empty name and then a taken one each raise a notice over it.
  const auto& name = players->GetNewPlayerPanel();
  RunUntil([&] { return name->IsReady(); });
  // The casts give the list a single element type, which a braced list in a range-for needs when
  // characters and a key constant are mixed.
  for (int key : {int('N'), int('E'), int('W'), int(platform::kKeySpace), int('2')}) {
    Tap(key);
    Frames(6);
  }
  Shot("player_name_new");
  ClickOn(*name->GetOkButton().picture);  // "new 2" is free: stored
  RunUntil([&] { return !players->AnyChildVisible(); });
  ClickOn(*players->GetNewButton().picture);
  RunUntil([&] { return name->IsReady(); });
  // Nothing has been typed since the panel was reopened, so OK brings up the no-name notice.
  ClickOn(*name->GetOkButton().picture);
  RunUntil([&] { return name->GetNoNamePanel()->IsReady(); });
  Frames(5);
  Shot("no_name_notice");
  ClickOn(*name->GetNoNamePanel()->GetOkButton().picture);
  RunUntil([&] { return name->IsReady(); });
  for (int key : {'H', 'O', 'B'}) {
    // Shift is down for the H alone, so the keys spell "Hob" exactly as it was added above.
    platform::In().OnKey(platform::kKeyLeftShift, key == 'H');
    Tap(key);
    Frames(6);
  }
  platform::In().OnKey(platform::kKeyLeftShift, false);
  ClickOn(*name->GetOkButton().picture);
  RunUntil([&] { return name->GetNameExistsPanel()->IsReady(); });
  Frames(5);
  Shot("name_exists_notice");
}

TEST_F(DialogShots, FirstRunNameRequired) {
  auto name = PlayerNamePanel::Create(fw_, gd_);
  // This panel is put together by hand so that the required flag is already set when Load runs.
  // The name and the caret are then prepared before it opens.
  name->SetNameRequired(1);
  name->Load();
  screen_->host->Add(name);
  name->PrepareNewName();
  name->StartCaretBlink();
  OpenAndWait(name, PanelHost::Opening::kFadeIn);
  Frames(30);
  Shot("player_name_required");
}

}  // namespace
