/*
 * Builds the menu's pictures, its four mode screens and its panels in Start, then draws them and
 * keeps the panel states moving from frame to frame until Leave takes them down again. The
 * pictures come from constant tables indexed by the button enum and are spread over layers that
 * one stack draws. Panels are reached through fields of their own for opening, but are updated,
 * drawn and unloaded through the panel host they share. Update and Draw use the host and the stack
 * without a null test, so they may run only between Start and Leave.
 */
#include "modes/main_menu_screen.h"

#include <algorithm>
#include <string>

#include "data/options.h"
#include "data/profiles.h"
#include "foundation/audio_clip.h"
#include "foundation/is_null.h"
#include "modes/arcade_screen.h"
#include "modes/backdrop.h"
#include "modes/classic_screen.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "panels/credits_panel.h"
#include "panels/current_player.h"
#include "panels/highscores_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/options_panel.h"
#include "panels/panel_host.h"
#include "panels/player_name_panel.h"
#include "panels/players_panel.h"
#include "panels/quit_panel.h"
#include "panels/time_mode_panel.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "scene/base_image.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/layer_stack.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "scene/timed_effects.h"
#include "scene/turn_effects.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace {

// Layers by depth: backdrop, buttons, texts, dim.
enum LayerIndex { kBackdropLayer, kButtonLayer, kTextLayer, kDimLayer };
// Indexed by LayerIndex when BuildLayout creates the layers, so the enum, this table and the size
// of layer_ have to change together.
constexpr std::array<int, 4> kLayerDepths{50, 100, 150, 200};

// One picture with its position and depth. A null picture marks a button without a label and has
// to be tested for before the row goes to Picture.
struct PictureRow {
  const char* picture;
  float x, y;
  int depth;
};

// The buttons in MainMenuScreen::Button order; the hidden one goes into no layer.
constexpr std::array<PictureRow, MainMenuScreen::kButtonCount> kButtonRows{{
    {"Images/UIs/Button_Medium.png", 80, 190, 100},
    {"Images/UIs/Button_Medium.png", 560, 190, 110},
    {"Images/UIs/Button_Medium.png", 95, 320, 120},
    {"Images/UIs/Button_Medium.png", 535, 320, 130},
    {"Images/UIs/Button_Medium.png", 320, 385, 140},
    {"Images/UIs/Button_Large.png", 275, 205, 150},
    {"Images/UIs/Button_Small_B.png", 135, 530, 160},
    {"Images/UIs/Button_Small_B.png", 270, 530, 170},
    {"Images/UIs/Button_Small_B.png", 405, 530, 180},
    {"Images/UIs/Button_Small_B.png", 540, 530, 190},
    {"Images/UIs/Button_Small_B.png", 0, 0, 200},
}};

// The labels in the same order; the Change Player and hidden buttons have none.
constexpr std::array<PictureRow, MainMenuScreen::kButtonCount> kLabelRows{{
    {"Images/Texts/Text_Large_Classic.png", 95, 210, 115},
    {"Images/Texts/Text_Large_Arcade.png", 580, 215, 120},
    {"Images/Texts/Text_Large_Puzzle.png", 120, 345, 130},
    {"Images/Texts/Text_Large_Relax.png", 565, 345, 140},
    {"Images/Texts/Text_Medium_HowToPlay.png", 330, 415, 150},
    {nullptr, 0, 0, 0},
    {"Images/Texts/Text_Small_Options.png", 160, 545, 160},
    {"Images/Texts/Text_Small_Highscores.png", 280, 545, 170},
    {"Images/Texts/Text_Small_Credits.png", 435, 545, 180},
    {"Images/Texts/Text_Small_Quit.png", 585, 546, 190},
    {nullptr, 0, 0, 0},
}};

// The two lines of one mode's blurb. The rows follow the first four buttons, so row 2 belongs to
// kPuzzle.
struct BlurbRow {
  const char* first;
  const char* second;
  int depth;
};
constexpr std::array<BlurbRow, 4> kBlurbRows{{
    {"The original", "Wimsels game!", 210},
    {"A game", "familiar to all!", 220},
    {"Clear all Wimsels", "to solve puzzles!", 230},
    {"Chill out in this", "neverending game!", 240},
}};

