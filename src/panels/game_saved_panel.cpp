/*
 * Builds the small notice from fixed picture specs and wires its two buttons into the base class's
 * chain, which Update runs. Load creates the pictures and text before the base Load, and Unload
 * drops them again before the base Unload.
 */
#include "panels/game_saved_panel.h"

#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/game_data.h"

namespace {

using L = PanelLayer;
const PictureSpec kOk{"Images/UIs/Button_Small_B.png", 330, 355, 200, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 170, 220, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_GameSaved.png", 220, 140, 230, L::kTop};
const PictureSpec kOkLabel{"Images/Texts/Text_Small_Ok.png", 378, 370, 240, L::kTop};

}  // namespace

std::shared_ptr<GameSavedPanel> GameSavedPanel::Create(const std::shared_ptr<Framework>& framework,
                                                       const std::shared_ptr<GameData>& gameData) {
  return Make<GameSavedPanel>(framework, gameData);
}

void GameSavedPanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  ok_ = MakeButton(kOk, &kOkLabel);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  message_ = MakeText(
      {.lines = {"Your game has been saved!", "Next time, you can continue", "from where you left off."},
       .x = 285,
       .y = 215,
       .centred = true,
       .copies = 2});
  MenuPanel::Load();
  FetchSounds(true, false);
  // Both entries call Choose with the same value, so the result does not tell a caller which
  // button was used.
  chain_.When([this] { return Clicked(ok_); }, [this] { Choose(1); })
      .When([this] { return Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&ok_, &closeBox_});
}

void GameSavedPanel::Unload() {
  ok_ = {};
  closeBox_ = {};
  title_.reset();
  message_.reset();
  MenuPanel::Unload();
}

void GameSavedPanel::FadeIn() {
  // The commit comes before the base fade, so the data set is handed over before the message
  // starts to appear.
  gameData_->CommitData();
  MenuPanel::FadeIn();
}

void GameSavedPanel::Close() {
  MenuPanel::Close();
  Rest({&ok_, &closeBox_});
}
