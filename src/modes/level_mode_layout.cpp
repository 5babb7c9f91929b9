// Building and freeing the level-mode screen: its layers, pictures, texts, sounds and
// panels, laid out from one table.
#include <array>

#include "board/click_board.h"
#include "foundation/audio_clip.h"
#include "modes/backdrop.h"
#include "modes/game_screen_parts.h"
#include "modes/hint_arrow.h"
#include "modes/level_mode_screen.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/panel_host.h"
#include "panels/results_panel.h"
#include "platform/graphics.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace {

// The values index the layers array in Build, so both must keep the same order: kInterface is 2
// and picks interfaceLayer_.
enum LayerId { kBackdrop, kBar, kInterface, kBonusBanner, kLevelBanner };

// A picture loaded by name, placed by the x, y given to its Create.
struct PictureEntry {
  // Null for a picture the screen does not address later; Build then only adds it to its layer.
  std::shared_ptr<StaticImage> LevelModeScreen::*field;
  const char* picture;  // empty: the mode label of the rules table
  int x, y, depth;
  LayerId layer;
  bool hidden;
};

constexpr const char* kTexts = "../../Images/Texts/";
constexpr const char* kUIs = "../../Images/UIs/";

}  // namespace

// Holds no state of its own: its static methods write straight into the screen's private fields,
// which the friend declaration in the screen allows.
class LevelModeLayout {
 public:
  using S = LevelModeScreen;
  // Every picture except the stars and the title depths that the rules choose.
  static constexpr std::array<PictureEntry, 17> kPictures{{
      {&S::hintArrow_, "UIs/Arrow_Down.png", 0, 0, 280, kInterface, true},
      {&S::hintButton_, "UIs/Button_Small_A.png", 60, 400, 300, kInterface, false},
      {&S::menuButton_, "UIs/Button_Small_A.png", 60, 490, 310, kInterface, false},
      {&S::levelTitle_, "Titles/Title_Level.png", 460, 180, 500, kLevelBanner, false},
      {&S::goTitle_, "Titles/Title_Go.png", 450, 240, 510, kInterface, true},
      {&S::levelUpTitle_, "Titles/Title_LevelUp.png", 395, 250, 520, kInterface, true},
      {&S::bonusTitle_, "Titles/Title_Bonus.png", 420, 180, 530, kBonusBanner, false},
      {&S::bonusRoundTitle_, "Titles/Title_BonusRound.png", 365, 175, 550, kInterface, true},
      {&S::bonusOverTitle_, "Titles/Title_BonusOver.png", 425, 200, 560, kInterface, true},
      {&S::perfectTitle_, "Titles/Title_Perfect.png", 390, 235, 570, kInterface, true},
      {&S::noMovesTitle_, "Titles/Title_NoMovesLeft.png", 295, 235, -1, kInterface, true},
      {&S::timesUpTitle_, "Titles/Title_TimesUp.png", 375, 235, -2, kInterface, true},
      {&S::gameOverTitle_, "Titles/Title_GameOver.png", 345, 240, -3, kInterface, true},
      {&S::hintLabel_, "Texts/Text_Small_Hint.png", 100, 420, 340, kInterface, false},
      {&S::menuLabel_, "Texts/Text_Small_Menu.png", 98, 515, 350, kInterface, false},
      {nullptr, "Texts/Text_Large_Score.png", 25, 15, 200, kInterface, false},
      {nullptr, "Texts/Text_Large_Level.png", 600, 6, 220, kInterface, false},
  }};

  static std::shared_ptr<StaticImage> Picture(const std::string& name, float x, float y, int depth) {
    return LoadPicture(name, x, y, depth);
  }
  static std::shared_ptr<BitmapText> Text(const BitmapFont& font, int spacing, float x, float y, int depth,
                                          float scale) {
    auto text = BitmapText::Create(font.GetGlyphs(), spacing, x, y, depth);
    text->SetBlend(platform::kBlendAlpha);
    text->SetScale(scale, scale);
    return text;
  }

