// Redrawing only the parts of the picture a frame changed must show exactly the
// picture that drawing every frame whole shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/damage.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/picture_scale.h"
#include "platform/sdl_graphics.h"

namespace platform {
namespace {

using detail::Damage;
using detail::PictureScale;
using detail::PixelRect;

constexpr int kW = 320, kH = 240;

// Pictures with detail in every pixel, so any change in how a texture is sampled
// shows: a gradient with noise, and a half-transparent disc.
std::shared_ptr<Image> Patterned(int w, int h, uint32_t seed, bool disc) {
  Pixmap p = Pixmap::Create(w, h);
  uint32_t n = seed;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      n = n * 1664525u + 1013904223u;
      const int r = (x * 255 / w) ^ int(n >> 28);
      const int g = (y * 255 / h) ^ int((n >> 20) & 15);
      const int b = int(n >> 24);
      int a = 255;
      if (disc) {
        const float dx = float(x) - w / 2.0f, dy = float(y) - h / 2.0f;
        const float d = std::sqrt(dx * dx + dy * dy) / (w / 2.0f);
        a = d >= 1 ? 0 : int(255 * (1 - d * d));
      }
      p.Set(x, y, Argb(a, r, g, b));
    }
  }
  return Image::FromPixmap(std::move(p));
}

struct Pictures {
  std::shared_ptr<Image> backdrop = Patterned(kW, kH, 1, false);
  std::shared_ptr<Image> sprite = Patterned(24, 24, 2, true);
  std::shared_ptr<Image> strip = Patterned(70, 12, 3, true);  // seven frames of 10 x 12
  std::shared_ptr<Image> panel = Patterned(90, 70, 4, false);
};

// Frame f of a scene with moving, fading, swelling, turning, appearing and vanishing
// sprites, text-like strips, overlapping clipped layers and a panel sliding over a
// board, in every blend the game uses.
void DrawScene(Graphics& g, Pictures& p, int f) {
  g.Cls();
  g.SetState(DrawState{});
  g.SetViewport(0, 0, kW, kH);
  g.SetBlend(kBlendSolid);
  g.DrawImage(*p.backdrop, 0, 0);
  // The board: a grid of cells, one of them changing colour now and then.
  g.SetBlend(kBlendAlpha);
  for (int i = 0; i < 16; ++i) {
    g.SetColor(i == (f / 3) % 16 ? 255 : 120, 200, 255 - i * 10);
    g.SetAlpha(0.6f);
    g.DrawRect(float(150 + (i % 4) * 30), float(60 + (i / 4) * 30), 28, 28);
  }
  g.SetColor(255, 255, 255);
  g.SetAlpha(1);
  // A still picture, stretched, that the moving sprite crosses: it is redrawn in part.
  g.SetScale(1.37f, 1.23f);
  g.DrawImage(*p.panel, 40, 30);
  g.SetScale(1, 1);
  // A sprite moving on fractional positions, and one fading.
  g.DrawImage(*p.sprite, 10.0f + float(f) * 3.7f, 20.0f + float(f) * 1.3f);
  g.SetAlpha(std::fmod(float(f) * 0.13f, 1.0f));
  g.DrawImage(*p.sprite, 60, 150);
  g.SetAlpha(1);
  // Swelling about its centre (a stretched copy), and turning.
  p.sprite->MidHandle();
  g.SetScale(1.0f + 0.3f * std::sin(float(f) * 0.5f), 1.0f + 0.2f * std::sin(float(f) * 0.5f));
  g.DrawImage(*p.sprite, 100, 200);
  g.SetTransform(float(f) * 17.0f, 1.2f, 1.2f);
  g.DrawImage(*p.sprite, 250, 190);
  g.SetTransform(0, 1, 1);
  p.sprite->SetHandle(0, 0);
  // A sprite that is there on some frames only, in the light blend.
  if (f % 3 != 1) {
    g.SetBlend(kBlendLight);
    g.DrawImage(*p.sprite, 200, 30);
    g.SetBlend(kBlendAlpha);
  }
  // Text: strip frames side by side, the last one changing.
  for (int i = 0; i < 6; ++i) {
    const int frame = i == 5 ? f % 7 : i;
    g.DrawImageRect(*p.strip, float(20 + i * 11), 100, 10, 12, SourceRect{float(frame * 10), 0, 10, 12});
  }
  // Stretched text, clipped by its own viewport.
  g.SetViewport(20, 120, 50, 10);
  g.DrawImageRect(*p.strip, 15, 118, 40, 16, SourceRect{10, 0, 20, 12});
  g.SetViewport(0, 0, kW, kH);
  // A panel sliding over the board in a clipped layer, half transparent, with a shade.
  const float panelX = 280.0f - float(f) * 9.5f;
  g.SetViewport(120, 40, 180, 150);
  g.SetAlpha(0.75f);
  g.DrawImage(*p.panel, panelX, 70);
  g.SetBlend(kBlendShade);
  g.SetColor(200, 180, 255);
  g.DrawRect(panelX + 10, 80, 40, 20);
  g.SetColor(255, 255, 255);
  g.SetBlend(kBlendAlpha);
  g.SetAlpha(1);
  g.SetViewport(0, 0, kW, kH);
  // Masked, and drawn partly off the picture.
  g.SetBlend(kBlendMask);
  g.DrawImage(*p.sprite, -8.5f + float(f % 4), float(kH - 12));
  g.SetBlend(kBlendSolid);
}

