/*
 * Builds the settings panel from its layout tables and runs it through one update chain whose
 * rules are tested in order each ready frame. Dragging a knob goes through StepSlider and
 * ShowVolume to the sound at once, while a click on a tick box changes only its mark until Apply
 * reads the marks. The stored fields hold the values last loaded or applied: Cancel goes back to
 * them, and Apply compares with them to see whether the display must be rebuilt. Load has to run
 * before LoadSettings, Cancel or Apply, because all three work on the knobs and marks it makes.
 */
#include "panels/options_panel.h"

#include <cmath>
#include <cstdlib>

#include "data/options.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

using L = PanelLayer;
const PictureSpec kOk{"Images/UIs/Button_Small_B.png", 265, 430, 200, L::kTop};
const PictureSpec kCancel{"Images/UIs/Button_Small_B.png", 405, 430, 210, L::kTop};
const PictureSpec kCloseBox{"Images/UIs/Button_Close.png", 565, 100, 220, L::kTop};
const PictureSpec kTitle{"Images/Texts/Text_Large_Options.png", 220, 70, 220, L::kTop};
const PictureSpec kOkLabel{"Images/Texts/Text_Small_Ok.png", 315, 445, 230, L::kTop};
const PictureSpec kCancelLabel{"Images/Texts/Text_Small_Cancel.png", 440, 445, 240, L::kTop};

struct Caption {
  const char* text;
  float x, y;
  int depth;
};
constexpr Caption kCaptions[8] = {
    {"Music Volume", 245, 145, 100},     {"Sound Effects", 245, 185, 110}, {"Full Screen", 250, 225, 120},
    {"Color Blind Mode", 250, 265, 130}, {"DirectX", 250, 305, 140},       {"OpenGL", 400, 305, 150},
    {"16 Bit", 250, 345, 160},           {"32 Bit", 400, 345, 170},
};

constexpr const char* kBarPicture = "Images/UIs/Slide_Bar.png";
constexpr const char* kKnobPicture = "Images/UIs/Slide_Icon.png";
constexpr const char* kBoxPicture = "Images/UIs/Tick_Backdrop.png";
constexpr const char* kMarkPicture = "Images/UIs/Tick_Icon.png";

// Tick boxes in the order of OptionsPanel::TickIndex; the mark sits 8 right, 1 down.
struct TickPlace {
  float x, y;
  int depth;
};
// Depths go up by 20 because each mark takes its box's depth plus 10: box 200, mark 210, next box
// 220. A new row needs the same gap.
constexpr TickPlace kTicks[OptionsPanel::kTickCount] = {
    {450, 225, 200}, {450, 265, 220}, {335, 305, 240}, {490, 305, 260}, {335, 345, 280}, {490, 345, 300},
};

constexpr int kDriverDirectX = 1, kDriverOpenGL = 2;

}  // namespace

// The fraction is cut off, not rounded: position 70 gives 50, and position 100 gives 71 (71.43).
// The result is a whole percentage, the form in which Cancel compares it with the stored volume.
int OptionsPanel::Slider::Volume() const { return int(position / float(kSlideLength) * 100.0f); }

bool OptionsPanel::Tick::On() const { return mark->IsVisible(); }
void OptionsPanel::Tick::Set(bool on) { mark->SetVisible(on ? 1 : 0); }

std::shared_ptr<OptionsPanel> OptionsPanel::Create(const std::shared_ptr<Framework>& framework,
                                                   const std::shared_ptr<GameData>& gameData) {
  return Make<OptionsPanel>(framework, gameData);
}

// Bar and knob start at the same x, the knob's depth 10 above the bar's. The knob gets its real
// place only when LoadSettings calls PlaceKnob.
void OptionsPanel::MakeSlider(Slider& slider, float y, int barDepth) {
  slider.bar = MakePicture({kBarPicture, float(kKnobLeft), y, barDepth, L::kMiddle});
  slider.knob = MakePicture({kKnobPicture, float(kKnobLeft), y, barDepth + 10, L::kMiddle});
}

