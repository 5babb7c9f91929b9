// The options panel: sliders heard at once, ticks and radio pairs, Ok into the store
// (and the display rebuilt only when its mode changed), Cancel giving the volumes back.
#include <gtest/gtest.h>

#include "data/options.h"
#include "foundation/audio_clip.h"
#include "panel_fixture.h"
#include "panels/options_panel.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace {

using panel_test::PanelFixture;

// Drives the options panel with simulated mouse input and reads the outcome from its knobs and
// ticks, the volumes of one music and one sound clip, the options store and the display. A slider
// is moved by Grab, one or more DragTo calls and Release, in that order; each of the three ends
// with a Frame() so the panel has read the input before anything is checked. Ok or Cancel then
// ends the visit, and a test that opens the panel again first waits until it is invisible.
class OptionsPanelTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    panel_ = Host<OptionsPanel>();
  }
  // LoadSettings comes first so the knobs and ticks start from the store, not from where a
  // cancelled drag left them.
  void Open() {
    panel_->LoadSettings();
    OpenAndWait(panel_);
  }
  // Grabs the knob at its centre and holds the left button.
  void Grab(const OptionsPanel::Slider& slider) {
    PointAt(*slider.knob);
    platform::In().OnMouseButton(1, true);
    Frame();
  }
  // Keeps the pointer's height, so after Grab only the sideways movement counts. The button state
  // is left alone: without a Grab before it this is a plain move.
  void DragTo(int x) {
    platform::In().OnMouseMove(x, platform::In().MouseY());
    Frame();
  }
  void Release() {
    platform::In().OnMouseButton(1, false);
    Frame();
  }
  // The knob's left edge. A dragged knob keeps its centre under the pointer, so a pointer at 480
  // gives 480 - HalfKnob here.
  int KnobX(const OptionsPanel::Slider& slider) const { return slider.knob->GetXInt(); }
  int HalfKnob(const OptionsPanel::Slider& slider) const { return slider.knob->GetWidth() / 2; }
  // The pointer x that puts the knob at a volume.
  int PointerFor(const OptionsPanel::Slider& slider, int volume) const {
    // The product comes before the division, because volume / 100 alone is 0 in integers for
    // anything below 100. On the 140 pixel slide that starts at 390, volume 80 gives 390 + 11200 /
    // 100 = 502 for the left edge, and half the knob's width is added for the pointer.
    return OptionsPanel::kKnobLeft + volume * OptionsPanel::kSlideLength / 100 + HalfKnob(slider);
  }
  float MusicClipVolume() const { return gd_->GetMusic(0)->GetVolume(); }
  float EffectClipVolume() const { return gd_->GetSound(0)->GetVolume(); }

  std::shared_ptr<OptionsPanel> panel_;
};

TEST_F(OptionsPanelTest, LoadSettingsShowsTheStore) {
  Options& options = *gd_->options;
  // The effects volume is the first argument and the music volume the second. The two differ, and
  // the four choices are the opposite of the defaults, so a swapped pair or a control that was
  // never loaded shows up.
  options.SetAll(30, 70, 0, 32, 0, 2, 1, 0);
  panel_->LoadSettings();
  EXPECT_EQ(KnobX(panel_->GetMusicSlider()), 390 + 98);
  EXPECT_EQ(KnobX(panel_->GetEffectsSlider()), 390 + 42);
  EXPECT_FALSE(panel_->GetTick(OptionsPanel::kFullScreen).On());
  EXPECT_TRUE(panel_->GetTick(OptionsPanel::kColourBlind).On());
  EXPECT_FALSE(panel_->GetTick(OptionsPanel::kDirectX).On());
  EXPECT_TRUE(panel_->GetTick(OptionsPanel::kOpenGL).On());
  EXPECT_FALSE(panel_->GetTick(OptionsPanel::kBit16).On());
  EXPECT_TRUE(panel_->GetTick(OptionsPanel::kBit32).On());
}

