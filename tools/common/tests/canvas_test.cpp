/*
 * Checks the colour helpers, canvas and path builders by using them on tiny pictures and reading
 * the result back from pixels, cairo's own state or a decoded file. The pixel tests draw through
 * the cairo context and then read the surface memory. The file tests share a fixture that gives
 * each process its own temporary folder and removes it afterwards.
 */
#include "common/canvas.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Premultiplied ARGB of pixel (x, y).
uint32_t PixelAt(const Canvas& canvas, int x, int y) {
  // Cairo may still hold drawing back, so the surface is flushed before its memory is read. Rows
  // are stepped by the stride, not by width * 4, because cairo may pad them.
  cairo_surface_flush(canvas.Surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
  uint32_t px;
  std::memcpy(&px, data + y * cairo_image_surface_get_stride(canvas.Surface()) + x * 4, 4);
  return px;
}

// Paints with the context's current operator. Under the default one a translucent colour would
// blend with what is there, so the callers pass opaque colours.
void FillAll(Canvas& canvas, const Rgba& c) {
  SetSource(canvas.Cr(), c);
  cairo_paint(canvas.Cr());
}

// Removes the folder before each test but does not create it, so a test that writes a file also
// proves that the parent folders get made.
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tools_common_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

}  // namespace

TEST(Colour, HexMixLighterDarker) {
  const Rgba c = Hex(0xff8000, 0.5);
  EXPECT_DOUBLE_EQ(c.r, 1.0);
  EXPECT_DOUBLE_EQ(c.g, 128 / 255.0);
  EXPECT_DOUBLE_EQ(c.b, 0.0);
  EXPECT_DOUBLE_EQ(c.a, 0.5);
  EXPECT_DOUBLE_EQ(Hex(0x123456).a, 1.0);

  // Alpha is mixed like the other channels: halfway from 0 to 1 gives 0.5.
  const Rgba m = Mix(Rgba{0, 0, 0, 0}, Rgba{1, 0.5, 0.25, 1}, 0.5);
  EXPECT_DOUBLE_EQ(m.r, 0.5);
  EXPECT_DOUBLE_EQ(m.g, 0.25);
  EXPECT_DOUBLE_EQ(m.b, 0.125);
  EXPECT_DOUBLE_EQ(m.a, 0.5);

  // Lightening and darkening move the colour only; a translucent colour stays translucent.
  const Rgba light = Lighter(Rgba{0.2, 0.4, 0.6, 0.3}, 0.5);
  // Lightening goes the given share of the way to 1: 0.2 + (1 - 0.2) * 0.5 = 0.6.
  EXPECT_DOUBLE_EQ(light.r, 0.6);
  EXPECT_DOUBLE_EQ(light.g, 0.7);
  EXPECT_DOUBLE_EQ(light.b, 0.8);
  EXPECT_DOUBLE_EQ(light.a, 0.3);
  const Rgba dark = Darker(Rgba{0.2, 0.4, 0.6, 0.3}, 0.5);
  // Darkening goes the same share of the way to 0: 0.2 * 0.5 = 0.1.
  EXPECT_DOUBLE_EQ(dark.r, 0.1);
  EXPECT_DOUBLE_EQ(dark.b, 0.3);
  EXPECT_DOUBLE_EQ(dark.a, 0.3);
}

