/*
 * Asks a yes/no question and, on Yes, resets the local tables and commits the data in the same
 * update as the click. Update looks at the buttons only while the panel is ready; a click sets the
 * result, 2 for Yes and 1 for No or the close box, and then calls Close, while a frame without one
 * goes to the hover effects.
 */
#include "panels/reset_scores_panel.h"

#include "data/highscores.h"
#include "foundation/audio_clip.h"
#include "scene/bitmap_text.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "shell/game_data.h"

std::shared_ptr<ResetScoresPanel> ResetScoresPanel::Create(std::shared_ptr<Framework> framework,
                                                           std::shared_ptr<GameData> gameData) {
  return std::make_shared<ResetScoresPanel>(std::move(framework), std::move(gameData));
}

void ResetScoresPanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  yesButton_ = MakeImage("Images/UIs/Button_Small_B.png", 265, 355, 200);
  noButton_ = MakeImage("Images/UIs/Button_Small_B.png", 405, 355, 210);
  closeBox_ = MakeImage("Images/UIs/Button_Close.png", 565, 170, 220);
  title_ = MakeImage("Images/Texts/Text_Large_ResetScores.png", 220, 140, 230);
  yesLabel_ = MakeImage("Images/Texts/Text_Small_Yes.png", 308, 370, 240);
  noLabel_ = MakeImage("Images/Texts/Text_Small_No.png", 452, 370, 250);
  message_ =
      MakeText({"Are you sure you want to reset", "  the local high scores table?"}, 245, 225, 100, 25);
  MenuPanel::Load();
  MiddleLayer()->Add(message_);
  for (auto& image : {yesButton_, noButton_, closeBox_, title_, yesLabel_, noLabel_}) TopLayer()->Add(image);
  // Small panels draw their message twice, the second over the first.
  MiddleLayer()->Add(message_);
  CentreLayers();
  ClickSound();
  HoverSound();
}

void ResetScoresPanel::Unload() {
  // The element type is spelled out because the list mixes pictures and text, whose pointer types
  // differ, so it could not be deduced.
  for (const auto& image : std::initializer_list<std::shared_ptr<BaseImage>>{
           title_, yesLabel_, noLabel_, yesButton_, noButton_, closeBox_, message_}) {
    FreeImage(image);
  }
  title_ = yesLabel_ = noLabel_ = yesButton_ = noButton_ = closeBox_ = nullptr;
  message_ = nullptr;
  MenuPanel::Unload();
}

void ResetScoresPanel::Close() {
  MenuPanel::Close();
  // Closing by a click leaves the pointer on a button, so the grown scales are put back here for
  // the next opening.
  for (auto& image : {yesLabel_, yesButton_, noLabel_, noButton_, closeBox_}) RestScale(image);
}

void ResetScoresPanel::Update() {
  if (IsReady()) {
    const int mx = MouseX(), my = MouseY();
    if (yesButton_->ClickedAt(mx, my)) {
      // The tables are reset now, before the question has faded.
      GetGameData()->highscores->ResetLocalScores();
      GetGameData()->CommitData();
      result_ = 2;
      Play(clickSound_);
      Close();
    } else if (noButton_->ClickedAt(mx, my) || closeBox_->ClickedAt(mx, my)) {
      result_ = 1;
      Play(clickSound_);
      Close();
    } else {
      // The first hover call that returns true ends the expression, so at most one of them acts in
      // a frame.
      HoverPair(yesButton_, yesLabel_, noButton_, noLabel_, hoverSound_) ||
          HoverPair(noButton_, noLabel_, yesButton_, yesLabel_, hoverSound_) ||
          HoverBox(closeBox_, hoverSound_);
    }
  }
  // Runs even while the panel is not ready, so a click made during a fade is not kept for a
  // button.
  FlushMouse();
}
