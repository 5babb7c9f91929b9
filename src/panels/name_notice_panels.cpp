/*
 * Builds a small notice with a button, a close box and a message, and closes it with result 1 on a
 * click of either. The shared class does the layout and input, while each subclass supplies its
 * text through Message, which Load calls. Pictures and text must be made before MenuPanel::Load,
 * which places them.
 */
#include "panels/name_notice_panels.h"

#include "scene/bitmap_text.h"
#include "scene/static_image.h"

namespace {

using L = PanelLayer;
const PictureSpec kOk{"Images/UIs/Button_Small_B.png", 330, 355, 200, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 170, 220, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_Whoops.png", 220, 140, 230, L::kTop};
// The label sits 48 right and 15 down of the button in coordinates of its own, so both must be
// moved together.
const PictureSpec kOkLabel{"Images/Texts/Text_Small_Ok.png", 378, 370, 240, L::kTop};

}  // namespace

void NameNoticePanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  ok_ = MakeButton(kOk, &kOkLabel);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  message_ = MakeText(Message());
  MenuPanel::Load();
  FetchSounds(true, false);
  chain_.When([this] { return Clicked(ok_) || Clicked(closeBox_); }, [this] { Choose(1); });
  AddHovers({&ok_, &closeBox_});
}

void NameNoticePanel::Unload() {
  ok_ = closeBox_ = {};
  title_.reset();
  message_.reset();
  MenuPanel::Unload();
}

void NameNoticePanel::Close() {
  MenuPanel::Close();
  // Follows the base Close, which finishes the effects running by then and would cut these tweens
  // short.
  Rest({&ok_, &closeBox_});
}

std::shared_ptr<NoNamePanel> NoNamePanel::Create(const std::shared_ptr<Framework>& framework,
                                                 const std::shared_ptr<GameData>& gameData) {
  return Make<NoNamePanel>(framework, gameData);
}

TextSpec NoNamePanel::Message() const {
  return {.lines = {"Please enter a name for", " storing saved games."}, .x = 285, .y = 225, .copies = 2};
}

std::shared_ptr<NameExistsPanel> NameExistsPanel::Create(const std::shared_ptr<Framework>& framework,
                                                         const std::shared_ptr<GameData>& gameData) {
  return Make<NameExistsPanel>(framework, gameData);
}

TextSpec NameExistsPanel::Message() const {
  return {
      .lines = {"   A player with this name", "         already exists!", "Please enter a different name."},
      .x = 255,
      .y = 220,
      .copies = 2};
}
