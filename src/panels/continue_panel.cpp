/*
 * Builds and runs a yes-or-no question on a small panel. Load makes the pictures and text and
 * registers the click handlers, each Update runs them, and the answer leaves through Choose as 2
 * or 1. Unload drops what Load made, and Close puts the buttons back to rest.
 */
#include "panels/continue_panel.h"

#include "data/profiles.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/game_data.h"

namespace {

using L = PanelLayer;
const PictureSpec kYes{"Images/UIs/Button_Small_B.png", 265, 355, 200, L::kTop};
const PictureSpec kNo{"Images/UIs/Button_Small_B.png", 405, 355, 210, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_Continue.png", 220, 140, 230, L::kTop};
const PictureSpec kYesLabel{"Images/Texts/Text_Small_Yes.png", 308, 370, 240, L::kTop};
const PictureSpec kNoLabel{"Images/Texts/Text_Small_No.png", 452, 370, 250, L::kTop};

}  // namespace

std::shared_ptr<ContinuePanel> ContinuePanel::Create(const std::shared_ptr<Framework>& framework,
                                                     const std::shared_ptr<GameData>& gameData) {
  return Make<ContinuePanel>(framework, gameData);
}

void ContinuePanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  yes_ = MakeButton(kYes, &kYesLabel);
  no_ = MakeButton(kNo, &kNoLabel);
  Pair(yes_, no_);
  title_ = MakePicture(kTitle);
  message_ = MakeText(
      {.lines = {"Continue from your last game?", "Your last game will be lost", "if you select NO!"},
       .x = 262,
       .y = 220,
       .centred = true,
       .copies = 2});
  MenuPanel::Load();
  FetchSounds(true, false);
  chain_.When([this] { return Clicked(yes_); }, [this] { Choose(2); })
      .When([this] { return Clicked(no_); }, [this] { Choose(1); });
  AddHovers({&yes_, &no_});
}

// The panel's own buttons, title and text are let go before the base class unloads.
void ContinuePanel::Unload() {
  yes_ = {};
  no_ = {};
  title_.reset();
  message_.reset();
  MenuPanel::Unload();
}

void ContinuePanel::Close() {
  MenuPanel::Close();
  Rest({&yes_, &no_});
}

// Neither button calls this. It removes whichever player SetPlayerIndex named, or index 0 if none
// was set.
void ContinuePanel::RemovePlayer() { gameData_->profiles->RemovePlayer(playerIndex_); }