TEST(Colour, SourceAndStopAlphaScaleTheColoursOwn) {
  auto canvas = Canvas::Create(1, 1);
  double r, g, b, a;
  // The two alphas multiply: 0.5 * 0.5 = 0.25.
  SetSource(canvas->Cr(), Hex(0x336699, 0.5), 0.5);
  ASSERT_EQ(cairo_pattern_get_rgba(cairo_get_source(canvas->Cr()), &r, &g, &b, &a), CAIRO_STATUS_SUCCESS);
  EXPECT_DOUBLE_EQ(r, 0x33 / 255.0);
  EXPECT_DOUBLE_EQ(a, 0.25);

  SetLinearSource(canvas->Cr(), 0, 0, 0, 10, {{0, Hex(0xffffff, 0.8)}, {1, Hex(0x000000)}});
  cairo_pattern_t* p = cairo_get_source(canvas->Cr());
  int count = 0;
  ASSERT_EQ(cairo_pattern_get_color_stop_count(p, &count), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(count, 2);
  double offset;
  cairo_pattern_get_color_stop_rgba(p, 0, &offset, &r, &g, &b, &a);
  EXPECT_DOUBLE_EQ(a, 0.8);
  cairo_pattern_get_color_stop_rgba(p, 1, &offset, &r, &g, &b, &a);
  EXPECT_DOUBLE_EQ(offset, 1.0);
  EXPECT_DOUBLE_EQ(a, 1.0);
}

TEST(Canvas, StartsTransparentAndRejectsImpossibleSizes) {
  auto canvas = Canvas::Create(3, 2);
  EXPECT_EQ(canvas->Width(), 3);
  EXPECT_EQ(canvas->Height(), 2);
  EXPECT_EQ(canvas->AlphaAt(2, 1), 0);
  EXPECT_THROW(Canvas::Create(-1, 5), std::runtime_error);
  // Over a million pixels a side is far beyond the 32767 that cairo allows for an image surface.
  EXPECT_THROW(Canvas::Create(1 << 20, 1 << 20), std::runtime_error);
}

TEST(Canvas, BlitReplacesWithTheWindowTransparencyIncluded) {
  auto source = Canvas::Create(4, 1);
  cairo_rectangle(source->Cr(), 2, 0, 1, 1);  // only x = 2 opaque red
  SetSource(source->Cr(), Hex(0xff0000));
  cairo_fill(source->Cr());
  auto target = Canvas::Create(2, 1);
  FillAll(*target, Hex(0x0000ff));
  // The window starts at source x = 1, so target pixels 0 and 1 take source pixels 1 and 2.
  target->Blit(*source, 1, 0);
  EXPECT_EQ(PixelAt(*target, 0, 0), 0u);  // source x = 1 was empty: the blue is gone
  EXPECT_EQ(PixelAt(*target, 1, 0), 0xffff0000u);
}

TEST(Canvas, PaintBlendsAtItsAlpha) {
  auto spot = Canvas::Create(1, 1);
  FillAll(*spot, Hex(0xffffff));
  auto target = Canvas::Create(3, 1);
  Paint(*target, *spot, 1, 0, 0.5);
  EXPECT_EQ(target->AlphaAt(0, 0), 0);
  // Half of 255 is 127.5, so the rounding may go either way.
  EXPECT_NEAR(target->AlphaAt(1, 0), 128, 1);
  EXPECT_EQ(target->AlphaAt(2, 0), 0);
}

TEST(Paths, RoundedRectRadiusIsCutToHalfTheShorterSide) {
  // An over-large radius must still give a pill inside the box, not a looping path.
  auto canvas = Canvas::Create(40, 20);
  cairo_t* cr = canvas->Cr();
  // The shorter side is 20, so the radius of 50 has to come down to 10.
  RoundedRectPath(cr, 0, 0, 40, 20, 50);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  EXPECT_NEAR(x0, 0, 1e-9);
  EXPECT_NEAR(y0, 0, 1e-9);
  EXPECT_NEAR(x1, 40, 1e-9);
  EXPECT_NEAR(y1, 20, 1e-9);
  EXPECT_TRUE(cairo_in_fill(cr, 20, 10));
  // With radius 10 the top edge is straight from x = 10 to x = 30. The point (1, 1) lies about
  // 12.7 from the corner's centre (10, 10), so it is outside the arc.
  EXPECT_TRUE(cairo_in_fill(cr, 10, 1));  // the straight top edge
  EXPECT_FALSE(cairo_in_fill(cr, 1, 1));  // the rounded corner
}

TEST(Paths, EllipseAndStarPlacement) {
  auto canvas = Canvas::Create(100, 100);
  cairo_t* cr = canvas->Cr();
  EllipsePath(cr, 50, 50, 30, 10);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  EXPECT_NEAR(x0, 20, 1e-6);
  EXPECT_NEAR(x1, 80, 1e-6);
  EXPECT_NEAR(y0, 40, 1e-6);
  EXPECT_NEAR(y1, 60, 1e-6);

  // The first point is straight up; a positive turn goes clockwise on screen.
  struct Case {
    // With y growing downwards, up from the centre (50, 50) at radius 30 is (50, 20), and a
    // quarter turn clockwise is (80, 50).
    double turn, x, y;
  } cases[] = {{0, 50, 20}, {90, 80, 50}, {-90, 20, 50}};
  for (const Case& c : cases) {
    // The builders append to the current path, so without this the first point found would still
    // be the ellipse's.
    cairo_new_path(cr);
    StarPath(cr, 50, 50, 30, 12, 5, c.turn);
    cairo_path_t* path = cairo_copy_path(cr);
    // A move-to takes two entries in cairo's path data: a header with the type, then the point.
    ASSERT_GE(path->num_data, 2);
    ASSERT_EQ(path->data[0].header.type, CAIRO_PATH_MOVE_TO);
    EXPECT_NEAR(path->data[1].point.x, c.x, 1e-9) << "turn " << c.turn;
    EXPECT_NEAR(path->data[1].point.y, c.y, 1e-9) << "turn " << c.turn;
    cairo_path_destroy(path);
  }
  cairo_new_path(cr);
  StarPath(cr, 50, 50, 30, 12, 5);
  EXPECT_TRUE(cairo_in_fill(cr, 50, 50));
  // The inner point straight below the centre is at y = 50 + 12 = 62, so y = 75 falls in the
  // notch.
  EXPECT_FALSE(cairo_in_fill(cr, 50, 75));  // between the two lower points
}

TEST_F(TempFolder, PngIsWrittenIntoNewFoldersAndReadsBack) {
  auto canvas = Canvas::Create(2, 1);
  cairo_rectangle(canvas->Cr(), 0, 0, 1, 1);
  SetSource(canvas->Cr(), Hex(0x00ff00, 0.5));
  cairo_fill(canvas->Cr());
  const fs::path file = root_ / "a" / "b" / "pic.png";
  canvas->WritePng(file);
  cairo_surface_t* back = cairo_image_surface_create_from_png(file.c_str());
  ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(back), 2);
  const unsigned char* data = cairo_image_surface_get_data(back);
  uint32_t px[2];
  std::memcpy(px, data, 8);
  // PNG stores straight alpha, so the pixel is converted twice. Full green survives exactly: its
  // premultiplied value equals its alpha, which becomes 255 and then the alpha again.
  EXPECT_EQ(px[0], PixelAt(*canvas, 0, 0));
  EXPECT_EQ(px[1], 0u);
  cairo_surface_destroy(back);
}