// Renders the frames both ways and requires the same pixels after every frame; the
// partial renderer must also really have redrawn less than the whole picture.
void ExpectSamePictures(const std::shared_ptr<Graphics>& whole, const std::shared_ptr<Graphics>& partial,
                        int frames) {
  whole->SetPartialRedraw(false);
  // Each renderer its own pictures: a picture drawn by two renderers in turn is
  // uploaded again each time, which changes every call.
  Pictures forWhole, forPartial;
  int partialFrames = 0;
  for (int f = 0; f < frames; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    DrawScene(*whole, forWhole, f);
    DrawScene(*partial, forPartial, f);
    whole->Flip();
    partial->Flip();
    EXPECT_EQ(whole->RedrawnPixels(), int64_t(kW) * kH);
    if (partial->RedrawnPixels() < int64_t(kW) * kH) ++partialFrames;
    const Pixmap a = whole->ReadPixels(), b = partial->ReadPixels();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        if (a.At(x, y) == b.At(x, y)) continue;
        if (differ++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
    ASSERT_EQ(differ, 0) << "pixels differ, the first at (" << firstX << "," << firstY << ")";
  }
  EXPECT_GE(partialFrames, frames / 2) << "most frames change a small part and are redrawn in part";
}

TEST(PartialRedraw, ShowsTheSamePicturesAsWholeFrames) {
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "linear filtering" : "nearest texel");
    auto make = [smooth] {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
      return detail::SdlGraphics::Create(SDL_CreateSoftwareRenderer(surface), surface, kW, kH, smooth);
    };
    ExpectSamePictures(make(), make(), 40);
  }
}

// The window's own pixels (what is presented), not the picture before scaling.
std::vector<uint32_t> WindowPixels() {
  SDL_Surface* screen = SDL_GetWindowSurface(SDL_GetWindowFromID(ActiveWindow()));
  std::vector<uint32_t> out;
  if (!screen || screen->format->BytesPerPixel != 4) return out;
  for (int y = 0; y < screen->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen->pixels) +
                                                        ptrdiff_t(y) * screen->pitch);
    out.insert(out.end(), row, row + screen->w);
  }
  return out;
}