void OptionsPanel::Load() {
  MakeBackdrop(PanelSize::kMedium);
  ok_.picture = MakePicture(kOk);
  cancel_.picture = MakePicture(kCancel);
  closeBox_ = MakeButton(kCloseBox, nullptr, 1.1f);
  title_ = MakePicture(kTitle);
  ok_.label = MakePicture(kOkLabel);
  cancel_.label = MakePicture(kCancelLabel);
  // Pair keeps plain pointers to the two members, so it comes after their fields are filled;
  // assigning a whole new HoverButton to either one later would lose its partner.
  Pair(ok_, cancel_);
  for (int i = 0; i < 8; ++i) {
    const Caption& c = kCaptions[i];
    captions_[i] = MakeText({.lines = {c.text}, .x = c.x, .y = c.y, .depth = c.depth});
  }
  MakeSlider(music_, 150, 160);
  MakeSlider(effects_, 190, 180);
  for (int i = 0; i < kTickCount; ++i) {
    const TickPlace& t = kTicks[i];
    ticks_[i].box = MakePicture({kBoxPicture, t.x, t.y, t.depth, L::kMiddle});
    ticks_[i].mark = MakePicture({kMarkPicture, t.x + 8, t.y + 1, t.depth + 10, L::kMiddle});
  }
  MenuPanel::Load();
  FetchSounds(true, true);

  // The index is captured by value because the returned test lives on in the chain long after this
  // call has ended.
  auto boxClicked = [this](int i) {
    return [this, i] { return ticks_[i].box->ClickedAt(MouseX(), MouseY()); };
  };
  // Both marks are set whatever they were, so exactly one of the pair is on afterwards. A click on
  // the choice already on changes nothing but still plays the sound.
  auto radio = [this](int on, int off) {
    return [this, on, off] {
      ticks_[on].Set(true);
      ticks_[off].Set(false);
      PlayOption();
    };
  };
  // The three ways out are tested first. All leave the same result, so a host cannot tell Ok from
  // Cancel by it; the saving or restoring is therefore done here, before the panel closes.
  chain_
      .When([this] { return Clicked(ok_); },
            [this] {
              PlayClick();
              result_ = 1;
              Apply();
              Close();
            })
      .When([this] { return Clicked(cancel_); },
            [this] {
              PlayClick();
              result_ = 1;
              Cancel();
              Close();
            })
      .When([this] { return Clicked(closeBox_); },
            [this] {
              PlayClick();
              result_ = 1;
              Cancel();
              Close();
            });
  AddHovers({&ok_, &cancel_, &closeBox_});
  chain_
      .When(
          [this] {
            // Without the last condition, an effects drag whose pointer crosses the music knob
            // would start moving the music as well. The effects rule needs no such guard: while
            // music is dragged this rule holds first, and the chain stops here.
            return (music_.knob->Contains(MouseX(), MouseY()) || music_.dragging) && !effects_.dragging;
          },
          [this] { StepSlider(music_, false); })
      .When([this] { return effects_.knob->Contains(MouseX(), MouseY()) || effects_.dragging; },
            [this] { StepSlider(effects_, true); })
      .When(boxClicked(kFullScreen),
            [this] {
              ticks_[kFullScreen].Set(!ticks_[kFullScreen].On());
              PlayOption();
              FlushMouse();
            })
      .When(boxClicked(kColourBlind),
            [this] {
              ticks_[kColourBlind].Set(!ticks_[kColourBlind].On());
              PlayOption();
            })
      .When(boxClicked(kDirectX), radio(kDirectX, kOpenGL))
      .When(boxClicked(kOpenGL), radio(kOpenGL, kDirectX))
      .When(boxClicked(kBit16), radio(kBit16, kBit32))
      .When(boxClicked(kBit32), radio(kBit32, kBit16));
  // Comes last because it moves the knobs and sets the marks made above.
  LoadSettings();
}

// Assigning empty values also clears the partner pointers of the buttons and the drag state of the
// sliders, so a later Load starts afresh.
void OptionsPanel::Unload() {
  ok_ = cancel_ = closeBox_ = {};
  title_.reset();
  for (auto& caption : captions_) caption.reset();
  music_ = effects_ = {};
  for (auto& tick : ticks_) tick = {};
  MenuPanel::Unload();
}

void OptionsPanel::Update() {
  if (!IsReady()) {
    FlushMouse();
    return;
  }
  // Held buttons survive a frame in which something acted, so a drag goes on.
  if (!chain_.Run() && !StaticImage::MouseDown()) FlushMouse();
}

// The chain stops running once the panel is no longer ready, so no hover rule would shrink a grown
// button; they are put back to rest here.
void OptionsPanel::Close() {
  MenuPanel::Close();
  Rest({&ok_, &cancel_, &closeBox_});
}

void OptionsPanel::PlaceKnob(Slider& slider) { slider.knob->SetX(float(kKnobLeft) + slider.position); }

// Keeps the exact position but passes on the whole percentage. The stored fields stay as they are,
// so Cancel still knows the old volume.
void OptionsPanel::ShowVolume(Slider& slider, float position, bool effects) {
  slider.position = position;
  const int volume = slider.Volume();
  if (effects) {
    gameData_->SetSoundVolume(volume);
  } else {
    gameData_->SetMusicVolume(volume);
  }
}

