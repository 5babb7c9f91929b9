/*
 * Builds the screen on which a player picks a time mode, and turns a click into a result number.
 * Load makes the pictures, joins the mode labels to their buttons and then registers clicks and
 * hovers; Update runs the click chain that Load filled, and Choose receives the outcome. Unload
 * lets go of the pictures and the text before the base class unloads.
 */
#include "panels/time_mode_panel.h"

#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"

namespace {

using L = PanelLayer;
const PictureSpec kNormalButton{"Images/UIs/Button_Small_B.png", 265, 430, 200, L::kTop};
const PictureSpec kSpeedButton{"Images/UIs/Button_Small_B.png", 405, 430, 210, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 100, 220, L::kTop};
const PictureSpec kClassicTitle{"Images/Texts/Text_Large_Classic.png", 215, 65, 220, L::kTop, false};
const PictureSpec kArcadeTitle{"Images/Texts/Text_Large_Arcade.png", 218, 72, 220, L::kTop};
// Labels are placed on their own, not relative to the button: 295, 445 lies 30 and 15 from the
// button's 265, 430, so both specs must move together.
const PictureSpec kNormalLabel{"Images/Texts/Text_Small_Normal.png", 295, 445, 230, L::kTop};
const PictureSpec kSpeedLabel{"Images/Texts/Text_Small_Speed.png", 437, 447, 240, L::kTop};
const PictureSpec kCross{"Images/Frontdrops/Stop_Watch_Cross.png", 325, 300, 130, L::kMiddle};
const PictureSpec kTick{"Images/Frontdrops/Stop_Watch_Tick.png", 475, 305, 140, L::kMiddle};

}  // namespace

std::shared_ptr<TimeModePanel> TimeModePanel::Create(const std::shared_ptr<Framework>& framework,
                                                     const std::shared_ptr<GameData>& gameData) {
  return Make<TimeModePanel>(framework, gameData);
}

void TimeModePanel::Load() {
  MakeBackdrop(PanelSize::kMedium);
  normal_.picture = MakePicture(kNormalButton);
  speed_.picture = MakePicture(kSpeedButton);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  classicTitle_ = MakePicture(kClassicTitle);
  arcadeTitle_ = MakePicture(kArcadeTitle);
  normal_.label = MakePicture(kNormalLabel);
  speed_.label = MakePicture(kSpeedLabel);
  Pair(normal_, speed_);
  message_ = MakeText({.lines = {"Select a time mode!"}, .x = 300, .y = 150});
  leftWatch_ = MakeGamePicture(kImageStopWatch, 250, 220, 110, L::kMiddle);
  rightWatch_ = MakeGamePicture(kImageStopWatch, 405, 220, 120, L::kMiddle);
  cross_ = MakePicture(kCross);
  tick_ = MakePicture(kTick);
  MenuPanel::Load();
  FetchSounds(false, false);
  // The handlers reach the buttons through this when the chain runs, so they use whatever the
  // members hold then.
  chain_.When([this] { return Clicked(normal_); }, [this] { Choose(kNormal); })
      .When([this] { return Clicked(speed_); }, [this] { Choose(kSpeed); })
      .When([this] { return Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&normal_, &speed_, &closeBox_}, false);
}

void TimeModePanel::Unload() {
  // An empty button replaces picture and label at once, so the labels need no reset of their own.
  normal_ = speed_ = closeBox_ = {};
  classicTitle_.reset();
  arcadeTitle_.reset();
  leftWatch_.reset();
  rightWatch_.reset();
  cross_.reset();
  tick_.reset();
  message_.reset();
  MenuPanel::Unload();
}

void TimeModePanel::Close() {
  MenuPanel::Close();
  Rest({&normal_, &speed_, &closeBox_});
}
