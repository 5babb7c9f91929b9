#pragma once
// A headless stage for panel tests: synthetic assets, a program folder, the framework
// with its display and the game data with every asset loaded, a virtual clock, and a
// test host screen that follows the hosting rules (results polled first, modal
// routing, states every step, dim and panels drawn over its own content). A frame is
// one input step, one update step and one draw, 17 ms apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio_clip.h"
#include "panels/menu_panel.h"
#include "panels/panel_host.h"
#include "platform/input.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/screen.h"
#include "support/program_folder.h"
#include "support/synthetic_assets.h"
#include "support/virtual_time.h"

namespace panel_test {

// A screen whose only content is its panels; it counts the clicks it handles itself and
// logs the results it polls, as "panel index:result".
class TestHostScreen : public Screen {
 public:
  std::shared_ptr<PanelHost> host;
  std::vector<std::string> results;
  int ownClicks = 0;
  // Runs in the host's own-input branch (a menu button, for example).
  std::function<void()> ownInput;
  // The host's own content, drawn under the dim and the panels.
  std::function<void()> drawContent;

  void Start() override {}
  void Reset() override {}
  void Leave() override {}
  void Resume() override {}
  void Pause() override {}
  void Input() override {
    const auto& panels = host->Panels();
    for (size_t i = 0; i < panels.size(); ++i) {
      const int result = host->TakeResult(panels[i]);
      if (result != 0) results.push_back(std::to_string(i) + ":" + std::to_string(result));
    }
    if (host->RouteInput()) return;
    platform::Input& in = platform::In();
    if (in.MouseHit(1) + in.MouseHit(2) > 0) ++ownClicks;
    if (ownInput) ownInput();
    in.FlushMouse();
  }
  void Update() override { host->UpdatePanelStates(); }
  void Draw() override {
    if (drawContent) drawContent();
    host->DrawDim();
    host->DrawPanels();
  }
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override {}
};

class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAssets();
    folder_ = std::make_unique<wimsels_test::ProgramFolder>();
    PrepareFolder(*folder_);
    fw_ = Framework::Create(2);
    gd_ = GameData::Create();
    gd_->CreateLists();
    gd_->LoadData();
    fw_->OpenDisplay(1, 16, 0);
    fw_->CreateLists();
    gd_->LoadAllAssets();
    screen_ = std::make_shared<TestHostScreen>();
    screen_->host = PanelHost::Create(fw_, gd_);
    screen_->host->LoadDim();
    fw_->PushScreen(screen_, 1);
  }
  void TearDown() override {
    if (screen_) screen_->host->UnloadAll();
    fw_->CloseDisplay();
    gd_->FreeLists();
  }

  // The stand-in pictures and sounds, of the sizes the game relies on.
  virtual void RegisterAssets() { wimsels_test::RegisterSyntheticAssets(); }
  // A last change to the program folder before the data is read.
  virtual void PrepareFolder(wimsels_test::ProgramFolder&) {}

  // Makes, loads and hosts a panel.
  template <class T>
  std::shared_ptr<T> Host() {
    auto panel = T::Create(fw_, gd_);
    panel->Load();
    screen_->host->Add(panel);
    return panel;
  }

  void Frame() {
    time_.Clock().Advance(17);
    fw_->InputStep();
    fw_->UpdateStep();
    fw_->DrawStep();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until cond holds; fails after maxFrames.
  bool RunUntil(const std::function<bool()>& cond, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (cond()) return true;
      Frame();
    }
    ADD_FAILURE() << "condition not reached in " << maxFrames << " frames";
    return false;
  }
  void OpenAndWait(const std::shared_ptr<MenuPanel>& panel,
                   PanelHost::Opening how = PanelHost::Opening::kFromBottom) {
    screen_->host->Open(panel, how);
    RunUntil([&] { return panel->IsReady(); });
  }

  // The pointer to the middle of an image's own rectangle.
  static void PointAt(const StaticImage& image, int dx = 0, int dy = 0) {
    platform::In().OnMouseMove(image.GetXInt() + image.GetWidth() / 2 + dx,
                               image.GetYInt() + image.GetHeight() / 2 + dy);
  }
  static void Press(int button = 1) {
    platform::In().OnMouseButton(button, true);
    platform::In().OnMouseButton(button, false);
  }
  // Points at the image, clicks and runs the frame.
  void ClickOn(const StaticImage& image, int button = 1) {
    PointAt(image);
    Press(button);
    Frame();
  }
  void MoveTo(int x, int y) {
    platform::In().OnMouseMove(x, y);
    Frame();
  }
  // A key pressed and released before the next frame.
  static void Tap(int code) {
    platform::In().OnKey(code, true);
    platform::In().OnKey(code, false);
  }

  // Sounds: a clip counts as played when it is playing after being halted.
  static void Silence(const std::shared_ptr<AudioClip>& clip) {
    if (clip) clip->Halt();
  }
  static bool Played(const std::shared_ptr<AudioClip>& clip) { return clip && clip->IsPlaying(); }

  wimsels_test::VirtualTime time_;
  std::unique_ptr<wimsels_test::ProgramFolder> folder_;
  std::shared_ptr<Framework> fw_;
  std::shared_ptr<GameData> gd_;
  std::shared_ptr<TestHostScreen> screen_;
};

}  // namespace panel_test