// The row's path must not be null, because it is appended to a std::string here.
std::shared_ptr<StaticImage> Picture(const PictureRow& row) {
  auto image = StaticImage::Create(BaseImage::LoadImage(std::string("../../") + row.picture), nullptr, row.x,
                                   row.y, row.depth);
  image->SetBlend(platform::kBlendAlpha);
  return image;
}

}  // namespace

// Only wires the screen up; nothing is loaded until Start. Both framework_ and self_ are weak
// pointers: a shared self_ would keep the screen alive for ever. The last argument is ignored.
std::shared_ptr<MainMenuScreen> MainMenuScreen::Create(const std::shared_ptr<Framework>& framework,
                                                       std::shared_ptr<GameData> gameData, int) {
  auto screen = std::make_shared<MainMenuScreen>();
  screen->framework_ = framework;
  screen->self_ = screen;
  screen->gameData_ = std::move(gameData);
  return screen;
}

// Turns the weak framework pointer into a shared one or throws, so callers need no null test. They
// keep the result in a local, which holds the framework alive while they use it.
std::shared_ptr<Framework> MainMenuScreen::Fw() const {
  std::shared_ptr<Framework> framework = framework_.lock();
  if (IsNull(framework)) throw GameError("The main menu outlived the framework");
  return framework;
}

// The order matters: BuildLayout makes the label that ShowCurrentPlayerName writes to, and
// CreatePanels makes the name panel that a first start opens.
void MainMenuScreen::Start() {
  BuildLayout();
  clickSound_ = gameData_->GetSound(kSoundButtonClick);
  hoverSound_ = gameData_->GetSound(kSoundButtonHover);
  titleMusic_ = gameData_->GetMusic(kMusicTitle);
  CreateModeScreens();
  CreatePanels();

  // The stored index may point outside the player list, and the name lookup below uses it as it
  // is.
  ClampPlayerIndex();
  if (gameData_->profiles->GetPlayerCount() > 0) {
    ShowCurrentPlayerName();
    return;
  }
  // A first start: nothing works until a name is stored.
  playerNamePanel_->PrepareNewName();
  playerNamePanel_->StartCaretBlink();
  playerNamePanel_->FadeIn();
  SetInputEnabled(0);
  DimIn();
}

void MainMenuScreen::BuildLayout() {
  std::shared_ptr<Framework> fw = Fw();
  const int w = fw->GetWidth(), h = fw->GetHeight();
  layers_ = LayerStack::Create(0, 0, w, h, 0);
  for (size_t i = 0; i < layer_.size(); ++i) layer_[i] = Layer::Create(0, 0, w, h, kLayerDepths[i]);

  leftBackdrop_ = TiledImage::Create(gameData_->GetImage(kImageBackdrop01), 0, 0, 0);
  rightBackdrop_ = TiledImage::Create(gameData_->GetImage(kImageBackdrop02), 0, 0, 0);
  // One view for the whole run; the mode screens pick theirs at every visit.
  const int offset = BackdropOffset(gameData_->GetRandom()->Rand(1, 3));
  // Both pieces shift by the same offset, which keeps the right one kBackdropRightPieceX beside
  // the left whichever of the views was drawn.
  leftBackdrop_->SetPosition(float(offset), 0);
  rightBackdrop_->SetPosition(float(offset + kBackdropRightPieceX), 0);

  // The hidden button gets its picture here like the others, so no entry of buttons_ is null after
  // this loop, whereas labels_ keeps two null entries.
  for (size_t b = 0; b < buttons_.size(); ++b) {
    buttons_[b] = Picture(kButtonRows[b]);
    if (kLabelRows[b].picture) labels_[b] = Picture(kLabelRows[b]);
  }
  title_ = Picture({"Images/Titles/Title_Wimsels.png", 185, 15, 100});
  // The title swells, squashes and drifts for the life of the screen.
  fw->AddEffect(PulseEffect::Create(title_, 0.8f, 0.8f, 1.25f, 0.8f, 50));
  // This pulse and the one before it act on the same image as the wave, so changing one alters the
  // combined motion.
  fw->AddEffect(PulseEffect::Create(title_, 0.7f, 1.0f, 0.7f, 0.7f, 50));
  fw->AddEffect(WaveEffect::Create(title_, 30, 3, 0.001f, 20, 1, 0.01f));
  welcomeText_ = Picture({"Images/Texts/Text_Large_Welcome.png", 310, 208, 110});
  changePlayerText_ = Picture({"Images/Texts/Text_Small_ChangePlayer.png", 335, 310, 114});

  const GlyphArray& glyphs = gameData_->fontPorkys->GetGlyphs();
  nameLabel_ = BitmapText::Create(glyphs, 35, 0, 260, 200);
  nameLabel_->SetScale(0.7f, 0.7f);
  nameLabel_->SetBounds(0, 810);
  for (size_t i = 0; i < blurbs_.size(); ++i) {
    auto blurb = BitmapText::Create(glyphs, 40, 0, 245, kBlurbRows[i].depth);
    blurb->SetScale(0.65f, 0.65f);
    // Blurbs start both transparent and invisible, so none shows until it is asked for.
    blurb->SetAlpha(0.0f);
    blurb->SetVisible(0);
    blurb->SetBounds(0, 818);
    blurb->SetText(kBlurbRows[i].first);
    // Centring works line by line: it follows each SetText and comes before NewLine moves on.
    blurb->CentreLine();
    blurb->NewLine();
    blurb->SetText(kBlurbRows[i].second);
    blurb->CentreLine();
    blurbs_[i] = blurb;
  }

  layer_[kBackdropLayer]->Add(leftBackdrop_);
  layer_[kBackdropLayer]->Add(rightBackdrop_);
  // Stops short of kHidden, which is 10, so buttons 0 to 9 are added. A new visible button must
  // therefore stand before kHidden in the enum.
  for (size_t b = 0; b < kHidden; ++b) layer_[kButtonLayer]->Add(buttons_[b]);
  layer_[kTextLayer]->Add(title_);
  layer_[kTextLayer]->Add(welcomeText_);
  layer_[kTextLayer]->Add(changePlayerText_);
  for (const auto& label : labels_) {
    if (label) layer_[kTextLayer]->Add(label);
  }
  layer_[kTextLayer]->Add(nameLabel_);
  for (const auto& blurb : blurbs_) layer_[kTextLayer]->Add(blurb);
  for (const auto& layer : layer_) layers_->Add(layer);
}