TEST_F(TempFolder, WritingWhereAFileBlocksTheFolderThrows) {
  fs::create_directories(root_);
  // The temporary stream closes at the end of the statement, leaving a plain file where the
  // writers need a folder.
  std::ofstream(root_ / "blocker") << "x";
  auto canvas = Canvas::Create(1, 1);
  EXPECT_THROW(canvas->WritePng(root_ / "blocker" / "pic.png"), std::exception);
  EXPECT_THROW(canvas->WriteJpeg(root_ / "blocker" / "pic.jpg", 90), std::exception);
}

TEST_F(TempFolder, JpegHoldsThePictureOverBlack) {
  auto canvas = Canvas::Create(16, 8);
  FillAll(*canvas, Hex(0xc08040));
  cairo_rectangle(canvas->Cr(), 8, 0, 8, 8);
  // Replaces the brown instead of blending with it. Blended, the right half would be opaque and
  // much lighter than the grey expected below.
  cairo_set_operator(canvas->Cr(), CAIRO_OPERATOR_SOURCE);
  SetSource(canvas->Cr(), Hex(0xffffff, 0.5));  // translucent: comes out as mid grey
  cairo_fill(canvas->Cr());
  const fs::path file = root_ / "x" / "pic.jpg";
  canvas->WriteJpeg(file, 95);

  FILE* in = std::fopen(file.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  jpeg_decompress_struct info;
  jpeg_error_mgr error;
  // The error handler must be in place before the decompressor is created, as libjpeg reports
  // through it from the first call.
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
  jpeg_start_decompress(&info);
  ASSERT_EQ(info.output_width, 16u);
  ASSERT_EQ(info.output_height, 8u);
  ASSERT_EQ(info.output_components, 3);
  std::vector<unsigned char> row(16 * 3);
  std::vector<unsigned char> line(16 * 3);
  JSAMPROW rows[1] = {line.data()};
  // Every row is read although just one is checked, because jpeg_finish_decompress treats unread
  // rows as an error.
  for (int y = 0; y < 8; ++y) {
    jpeg_read_scanlines(&info, rows, 1);
    if (y == 4) row = line;  // away from the block's edges
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(in);
  // Lossy: within a few steps of the drawn colours.
  EXPECT_NEAR(row[2 * 3 + 0], 0xc0, 6);
  // Three bytes a pixel: x = 2 is in the brown left half, and x = 12 below is in the middle of the
  // grey right half.
  EXPECT_NEAR(row[2 * 3 + 1], 0x80, 6);
  EXPECT_NEAR(row[2 * 3 + 2], 0x40, 6);
  for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(row[12 * 3 + ch], 0x80, 6) << "channel " << ch;
}