// The same in the window, the way the game draws (two runs, one window each): in a
// window of the picture's size, and full screen on a desktop larger than the picture,
// where the changed parts scaled to the window must give it exactly the pixels the
// whole scaled picture gives.
TEST(PartialRedraw, TheWindowShowsTheSamePicturesAsWholeFrames) {
  int desktopW = 0, desktopH = 0;
  DesktopSize(desktopW, desktopH);
  ASSERT_GT(desktopW, kW) << "the offscreen driver's desktop is larger than the picture";
  for (int depth : {0, 16}) {
    SCOPED_TRACE(depth ? "full screen" : "window");
    constexpr int kFrames = 24;
    std::vector<std::vector<uint32_t>> runs[2];
    int64_t redrawn = 0;
    for (int run = 0; run < 2; ++run) {
      OpenDisplay(DisplayMode{kW, kH, depth, 60, 1});
      Gfx().SetPartialRedraw(run == 1);
      Pictures p;
      for (int f = 0; f < kFrames; ++f) {
        DrawScene(Gfx(), p, f);
        Gfx().Flip();
        if (run == 1 && f > 0) redrawn += Gfx().RedrawnPixels();
        runs[run].push_back(WindowPixels());
      }
      CloseDisplay();
    }
    EXPECT_LT(redrawn, int64_t(kW) * kH * (kFrames - 1) / 2) << "most of the frames redrawn in part";
    const size_t size = depth ? size_t(desktopW) * desktopH : size_t(kW) * kH;
    for (size_t f = 0; f < runs[0].size(); ++f) {
      ASSERT_EQ(runs[0][f].size(), size) << "frame " << f << ": the window's size";
      EXPECT_TRUE(runs[0][f] == runs[1][f]) << "frame " << f;
    }
  }
}

// Scaling only the changed parts of a picture, over many frames, against scaling all of
// it, for window shapes that scale evenly, leave bars either way, or do not scale.
TEST(PictureScaling, ChangedPartsScaledGiveTheWholeScaledPicture) {
  constexpr int kPicW = 80, kPicH = 60;
  const struct { int w, h; } windows[] = {{1024, 768}, {128, 96}, {173, 61}, {90, 200}, {80, 60}, {301, 227}};
  for (const auto& window : windows) {
    SCOPED_TRACE(std::to_string(window.w) + " x " + std::to_string(window.h));
    const PictureScale scale = PictureScale::Create(kPicW, kPicH, window.w, window.h);
    std::vector<uint32_t> picture(size_t(kPicW) * kPicH);
    uint32_t n = 7;
    auto noise = [&n] { return n = n * 1664525u + 1013904223u; };
    for (uint32_t& px : picture) px = noise();
    std::vector<uint32_t> whole(size_t(window.w) * window.h), parts(whole.size());
    scale.ScaleWhole(picture.data(), kPicW, parts.data(), window.w);
    for (int f = 0; f < 30; ++f) {
      SCOPED_TRACE("frame " + std::to_string(f));
      // A few small changes, some at the picture's edges.
      std::vector<PixelRect> changed;
      for (int i = 0; i < 3; ++i) {
        const int w = 1 + int(noise() >> 29), h = 1 + int(noise() >> 29);
        const int x = int(noise() % uint32_t(kPicW - w + 1)), y = int(noise() % uint32_t(kPicH - h + 1));
        changed.push_back({i == 0 ? 0 : x, i == 1 ? kPicH - h : y, w, h});
      }
      for (const PixelRect& r : changed) {
        for (int y = r.y; y < r.y + r.h; ++y) {
          for (int x = r.x; x < r.x + r.w; ++x) picture[size_t(y) * kPicW + size_t(x)] = noise();
        }
        scale.Scale(picture.data(), kPicW, parts.data(), window.w, scale.Cover(r));
      }
      scale.ScaleWhole(picture.data(), kPicW, whole.data(), window.w);
      size_t differ = 0;
      while (differ < whole.size() && whole[differ] == parts[differ]) ++differ;
      ASSERT_EQ(differ, whole.size())
          << "first difference at (" << differ % size_t(window.w) << "," << differ / size_t(window.w) << ")";
    }
    // Outside the picture's area the window is black; unscaled it is the picture.
    const PixelRect area = scale.Area();
    if (area.x > 0) {
      EXPECT_EQ(whole[size_t(area.y) * size_t(window.w)], 0xFF000000u);
    }
    if (area.y > 0) {
      EXPECT_EQ(whole[size_t(area.x)], 0xFF000000u);
    }
    if (window.w == kPicW && window.h == kPicH) {
      for (size_t i = 0; i < picture.size(); ++i) ASSERT_EQ(whole[i], picture[i] | 0xFF000000u) << i;
    }
  }
}