  // The layers come first, because pictures and texts are added to them as they are made. The hint
  // comes last, because it takes the arrow picture that the table loop stores in hintArrow_.
  static void Build(S& s) {
    auto fw = s.Fw();
    GameData& data = *s.gameData_;
    const int w = fw->GetWidth(), h = fw->GetHeight();
    s.bar_ = BuildGameFrame(*fw, data, s.backdropLayer_, s.barLayer_, s.interfaceLayer_);
    s.bonusBannerLayer_ = Layer::Create(0, 0, w, h, 80);
    // The banner layers start hidden as a whole, so the titles on them need no hidden flag of
    // their own in the table.
    s.bonusBannerLayer_->SetVisible(0);
    s.levelBannerLayer_ = Layer::Create(0, 0, w, h, 90);
    s.levelBannerLayer_->SetVisible(0);
    const std::array<std::shared_ptr<Layer>, 5> layers{s.backdropLayer_, s.barLayer_, s.interfaceLayer_,
                                                       s.bonusBannerLayer_, s.levelBannerLayer_};

    s.backdropLeft_ = TiledImage::Create(data.GetImage(kImageBackdrop01), 0, 0, 0);
    s.backdropRight_ = TiledImage::Create(data.GetImage(kImageBackdrop02), 0, 0, 0);
    // NewGame later shifts both pieces by one common offset and keeps this distance between them.
    s.backdropRight_->SetX(float(kBackdropRightPieceX));
    // The layers keep their pictures by depth: the backdrop's pieces go under the panels.
    s.backdropLayer_->Add(s.backdropLeft_);
    s.backdropLayer_->Add(s.backdropRight_);

    for (int i = 0; i < 3; ++i) {
      // The stars stand at x 470, 520 and 570 with depths 250, 260 and 270, so no two of them
      // share a depth.
      s.stars_[i] = Picture(std::string(kUIs) + "Star.png", float(470 + 50 * i), 540, 250 + 10 * i);
      s.interfaceLayer_->Add(s.stars_[i]);
    }
    const int titleDepths[3] = {s.rules_.noMovesDepth, s.rules_.timesUpDepth, s.rules_.gameOverDepth};
    for (const PictureEntry& entry : kPictures) {
      // A negative table depth stands for a place in titleDepths: -2 gives 2 - 1 = 1, which is
      // timesUpDepth. A new negative value needs an entry there, or the index runs past the array.
      const int depth = entry.depth < 0 ? titleDepths[-entry.depth - 1] : entry.depth;
      auto image =
          Picture(std::string("../../Images/") + entry.picture, float(entry.x), float(entry.y), depth);
      if (entry.hidden) image->SetVisible(0);
      layers[entry.layer]->Add(image);
      // The score and level labels carry a null member pointer, which must not be applied to the
      // screen.
      if (entry.field) s.*entry.field = image;
    }
    // Has to follow the table loop, since hintArrow_ is null until that has run.
    s.hintArrow_->SetScale(1.25f, 1.25f);
    // The mode label stands outside the table because its picture and y are known only at run
    // time, from the rules.
    s.interfaceLayer_->Add(Picture("../../" + s.rules_.modeLabel, 275, float(s.rules_.modeLabelY), 210));
    s.interfaceLayer_->Add(Picture(std::string(kTexts) + "Text_Large_Scrambles.png", 275, 540, 230));

    s.scoreText_ = Text(*data.fontPorkys, 35, 30, 68, 10, 0.8f);
    s.scoreText_->SetBounds(30, 225);
    s.scoreText_->SetText("0");
    s.scoreText_->CentreLine();
    s.levelText_ = Text(*data.fontPorkys, 35, 700, -14, 400, 1.5f);
    s.levelText_->SetText("1");
    s.timerText_ = Text(*data.fontPorkys, 35, 0, 290, 410, 0.8f);
    // Made at x 0 with no text yet; UpdateTexts fills it and centres it again on each update.
    s.timerText_->SetBounds(45, 215);
    s.bannerNumber_ = Text(*data.fontNumbers, 100, 0, 280, 505, 1.0f);
    s.bannerNumber_->SetBounds(285, 765);
    s.bannerNumber_->CentreLine();
    s.interfaceLayer_->Add(s.scoreText_);
    s.interfaceLayer_->Add(s.levelText_);
    s.interfaceLayer_->Add(s.timerText_);
    // One text object sits on both banner layers, so a number set for one banner is also the
    // number of the other.
    s.bonusBannerLayer_->Add(s.bannerNumber_);
    s.levelBannerLayer_->Add(s.bannerNumber_);
    s.hint_ = HintArrow::Create(fw, s.hintArrow_);
  }

