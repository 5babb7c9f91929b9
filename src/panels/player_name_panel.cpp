/*
 * Lets the player type a name, checks it, and adds or renames a player. Update gives the frame to
 * a ready notice first, then deals with the result of a dismissed one, and only then runs the
 * panel's own chain. That chain ends in Type, which turns waiting key presses into text and moves
 * the caret by the width of each change, so typed text and caret must always be changed together.
 * Load has to come before the Prepare methods, which write into the text it makes.
 */
#include "panels/player_name_panel.h"

#include "data/profiles.h"
#include "foundation/is_null.h"
#include "panels/name_notice_panels.h"
#include "panels/panel_host.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/static_image.h"
#include "scene/timed_effects.h"
#include "shell/game_data.h"

namespace {

using L = PanelLayer;
const PictureSpec kOk{"Images/UIs/Button_Small_B.png", 265, 355, 200, L::kTop};
const PictureSpec kOkAlone{"Images/UIs/Button_Small_B.png", 330, 355, 200, L::kTop};
const PictureSpec kCancel{"Images/UIs/Button_Small_B.png", 405, 355, 210, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 170, 220, L::kTop};
const PictureSpec kNewTitle{"Images/Texts/Text_Large_NewPlayer.png", 220, 140, 230, L::kTop};
const PictureSpec kEditTitle{"Images/Texts/Text_Large_EditPlayer.png", 220, 137, 230, L::kTop};
const PictureSpec kOkLabel{"Images/Texts/Text_Small_Ok.png", 315, 370, 240, L::kTop};
const PictureSpec kOkLabelAlone{"Images/Texts/Text_Small_Ok.png", 378, 370, 240, L::kTop};
const PictureSpec kCancelLabel{"Images/Texts/Text_Small_Cancel.png", 440, 370, 250, L::kTop};
const PictureSpec kPromptBox{"Images/UIs/Text_Prompt.png", 250, 270, 100, L::kMiddle};

constexpr int kCaretBlinkMs = 500;

}  // namespace

std::shared_ptr<PlayerNamePanel> PlayerNamePanel::Create(const std::shared_ptr<Framework>& framework,
                                                         const std::shared_ptr<GameData>& gameData) {
  auto panel = Make<PlayerNamePanel>(framework, gameData);
  // The first typing step is timed from the panel's creation.
  panel->lastKeyTime_ = platform::Millisecs();
  return panel;
}

// nameRequired_ and editMode_ choose the pictures here, so they must be set before Load. Cancel is
// made in both modes and merely hidden when a name is required, so its pointers can be used
// without a null test.
void PlayerNamePanel::Load() {
  MakeBackdrop(PanelSize::kSmall);
  ok_.picture = MakePicture(nameRequired_ ? kOkAlone : kOk);
  cancel_.picture = MakePicture(kCancel);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(editMode_ ? kEditTitle : kNewTitle);
  ok_.label = MakePicture(nameRequired_ ? kOkLabelAlone : kOkLabel);
  cancel_.label = MakePicture(kCancelLabel);
  cancel_.picture->SetVisible(nameRequired_ ? 0 : 1);
  cancel_.label->SetVisible(nameRequired_ ? 0 : 1);
  Pair(ok_, cancel_);
  promptBox_ = MakePicture(kPromptBox);
  prompt_ = MakeText({.lines = {"Enter a new name below."}, .x = 250, .y = 220, .depth = 110, .copies = 2});
  caret_ = MakeText({.lines = {"|"}, .x = float(kCaretHome), .y = 269, .depth = 120});
  typed_ = MakeText({.lines = {""}, .x = 260, .y = 269, .depth = 130});
  MenuPanel::Load();
  CentreLayers();
  noName_ = NoNamePanel::Create(framework_, gameData_);
  noName_->Load();
  nameExists_ = NameExistsPanel::Create(framework_, gameData_);
  nameExists_->Load();
  // This host gets no dim of its own; the notices are opened by ShowNotice, not by the host's
  // Open.
  notices_ = PanelHost::Create(framework_, gameData_);
  notices_->Add(noName_);
  notices_->Add(nameExists_);
  FetchSounds(true, false);

  // Asked before each Cancel test, so that a hidden button neither reacts nor reads the pointer.
  auto cancelShown = [this] { return cancel_.picture->IsVisible(); };
  chain_
      .When([this] { return Clicked(ok_); },
            [this] {
              PlayClick();
              // Checked and saved without its outer blanks, so " Ann " counts as "Ann". In a
              // rename the player's own old name is let through although it exists; for a new
              // player previousName_ is empty, so every name in use is refused.
              const std::string name = TrimmedName();
              // A name of blanks only is as empty as no name.
              if (name.empty()) {
                ShowNotice(noName_);
              } else if (NameExists(name) && name != previousName_) {
                ShowNotice(nameExists_);
              } else {
                if (editMode_) {
                  RenamePlayer(name);
                } else {
                  AddPlayer(name);
                }
                gameData_->CommitData();
                // 2 means that a name was saved; Cancel and the close box give 1.
                result_ = 2;
                Close();
              }
            })
      .When([this, cancelShown] { return cancelShown() && Clicked(cancel_); },
            [this] {
              SetTypedName("");
              result_ = 1;
              PlayClick();
              Close();
            })
      .When([this] { return Clicked(closeBox_); },
            [this] {
              // In name-required mode the click is used up without effect.
              if (nameRequired_) return;
              result_ = 1;
              PlayClick();
              Close();
            });
  AddHovers({&ok_});
  // Cancel's hover rules are written out because they need the visibility test; they stand between
  // those of the other two buttons to keep the order.
  chain_
      .When(
          [this, cancelShown] { return cancelShown() && cancel_.picture->MouseEntered(MouseX(), MouseY()); },
          [this] {
            PlayHover();
            Grow(cancel_);
          })
      .When([this, cancelShown] { return cancelShown() && cancel_.picture->MouseLeft(MouseX(), MouseY()); },
            [this] { Shrink(cancel_); });
  AddHovers({&closeBox_});
  // Typing comes last, so a click or hover change in the same frame puts it off, but the key
  // presses stay queued for a later frame. The time gate also sets the pace of key repeat.
  chain_.When([this] { return platform::Millisecs() - lastKeyTime_ > kKeyGateMs; }, [this] { Type(); });
}