void MainMenuScreen::ClampPlayerIndex() { ClampLastPlayerIndex(*gameData_->options, *gameData_->profiles); }

// Needs at least one player and an index already clamped, which is why Start checks the count
// first. Clearing the label removes the previous name before the new one is written.
void MainMenuScreen::ShowCurrentPlayerName() {
  nameLabel_->Clear();
  nameLabel_->SetText(gameData_->profiles->GetPlayerName(gameData_->options->GetLastPlayerIndex()));
  nameLabel_->CentreLine();
}

// Each screen is started here, not at its first visit, so the cost of starting all of them falls
// into the menu's own Start.
void MainMenuScreen::CreateModeScreens() {
  std::shared_ptr<Framework> fw = Fw();
  transition_ = TransitionScreen::Create(fw, gameData_, 0);
  transition_->Start();
  classic_ = ClassicScreen::Create(fw, gameData_, 0);
  classic_->Start();
  arcade_ = ArcadeScreen::Create(fw, gameData_, 0);
  arcade_->Start();
  puzzle_ = PuzzleScreen::Create(fw, gameData_, 0);
  puzzle_->Start();
  relax_ = RelaxScreen::Create(fw, gameData_, 0);
  relax_->Start();
}

// The null tests make a second call, or one before CreateModeScreens, harmless. Each screen is
// told to leave before its pointer is dropped, since other holders of the pointer could keep the
// object alive.
void MainMenuScreen::LeaveModeScreens() {
  if (classic_) classic_->Leave();
  if (arcade_) arcade_->Leave();
  if (puzzle_) puzzle_->Leave();
  if (relax_) relax_->Leave();
  classic_ = nullptr;
  arcade_ = nullptr;
  puzzle_ = nullptr;
  relax_ = nullptr;
}

