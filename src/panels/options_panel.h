#pragma once
#include <memory>

#include "panels/menu_panel.h"

// The settings of the options store: music and sound-effect volume on two sliders
// (heard at once while a knob moves), full screen and colour-blind symbols on two ticks,
// the graphics driver and the colour depth on two radio pairs. Ok writes everything to
// the store and rebuilds the display when the driver, depth or screen mode changed;
// Cancel and the close box give the stored volumes back. Every way out gives result 1.
//
// Unlike other panels it keeps held mouse buttons unflushed while a knob is dragged,
// so a drag goes on across frames, also when the pointer leaves the knob sideways.
class OptionsPanel : public MenuPanel {
 public:
  // The knob's x runs from kKnobLeft (volume 0) over kSlideLength pixels (volume 100).
  static constexpr int kKnobLeft = 390;
  static constexpr int kSlideLength = 140;

  static std::shared_ptr<OptionsPanel> Create(const std::shared_ptr<Framework>& framework,
                                              const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override;
  void Close() override;

  // The store's current settings into the panel (hosts call it before each opening).
  void LoadSettings();
  // The stored volumes back to the sound, and the stored settings shown again.
  void Cancel();
  // The shown settings into the store; the display is rebuilt when its mode changed.
  void Apply();

  // A slider: its bar, its knob and the drag state.
  struct Slider {
    std::shared_ptr<StaticImage> bar, knob;
    int dragging = 0;
    int pinned = 0;
    float position = 0;  // the knob's distance from the left end, 0 to 140
    int Volume() const;
  };
  // A tick box and its mark; on while the mark is visible.
  struct Tick {
    std::shared_ptr<StaticImage> box, mark;
    bool On() const;
    void Set(bool on);
  };
  enum TickIndex { kFullScreen, kColourBlind, kDirectX, kOpenGL, kBit16, kBit32, kTickCount };

  HoverButton& GetOkButton() { return ok_; }
  HoverButton& GetCancelButton() { return cancel_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const Slider& GetMusicSlider() const { return music_; }
  const Slider& GetEffectsSlider() const { return effects_; }
  const Tick& GetTick(int index) const { return ticks_[index]; }

 private:
  // One frame of a slider with the pointer over its knob or a drag under way.
  void StepSlider(Slider& slider, bool effects);
  void ShowVolume(Slider& slider, float position, bool effects);
  void PlaceKnob(Slider& slider);
  void MakeSlider(Slider& slider, float y, int barDepth);

  HoverButton ok_, cancel_, closeBox_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> captions_[8];
  Slider music_, effects_;
  Tick ticks_[kTickCount];
  int storedMusic_ = 0, storedEffects_ = 0, storedDepth_ = 0, storedScreenMode_ = 0, storedDriver_ = 0,
      storedColourBlind_ = 0;
};