void PlayerNamePanel::Unload() {
  ok_ = cancel_ = closeBox_ = {};
  title_.reset();
  promptBox_.reset();
  prompt_.reset();
  typed_.reset();
  caret_.reset();
  caretBlink_.reset();
  // The test allows an Unload with no Load before it.
  if (notices_) notices_->UnloadAll();
  notices_.reset();
  noName_.reset();
  nameExists_.reset();
  MenuPanel::Unload();
}

// A notice's result is picked up once no notice is ready any more. Both results are cleared, or
// the panel would fade in again on every following frame.
void PlayerNamePanel::Update() {
  if (AnyChildReady()) {
    notices_->UpdatePanels();
    return;
  }
  if (noName_->GetResult() != 0 || nameExists_->GetResult() != 0) {
    SetCovered(0);
    noName_->SetResult(0);
    nameExists_->SetResult(0);
    FadeIn();
    StartCaretBlink();
  }
  if (IsReady()) chain_.Run();
  FlushMouse();
}

void PlayerNamePanel::UpdateState() {
  MenuPanel::UpdateState();
  notices_->UpdatePanelStates();
}

void PlayerNamePanel::Draw() {
  MenuPanel::Draw();
  notices_->DrawPanels();
}

void PlayerNamePanel::Close() {
  MenuPanel::Close();
  ResetButtonScales();
}

void PlayerNamePanel::OpenFromTop(int y) {
  MenuPanel::OpenFromTop(y);
  DropWaitingKeys();
}

void PlayerNamePanel::OpenFromBottom(int y) {
  MenuPanel::OpenFromBottom(y);
  DropWaitingKeys();
}

void PlayerNamePanel::FadeIn() {
  MenuPanel::FadeIn();
  DropWaitingKeys();
}

// Called by every way of opening, so that keys pressed beforehand do not end up in the name and a
// key still held does not start repeating.
void PlayerNamePanel::DropWaitingKeys() {
  platform::In().ClearKeyPresses();
  repeatCode_ = 0;
}

void PlayerNamePanel::PrepareNewName() {
  SetTypedName("");
  previousName_.clear();
}

// The index says whom RenamePlayer changes; the old name is what the Ok rule lets through.
void PlayerNamePanel::PrepareRename(int playerIndex, const std::string& name) {
  playerIndex_ = playerIndex;
  previousName_ = name;
  SetTypedName(name);
}

// The caret is placed from the measured width: text 60 wide puts it at kCaretHome + 60, and empty
// text puts it at kCaretHome.
void PlayerNamePanel::SetTypedName(const std::string& text) {
  typed_->Clear();
  const int width = text.empty() ? 0 : typed_->SetText(text);
  caret_->SetX(float(kCaretHome + width));
}