TEST(PartialRedraw, ALostScreenOrAFrameWithoutAClearIsRedrawnWhole) {
  auto gfx = CreateSoftwareGraphics(kW, kH);
  const int64_t all = int64_t(kW) * kH;
  auto frame = [&](float x, bool clear) {
    if (clear) gfx->Cls();
    gfx->DrawRect(0, 0, 40, 40);
    gfx->DrawRect(x, 10, 5, 5);
    gfx->Flip();
  };
  frame(10, true);
  EXPECT_EQ(gfx->RedrawnPixels(), all) << "the first frame";
  frame(12, true);
  EXPECT_LT(gfx->RedrawnPixels(), all / 20) << "a small square moved";
  gfx->Invalidate();
  frame(14, true);
  EXPECT_EQ(gfx->RedrawnPixels(), all) << "after the screen was lost";
  frame(16, false);
  EXPECT_EQ(gfx->RedrawnPixels(), all) << "a frame drawn over the last one without a clear";
  frame(18, true);
  EXPECT_EQ(gfx->RedrawnPixels(), all) << "the frame after it";
  frame(20, true);
  EXPECT_LT(gfx->RedrawnPixels(), all / 20);
  gfx->SetPartialRedraw(false);
  frame(22, true);
  EXPECT_EQ(gfx->RedrawnPixels(), all) << "partial redrawing switched off";
}

TEST(DamageRegion, MergesCapsAndTurnsWhole) {
  struct Case {
    const char* what;
    std::vector<PixelRect> added;
    std::vector<PixelRect> expected;  // empty with whole set: the whole screen
    bool whole;
  } cases[] = {
      {"apart stay apart", {{0, 0, 10, 10}, {50, 50, 10, 10}}, {{0, 0, 10, 10}, {50, 50, 10, 10}}, false},
      {"overlapping merge", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}, false},
      {"touching merge", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}, false},
      {"a merge that meets a third",
       {{0, 0, 10, 10}, {40, 0, 10, 10}, {5, 0, 40, 2}},
       {{0, 0, 50, 10}},
       false},
      {"cut to the screen", {{-5, -5, 10, 10}, {195, 95, 20, 20}}, {{0, 0, 5, 5}, {195, 95, 5, 5}}, false},
      {"off the screen", {{-50, 0, 10, 10}}, {}, false},
      {"most of the screen", {{0, 0, 150, 70}}, {{0, 0, 200, 100}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Damage d = Damage::Create(200, 100);
    for (const PixelRect& r : c.added) d.Add(r);
    d.Settle();
    EXPECT_EQ(d.Whole(), c.whole);
    EXPECT_EQ(d.Rects(), c.expected);
  }
  Damage many = Damage::Create(1000, 1000);
  for (int i = 0; i < 20; ++i) many.Add({i * 40, i * 40, 10, 10});
  many.Settle();
  ASSERT_LE(many.Rects().size(), Damage::kMaxRects);
  for (int i = 0; i < 20; ++i) {
    const PixelRect r{i * 40, i * 40, 10, 10};
    bool covered = false;
    for (const PixelRect& part : many.Rects()) covered = covered || part.Contains(r);
    EXPECT_TRUE(covered) << "rectangle " << i << " is still covered";
  }
}

}  // namespace
}  // namespace platform
