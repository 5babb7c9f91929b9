/*
 * Builds a notice whose scramble button and close box both close it with result 1. Load makes the
 * message empty, so SetScramblesLeft or HideScramblesLeft must be called after it to fill in the
 * text. The scrambling itself is left to whoever reads the result.
 */
#include "panels/no_moves_left_panel.h"

#include <string>

#include "scene/bitmap_text.h"
#include "scene/static_image.h"

namespace {

using L = PanelLayer;
const PictureSpec kScramble{"Images/UIs/Button_Small_B.png", 330, 355, 200, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 170, 220, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_NoMovesLeft.png", 220, 140, 230, L::kTop};
const PictureSpec kScrambleLabel{"Images/Texts/Text_Small_Scramble.png", 350, 370, 240, L::kTop};

}  // namespace

std::shared_ptr<NoMovesLeftPanel> NoMovesLeftPanel::Create(const std::shared_ptr<Framework>& framework,
                                                           const std::shared_ptr<GameData>& gameData) {
  return Make<NoMovesLeftPanel>(framework, gameData);
}

void NoMovesLeftPanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  scramble_ = MakeButton(kScramble, &kScrambleLabel);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  // With no lines given, centred has nothing to act on, so the methods that write the text centre
  // each line themselves.
  message_ = MakeText({.lines = {}, .x = 285, .y = 210, .centred = true, .copies = 2});
  MenuPanel::Load();
  FetchSounds(true, false);
  chain_.When([this] { return Clicked(scramble_); }, [this] { Choose(1); })
      .When([this] { return Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&scramble_, &closeBox_});
}

void NoMovesLeftPanel::Unload() {
  scramble_ = {};
  closeBox_ = {};
  title_.reset();
  message_.reset();
  MenuPanel::Unload();
}

void NoMovesLeftPanel::Close() {
  MenuPanel::Close();
  Rest({&scramble_, &closeBox_});
}

// Writes four lines, the third blank; n = 3 ends with "Scrambles Left : 3". message_ exists just
// between Load and Unload.
void NoMovesLeftPanel::SetScramblesLeft(int n) {
  message_->Clear();
  message_->SetText("Press the scramble button");
  message_->CentreLine();
  message_->NewLine();
  message_->SetText("to Continue!");
  message_->CentreLine();
  message_->NewLine();
  message_->NewLine();
  message_->SetText("Scrambles Left : " + std::to_string(n));
  message_->CentreLine();
}

void NoMovesLeftPanel::HideScramblesLeft() {
  message_->Clear();
  // A blank first line moves the text down by one, as no count follows it.
  message_->NewLine();
  message_->SetText("Press the scramble button");
  message_->CentreLine();
  message_->NewLine();
  message_->SetText("to Continue!");
  message_->CentreLine();
}
