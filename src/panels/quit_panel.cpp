/*
 * Asks whether to leave the game and, on Yes, requests the exit from the framework. Load builds
 * the pictures and registers the three answers in the chain, which the panel's Update runs. Since
 * the answers share one result, a caller cannot tell Yes from No by it; the exit request is the
 * sole difference between them.
 */
#include "panels/quit_panel.h"

#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"

namespace {

using L = PanelLayer;
const PictureSpec kYes{"Images/UIs/Button_Small_B.png", 265, 430, 200, L::kTop};
const PictureSpec kNo{"Images/UIs/Button_Small_B.png", 405, 430, 210, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 100, 220, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_Quit.png", 220, 70, 220, L::kTop};
const PictureSpec kYesLabel{"Images/Texts/Text_Small_Yes.png", 308, 445, 230, L::kTop};
const PictureSpec kNoLabel{"Images/Texts/Text_Small_No.png", 452, 445, 240, L::kTop};

}  // namespace

std::shared_ptr<QuitPanel> QuitPanel::Create(const std::shared_ptr<Framework>& framework,
                                             const std::shared_ptr<GameData>& gameData) {
  return Make<QuitPanel>(framework, gameData);
}

// The button pictures and labels are all made before Pair joins the two buttons, and the hovers
// are registered after the clicks.
void QuitPanel::Load() {
  MakeBackdrop(PanelSize::kMedium);
  yes_.picture = MakePicture(kYes);
  no_.picture = MakePicture(kNo);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  yes_.label = MakePicture(kYesLabel);
  no_.label = MakePicture(kNoLabel);
  Pair(yes_, no_);
  message_ = MakeText({.lines = {"Are you sure you want to", "quit the game?"},
                       .x = 250,
                       .y = 150,
                       .centred = true,
                       .boundRight = 795});
  exitPicture_ = MakeGamePicture(kImageJeltExit, 260, 200, 100, L::kMiddle);
  MenuPanel::Load();
  FetchSounds(true, false);
  // The conditions are stored here and evaluated later, when the chain runs. They capture this, so
  // the chain must not be run after the panel is gone.
  chain_
      .When([this] { return Clicked(yes_); },
            [this] {
              Choose(1);
              // The end comes from the main loop, after this frame's input, so the
              // handler saves once and nothing is drawn after the answer.
              framework_->RequestExit();
            })
      .When([this] { return Clicked(no_); }, [this] { Choose(1); })
      .When([this] { return Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&yes_, &no_, &closeBox_});
}

// Assigning an empty HoverButton drops its picture and label together, so the labels need no reset
// of their own. The base class is unloaded last.
void QuitPanel::Unload() {
  yes_ = no_ = closeBox_ = {};
  title_.reset();
  exitPicture_.reset();
  message_.reset();
  MenuPanel::Unload();
}

// The buttons go back to rest on closing, so a button that was grown under the mouse does not
// still look so at the next opening.
void QuitPanel::Close() {
  MenuPanel::Close();
  Rest({&yes_, &no_, &closeBox_});
}