std::string PlayerNamePanel::GetTypedName() const { return typed_->GetLines(0); }

void PlayerNamePanel::ResetButtonScales() { Rest({&ok_, &cancel_, &closeBox_}); }

void PlayerNamePanel::StartCaretBlink() {
  // The running blink is ended first, so that two never switch the same caret.
  if (!IsNull(caretBlink_)) caretBlink_->Finish();
  caretBlink_ = BlinkEffect::Create(caret_, kCaretBlinkMs, kCaretBlinkMs);
  StartEffect(caretBlink_);
}

// Compares exactly, so "ann" and "Ann" are two names.
bool PlayerNamePanel::NameExists(const std::string& name) const {
  const Profiles& profiles = *gameData_->profiles;
  for (int i = 0; i < profiles.GetPlayerCount(); ++i)
    if (profiles.GetPlayerName(i) == name) return true;
  return false;
}

void PlayerNamePanel::AddPlayer(const std::string& name) { gameData_->profiles->AddPlayer(name); }

void PlayerNamePanel::RenamePlayer(const std::string& name) {
  gameData_->profiles->SetPlayerName(playerIndex_, name);
}

bool PlayerNamePanel::AnyChildVisible() const { return notices_->AnyPanelVisible(); }
bool PlayerNamePanel::AnyChildReady() const { return notices_->AnyPanelReady(); }

// Characters below 33 are the space and the control codes. The casts matter where char is signed:
// a letter above 127 would be negative and be cut off as a blank. " Bob " gives first 1 and last
// 4, hence "Bob"; blanks alone make the two meet and give an empty name. Blanks inside the name
// stay.
std::string PlayerNamePanel::TrimmedName() const {
  const std::string& line = typed_->GetLines(0);
  size_t first = 0, last = line.size();
  while (first < last && static_cast<unsigned char>(line[first]) < 33) ++first;
  while (last > first && static_cast<unsigned char>(line[last - 1]) < 33) --last;
  return line.substr(first, last - first);
}

// Marking the panel as covered keeps its host modal while it is faded out behind the notice;
// Update removes the mark when the notice has its result.
void PlayerNamePanel::ShowNotice(const std::shared_ptr<MenuPanel>& notice) {
  notice->FadeIn();
  FadeOut();
  SetCovered(1);
  ResetButtonScales();
}

int PlayerNamePanel::CaretGlyphWidth() const { return gameData_->fontMandingo->GetGlyphWidth('|'); }

// Handles all waiting presses in one call, and the last one accepted becomes the repeat key. The
// delay runs from the time of the press. Once it has passed, each call adds one repeat, because
// repeatSince_ does not move.
void PlayerNamePanel::Type() {
  platform::Input& in = platform::In();
  const int64_t now = platform::Millisecs();
  bool typed = false;
  platform::KeyPress press;
  while (in.NextKeyPress(press)) {
    if (!TypeKey(press)) continue;
    typed = true;
    repeatCode_ = press.code;
    repeatSince_ = press.ms;
  }
  // Checked after the queue is emptied, so a key already released by now is typed once and not
  // repeated.
  if (repeatCode_ != 0 && !in.KeyDown(repeatCode_)) repeatCode_ = 0;
  if (!typed && repeatCode_ != 0 && now - repeatSince_ >= kRepeatDelayMs)
    TypeKey({repeatCode_, in.KeyDown(platform::kKeyLeftShift), in.CapsLock(), now});
  lastKeyTime_ = now;
}

// True means the key was one for typing, even if it changed nothing, such as Backspace on an empty
// name or a letter beyond the limit. Other keys give false and leave the repeat key alone.
bool PlayerNamePanel::TypeKey(const platform::KeyPress& press) {
  if (press.code == platform::kKeyBackspace) {
    if (!typed_->IsEmpty()) caret_->Move(-float(typed_->Backspace()), 0);
    return true;
  }
  const int c = ReadTypedKey(press);
  if (c < 0) return false;
  // The limit comes from where the caret stands, not from its last drawing, which a
  // blink may have skipped.
  const float caretRight = caret_->GetX() + float(CaretGlyphWidth());
  // The room is tested before the letter is added, so the last letter accepted may carry the caret
  // past the limit; after that only Backspace has an effect.
  if (caretRight < float(kNameRightEnd)) caret_->Move(float(typed_->AppendText(std::string(1, char(c)))), 0);
  return true;
}
