/*
 * Asks whether a player should be deleted and carries out the answer itself. Load builds the
 * pictures and text and ties each button to its action; Yes removes the player at playerIndex_,
 * saves and gives result 2, while No and the close box give 1. The index must therefore be set
 * before Yes is clicked.
 */
#include "panels/delete_player_panel.h"

#include "data/profiles.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/game_data.h"

namespace {

using L = PanelLayer;
const PictureSpec kYes{"Images/UIs/Button_Small_B.png", 265, 355, 200, L::kTop};
const PictureSpec kNo{"Images/UIs/Button_Small_B.png", 405, 355, 210, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 170, 220, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_DeletePlayer.png", 220, 140, 230, L::kTop};
const PictureSpec kYesLabel{"Images/Texts/Text_Small_Yes.png", 308, 370, 240, L::kTop};
const PictureSpec kNoLabel{"Images/Texts/Text_Small_No.png", 452, 370, 250, L::kTop};

}  // namespace

std::shared_ptr<DeletePlayerPanel> DeletePlayerPanel::Create(const std::shared_ptr<Framework>& framework,
                                                             const std::shared_ptr<GameData>& gameData) {
  return Make<DeletePlayerPanel>(framework, gameData);
}

void DeletePlayerPanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  yes_.picture = MakePicture(kYes);
  no_.picture = MakePicture(kNo);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  yes_.label = MakePicture(kYesLabel);
  no_.label = MakePicture(kNoLabel);
  // Pairing needs the picture and label of both buttons, so it comes after all four are made.
  Pair(yes_, no_);
  message_ = MakeText(
      {.lines = {" Are you sure you want to", "     delete this player?", "All saved games will be lost!"},
       .x = 262,
       .y = 220,
       .copies = 2});
  MenuPanel::Load();
  CentreLayers();
  FetchSounds(true, false);
  chain_
      .When([this] { return Clicked(yes_); },
            [this] {
              // Gone at once, before the question has faded.
              RemovePlayer();
              // Committed before the result is given, so the removal is already stored while the
              // panel closes.
              gameData_->CommitData();
              Choose(2);
            })
      .When([this] { return Clicked(no_); }, [this] { Choose(1); })
      .When([this] { return Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&yes_, &no_, &closeBox_});
}

void DeletePlayerPanel::Unload() {
  yes_ = no_ = closeBox_ = {};
  title_.reset();
  message_.reset();
  MenuPanel::Unload();
}

// The buttons are put back to rest so that none is still enlarged at the next opening.
void DeletePlayerPanel::Close() {
  MenuPanel::Close();
  Rest({&yes_, &no_, &closeBox_});
}

// Only the profile store changes here. The options' last-player index is left alone, and
// PuzzleScreen::CurrentPlayer clamps it when reading.
void DeletePlayerPanel::RemovePlayer() { gameData_->profiles->RemovePlayer(playerIndex_); }
