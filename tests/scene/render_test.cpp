// Draws a small scene through the headless software renderer and checks pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "scene/anim_image.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/layer_stack.h"
#include "scene/static_image.h"
#include "scene_fixture.h"

namespace {

// Colours are 0xAARRGGBB with a full alpha byte, so kRed is opaque red.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
// The four frames of the test strip.
constexpr uint32_t kFrameColours[4] = {0xFF404040, 0xFF808080, 0xFF00FFFF, 0xFFFFFF00};

// Drops the alpha byte, so a probe can give plain 0 for black or 0x00FF00 for green and still
// match a pixel whatever its alpha.
uint32_t Rgb(uint32_t argb) { return argb & 0x00FFFFFF; }

// A two-glyph font: 'H' (5 wide) and 'I' (3 wide), 7 high, white on transparent.
std::shared_ptr<BitmapFont> TinyFont() {
  // Columns 0 to 4 hold the H and columns 5 to 7 the I; the fill of 0 leaves the rest transparent.
  auto pixmap = platform::Pixmap::Create(8, 7, 0);
  for (int y = 0; y < 7; ++y) {
    pixmap.Set(0, y, kWhite);
    pixmap.Set(4, y, kWhite);
    // Column 6 is the middle of the I's three columns, so its stroke sits one pixel in from the
    // glyph's left edge.
    pixmap.Set(6, y, kWhite);
  }
  for (int x = 1; x < 4; ++x) pixmap.Set(x, 3, kWhite);
  auto font = BitmapFont::Create();
  font->SetImage(platform::Image::FromPixmap(pixmap));
  // Each pair is a glyph's left column in the picture and its width; the glyphs are cut last, once
  // picture and metrics are both in place.
  font->ReadMetricsLine("H=[0, 5]");
  font->ReadMetricsLine("I=[5, 3]");
  font->CutGlyphs();
  return font;
}

TEST(SceneRendering, LayerStackOfStaticAnimatedTextAndRectangle) {
  VirtualTime time;
  auto graphics = platform::CreateSoftwareGraphics(320, 240);
  platform::SetGraphics(graphics);
  graphics->Cls();

  auto stripPixels = platform::Pixmap::Create(40, 10);
  for (int f = 0; f < 4; ++f) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) stripPixels.Set(f * 10 + x, y, kFrameColours[f]);
    }
  }
  auto strip = ImageStrip::FromImage(platform::Image::FromPixmap(stripPixels), 4);

  auto stack = LayerStack::Create(0, 0, 320, 240);
  auto back = Layer::Create(0, 0, 320, 240, 0);
  auto front = Layer::Create(0, 0, 320, 240, 1);
  front->SetPosition(20, 10);  // offsets every image but the text's colour and the rectangle

  auto picture = StaticImage::Create(MakePicture(40, 30, kRed), nullptr, 10, 10, 1);
  auto anim = AnimImage::Create(strip, nullptr, 100, 20, 2);
  // Frames count from 0, so this is the last one, taken from strip columns 30 to 39.
  anim->SetFrame(3);
  auto font = TinyFont();
  auto text = BitmapText::Create(font->GetGlyphs(), 9, 30, 100, 3);
  text->SetColour(0, 255, 0);
  text->SetText("HIH");
  auto rect = ColourRect::Create(200, 150, 50, 40, 0, 0, 255, 4);

  back->Add(picture);
  front->Add(anim);
  front->Add(text);
  front->Add(rect);
  stack->Add(front);
  stack->Add(back);
  stack->Draw();
  const platform::Pixmap shot = graphics->ReadPixels();
  platform::SetGraphics(nullptr);

  const auto path = std::filesystem::absolute("scene_render.png").string();
  // Written before the probes run, so a failed probe still leaves a picture to look at.
  ASSERT_TRUE(platform::WritePng(shot, path));
  std::cout << "screenshot: " << path << "\n";
  ASSERT_EQ(shot.width, 320);

  struct Probe {
    int x, y;
    uint32_t rgb;
    const char* what;
  };
  // The items do not overlap, so a probe answers for one of them alone. Edges are checked from
  // both sides: the 40 x 30 image at (10, 10) ends at (49, 39), and (50, 40) must be black.
  const Probe probes[] = {
      {10, 10, kRed, "static image top-left"},
      {49, 39, kRed, "static image bottom-right"},
      {50, 40, 0, "just past the static image"},
      // Frame 3 of the strip: its top-left at layer (20, 10) + (100 + 5, 20 + 5).
      {125, 35, kFrameColours[3], "strip frame 3 top-left"},
      {134, 44, kFrameColours[3], "strip frame 3 bottom-right"},
      {124, 35, 0, "left of the frame"},
      // The text at layer + (30, 100), in its own green: "H" cross bar, "I" left stroke.
      {50, 110, 0x00FF00, "H left stroke"},
      {52, 113, 0x00FF00, "H cross bar"},
      {52, 112, 0, "inside the H"},
      {56, 110, 0x00FF00, "I"},
      {55, 110, 0, "left of the I stroke"},
      {58, 110, 0x00FF00, "second H"},
      // The rectangle ignores the layer's offset.
      {200, 150, kBlue, "rectangle top-left"},
      {249, 189, kBlue, "rectangle bottom-right"},
      {220, 160, kBlue, "rectangle inside"},
      {250, 190, 0, "past the rectangle"},
  };
  for (const auto& p : probes) {
    EXPECT_EQ(Rgb(shot.At(p.x, p.y)), Rgb(p.rgb)) << p.what << " at " << p.x << "," << p.y;
  }
}

}  // namespace
