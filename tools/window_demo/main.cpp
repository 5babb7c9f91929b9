// Opens the game's window and keeps drawing a fixed scene until it is told to stop,
// so a screenshot of a real X display can be checked pixel by pixel.
//
//   window_demo [seconds] [driver] [depth] [png] [redraw]
//
// seconds: how long to run (default 10); driver: 1 or 2 as in the options; depth: 0
// for a window (default), any other for full screen; png: also write the back buffer
// as read back by the renderer ("-" for none); redraw: "whole" draws every frame
// whole, else only the parts that changed are redrawn. The scene moves for its first
// frames and then holds still, printing how many of the moving frames were redrawn
// in parts ("parts N") and "still", so the same picture can be compared drawn both
// ways.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {

using namespace platform;

std::shared_ptr<Image> Checker() {
  Pixmap p = Pixmap::Create(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) p.Set(x, y, ((x / 8 + y / 8) % 2) ? 0xFFFFFFFF : 0xFF000000);
  auto image = Image::FromPixmap(p);
  image->MidHandle();
  return image;
}

constexpr int kMovingFrames = 40;

// The scene the check script expects; keep the two in step. Until frame kMovingFrames
// the checker turns and a half-transparent square crosses a stretched checker.
void DrawScene(Graphics& g, Image& checker, int frame) {
  const int f = frame < kMovingFrames ? frame : kMovingFrames;
  g.Cls();
  g.SetBlend(kBlendSolid);
  g.SetAlpha(1);
  g.SetTransform(0, 1, 1);
  g.SetColor(30, 30, 90);
  g.DrawRect(0, 0, 800, 600);
  g.SetColor(255, 255, 255);
  g.DrawRect(0, 0, 10, 10);  // top-left marker
  g.SetColor(255, 255, 0);
  g.DrawRect(790, 590, 10, 10);  // bottom-right marker
  g.SetColor(220, 0, 0);
  g.DrawRect(100, 100, 200, 150);
  g.SetBlend(kBlendAlpha);
  g.SetAlpha(0.5f);
  g.SetColor(0, 255, 0);
  g.DrawRect(400, 100, 150, 150);
  g.SetAlpha(1);
  g.SetColor(255, 255, 255);
  g.SetTransform(30.0f + float(f) * 3.0f, 1.5f, 1.5f);
  g.DrawImage(checker, 600, 420);
  g.SetTransform(0, 2.3f, 1.7f);
  g.DrawImage(checker, 250, 470);
  g.SetTransform(0, 1, 1);
  g.SetAlpha(0.5f);
  g.SetColor(255, 128, 0);
  g.DrawRect(100.0f + float(f) * 7.3f, 440.0f + float(f) * 0.7f, 24, 24);
  g.SetAlpha(1);
  g.SetColor(255, 255, 255);
  g.SetBlend(kBlendSolid);
}

// Reports input as lines on standard output, so the check can drive the window
// with synthetic X events and read back what the game would see.
void ReportInput(int& lastX, int& lastY) {
  Input& in = In();
  if (in.MouseX() != lastX || in.MouseY() != lastY) {
    lastX = in.MouseX();
    lastY = in.MouseY();
    std::printf("pointer %d %d\n", lastX, lastY);
  }
  for (int button = 1; button <= 2; ++button) {
    for (int n = in.MouseHit(button); n > 0; --n) std::printf("click %d %d %d\n", button, lastX, lastY);
  }
  for (int code = 0; code < 256; ++code) {
    for (int n = in.KeyHit(code); n > 0; --n) std::printf("key %d\n", code);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  const int driver = argc > 2 ? std::atoi(argv[2]) : 1;
  const int depth = argc > 3 ? std::atoi(argv[3]) : 0;
  const std::string png = argc > 4 && std::string(argv[4]) != "-" ? argv[4] : "";
  const bool whole = argc > 5 && std::string(argv[5]) == "whole";
  try {
    SetWindowTitle("Wimsels 1.00");
    OpenDisplay(DisplayMode{800, 600, depth, 60, driver});
    Gfx().SetPartialRedraw(!whole);
    auto checker = Checker();
    auto timer = PeriodicTimer::Create(60);
    const int64_t end = Millisecs() + int64_t(seconds) * 1000;
    bool wrote = png.empty();
    int lastX = -1, lastY = -1;
    int inParts = 0;
    for (int frame = 0; Millisecs() < end && !In().TerminateRequested(); ++frame) {
      DrawScene(Gfx(), *checker, frame);
      if (!wrote) {
        wrote = WritePng(Gfx().ReadPixels(), png);
        if (!wrote) std::fprintf(stderr, "window_demo: cannot write %s\n", png.c_str());
      }
      Gfx().Flip();
      if (frame > 0 && frame <= kMovingFrames && Gfx().RedrawnPixels() >= 0 &&
          Gfx().RedrawnPixels() < int64_t(Gfx().Width()) * Gfx().Height()) {
        ++inParts;
      }
      if (frame == kMovingFrames) {
        std::printf("parts %d\nstill\n", inParts);
        std::fflush(stdout);
      }
      timer->Wait();
      ReportInput(lastX, lastY);
    }
    CloseDisplay();
  } catch (const GameError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