TEST_F(OptionsPanelTest, DraggingPastEitherEndPinsTheKnobAndOkStoresTheEnd) {
  const auto& music = panel_->GetMusicSlider();
  struct Case {
    int pastX;
    int knobX;
    int volume;
    float clipVolume;  // music base volume 2
  };
  // The second case builds on the first: volume 100 has been stored, so the knob opens at 530 and
  // is pulled to the other end.
  for (const Case& c : {Case{760, 530, 100, 2.0f}, Case{100, 390, 0, 0.0f}}) {
    Open();
    Grab(music);
    // Walks in steps of 30 pixels and stops once the target is within 30; the DragTo after the
    // loop covers the rest. From 530 towards 100 the last step made here is 140, because 110 is
    // already near enough.
    for (int x = music.knob->GetXInt(); std::abs(x - c.pastX) > 30; x += c.pastX > x ? 30 : -30) DragTo(x);
    DragTo(c.pastX);
    EXPECT_EQ(KnobX(music), c.knobX);
    EXPECT_TRUE(music.pinned);
    EXPECT_FLOAT_EQ(MusicClipVolume(), c.clipVolume) << "heard while the knob moves";
    Release();
    EXPECT_FALSE(music.dragging);
    ClickOn(*panel_->GetOkButton().picture);
    EXPECT_EQ(gd_->options->GetMusicVolume(), c.volume);
    EXPECT_EQ(panel_->GetResult(), 1);
    RunUntil([&] { return !panel_->IsVisible(); });
  }
}

TEST_F(OptionsPanelTest, APinnedKnobFollowsOnlyOnceThePointerIsBackOverIt) {
  Open();
  const auto& music = panel_->GetMusicSlider();
  Grab(music);
  // 700 is beyond the right end, so the knob stops at 530 and is pinned. The pin keeps it from
  // jumping to the pointer when that turns back to 480.
  DragTo(700);
  ASSERT_TRUE(music.pinned);
  DragTo(480);  // far left of the knob, still held
  EXPECT_EQ(KnobX(music), 530);
  EXPECT_TRUE(music.pinned);
  DragTo(530 + HalfKnob(music));  // back over its centre
  EXPECT_FALSE(music.pinned);
  DragTo(480);
  EXPECT_EQ(KnobX(music), 480 - HalfKnob(music));
  // A drag that leaves the knob sideways goes on: the flag is tested before the pointer.
  platform::In().OnMouseMove(470, 400);
  Frame();
  EXPECT_EQ(KnobX(music), 470 - HalfKnob(music));
  Release();
}

TEST_F(OptionsPanelTest, ReleasingTheEffectsKnobClicksOnceAndTheMusicKnobNever) {
  Open();
  Grab(panel_->GetEffectsSlider());
  DragTo(PointerFor(panel_->GetEffectsSlider(), 80));
  EXPECT_FLOAT_EQ(EffectClipVolume(), 2.0f * 80 / 100) << "the effects volume changes at once";
  // Silenced just before the release, so what Played() reports can only come from letting go. The
  // same pattern with an idle frame shows that the click does not repeat.
  Silence(panel_->GetOptionSound());
  Release();
  EXPECT_TRUE(Played(panel_->GetOptionSound()));
  Silence(panel_->GetOptionSound());
  Frame();
  EXPECT_FALSE(Played(panel_->GetOptionSound())) << "once";

  Grab(panel_->GetMusicSlider());
  DragTo(PointerFor(panel_->GetMusicSlider(), 20));
  Silence(panel_->GetOptionSound());
  Release();
  EXPECT_FALSE(Played(panel_->GetOptionSound()));
}

TEST_F(OptionsPanelTest, CancelAndTheCloseBoxGiveTheStoredVolumesBack) {
  for (bool closeBox : {false, true}) {
    Open();
    // On the second pass this also proves that the first cancelled drag never reached the store.
    // The clip volume of 1.0 expected further down is the base volume 2 times 50 / 100.
    ASSERT_EQ(gd_->options->GetMusicVolume(), 50);
    Grab(panel_->GetMusicSlider());
    DragTo(PointerFor(panel_->GetMusicSlider(), 80));
    Release();
    EXPECT_FLOAT_EQ(MusicClipVolume(), 2.0f * 80 / 100);
    ClickOn(closeBox ? *panel_->GetCloseBox().picture : *panel_->GetCancelButton().picture);
    EXPECT_EQ(panel_->GetResult(), 1);
    EXPECT_FLOAT_EQ(MusicClipVolume(), 1.0f) << "back to 50";
    EXPECT_EQ(gd_->options->GetMusicVolume(), 50);
    RunUntil([&] { return !panel_->IsVisible(); });
    panel_->LoadSettings();
    EXPECT_EQ(KnobX(panel_->GetMusicSlider()), 390 + 70) << "the slider shows 50 at the next opening";
  }
}

