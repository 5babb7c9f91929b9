/*
 * Draws on small headless renderers and reads the pixels back to pin down blending, transforms,
 * clipping and the skipping of unchanged frames. Draw calls use the renderer's current state
 * (colour, alpha, blend, origin, transform, viewport), which stays set until changed, so tests
 * reset whatever would disturb a later step. ReadPixels gives the picture drawn so far without
 * needing a Flip, while Flip counts a presented frame only when there is a reason to show it
 * again. The last tests cover the process-wide service behind Gfx().
 */
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pixel_check.h"
#include "platform/error.h"

namespace platform {
namespace {

using testing::PixelIs;

constexpr uint32_t kBlack = 0xFF000000, kBlue = 0xFF0000FF;

// A fresh 64 x 64 headless renderer per test, cleared to black.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override { gfx_ = CreateSoftwareGraphics(64, 64); }
  Graphics& G() { return *gfx_; }
  // Covers the whole canvas only while origin, transform and viewport are at their defaults. It
  // leaves the blend on solid and the colour on white, so callers set their own blend afterwards
  // and images come out untinted.
  void Fill(int r, int g, int b) {
    G().SetBlend(kBlendSolid);
    G().SetColor(r, g, b);
    G().DrawRect(0, 0, 64, 64);
    G().SetColor(255, 255, 255);
  }
  static std::shared_ptr<Image> Solid(int w, int h, uint32_t argb) {
    return Image::FromPixmap(Pixmap::Create(w, h, argb));
  }
  std::shared_ptr<Graphics> gfx_;
};

// Combines handle, scale, rotation, tint and alpha in one draw, because a wrong order among them
// shows only when they act together.
TEST_F(Drawing, RotatedScaledTintedHalfAlphaImageAboutCentredHandle) {
  Fill(0, 0, 255);
  // 4 x 2: left half red, right half green, so the turn's direction shows.
  Pixmap pixels = Pixmap::Create(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) pixels.Set(x, y, x < 2 ? 0xFFFF0000 : 0xFF00FF00);
  auto image = Image::FromPixmap(pixels);
  image->MidHandle();
  G().SetBlend(kBlendAlpha);
  G().SetAlpha(0.5f);
  G().SetColor(255, 128, 0);
  G().SetTransform(90, 2, 1);
  G().DrawImage(*image, 20, 20);
  const Pixmap out = G().ReadPixels();
  // Scaled to 8 x 2 about the centre, then turned clockwise: 2 wide, 8 tall, the
  // image's left end on top. Tinted red over blue at half alpha, tinted green likewise.
  const uint32_t top = Argb(255, 128, 0, 128), bottom = Argb(255, 0, 64, 128);
  for (int y = 16; y < 20; ++y) {
    EXPECT_TRUE(PixelIs(out, 19, y, top, 3));
    EXPECT_TRUE(PixelIs(out, 20, y, top, 3));
  }
  // Row 20 is the seam between the halves; which texel it samples is the rasteriser's
  // rounding, so it is left out.
  for (int y = 21; y < 24; ++y) {
    EXPECT_TRUE(PixelIs(out, 19, y, bottom, 3));
    EXPECT_TRUE(PixelIs(out, 20, y, bottom, 3));
  }
  // The first four points touch the turned image's edges. The last two, x = 16 and 23, would be
  // covered if the image were scaled but not turned.
  for (auto [x, y] : {std::pair{18, 20}, {21, 20}, {20, 15}, {20, 24}, {16, 20}, {23, 20}}) {
    EXPECT_TRUE(PixelIs(out, x, y, kBlue)) << "outside the turned image";
  }
}

TEST_F(Drawing, UnturnedImageCoversExactlyItsRectangle) {
  auto image = Solid(10, 6, 0xFFFFFFFF);
  image->SetHandle(2, 1);
  G().SetOrigin(5, 5);
  G().DrawImage(*image, 10, 10);  // lands at 15 - 2 .. 15 + 8, 15 - 1 .. 15 + 5
  const Pixmap out = G().ReadPixels();
  // The loop takes in a margin of two pixels on each side, and a tolerance of 0 rejects soft or
  // shifted edges.
  for (int y = 12; y <= 21; ++y) {
    for (int x = 11; x <= 24; ++x) {
      const bool inside = x >= 13 && x < 23 && y >= 14 && y < 20;
      ASSERT_TRUE(PixelIs(out, x, y, inside ? 0xFFFFFFFF : kBlack, 0));
    }
  }
}

// The source times alpha is added to what is there: 100 + 100 * 0.5 = 150, and 200 + 100 stops at
// 255. Alpha 0 leaves the background as it was.
TEST_F(Drawing, LightBlendAddsAndClips) {
  struct Case {
    int dst, src;
    float alpha;
    int expected;
  } cases[] = {{100, 100, 1.0f, 200}, {100, 100, 0.5f, 150}, {200, 100, 1.0f, 255}, {60, 200, 0.0f, 60}};
  for (const Case& c : cases) {
    Fill(c.dst, c.dst, c.dst);
    auto image = Solid(8, 8, Argb(255, c.src, c.src, c.src));
    G().SetBlend(kBlendLight);
    G().SetAlpha(c.alpha);
    G().DrawImage(*image, 4, 4);
    const Pixmap out = G().ReadPixels();
    EXPECT_TRUE(PixelIs(out, 6, 6, Argb(255, c.expected, c.expected, c.expected)))
        << c.src << " added to " << c.dst << " at alpha " << c.alpha;
    EXPECT_TRUE(PixelIs(out, 20, 20, Argb(255, c.dst, c.dst, c.dst))) << "outside the image";
    G().SetAlpha(1);
  }
}

TEST_F(Drawing, SolidIgnoresAlphaMaskCutsAtHalfShadeMultiplies) {
  Fill(0, 0, 255);
  Pixmap pixels = Pixmap::Create(2, 1);
  pixels.Set(0, 0, Argb(100, 255, 0, 0));  // below half: the mask skips it
  pixels.Set(1, 0, Argb(200, 255, 0, 0));
  auto image = Image::FromPixmap(pixels);
  G().SetAlpha(0.3f);
  G().SetBlend(kBlendSolid);
  G().DrawImage(*image, 0, 0);
  // The mask looks at the image's own alpha alone. The pixel with 200 passes and is drawn opaque
  // although the draw alpha is still 0.3, which would bring 200 down to 60.
  G().SetBlend(kBlendMask);
  G().DrawImage(*image, 0, 2);
  G().SetBlend(99);  // unknown numbers act as solid
  G().DrawImage(*image, 0, 4);
  G().SetAlpha(1);
  G().SetBlend(kBlendSolid);
  G().SetColor(200, 100, 50);
  G().DrawRect(10, 10, 4, 4);
  // Shade multiplies the channels as fractions of 255: 200 * 128 / 255 is about 100, 100 gives 50
  // and 50 gives 25.
  G().SetBlend(kBlendShade);
  G().SetColor(128, 128, 128);
  G().DrawRect(10, 10, 4, 4);
  const Pixmap out = G().ReadPixels();
  EXPECT_TRUE(PixelIs(out, 0, 0, 0xFFFF0000)) << "solid draws translucent pixels opaque";
  EXPECT_TRUE(PixelIs(out, 1, 0, 0xFFFF0000));
  EXPECT_TRUE(PixelIs(out, 0, 2, kBlue)) << "mask skips alpha below half";
  EXPECT_TRUE(PixelIs(out, 1, 2, 0xFFFF0000)) << "mask draws the rest opaque";
  EXPECT_TRUE(PixelIs(out, 0, 4, 0xFFFF0000));
  EXPECT_TRUE(PixelIs(out, 11, 11, Argb(255, 100, 50, 25)));
}

TEST_F(Drawing, ViewportClipsAndAnEmptyOneDrawsNothing) {
  G().SetColor(255, 0, 0);
  G().SetViewport(10, 10, 5, 5);
  G().DrawRect(0, 0, 64, 64);
  Pixmap out = G().ReadPixels();
  for (int y = 8; y < 17; ++y) {
    for (int x = 8; x < 17; ++x) {
      const bool inside = x >= 10 && x < 15 && y >= 10 && y < 15;
      ASSERT_TRUE(PixelIs(out, x, y, inside ? 0xFFFF0000 : kBlack, 0));
    }
  }
  // A zero or negative size must not be taken for "no clipping", which would let both draws cover
  // the canvas.
  for (auto [vw, vh] : {std::pair{0, 0}, {0, 10}, {10, 0}, {-5, 10}}) {
    G().Cls();
    G().SetViewport(20, 20, vw, vh);
    G().DrawRect(0, 0, 64, 64);
    G().DrawImage(*Solid(64, 64, 0xFFFFFFFF), 0, 0);
    out = G().ReadPixels();
    for (auto [x, y] : {std::pair{20, 20}, {0, 0}, {25, 25}, {63, 63}}) {
      EXPECT_TRUE(PixelIs(out, x, y, kBlack, 0)) << "viewport " << vw << " x " << vh;
    }
  }
}

TEST_F(Drawing, FilledRectGoesThroughTheTransformAboutItsCorner) {
  G().SetColor(0, 255, 0);
  G().SetOrigin(2, 3);
  G().SetTransform(90, 1, 1);
  G().DrawRect(30, 30, 10, 4);  // corner at (32, 33); turned clockwise it extends left
  const Pixmap out = G().ReadPixels();
  // The 10 x 4 rectangle turns into 4 wide and 10 tall, covering x 28 to 31 and y 33 to 42. The
  // first two points lie inside, the second on the last row, and the other three just outside.
  EXPECT_TRUE(PixelIs(out, 29, 37, 0xFF00FF00));
  EXPECT_TRUE(PixelIs(out, 30, 42, 0xFF00FF00));
  EXPECT_TRUE(PixelIs(out, 33, 37, kBlack)) << "right of the corner stays empty";
  EXPECT_TRUE(PixelIs(out, 27, 37, kBlack));
  EXPECT_TRUE(PixelIs(out, 30, 44, kBlack));
}

TEST_F(Drawing, SourceRectDrawsOnlyThatFrameStretched) {
  // A strip of three 10 x 10 frames: red, green, blue.
  Pixmap pixels = Pixmap::Create(30, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 30; ++x) pixels.Set(x, y, x < 10 ? 0xFFFF0000 : x < 20 ? 0xFF00FF00 : 0xFF0000FF);
  auto strip = Image::FromPixmap(pixels);
  // Stretching 10 pixels to 20 samples close to the frame's edges, where smoothing would mix in
  // red or blue from the neighbouring frames. The exact comparison below rejects such a mix.
  G().DrawImageRect(*strip, 5, 5, 20, 10, SourceRect{10, 0, 10, 10});
  const Pixmap out = G().ReadPixels();
  for (int y = 5; y < 15; ++y) {
    for (int x = 5; x < 25; ++x) ASSERT_TRUE(PixelIs(out, x, y, 0xFF00FF00, 0)) << "frame 1 only, no bleed";
  }
  EXPECT_TRUE(PixelIs(out, 4, 8, kBlack, 0));
  EXPECT_TRUE(PixelIs(out, 25, 8, kBlack, 0));
}

TEST_F(Drawing, ChangedPixelsAndNewRenderersRedrawTheImage) {
  auto image = Solid(4, 4, 0xFFFF0000);
  G().DrawImage(*image, 0, 0);
  // The first draw has already used the old pixels, so the renderer must notice the edit and not
  // reuse what it holds.
  image->Lock().Set(0, 0, 0xFF00FF00);
  image->Unlock();
  G().DrawImage(*image, 0, 0);
  EXPECT_TRUE(PixelIs(G().ReadPixels(), 0, 0, 0xFF00FF00)) << "texture follows Unlock";

  // The image outlives its renderer and draws on the next one (a change of mode).
  gfx_.reset();
  auto other = CreateSoftwareGraphics(16, 16);
  other->DrawImage(*image, 2, 2);
  const Pixmap out = other->ReadPixels();
  EXPECT_TRUE(PixelIs(out, 2, 2, 0xFF00FF00));
  EXPECT_TRUE(PixelIs(out, 3, 3, 0xFFFF0000));
  // Two live renderers take turns with one image.
  auto third = CreateSoftwareGraphics(16, 16);
  third->DrawImage(*image, 0, 0);
  other->Cls();
  other->DrawImage(*image, 0, 0);
  // This renderer drew the image first but is read only after the other one has used it, so
  // neither may lose its picture to the other.
  EXPECT_TRUE(PixelIs(third->ReadPixels(), 1, 1, 0xFFFF0000));
  EXPECT_TRUE(PixelIs(other->ReadPixels(), 1, 1, 0xFFFF0000));
}

TEST_F(Drawing, ClsClearsEverythingWhateverTheViewport) {
  Fill(9, 9, 9);
  // Draws keep to the viewport but Cls does not. If it did, the grey from Fill would still be at
  // (40, 40).
  G().SetViewport(0, 0, 1, 1);
  G().Cls();
  const Pixmap out = G().ReadPixels();
  EXPECT_EQ(out.width, 64);
  EXPECT_EQ(out.height, 64);
  EXPECT_TRUE(PixelIs(out, 40, 40, kBlack, 0));
}

TEST_F(Drawing, BrokenTransformsAndWindowsStaySafe) {
  auto image = Solid(8, 8, 0xFFFFFFFF);
  // NaN, infinite and zero transforms must each draw nothing. All three shapes would cover (12,
  // 12) with a normal transform, so one read checks them together.
  G().SetTransform(NAN, 1, 1);
  G().DrawImage(*image, 10, 10);
  G().SetTransform(0, INFINITY, 1);
  G().DrawRect(10, 10, 5, 5);
  G().SetTransform(0, 0, 0);  // collapses to nothing
  G().DrawImage(*image, 10, 10);
  G().SetTransform(0, 1, 1);
  Pixmap out = G().ReadPixels();
  EXPECT_TRUE(PixelIs(out, 12, 12, kBlack, 0));
  // A source window past the picture's edge reads only the picture.
  G().DrawImageRect(*image, 30, 30, 8, 8, SourceRect{4, 4, 100, 100});
  // No pixel of this draw is checked; the call only has to return normally.
  G().DrawImageRect(*image, 40, 40, 8, 8, SourceRect{-50, NAN, 10, 10});
  out = G().ReadPixels();
  EXPECT_TRUE(PixelIs(out, 33, 33, 0xFFFFFFFF));
  // Colour channels and alpha outside their ranges are clamped.
  G().SetBlend(kBlendAlpha);
  // 300 becomes 255, -20 becomes 0 and alpha 7 becomes 1, which gives opaque (255, 0, 128).
  G().SetColor(300, -20, 128);
  G().SetAlpha(7.0f);
  G().DrawRect(50, 50, 4, 4);
  EXPECT_TRUE(PixelIs(G().ReadPixels(), 51, 51, Argb(255, 255, 0, 128)));
}

// Each change of one thing a frame draws; the frame it makes must reach the screen.
struct FrameChange {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture and must work on the
  // renderer and image passed in.
  void (*apply)(Graphics& g, Image& image);
};

// Builds one frame from default state, so a state change from the previous frame does not leak
// into this one. The change comes after Cls and before both draws, which is where it can affect
// them; null gives the plain frame.
void DrawFrame(Graphics& g, Image& image, void (*change)(Graphics&, Image&)) {
  g.SetState(DrawState{});
  g.SetViewport(0, 0, 16, 16);
  g.Cls();
  g.SetBlend(kBlendAlpha);
  if (change) change(g, image);
  g.DrawImage(image, 4, 4);
  g.DrawRect(0, 0, 2, 2);
}

// What counts is how a frame is drawn, not how its pixels turn out. Narrowing the viewport from 16
// to 15 alters no pixel, as the shapes end at x = 7, yet that frame must be presented.
TEST(Presenting, AChangedFrameIsPresentedAndAnIdenticalOneIsNot) {
  const FrameChange changes[] = {
      {"colour", [](Graphics& g, Image&) { g.SetColor(255, 0, 0); }},
      {"alpha", [](Graphics& g, Image&) { g.SetAlpha(0.5f); }},
      {"blend", [](Graphics& g, Image&) { g.SetBlend(kBlendLight); }},
      {"origin", [](Graphics& g, Image&) { g.SetOrigin(1, 0); }},
      {"rotation", [](Graphics& g, Image&) { g.SetRotation(90); }},
      {"scale", [](Graphics& g, Image&) { g.SetScale(2, 1); }},
      {"viewport", [](Graphics& g, Image&) { g.SetViewport(0, 0, 15, 16); }},
      {"handle", [](Graphics&, Image& image) { image.SetHandle(1, 1); }},
      {"pixels",
       [](Graphics&, Image& image) {
         image.Lock().Set(0, 0, 0xFF00FF00);
         image.Unlock();
       }},
      {"extra call", [](Graphics& g, Image&) { g.DrawRect(8, 8, 1, 1); }},
  };
  auto gfx = CreateSoftwareGraphics(16, 16);
  for (const FrameChange& change : changes) {
    SCOPED_TRACE(change.what);
    // Handle and pixel changes stay in the image, and DrawFrame does not undo them, so each round
    // needs a new one.
    auto image = Image::FromPixmap(Pixmap::Create(4, 4, 0xFFFF0000));
    DrawFrame(*gfx, *image, nullptr);
    gfx->Flip();
    // The renderer is shared by all rounds, so counts are compared with this value and not with
    // fixed numbers.
    const uint64_t shown = gfx->PresentCount();
    DrawFrame(*gfx, *image, nullptr);
    gfx->Flip();
    EXPECT_EQ(gfx->PresentCount(), shown) << "the same frame again";
    DrawFrame(*gfx, *image, change.apply);
    gfx->Flip();
    EXPECT_EQ(gfx->PresentCount(), shown + 1) << "the changed frame";
  }
}

TEST(Presenting, SkippedFramesKeepThePictureAndALostScreenIsRedrawn) {
  auto gfx = CreateSoftwareGraphics(16, 16);
  auto image = Image::FromPixmap(Pixmap::Create(4, 4, 0xFFFFFFFF));
  DrawFrame(*gfx, *image, nullptr);
  EXPECT_TRUE(PixelIs(gfx->ReadPixels(), 5, 5, 0xFFFFFFFF)) << "read before the first Flip";
  gfx->Flip();
  EXPECT_EQ(gfx->PresentCount(), 1u);
  DrawFrame(*gfx, *image, nullptr);
  EXPECT_TRUE(PixelIs(gfx->ReadPixels(), 5, 5, 0xFFFFFFFF)) << "read during a frame that will be skipped";
  gfx->Flip();
  EXPECT_TRUE(PixelIs(gfx->ReadPixels(), 5, 5, 0xFFFFFFFF)) << "read after it";
  // Reading renders the frame so far; the frame is still presented only if it differs.
  EXPECT_EQ(gfx->PresentCount(), 2u);
  // Makes the next Flip present a frame even though its draws match the last one.
  gfx->Invalidate();
  DrawFrame(*gfx, *image, nullptr);
  gfx->Flip();
  EXPECT_EQ(gfx->PresentCount(), 3u) << "an exposed window gets the frame again";
  // A picture freed right after it was drawn still draws what it showed.
  DrawFrame(*gfx, *image, [](Graphics& g, Image&) { g.SetColor(0, 0, 255); });
  // The last owner lets go between the draw and the Flip, so the renderer must have kept what it
  // needs. The white picture tinted blue has to appear at (5, 5).
  image.reset();
  gfx->Flip();
  EXPECT_TRUE(PixelIs(gfx->ReadPixels(), 5, 5, 0xFF0000FF));
}

TEST(GfxService, DefaultIsHeadless800x600AndCanBeReplaced) {
  EXPECT_EQ(Gfx().Width(), 800);
  EXPECT_EQ(Gfx().Height(), 600);
  auto small = CreateSoftwareGraphics(32, 16);
  SetGraphics(small);
  EXPECT_EQ(&Gfx(), small.get());
  // Null restores the default renderer. Later users of Gfx() depend on this, as the replacement
  // would otherwise stay in place for the whole process.
  SetGraphics(nullptr);
  EXPECT_EQ(Gfx().Width(), 800);
  EXPECT_THROW(CreateSoftwareGraphics(0, 10), GameError);
}

TEST(GfxService, EmptyImageDrawsNothingAndDoesNotFail) {
  auto gfx = CreateSoftwareGraphics(8, 8);
  auto empty = Image::FromPixmap(Pixmap::Create(0, 0));
  gfx->DrawImage(*empty, 0, 0);
  // The source window lies wholly outside a picture without pixels, so there is nothing to sample
  // or stretch.
  gfx->DrawImageRect(*empty, 0, 0, 4, 4, SourceRect{0, 0, 1, 1});
  EXPECT_TRUE(PixelIs(gfx->ReadPixels(), 0, 0, kBlack, 0));
}

}  // namespace
}  // namespace platform
