/*
 * Follows pictures from encoded bytes to decoded pixels, to a texture and back, and checks window
 * copies and pixel collisions. Image::Load takes its bytes from the registry or from disk and
 * yields null when they are missing or cannot be decoded. A loaded image may give up its pixels
 * once drawn, since it can decode its bytes again; one made or edited in memory has to keep them.
 * Tests that touch files share a fixture that removes its folder and empties the registry
 * afterwards.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "image_fixtures.h"
#include "pixel_check.h"
#include "platform/embedded.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace platform {
namespace {

using testing::EncodePng;
using testing::FlatJpeg;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps parallel test processes apart.
    dir_ = std::filesystem::temp_directory_path() / ("wimsels_images_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    // Registered bytes are often a test's local vectors, which are gone by now, so no entry may
    // remain for a later lookup.
    ClearEmbedded();
  }
  std::filesystem::path dir_;
};

TEST_F(ImageFiles, PngRoundTripKeepsEveryPixelAndAlpha) {
  Pixmap p = Pixmap::Create(3, 2);
  // Alpha runs from 0 over 1 and 0x80 to 255, so a path that multiplied colour by alpha and back
  // would lose bits at 0x01ABCDEF.
  const uint32_t colours[6] = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0xFF123456, 0x01ABCDEF, 0xFFFFFFFF};
  for (int i = 0; i < 6; ++i) p.Set(i % 3, i / 3, colours[i]);
  const std::string path = (dir_ / "round.png").string();
  ASSERT_TRUE(WritePng(p, path));
  const auto decoded = DecodeImage(ReadFile(path));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  // Fully transparent pixels may lose their colour; everything else is exact.
  for (int i = 0; i < 6; ++i) {
    if (colours[i] >> 24 == 0) {
      EXPECT_EQ(decoded->At(i % 3, i / 3) >> 24, 0u);
    } else {
      EXPECT_EQ(decoded->At(i % 3, i / 3), colours[i]) << "pixel " << i;
    }
  }
  // Both failures must come back as false: a picture without pixels, and a folder that does not
  // exist and is not created.
  EXPECT_FALSE(WritePng(Pixmap::Create(0, 0), (dir_ / "empty.png").string()));
  EXPECT_FALSE(WritePng(p, (dir_ / "no" / "such" / "folder.png").string()));
}

TEST_F(ImageFiles, JpegDecodesOpaque) {
  const auto decoded = DecodeImage(FlatJpeg(16, 8, 200, 40, 90));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->width, 16);
  EXPECT_EQ(decoded->height, 8);
  const uint32_t p = decoded->At(7, 3);
  EXPECT_EQ(p >> 24, 255u);
  // JPEG is lossy even for a flat colour, so the channels may be off by up to 4. Alpha is not
  // stored in the file and must come out as 255.
  EXPECT_NEAR(int(p >> 16 & 255), 200, 4);
  EXPECT_NEAR(int(p >> 8 & 255), 40, 4);
  EXPECT_NEAR(int(p & 255), 90, 4);
}

TEST_F(ImageFiles, UndecodableBytesGiveNothing) {
  const std::string pngPath = (dir_ / "ok.png").string();
  ASSERT_TRUE(WritePng(Pixmap::Create(20, 20, 0xFF00FF00), pngPath));
  const auto png = ReadFile(pngPath);
  const auto jpeg = FlatJpeg(8, 8, 1, 2, 3);
  // The cases are no bytes, half a PNG signature, a PNG cut at 40 bytes, a JPEG cut after 3 and a
  // GIF signature. In the third the 8-byte signature and 25-byte header are whole, so a readable
  // header alone must not yield a picture.
  const std::vector<std::vector<uint8_t>> bad = {
      {},
      {0x89, 'P', 'N', 'G'},
      std::vector<uint8_t>(png.begin(), png.begin() + 40),  // header, no pixel data
      std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 3),
      {'G', 'I', 'F', '8', '9', 'a'},
  };
  for (size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(DecodeImage(bad[i]).has_value()) << "case " << i;
}

TEST_F(ImageFiles, LoadReadsEmbeddedThenDiskAndFailsAsNull) {
  const std::string path = (dir_ / "disk.png").string();
  ASSERT_TRUE(WritePng(Pixmap::Create(5, 4, 0xFF010203), path));
  auto fromDisk = Image::Load(path, 11);
  ASSERT_TRUE(fromDisk);
  EXPECT_EQ(fromDisk->Width(), 5);
  EXPECT_EQ(fromDisk->Height(), 4);
  EXPECT_EQ(fromDisk->Flags(), 11);
  EXPECT_EQ(fromDisk->HandleX(), 0.0f);
  EXPECT_EQ(fromDisk->HandleY(), 0.0f);
  // The middle is not rounded: a width of 5 gives 2.5.
  fromDisk->MidHandle();
  EXPECT_EQ(fromDisk->HandleX(), 2.5f);
  EXPECT_EQ(fromDisk->HandleY(), 2.0f);

  const auto jpeg = FlatJpeg(7, 3, 9, 9, 9);
  RegisterEmbedded("../../Images/Embedded.jpg", jpeg);
  auto embedded = Image::Load("../../Images/Embedded.jpg");
  ASSERT_TRUE(embedded);
  EXPECT_EQ(embedded->Width(), 7);

  EXPECT_FALSE(Image::Load((dir_ / "missing.png").string()));
  const std::vector<uint8_t> junk = {1, 2, 3};
  RegisterEmbedded("Images/Junk.png", junk);
  EXPECT_FALSE(Image::Load("Images/Junk.png"));
}

// A 4 x 4 picture with a see-through hole in its middle, loaded from PNG bytes.
std::shared_ptr<Image> LoadRing() {
  // The hole is blue with alpha 0x20, neither empty nor solid, so a round trip that drops faint
  // pixels would be noticed.
  Pixmap pixels = Pixmap::Create(4, 4, 0xFFFF0000);
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 3; ++x) pixels.Set(x, y, 0x200000FF);
  static std::vector<uint8_t> bytes;
  // The image decodes these bytes again after giving up its pixels, so they live in a static
  // vector that outlasts this call. A second call would overwrite them under an earlier ring.
  bytes = EncodePng(pixels);
  RegisterEmbedded("Images/Ring.png", bytes);
  return Image::Load("Images/Ring.png");
}

TEST_F(ImageFiles, LoadedPixelsGoOnceUploadedAndComeBackUnchanged) {
  auto gfx = CreateSoftwareGraphics(8, 8);
  auto ring = LoadRing();
  ASSERT_TRUE(ring);
  EXPECT_TRUE(ring->HoldsPixels());
  gfx->DrawImage(*ring, 0, 0);
  EXPECT_FALSE(ring->HoldsPixels()) << "the texture holds the picture";
  EXPECT_TRUE(testing::PixelIs(gfx->ReadPixels(), 0, 0, 0xFFFF0000));
  // Collisions read a mask, without decoding the pixels for good.
  auto dot = Image::FromPixmap(Pixmap::Create(1, 1, 0xFFFFFFFF));
  // The dot at (1, 1) falls into the hole, while at (0, 3) it meets the solid border.
  EXPECT_FALSE(ImagesCollide(*ring, {0, 0}, *dot, {1, 1}));
  EXPECT_TRUE(ImagesCollide(*ring, {0, 0}, *dot, {0, 3}));
  EXPECT_FALSE(ring->HoldsPixels());
  // A new renderer (a change of mode) gets the same picture decoded again.
  auto next = CreateSoftwareGraphics(8, 8);
  next->DrawImage(*ring, 2, 2);
  EXPECT_TRUE(testing::PixelIs(next->ReadPixels(), 2, 2, 0xFFFF0000));
  // Asking for the pixels after they were given up must bring back exact values, the faint hole
  // included.
  EXPECT_EQ(ring->Pixels().At(1, 1), 0x200000FFu);
  EXPECT_EQ(ring->Pixels().At(3, 3), 0xFFFF0000u);
  // Pixels taken with Lock are the picture's own from then on.
  ring->Lock().Set(0, 0, 0xFF00FF00);
  ring->Unlock();
  gfx->Cls();
  gfx->DrawImage(*ring, 0, 0);
  // The encoded bytes no longer match the edited picture, so drawing must not drop the pixels this
  // time; decoding again would lose the green one.
  EXPECT_TRUE(ring->HoldsPixels());
  EXPECT_EQ(ring->Pixels().At(0, 0), 0xFF00FF00u);
  EXPECT_TRUE(testing::PixelIs(gfx->ReadPixels(), 0, 0, 0xFF00FF00));
  // A picture made from pixels has no file to decode again: it keeps them.
  gfx->DrawImage(*dot, 0, 0);
  EXPECT_TRUE(dot->HoldsPixels());
}

TEST(PixmapWindow, CopiesAndClipsToThePicture) {
  Pixmap p = Pixmap::Create(4, 3);
  // Each pixel holds y * 10 + x, so the first pixel of a window tells where it was taken from: 23
  // means column 3, row 2.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) p.Set(x, y, uint32_t(y * 10 + x));
  struct Case {
    int x, y, w, h;
    int outW, outH;
    uint32_t first;
  } cases[] = {
      {1, 1, 2, 2, 2, 2, 11},
      {0, 0, 4, 3, 4, 3, 0},
      {3, 2, 5, 5, 1, 1, 23},
      {-1, -1, 2, 2, 1, 1, 0},
      {5, 0, 2, 2, 0, 0, 0},
      {0, 0, -3, 2, 0, 0, 0},
      {INT_MAX - 1, 0, 10, 2, 0, 0, 0},
      {1, INT_MAX, 2, INT_MAX, 0, 0, 0},
      {INT_MIN, 0, INT_MAX, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The window is cut to the 4 x 3 picture: {3, 2, 5, 5} keeps one pixel, and {-1, -1, 2, 2}
    // loses its first row and column and keeps the pixel with 0. With the INT_MAX cases x + w does
    // not fit an int, so the clipping must not rely on that sum.
    const Pixmap w = p.Window(c.x, c.y, c.w, c.h);
    EXPECT_EQ(w.width, c.outW) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    EXPECT_EQ(w.height, c.outH);
    ASSERT_EQ(w.pixels.size(), size_t(c.outW) * size_t(c.outH));
    if (!w.pixels.empty()) {
      EXPECT_EQ(w.At(0, 0), c.first);
    }
  }
  // The copy is independent of the original.
  Pixmap w = p.Window(0, 0, 2, 2);
  w.Set(0, 0, 99);
  EXPECT_EQ(p.At(0, 0), 0u);
  // An image made from a window is a copy as well.
  auto image = Image::FromPixmap(p.Window(1, 0, 2, 1));
  EXPECT_EQ(image->Width(), 2);
  EXPECT_EQ(image->Pixels().At(1, 0), 2u);
  // An edit through Lock and Unlock must change the version, the sign by which others can tell
  // that the pixels differ.
  const uint64_t version = image->Version();
  image->Lock().Set(0, 0, 7);
  image->Unlock();
  EXPECT_NE(image->Version(), version);
}

TEST(Collision, OpaquePixelsMustOverlap) {
  auto square = Image::FromPixmap(Pixmap::Create(10, 10, 0xFFFFFFFF));
  Pixmap ringPixels = Pixmap::Create(10, 10, 0xFFFFFFFF);
  // Alpha 0x40 is too faint to count as solid. The hole spans 3 to 6, so a 2 x 2 dot at (4, 4)
  // fits inside without touching the ring.
  for (int y = 3; y < 7; ++y)
    for (int x = 3; x < 7; ++x) ringPixels.Set(x, y, 0x40FFFFFF);  // a see-through hole
  auto ring = Image::FromPixmap(ringPixels);
  auto dot = Image::FromPixmap(Pixmap::Create(2, 2, 0xFFFFFFFF));
  // Turned 45 degrees about its corner, the 10 x 10 square becomes a diamond reaching about 7.1 to
  // each side and 14.1 down. A dot covering x -9 to -7 just misses it, while one at (-1, 12) hits,
  // though the unturned square ends at y = 10.
  struct Case {
    const char* what;
    const Image* a;
    Placement pa;
    const Image* b;
    Placement pb;
    bool hit;
  } cases[] = {
      {"overlapping squares", square.get(), {0, 0}, square.get(), {5, 5}, true},
      {"touching edges only", square.get(), {0, 0}, square.get(), {10, 0}, false},
      {"far apart", square.get(), {0, 0}, square.get(), {50, 50}, false},
      {"dot in the ring's hole", ring.get(), {0, 0}, dot.get(), {4, 4}, false},
      {"dot on the ring", ring.get(), {0, 0}, dot.get(), {1, 1}, true},
      {"scaled up to reach", square.get(), {0, 0, 0, 2, 2}, dot.get(), {15, 15}, true},
      {"turned 45 degrees clears a corner", square.get(), {0, 0, 45}, dot.get(), {-9, 0}, false},
      {"turned 45 degrees reaches further along", square.get(), {0, 0, 45}, dot.get(), {-1, 12}, true},
      {"zero scale", square.get(), {0, 0, 0, 0, 1}, square.get(), {0, 0}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImagesCollide(*c.a, c.pa, *c.b, c.pb), c.hit) << c.what;
    // The answer must not depend on which picture comes first, even when only one of them is
    // turned or scaled.
    EXPECT_EQ(ImagesCollide(*c.b, c.pb, *c.a, c.pa), c.hit) << c.what << " (swapped)";
  }
}

}  // namespace
}  // namespace platform