TEST_F(OptionsPanelTest, TicksToggleAndRadioPairsKeepOneOn) {
  Open();
  // The panel stays open through all the cases, so each row builds on the one before and their
  // order matters. OpenGL is clicked twice because a radio box that is on stays on, while a plain
  // tick such as full screen flips with every click.
  struct Case {
    int box;
    bool fullScreen, colourBlind, directX, openGL, bit16, bit32;
  };
  // From the defaults: full screen, no symbols, DirectX, 16 bit.
  const Case cases[] = {
      {OptionsPanel::kFullScreen, false, false, true, false, true, false},
      {OptionsPanel::kColourBlind, false, true, true, false, true, false},
      {OptionsPanel::kOpenGL, false, true, false, true, true, false},
      {OptionsPanel::kOpenGL, false, true, false, true, true, false},
      {OptionsPanel::kBit32, false, true, false, true, false, true},
      {OptionsPanel::kDirectX, false, true, true, false, false, true},
      {OptionsPanel::kFullScreen, true, true, true, false, false, true},
  };
  for (const Case& c : cases) {
    Silence(panel_->GetOptionSound());
    ClickOn(*panel_->GetTick(c.box).box);
    EXPECT_TRUE(Played(panel_->GetOptionSound())) << c.box;
    // Indexed by tick, so the order has to follow the values of the tick constants. A further tick
    // needs an entry here, or the loop up to kTickCount reads past the array.
    const bool expected[] = {c.fullScreen, c.colourBlind, c.directX, c.openGL, c.bit16, c.bit32};
    for (int t = 0; t < OptionsPanel::kTickCount; ++t)
      EXPECT_EQ(panel_->GetTick(t).On(), expected[t]) << "after box " << c.box << ", tick " << t;
  }
}

TEST_F(OptionsPanelTest, OkRebuildsTheDisplayOnlyWhenItsModeChanged) {
  struct Case {
    const char* what;
    int box;  // -1: a volume only
    bool rebuilt;
    int driver, depth, screenMode;
  };
  for (const Case& c : {Case{"nothing", -2, false, 1, 16, 1}, Case{"a volume", -1, false, 1, 16, 1},
                        Case{"colour blind", OptionsPanel::kColourBlind, false, 1, 16, 1},
                        Case{"OpenGL", OptionsPanel::kOpenGL, true, 2, 16, 1},
                        Case{"32 bit", OptionsPanel::kBit32, true, 1, 32, 1},
                        Case{"window", OptionsPanel::kFullScreen, true, 1, 16, 0}}) {
    SCOPED_TRACE(c.what);
    // The previous case may have changed both the store and the display, so both are put back.
    // This has to happen before Open(), which loads the ticks from the store.
    gd_->options->SetDefaults();
    fw_->ChangeGraphicsMode(1, 16, 0);
    Open();
    if (c.box >= 0) ClickOn(*panel_->GetTick(c.box).box);
    // A box of -2 passes both branches by, so Ok is pressed on an untouched panel.
    if (c.box == -1) {
      Grab(panel_->GetEffectsSlider());
      DragTo(PointerFor(panel_->GetEffectsSlider(), 10));
      Release();
    }
    // Read after the mode change at the top of the loop and right before Ok, so a different window
    // can only be the work of Ok.
    const uint32_t window = platform::ActiveWindow();
    ClickOn(*panel_->GetOkButton().picture);
    EXPECT_EQ(platform::ActiveWindow() != window, c.rebuilt);
    const Options& options = *gd_->options;
    EXPECT_EQ(options.GetGraphicsDriver(), c.driver);
    EXPECT_EQ(options.GetScreenDepth(), c.depth);
    EXPECT_EQ(options.GetScreenMode(), c.screenMode);
    // A display that was not rebuilt keeps the mode set at the top of the case, so only a rebuilt
    // one has to agree with the store.
    if (c.rebuilt) {
      EXPECT_EQ(fw_->GetDriver(), c.driver);
      EXPECT_EQ(fw_->GetDepth(), c.depth);
      EXPECT_EQ(fw_->GetScreenMode(), c.screenMode);
    }
    RunUntil([&] { return !panel_->IsVisible(); });
  }
}