void OptionsPanel::StepSlider(Slider& slider, bool effects) {
  if (!StaticImage::MouseDown()) {
    // Played on release, so the player hears a sample at the new level. The flag is tested before
    // it is cleared, which keeps a pointer merely resting on the knob silent.
    if (effects && slider.dragging) PlayOption();
    slider.dragging = 0;
    slider.pinned = 0;
    FlushMouse();
    return;
  }
  const int knobWidth = slider.knob->GetWidth();
  const int px = MouseX();
  slider.dragging = 1;
  if (slider.pinned) {
    // A knob held at an end follows again only once the pointer is back over it.
    const float centre = slider.knob->GetX() + float(knobWidth) / 2.0f;
    // Example with a knob 20 wide pinned at x 390: its centre is 400, so a pointer at 375 is
    // ignored, while one at 405 frees it and gives position 5, volume 3.
    if (std::fabs(float(px) - centre) > float(knobWidth) / 2.0f) return;
    slider.pinned = 0;
  }
  // The knob's left edge when its middle is under the pointer. Past either end the knob stops
  // there and is pinned.
  const int k = px - knobWidth / 2;
  const int right = kKnobLeft + kSlideLength;
  if (k < kKnobLeft) {
    slider.knob->SetX(float(kKnobLeft));
    ShowVolume(slider, 0.0f, effects);
    slider.pinned = 1;
  } else if (k > right) {
    slider.knob->SetX(float(right));
    ShowVolume(slider, float(kSlideLength), effects);
    slider.pinned = 1;
  } else {
    slider.knob->SetX(float(k));
    ShowVolume(slider, float(px) - float(knobWidth) / 2.0f - float(kKnobLeft), effects);
  }
}

// Moves the knobs without touching the sound. A stored volume of 80 gives position 112 and knob x
// 502. A depth other than 16 shows as 32 Bit and a driver other than DirectX as OpenGL, so each
// radio pair has one mark on.
void OptionsPanel::LoadSettings() {
  const Options& options = *gameData_->options;
  storedMusic_ = options.GetMusicVolume();
  storedEffects_ = options.GetSfxVolume();
  storedDepth_ = options.GetScreenDepth();
  storedScreenMode_ = options.GetScreenMode();
  storedDriver_ = options.GetGraphicsDriver();
  storedColourBlind_ = options.IsColourBlindMode() ? 1 : 0;
  music_.position = float(storedMusic_) / 100.0f * float(kSlideLength);
  PlaceKnob(music_);
  effects_.position = float(storedEffects_) / 100.0f * float(kSlideLength);
  PlaceKnob(effects_);
  ticks_[kFullScreen].Set(storedScreenMode_ != 0);
  ticks_[kColourBlind].Set(storedColourBlind_ != 0);
  ticks_[kBit16].Set(storedDepth_ == 16);
  ticks_[kBit32].Set(storedDepth_ != 16);
  ticks_[kDirectX].Set(storedDriver_ == kDriverDirectX);
  ticks_[kOpenGL].Set(storedDriver_ != kDriverDirectX);
}

// The sliders must be compared before LoadSettings moves them back; afterwards they would match
// the stored values and the sound would keep the dragged volume.
void OptionsPanel::Cancel() {
  if (music_.Volume() != storedMusic_) gameData_->SetMusicVolume(storedMusic_);
  if (effects_.Volume() != storedEffects_) gameData_->SetSoundVolume(storedEffects_);
  LoadSettings();
}

void OptionsPanel::Apply() {
  // Kept before the fields are overwritten, since the test for a display change below needs both
  // old and new values.
  const int oldDepth = storedDepth_, oldScreenMode = storedScreenMode_, oldDriver = storedDriver_;
  storedMusic_ = music_.Volume();
  storedEffects_ = effects_.Volume();
  storedScreenMode_ = ticks_[kFullScreen].On() ? 1 : 0;
  storedColourBlind_ = ticks_[kColourBlind].On() ? 1 : 0;
  storedDepth_ = ticks_[kBit16].On() ? 16 : 32;
  storedDriver_ = ticks_[kDirectX].On() ? kDriverDirectX : kDriverOpenGL;
  Options& options = *gameData_->options;
  options.SetAll(storedEffects_, storedMusic_, 0, storedDepth_, storedScreenMode_, storedDriver_,
                 storedColourBlind_, options.GetLastPlayerIndex());
  // A change of volume or colour-blind mode alone does not rebuild the display.
  if (storedDriver_ != oldDriver || storedDepth_ != oldDepth || storedScreenMode_ != oldScreenMode)
    framework_->ChangeGraphicsMode(storedDriver_, storedDepth_, storedScreenMode_);
  gameData_->CommitData();
}