// The host comes first because the finished panels are handed to it at the end.
void MainMenuScreen::CreatePanels() {
  std::shared_ptr<Framework> fw = Fw();
  panels_ = PanelHost::Create(fw, gameData_);
  panels_->LoadDim();
  playersPanel_ = PlayersPanel::Create(fw, gameData_);
  playersPanel_->Load();
  howToPlayPanel_ = HowToPlayPanel::Create(fw, gameData_);
  howToPlayPanel_->Load();
  optionsPanel_ = OptionsPanel::Create(fw, gameData_);
  optionsPanel_->Load();
  highscoresPanel_ = HighscoresPanel::Create(fw, gameData_);
  highscoresPanel_->Load();
  creditsPanel_ = CreditsPanel::Create(fw, gameData_);
  creditsPanel_->Load();
  quitPanel_ = QuitPanel::Create(fw, gameData_);
  quitPanel_->Load();
  timeModePanel_ = TimeModePanel::Create(fw, gameData_);
  timeModePanel_->Load();
  playerNamePanel_ = PlayerNamePanel::Create(fw, gameData_);
  // A first start depends on this setting, as the menu has no player to fall back on until a name
  // is entered.
  playerNamePanel_->SetNameRequired(1);
  playerNamePanel_->Load();
  // A new panel must join this list as well as get a field: the per-frame calls and UnloadAll go
  // through panels_, so a panel left out would be loaded but never updated or drawn by the menu.
  for (const std::shared_ptr<MenuPanel>& panel : std::initializer_list<std::shared_ptr<MenuPanel>>{
           playersPanel_, howToPlayPanel_, optionsPanel_, highscoresPanel_, creditsPanel_, quitPanel_,
           timeModePanel_, playerNamePanel_}) {
    panels_->Add(panel);
  }
}

void MainMenuScreen::FreePanels() {
  // Unloading has to come before the pointers are cleared, because the host is the way to reach
  // all the panels at once.
  if (panels_) panels_->UnloadAll();
  panels_ = nullptr;
  playersPanel_ = nullptr;
  howToPlayPanel_ = nullptr;
  optionsPanel_ = nullptr;
  highscoresPanel_ = nullptr;
  creditsPanel_ = nullptr;
  quitPanel_ = nullptr;
  timeModePanel_ = nullptr;
  playerNamePanel_ = nullptr;
}

// These forwards do not test panels_, so they are valid only after CreatePanels and before
// FreePanels.
void MainMenuScreen::UpdatePanels() { panels_->UpdatePanels(); }
void MainMenuScreen::UpdatePanelStates() { panels_->UpdatePanelStates(); }
void MainMenuScreen::DrawPanels() { panels_->DrawPanels(); }
bool MainMenuScreen::AnyPanelReady() const { return panels_->AnyPanelReady(); }
bool MainMenuScreen::AnyPanelCovered() const { return panels_->AnyPanelCovered(); }
bool MainMenuScreen::AnyPanelVisible() const { return panels_->AnyPanelVisible(); }
void MainMenuScreen::DimIn() { panels_->DimIn(); }
void MainMenuScreen::DimOut() { panels_->DimOut(); }

// Can follow a Start that did not finish, since whatever may still be null is tested first.
// Emptying the arrays sets each entry to null, which Resume relies on to tell whether the layout
// exists.
void MainMenuScreen::Leave() {
  LeaveModeScreens();
  FreePanels();
  if (layers_) layers_->Clear();
  layers_ = nullptr;
  layer_ = {};
  leftBackdrop_ = rightBackdrop_ = nullptr;
  buttons_ = {};
  labels_ = {};
  title_ = welcomeText_ = changePlayerText_ = nullptr;
  nameLabel_ = nullptr;
  blurbs_ = {};
  previousBlurb_ = currentBlurb_ = nullptr;
}

void MainMenuScreen::Resume() {
  Play(titleMusic_);
  // Back behind the closed curtain: the button clicked to leave, or any other the
  // pointer has left since, must not show grown while the curtain opens.
  if (buttons_[kClassic]) RestButtonsAwayFrom(platform::In().MouseX(), platform::In().MouseY(), true);
}

void MainMenuScreen::Pause() {
  // The music is fetched in Start, so it is still null if Pause comes earlier.
  if (titleMusic_) titleMusic_->Pause();
}

void MainMenuScreen::Update() { UpdatePanelStates(); }

void MainMenuScreen::Draw() {
  // The dim is drawn over the menu's layers but under the panels, so an open panel stays bright
  // while the menu behind it darkens.
  layers_->Draw();
  panels_->DrawDim();
  DrawPanels();
}

// Accepts a null clip and stays silent, which spares callers such as Resume a test.
void MainMenuScreen::Play(const std::shared_ptr<AudioClip>& clip) {
  if (clip) clip->Play();
}