  // Fills the clip fields from the game data. modeMusic_ is left out, because it depends on the
  // time mode: NewGame picks it, and until then Resume and Pause find it null and do nothing with
  // it.
  static void Sounds(S& s) {
    GameData& data = *s.gameData_;
    s.voiceGetReady_ = data.GetVoice(kVoiceGetReady);
    s.voiceGo_ = data.GetVoice(kVoiceGo);
    s.voiceLevelUp_ = data.GetVoice(kVoiceLevelUp);
    s.voiceBonus_ = data.GetVoice(kVoiceBonus);
    s.voiceBonusRound_ = data.GetVoice(kVoiceBonusRound);
    s.voiceBonusOver_ = data.GetVoice(kVoiceBonusOver);
    s.voicePerfect_ = data.GetVoice(kVoicePerfect);
    s.voiceTimesUp_ = data.GetVoice(kVoiceTimesUp);
    s.voiceNoMovesLeft_ = data.GetVoice(kVoiceNoMovesLeft);
    s.voiceGameOver_ = data.GetVoice(kVoiceGameOver);
    s.clickSound_ = data.GetSound(kSoundButtonClick);
    s.hoverSound_ = data.GetSound(kSoundButtonHover);
    s.tallySound_ = data.GetSound(kSoundPointsTally);
    s.hintSound_ = data.GetSound(kSoundPointsLost);
    s.clockTick_ = data.GetSound(kSoundClockTick);
    s.noMovesSound_ = data.GetSound(kSoundNoMovesLeft);
    s.scrambleSound_ = data.GetSound(kSoundJeltScrambleAll);
    s.gameOverMusic_ = data.GetMusic(kMusicGameOver);
    s.statsMusic_ = data.GetMusic(kMusicGameStats);
  }

  // Each panel is loaded before the host gets it. The how-to-play panel belongs to the game menu,
  // so it can be handed over only once gameMenu_ exists, and it goes in through SetExtra instead
  // of Add.
  static void Panels(S& s) {
    auto fw = s.Fw();
    s.panels_ = PanelHost::Create(fw, s.gameData_);
    s.panels_->LoadDim();
    s.gameMenu_ = GameMenuPanel::Create(fw, s.gameData_);
    s.gameMenu_->Load();
    s.gameMenu_->SetGameKind(s.rules_.menuGameKind);
    s.results_ = ResultsPanel::Create(fw, s.gameData_);
    s.results_->Load();
    s.gameSaved_ = GameSavedPanel::Create(fw, s.gameData_);
    s.gameSaved_->Load();
    s.noMoves_ = NoMovesLeftPanel::Create(fw, s.gameData_);
    s.noMoves_->Load();
    s.continue_ = ContinuePanel::Create(fw, s.gameData_);
    s.continue_->Load();
    s.panels_->Add(s.gameMenu_);
    s.panels_->Add(s.results_);
    s.panels_->Add(s.gameSaved_);
    s.panels_->Add(s.noMoves_);
    s.panels_->Add(s.continue_);
    s.panels_->SetExtra(s.gameMenu_->GetHowToPlayPanel());
  }
};

// MakeMainBoard is pure virtual, so it can be called from here but not from the base constructor,
// where the variant does not exist yet. bonus_ must be set before SetUpBonusBoard, which uses it
// without a test.
void LevelModeScreen::Start() {
  board_ = MakeMainBoard();
  bonus_ = ClickBoard::Create(Fw(), gameData_, 0, gameData_->GetRandom());
  SetUpBonusBoard();
  LevelModeLayout::Build(*this);
  LevelModeLayout::Sounds(*this);
  LevelModeLayout::Panels(*this);
}

// The pointers are tested first, so a Leave without a Start finds nothing to do. Only the boards
// and the layers are let go here: the panels, sounds and pictures stay in their fields until the
// next Start replaces them.
void LevelModeScreen::Leave() {
  if (board_) board_->Free();
  if (bonus_) bonus_->Free();
  board_ = nullptr;
  bonus_ = nullptr;
  if (panels_) {
    panels_->UnloadAll();
  }
  if (hint_) hint_->Reset();
  // The loop runs over the addresses of the fields, so that setting null reaches the fields
  // themselves and not copies of the pointers.
  for (auto* layer :
       {&backdropLayer_, &barLayer_, &interfaceLayer_, &bonusBannerLayer_, &levelBannerLayer_}) {
    if (*layer) (*layer)->Clear();
    *layer = nullptr;
  }
}
