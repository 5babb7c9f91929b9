#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/image.h"

// A drawing service that draws nothing and records every call with the full draw
// state in force, so tests can check what reaches the platform.
class RecordingGraphics : public platform::Graphics {
 public:
  enum class Op { kImage, kImageRect, kRect };
  struct Call {
    Op op;
    const platform::Image* image = nullptr;
    float x = 0, y = 0, w = 0, h = 0;
    platform::SourceRect src;
    float handleX = 0, handleY = 0;  // the image's handle when drawn
    platform::DrawState state;
  };

  // Installs a fresh recorder as the current drawing service.
  static std::shared_ptr<RecordingGraphics> Install() {
    auto g = std::make_shared<RecordingGraphics>();
    platform::SetGraphics(g);
    return g;
  }

  void DrawImage(platform::Image& image, float x, float y) override {
    calls.push_back({Op::kImage,
                     &image,
                     x,
                     y,
                     float(image.Width()),
                     float(image.Height()),
                     {},
                     image.HandleX(),
                     image.HandleY(),
                     state_});
  }
  void DrawImageRect(platform::Image& image, float x, float y, float w, float h,
                     const platform::SourceRect& src) override {
    calls.push_back({Op::kImageRect, &image, x, y, w, h, src, image.HandleX(), image.HandleY(), state_});
  }
  void DrawRect(float x, float y, float w, float h) override {
    calls.push_back({Op::kRect, nullptr, x, y, w, h, {}, 0, 0, state_});
  }
  void Cls() override {}
  void Flip() override {}
  int Width() const override { return 800; }
  int Height() const override { return 600; }
  platform::Pixmap ReadPixels() override { return {}; }

  std::vector<Call> calls;
};

// Restores the default drawing service when a test ends.
struct GraphicsGuard {
  std::shared_ptr<RecordingGraphics> g = RecordingGraphics::Install();
  ~GraphicsGuard() { platform::SetGraphics(nullptr); }
};