TEST_F(OptionsPanelTest, TheRebuiltDisplayStillShowsEveryPicture) {
  // In a window, as the fixture's display is, so both frames have the same size.
  gd_->options->SetAll(50, 50, 0, 16, 0, 1, 0, 0);
  Open();
  auto grab = [&] {
    fw_->ClearScreen();
    fw_->DrawStep();
    return platform::Gfx().ReadPixels();
  };
  Frames(30);  // the dim at its end
  const platform::Pixmap before = grab();
  ClickOn(*panel_->GetTick(OptionsPanel::kOpenGL).box);
  ClickOn(*panel_->GetOkButton().picture);
  ASSERT_EQ(fw_->GetDriver(), 2);
  RunUntil([&] { return !panel_->IsVisible(); });
  Open();
  // The tick is changed without pressing Ok, so the second picture shows the first one's ticks but
  // is still drawn with driver 2.
  ClickOn(*panel_->GetTick(OptionsPanel::kDirectX).box);  // the same ticks as before
  Frames(30);
  const platform::Pixmap after = grab();
  // These stop the test on a mismatch, because the loop indexes both pixel arrays by the size of
  // the first.
  ASSERT_EQ(after.width, before.width);
  ASSERT_EQ(after.height, before.height);
  int differing = 0, lit = 0;
  for (size_t i = 0; i < before.pixels.size(); ++i) {
    differing += before.pixels[i] != after.pixels[i] ? 1 : 0;
    // The mask drops the top byte, so a black pixel counts as unlit whatever that byte holds.
    // Without this count two equally black frames would pass.
    lit += (after.pixels[i] & 0xFFFFFF) != 0 ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, after.width * after.height / 4) << "the panel is drawn";
}

TEST_F(OptionsPanelTest, OkValuesSurviveARestart) {
  Open();
  Grab(panel_->GetMusicSlider());
  // The extra 50 pixels take the pointer past the right end, so the stored 100 comes from a pinned
  // knob.
  DragTo(PointerFor(panel_->GetMusicSlider(), 100) + 50);
  Release();
  Grab(panel_->GetEffectsSlider());
  DragTo(PointerFor(panel_->GetEffectsSlider(), 25));
  Release();
  ClickOn(*panel_->GetTick(OptionsPanel::kColourBlind).box);
  ClickOn(*panel_->GetOkButton().picture);
  gd_->SaveData();

  // A second GameData reads the saved files, so the values cannot come from the memory of gd_. Its
  // lists are created before loading and freed at the end.
  auto next = GameData::Create();
  next->CreateLists();
  next->LoadData();
  const Options& options = *next->options;
  EXPECT_EQ(options.GetMusicVolume(), 100);
  EXPECT_EQ(options.GetSfxVolume(), 25);
  EXPECT_TRUE(options.IsColourBlindMode());
  EXPECT_EQ(options.GetGraphicsDriver(), 1);
  next->FreeLists();
}

TEST_F(OptionsPanelTest, AClickWhileThePanelOpensIsDropped) {
  panel_->LoadSettings();
  // Opened through the host because OpenAndWait would already have waited for the panel to be
  // ready. The Frame() after the later wait gives a click that was kept the chance to flip the
  // tick.
  screen_->host->Open(panel_, PanelHost::Opening::kFromBottom);
  Frames(20);
  ClickOn(*panel_->GetTick(OptionsPanel::kColourBlind).box);
  RunUntil([&] { return panel_->IsReady(); });
  Frame();
  EXPECT_FALSE(panel_->GetTick(OptionsPanel::kColourBlind).On());
}

}  // namespace
