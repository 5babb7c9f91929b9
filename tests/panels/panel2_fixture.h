#pragma once
// A stage for the score, results, menu and how-to-play panel tests: the shared game
// harness with a host screen that keeps the hosting rules (results polled before the
// routing, no own input while a panel is visible, ready or covered, states every
// update step, panels drawn after its own content), and pointer helpers that take
// their click points from each image's own rectangle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/highscores.h"
#include "panels/menu_panel.h"
#include "platform/input.h"
#include "scene/bitmap_text.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/screen.h"
#include "support/game_harness.h"

namespace panel2_test {

class HostScreen : public Screen {
 public:
  std::vector<std::shared_ptr<MenuPanel>> panels;
  std::vector<int> results;  // every non-zero result polled, in order
  int ownClicks = 0;

  void Start() override {}
  void Reset() override {}
  void Leave() override {}
  void Resume() override {}
  void Pause() override {}
  void Input() override {
    for (auto& panel : panels) {
      if (panel->GetResult() != 0) {
        results.push_back(panel->GetResult());
        panel->SetResult(0);
      }
    }
    bool modal = false;
    for (auto& panel : panels) modal = modal || panel->IsReady() || panel->IsCovered() || panel->IsVisible();
    if (modal) {
      // Each panel flushes at the end of its own update; the host flushes only when it
      // updated none, so a parent's routing is what the tests see.
      bool updated = false;
      for (auto& panel : panels) {
        if (panel->IsClosed()) continue;
        panel->Update();
        updated = true;
      }
      if (!updated) platform::In().FlushMouse();
      return;
    }
    platform::Input& in = platform::In();
    ownClicks += in.MouseHit(1) + in.MouseHit(2);
    in.FlushMouse();
  }
  void Update() override {
    for (auto& panel : panels) panel->UpdateState();
  }
  void Draw() override {
    for (auto& panel : panels) panel->Draw();
  }
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override {}
};

class Panel2Test : public ::testing::Test {
 protected:
  explicit Panel2Test(wimsels_test::HarnessOptions options = {}) : game_(std::move(options)) {
    host_ = std::make_shared<HostScreen>();
    game_.Framework().PushScreen(host_, 1);
  }

  template <class T>
  std::shared_ptr<T> Host(std::shared_ptr<T> panel) {
    panel->Load();
    host_->panels.push_back(panel);
    return panel;
  }

  GameData& Data() { return game_.Game(); }
  Highscores& Scores() { return *game_.Game().highscores; }

  void Frames(int n) { game_.Run(n); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames, std::string_view what) {
    return game_.RunUntil(done, maxFrames, what);
  }
  void OpenAndWait(MenuPanel& panel, bool fade = false) {
    if (fade) {
      panel.FadeIn();
    } else {
      panel.OpenFromBottom(0);
    }
    RunUntil([&] { return panel.IsReady(); }, 200, "the panel to be ready");
    // Hosts first update a panel in the frame after it became ready.
    Frames(1);
  }

  // The centre of an image's own (unscaled) rectangle.
  static int CentreX(const StaticImage& image) { return image.GetXInt() + image.GetWidth() / 2; }
  static int CentreY(const StaticImage& image) { return image.GetYInt() + image.GetHeight() / 2; }
  void PointAt(const StaticImage& image) { game_.MoveMouse(CentreX(image), CentreY(image)); }
  // Points at the image, clicks and runs one frame.
  void ClickOn(const StaticImage& image) {
    PointAt(image);
    game_.Click();
    Frames(1);
  }
  // A point inside the window that lies on none of the given images.
  void PointAway() { game_.MoveMouse(400, 590); }

  int Played(std::string_view name) {
    return game_.Sounds().Count(std::string(kAssetPrefix) + std::string(name));
  }

  static std::vector<std::string> Lines(const BitmapText& text) {
    std::vector<std::string> lines;
    for (int i = 0; i < text.LineCount(); ++i) lines.push_back(text.GetLines(i));
    return lines;
  }

  wimsels_test::GameHarness game_;
  std::shared_ptr<HostScreen> host_;
};

inline constexpr const char* kClick = "Sfx/Sfx_ButtonClick.ogg";
inline constexpr const char* kHover = "Sfx/Sfx_ButtonHover.ogg";
inline constexpr const char* kOption = "Sfx/Sfx_OptionClick.ogg";

}  // namespace panel2_test
