/*
 * Shows credits that scroll through a fixed window while the panel is ready. Load writes the lines
 * into one text and limits the middle layer to the window. UpdateState moves that whole layer with
 * a tween and starts another when it ends, while Draw shifts the viewport the other way to hold
 * the window still. Both buttons choose result 1.
 */
#include "panels/credits_panel.h"

#include "foundation/is_null.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/move_tweens.h"
#include "scene/static_image.h"

namespace {

using L = PanelLayer;
const PictureSpec kMainMenu{"Images/UIs/Button_Small_B.png", 330, 430, 200, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 100, 210, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_Credits.png", 220, 70, 300, L::kTop};
const PictureSpec kMainMenuLabel{"Images/Texts/Text_Small_MainMenu.png", 339, 445, 310, L::kTop};

// The window the credits scroll through, in screen coordinates.
constexpr int kWindowX = 0, kWindowY = 135, kWindowWidth = 800, kWindowHeight = 370;

// Section titles and the people of this game.
constexpr const char* kLines[] = {
    "- Game Design -",
    "The Wimsels Team",
    "",
    "",
    "- Game Art -",
    "Generated Pictures",
    "Drawn in Code",
    "by the Wimsels Tools",
    "",
    "",
    "- Game Music & Sfx -",
    "Synthesised by the Wimsels Tools",
    "",
    "",
    "- Game Programming -",
    "The Wimsels Team",
    "",
    "",
    "- Special Thanks -",
    "Everyone Who Plays",
};

}  // namespace

std::shared_ptr<CreditsPanel> CreditsPanel::Create(const std::shared_ptr<Framework>& framework,
                                                   const std::shared_ptr<GameData>& gameData) {
  return Make<CreditsPanel>(framework, gameData);
}

void CreditsPanel::Load() {
  MakeBackdrop(PanelSize::kMedium);
  mainMenu_ = MakeButton(kMainMenu, nullptr);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  mainMenu_.label = MakePicture(kMainMenuLabel);
  // Starts empty and hidden: BuildLines fills it, and UpdateState shows it once the panel is
  // ready.
  credits_ = MakeText({.lines = {}, .x = 0, .y = 140, .boundRight = 795, .shown = false});
  BuildLines();
  MenuPanel::Load();
  middle_->SetViewport(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
  FetchSounds(true, false);
  chain_.When([this] { return Clicked(mainMenu_); }, [this] { Choose(1); })
      .When([this] { return Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&mainMenu_, &closeBox_});
}

void CreditsPanel::BuildLines() {
  for (const char* line : kLines) {
    credits_->SetText(line);
    credits_->CentreLine();
    credits_->NewLine();
  }
}

void CreditsPanel::Unload() {
  mainMenu_ = closeBox_ = {};
  title_.reset();
  credits_.reset();
  scrollTween_.reset();
  MenuPanel::Unload();
}

// False with no tween or a finished one, which is what lets UpdateState begin the next pass.
bool CreditsPanel::IsScrolling() const { return !IsNull(scrollTween_) && !scrollTween_->IsFinished(); }

void CreditsPanel::UpdateState() {
  if (!IsScrolling() && IsReady()) {
    credits_->SetVisible(1);
    middle_->SetY(float(kScrollStartY));
    // The distance is fixed at 770, from 250 to -520, so more lines make a slower pass: a count of
    // 20 gives 20 x 45 = 900 steps.
    scrollTween_ = MoveToTween::Create(middle_, float(GetX()), float(kScrollEndY),
                                       credits_->LineCount() * kStepsPerLine, 0, {0, 0});
    StartEffect(scrollTween_);
  } else if (!IsReady()) {
    credits_->SetVisible(0);
    middle_->SetY(0);
  }
  MenuPanel::UpdateState();
}

// With the layer at 250 the viewport goes to 135 - 250 = -115, and the two add up to 135 again.
void CreditsPanel::Draw() {
  // The window stays put on screen while the layer moves.
  middle_->SetViewportY(int(float(kWindowY) - middle_->GetY()));
  MenuPanel::Draw();
}

void CreditsPanel::Close() {
  MenuPanel::Close();
  // A tween left running would go on moving the layer; once finished, it lets the next opening
  // start a fresh pass.
  if (!IsNull(scrollTween_)) scrollTween_->Finish();
  Rest({&mainMenu_, &closeBox_});
}
