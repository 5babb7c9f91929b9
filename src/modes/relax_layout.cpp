// Building and freeing the Relax screen: layers, pictures, award icons, texts, sounds
// and panels.
#include "board/rotate_board.h"
#include "modes/backdrop.h"
#include "modes/game_screen_parts.h"
#include "modes/hint_arrow.h"
#include "modes/relax_screen.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "platform/graphics.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

std::shared_ptr<StaticImage> Picture(const std::string& name, float x, float y, int depth) {
  return LoadPicture("../../Images/" + name, x, y, depth);
}

}  // namespace

// The board and layout come first, then the sounds, and the panels last. Reset states, such as
// which award icons show, are set later from the player's counts.
void RelaxScreen::Start() {
  board_ = RotateBoard::Create(Fw(), gameData_, 1, gameData_->GetRandom());
  BuildLayout();
  voiceGo_ = gameData_->GetVoice(kVoiceGo);
  voiceNoMovesLeft_ = gameData_->GetVoice(kVoiceNoMovesLeft);
  clickSound_ = gameData_->GetSound(kSoundButtonClick);
  hoverSound_ = gameData_->GetSound(kSoundButtonHover);
  hintSound_ = gameData_->GetSound(kSoundPointsLost);
  noMovesSound_ = gameData_->GetSound(kSoundNoMovesLeft);
  award1_ = gameData_->GetSound(kSoundAward1);
  award2_ = gameData_->GetSound(kSoundAward2);
  scrambleSound_ = gameData_->GetSound(kSoundJeltScrambleAll);
  music_ = gameData_->GetMusic(kMusicRelaxMode);
  CreatePanels();
}

void RelaxScreen::BuildLayout() {
  auto fw = Fw();
  GameData& data = *gameData_;
  // Fills in the three layer pointers, so it has to run before anything is added to them.
  BuildGameFrame(*fw, data, backdropLayer_, barLayer_, interfaceLayer_);
  // The layers keep their pictures by depth: the backdrop's pieces go under the panels.
  backdropLeft_ = TiledImage::Create(data.GetImage(kImageBackdrop01), 0, 0, 0);
  // Placed where the left piece ends, at the same depth, so the two read as one backdrop.
  backdropRight_ = TiledImage::Create(data.GetImage(kImageBackdrop02), float(kBackdropRightPieceX), 0, 0);
  backdropLayer_->Add(backdropLeft_);
  backdropLayer_->Add(backdropRight_);

  goTitle_ = Picture("Titles/Title_Go.png", 450, 240, 510);
  // Stays hidden until the start sequence zooms it in. Depth 510 is the highest given here, which
  // puts it over the other interface pictures.
  goTitle_->SetVisible(0);
  interfaceLayer_->Add(goTitle_);
  scoreText_ = BitmapText::Create(data.fontPorkys->GetGlyphs(), 35, 30, 68, 10);
  scoreText_->SetBlend(platform::kBlendAlpha);
  scoreText_->SetScale(0.8f, 0.8f);
  scoreText_->SetBounds(30, 225);
  interfaceLayer_->Add(scoreText_);
  // Both buttons use the same blank picture. Their labels are separate pictures with greater
  // depths, 340 and 350 against 300 and 310, so the words lie on top.
  hintButton_ = Picture("UIs/Button_Small_A.png", 60, 400, 300);
  menuButton_ = Picture("UIs/Button_Small_A.png", 60, 490, 310);
  interfaceLayer_->Add(hintButton_);
  interfaceLayer_->Add(menuButton_);
  interfaceLayer_->Add(Picture("Texts/Text_Large_Score.png", 25, 15, 200));
  interfaceLayer_->Add(Picture("Texts/Text_Large_Relax.png", 275, 8, 210));
  hintLabel_ = Picture("Texts/Text_Small_Hint.png", 100, 420, 340);
  menuLabel_ = Picture("Texts/Text_Small_Menu.png", 98, 515, 350);
  interfaceLayer_->Add(hintLabel_);
  interfaceLayer_->Add(menuLabel_);
  // The position is only a placeholder while the arrow is hidden; the HintArrow made at the end
  // works on this same picture.
  hintArrow_ = Picture("UIs/Arrow_Down.png", 0, 0, 280);
  hintArrow_->SetScale(1.25f, 1.25f);
  hintArrow_->SetVisible(0);
  interfaceLayer_->Add(hintArrow_);
  for (int i = 0; i < kMedals; ++i) {
    // Medals stand 50 pixels apart along the bottom: slot 0 at x 290, slot 3 at 440. Adding i to
    // the depth gives each icon a depth of its own.
    medals_[size_t(i)] = BankPicture(data, kImageMedal, float(290 + 50 * i), 545, 400 + i);
    interfaceLayer_->Add(medals_[size_t(i)]);
  }
  for (int i = 0; i < kShields; ++i) {
    shields_[size_t(i)] = BankPicture(data, kImageShield, float(400 + 70 * i), 3, 420 + i);
    interfaceLayer_->Add(shields_[size_t(i)]);
  }
  for (int i = 0; i < kCups; ++i) {
    // Cups use the same x and y as the shields, so slot 2 is at 540 for both. This works because
    // AwardStep keeps only one kind in the row.
    cups_[size_t(i)] = BankPicture(data, kImageCup, float(400 + 70 * i), 3, 440 + i);
    interfaceLayer_->Add(cups_[size_t(i)]);
  }
  // Everything starts hidden because ShowMedals, ShowShields and ShowCups only turn icons on; they
  // must run after this to show what the player owns.
  for (auto& icon : medals_) icon->SetVisible(0);
  for (auto& icon : shields_) icon->SetVisible(0);
  for (auto& icon : cups_) icon->SetVisible(0);
  hint_ = HintArrow::Create(fw, hintArrow_);
}

void RelaxScreen::CreatePanels() {
  auto fw = Fw();
  panels_ = PanelHost::Create(fw, gameData_);
  panels_->LoadDim();
  gameMenu_ = GameMenuPanel::Create(fw, gameData_);
  gameMenu_->Load();
  // The kind comes from the rules, so the menu matches the mode this screen is running.
  gameMenu_->SetGameKind(rules_.menuGameKind);
  gameSaved_ = GameSavedPanel::Create(fw, gameData_);
  gameSaved_->Load();
  noMoves_ = NoMovesLeftPanel::Create(fw, gameData_);
  noMoves_->Load();
  panels_->Add(gameMenu_);
  panels_->Add(gameSaved_);
  panels_->Add(noMoves_);
  // The How to Play panel belongs to the game menu, so the menu must exist by now. It goes in as
  // the extra panel, apart from the three added above.
  panels_->SetExtra(gameMenu_->GetHowToPlayPanel());
}

void RelaxScreen::Leave() {
  // Each step checks its pointer first, so Leave can be called before Start or twice in a row.
  if (board_) board_->Free();
  board_ = nullptr;
  if (panels_) panels_->UnloadAll();
  if (hint_) hint_->Reset();
  // The loop goes over addresses, so setting the pointer to null clears the member itself and not
  // a copy.
  for (auto* layer : {&backdropLayer_, &barLayer_, &interfaceLayer_}) {
    if (*layer) (*layer)->Clear();
    *layer = nullptr;
  }
}
