// What each image kind drawn by itself (with its own draw state) hands the platform.
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/input.h"
#include "scene/anim_image.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/quad_image.h"
#include "scene/simple_image.h"
#include "scene/static_image.h"
#include "scene/strip_kinds.h"
#include "scene/tiled_image.h"
#include "scene_fixture.h"

namespace {

using Call = RecordingGraphics::Call;
using Op = RecordingGraphics::Op;

// The expected state of one draw call.
struct Expect {
  // The position handed to the draw call. The images are placed at (10.7, 20.9) but the tests
  // expect (10, 20): the fraction is cut off, not rounded.
  float x, y;
  float originX, originY;
  float handleX, handleY;
  int r, g, b;
  // Compared with float tolerance, like the other float fields, since values such as 0.9f have no
  // exact binary form.
  float alpha;
  int blend;
  float rotation, scaleX, scaleY;
};

// The checks are non-fatal, so one run reports every field that differs, and the trace puts `what`
// in each failure to tell apart calls made in a loop.
void CheckCall(const Call& c, const Expect& e, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_FLOAT_EQ(c.x, e.x);
  EXPECT_FLOAT_EQ(c.y, e.y);
  EXPECT_FLOAT_EQ(c.state.originX, e.originX);
  EXPECT_FLOAT_EQ(c.state.originY, e.originY);
  EXPECT_FLOAT_EQ(c.handleX, e.handleX);
  EXPECT_FLOAT_EQ(c.handleY, e.handleY);
  EXPECT_EQ(c.state.r, e.r);
  EXPECT_EQ(c.state.g, e.g);
  EXPECT_EQ(c.state.b, e.b);
  EXPECT_FLOAT_EQ(c.state.alpha, e.alpha);
  EXPECT_EQ(c.state.blend, e.blend);
  EXPECT_FLOAT_EQ(c.state.rotation, e.rotation);
  EXPECT_FLOAT_EQ(c.state.scaleX, e.scaleX);
  EXPECT_FLOAT_EQ(c.state.scaleY, e.scaleY);
}

// Every kind below is given the same properties: at (10.7, 20.9), scale (2, 1.5),
// turned 30 degrees, colour (10, 20, 30), alpha 0.5, blend 3.
template <class T>
std::shared_ptr<T> Styled(std::shared_ptr<T> image) {
  image->SetPosition(10.7f, 20.9f);
  image->SetScale(2.0f, 1.5f);
  image->SetRotation(30.0f);
  image->SetColour(10, 20, 30);
  image->SetAlpha(0.5f);
  image->SetBlend(3);
  return image;
}

// Each test draws through a fresh recorder, then reads the recorded calls and the draw state left
// behind.
class ImageKindsTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the recorder is already the current drawing service.
  // Blend 5 and alpha 0.9 differ from the 3 and 0.5 that Styled sets, so an expected value shows
  // whether a kind applied its own state or kept the one in force.
  void SetUp() override {
    // A state the kinds must either replace or visibly keep.
    platform::Gfx().SetBlend(5);
    platform::Gfx().SetAlpha(0.9f);
  }
  // Must stay the first member: the two references below are initialised from it, and members are
  // built in the order of declaration.
  GraphicsGuard guard;
  std::vector<Call>& calls = guard.g->calls;
  // Refers to the recorder's live state, so reading it after Draw shows what the image left for
  // the next one.
  const platform::DrawState& after = guard.g->State();
};

// The origin is 40 x 2 / 2 = 40 and 20 x 1.5 / 2 = 15, while the handle is half the unscaled
// picture, (20, 10). Alpha 0.9 and blend 5 come from SetUp, although the image has values of its
// own.
TEST_F(ImageKindsTest, SimpleImageCentresItsHandleAndKeepsTheBlendAndAlphaInForce) {
  auto pic = MakePicture(40, 20);
  Styled(SimpleImage::Create(pic, 0, 0))->Draw();
  ASSERT_EQ(calls.size(), 1u);
  // Origin = half the scaled size, so (10, 20) is the scaled image's top-left.
  CheckCall(calls[0], {10, 20, 40, 15, 20, 10, 10, 20, 30, 0.9f, 5, 30, 2, 1.5f}, "simple");
  // Reset: white, alpha 1, origin 0, the transform left at the image's own.
  EXPECT_EQ(after.r, 255);
  EXPECT_EQ(after.alpha, 1.0f);
  EXPECT_EQ(after.originX, 0.0f);
  EXPECT_EQ(after.rotation, 30.0f);
  EXPECT_EQ(after.scaleX, 2.0f);
}

// Both pictures share the origin (40, 15), worked out from the main picture's 40 x 20, but each
// has its own half size as handle. The smaller back is therefore centred on the same point as the
// picture.
TEST_F(ImageKindsTest, StaticImageDrawsItsBackWithTheBlendInForceThenItselfWithItsOwn) {
  auto pic = MakePicture(40, 20);
  auto back = MakePicture(30, 10);
  Styled(StaticImage::Create(pic, back, 0, 0))->Draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].image, back.get());
  CheckCall(calls[0], {10, 20, 40, 15, 15, 5, 10, 20, 30, 0.5f, 5, 30, 2, 1.5f}, "back");
  CheckCall(calls[1], {10, 20, 40, 15, 20, 10, 10, 20, 30, 0.5f, 3, 30, 2, 1.5f}, "image");
  EXPECT_EQ(after.blend, 2);
}

TEST_F(ImageKindsTest, HandleFlagsSwitchOffCentring) {
  auto pic = MakePicture(40, 20);
  // Without a back picture there is a single call, and it already uses the image's own blend.
  auto image = Styled(StaticImage::Create(pic, nullptr, 0, 0));
  image->SetMidHandle(0);
  image->SetCentreHandle(0);
  image->Draw();
  ASSERT_EQ(calls.size(), 1u);
  CheckCall(calls[0], {10, 20, 0, 0, 0, 0, 10, 20, 30, 0.5f, 3, 30, 2, 1.5f}, "no handles");
}

// Width and height reach the platform unscaled, as 30 and 12; the scale travels in the draw state
// only. The black given to Create is replaced by the styled colour.
TEST_F(ImageKindsTest, ColourRectUsesItsOwnStateAtOriginZero) {
  Styled(ColourRect::Create(0, 0, 30, 12, 0, 0, 0))->Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, Op::kRect);
  CheckCall(calls[0], {10, 20, 0, 0, 0, 0, 10, 20, 30, 0.5f, 3, 30, 2, 1.5f}, "rect");
  EXPECT_EQ(calls[0].w, 30.0f);
  EXPECT_EQ(calls[0].h, 12.0f);
  EXPECT_EQ(after.blend, 2);
}

TEST_F(ImageKindsTest, AnimImageKeepsTheStripHandleAndShiftsTheOriginByTheTurn) {
  // Seven frames in a 70 x 12 picture make each frame 10 x 12, so frame 3 starts at x = 30 in the
  // source.
  auto strip = ImageStrip::FromImage(MakePicture(70, 12), 7);
  auto anim = Styled(AnimImage::Create(strip, nullptr, 0, 0));
  anim->SetFrame(3);
  struct Case {
    // At 60 degrees the sine of the half angle is 0.5, which gives 10 x 2 x 0.5 = 10 and 12 x 1.5
    // x 0.5 = 9.
    float rotation, originX, originY;
  };
  // origin = frame size x scale x |sin(rotation / 2)|: 0 upright, the whole size at 180.
  for (const Case c : {Case{0, 0, 0}, {180, 20, 18}, {60, 10, 9}}) {
    // Emptied on each turn, so that calls[0] belongs to the rotation being tested.
    calls.clear();
    anim->SetRotation(c.rotation);
    anim->Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, Op::kImageRect);
    CheckCall(calls[0], {10, 20, c.originX, c.originY, 0, 0, 10, 20, 30, 0.5f, 3, c.rotation, 2, 1.5f},
              "rotation " + std::to_string(c.rotation));
    EXPECT_EQ(calls[0].src.x, 30.0f);
    EXPECT_EQ(calls[0].src.w, 10.0f);
    EXPECT_EQ(calls[0].w, 10.0f);
    EXPECT_EQ(calls[0].h, 12.0f);
  }
  EXPECT_EQ(after.blend, 2);
}

TEST_F(ImageKindsTest, BitmapTextDrawsGlyphsFromItsTopLeftWithItsOwnState) {
  GlyphArray glyphs{};
  // A glyph's slot is its character code minus 1. The slots not filled here keep their
  // value-initialised state.
  glyphs['A' - 1] = MakePicture(6, 9);
  glyphs['b' - 1] = MakePicture(5, 9);
  auto text = Styled(BitmapText::Create(glyphs, 12, 0, 0));
  text->SetText("Ab");
  text->Draw();
  ASSERT_EQ(calls.size(), 2u);
  // The origin is not the text's to set: it stays where it was (0, 0 here).
  CheckCall(calls[0], {10, 20, 0, 0, 0, 0, 10, 20, 30, 0.5f, 3, 30, 2, 1.5f}, "A");
  // The second glyph starts one scaled glyph width further on: 10 + 6 x 2 = 22. The end of the
  // text follows in the same way: 22 + 5 x 2 = 32.
  CheckCall(calls[1], {22, 20, 0, 0, 0, 0, 10, 20, 30, 0.5f, 3, 30, 2, 1.5f}, "b");
  EXPECT_EQ(text->GetEndX(), 32);
  EXPECT_EQ(after.blend, 2);
}

// The piece is drawn at the position plus its offset in the map: 7 + 250 = 257 across and 8 + 0 =
// 8 down.
TEST_F(ImageKindsTest, QuadImageDrawsAtItsOffsetWithTheStateInForce) {
  auto pixmap = platform::Pixmap::Create(300, 260, 0xFF00FF00);
  auto quad = QuadImage::Create(pixmap, 250, 0, 50, 250);
  quad->SetPosition(7, 8);
  quad->Draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 257.0f);
  EXPECT_EQ(calls[0].y, 8.0f);
  EXPECT_EQ(calls[0].w, 50.0f);
  EXPECT_EQ(calls[0].state.blend, 5);
  EXPECT_EQ(quad->GetWidth(), 300);  // the whole map's size
  EXPECT_NEAR(quad->GetAngle(), 90.0 - 180.0, 1e-9);
  EXPECT_NEAR(quad->GetDistance(), 250.0, 1e-9);
  // Clone gives null for this kind, so code that clones images through the base class has to allow
  // for an empty result.
  EXPECT_EQ(quad->Clone(), nullptr);
}

TEST_F(ImageKindsTest, TiledImageDrawsEveryTileAtItsOwnPositionWithOriginZero) {
  auto pic = MakePicture(300, 260);
  auto tiled = Styled(TiledImage::Create(pic, 0, 0));
  // 300 splits into 250 + 50 and 260 into 250 + 10, which makes two columns and two rows.
  ASSERT_EQ(tiled->GetTileCount(), 4);
  tiled->Draw();
  ASSERT_EQ(calls.size(), 4u);
  // The tile offsets are not multiplied by the scale: the second column is at 10 + 250 = 260 even
  // though the image is scaled by 2.
  const float xs[] = {10, 260, 10, 260};
  const float ys[] = {20, 20, 270, 270};
  for (int i = 0; i < 4; ++i) {
    CheckCall(calls[i], {xs[i], ys[i], 0, 0, 0, 0, 10, 20, 30, 0.9f, 5, 30, 2, 1.5f},
              "tile " + std::to_string(i));
  }
}

TEST_F(ImageKindsTest, TiledStaticImagePutsThePicturesTopLeftAtThePosition) {
  auto pic = MakePicture(300, 260);
  auto back = MakePicture(300, 260);
  auto tiled = Styled(TiledStaticImage::Create(pic, back, 0, 0));
  // Scale 1 replaces the styled one, so the origin is plainly half the picture: 300 / 2 = 150 and
  // 260 / 2 = 130.
  tiled->SetScale(1, 1);
  tiled->Draw();
  ASSERT_EQ(calls.size(), 8u);  // back tile, tile, for each of 4 tiles
  // Tiles at position - half size + offset; the centre origin adds the half back.
  CheckCall(calls[0], {10 - 150, 20 - 130, 150, 130, 0, 0, 10, 20, 30, 0.5f, 5, 30, 1, 1}, "back tile 0");
  CheckCall(calls[1], {10 - 150, 20 - 130, 150, 130, 0, 0, 10, 20, 30, 0.5f, 3, 30, 1, 1}, "tile 0");
  // Back tiles have even indexes and picture tiles odd ones, so calls[3] is the second picture
  // tile, 250 to the right of the first.
  CheckCall(calls[3], {10 - 150 + 250, 20 - 130, 150, 130, 0, 0, 10, 20, 30, 0.5f, 3, 30, 1, 1}, "tile 1");
  // Between the pictures the blend goes back to 2, so the next back tile is solid.
  EXPECT_EQ(calls[2].state.blend, 2);
  EXPECT_EQ(after.blend, 2);
}

TEST_F(ImageKindsTest, HiddenImagesDrawNothing) {
  auto pic = MakePicture(4, 4);
  std::vector<std::shared_ptr<BaseImage>> all = {
      SimpleImage::Create(pic, 0, 0),
      StaticImage::Create(pic, pic, 0, 0),
      ColourRect::Create(0, 0, 4, 4, 1, 1, 1),
      AnimImage::Create(ImageStrip::FromImage(pic, 2), nullptr, 0, 0),
      TiledImage::Create(pic, 0, 0),
      TiledStaticImage::Create(pic, nullptr, 0, 0)};
  for (auto& image : all) {
    image->SetVisible(0);
    image->Draw();
  }
  // The calls gather over the whole loop, so one check covers every kind in the list, including
  // the static image's back picture.
  EXPECT_TRUE(calls.empty());
}

TEST(Tiling, PicturesAreCutIntoTilesOfAtMost250RowByRow) {
  struct Case {
    int w, h, count, lastW, lastH;
  };
  // 800 x 550 gives 4 columns (3 x 250 + 50) and 3 rows (2 x 250 + 50). An exact 250 must not add
  // an empty tile, and 251 leaves a tile one pixel wide.
  for (const Case c : {Case{800, 550, 12, 50, 50}, {250, 250, 1, 250, 250}, {251, 250, 2, 1, 250}}) {
    auto tiled = TiledImage::Create(MakePicture(c.w, c.h), 3, 4);
    ASSERT_EQ(tiled->GetTileCount(), c.count) << c.w << "x" << c.h;
    const auto& last = tiled->GetTiles().back();
    EXPECT_EQ(last->GetImage()->Width(), c.lastW);
    EXPECT_EQ(last->GetImage()->Height(), c.lastH);
    // A tile holds the position of the whole image; its place within the picture is kept apart, in
    // its offset.
    EXPECT_EQ(last->GetX(), 3.0f);
  }
  // Row by row: the second tile of an 800-wide picture is beside the first.
  auto wide = TiledImage::Create(MakePicture(800, 550), 0, 0);
  EXPECT_EQ(wide->GetTiles()[1]->GetOffsetX(), 250);
  // With four columns, index 4 is the first tile of the second row.
  EXPECT_EQ(wide->GetTiles()[4]->GetOffsetY(), 250);
  wide->FreeImages();
  EXPECT_EQ(wide->GetTileCount(), 0);
  EXPECT_EQ(wide->GetImage(), nullptr);
}

TEST(Tiling, TilesCopyTheirPartOfThePicture) {
  auto pixmap = platform::Pixmap::Create(260, 10, 0xFF000000);
  pixmap.Set(255, 3, 0xFF123456);
  auto tiled = TiledImage::Create(platform::Image::FromPixmap(pixmap), 0, 0);
  ASSERT_EQ(tiled->GetTileCount(), 2);
  // Column 255 of the picture is column 255 - 250 = 5 of the second tile.
  EXPECT_EQ(tiled->GetTiles()[1]->GetImage()->Pixels().At(5, 3), 0xFF123456u);
}

TEST(Tiling, ViewsOfOnePictureShareTheirTilePictures) {
  auto picture = platform::Image::FromPixmap(platform::Pixmap::Create(300, 10, 0xFF000000));
  auto first = TiledStaticImage::Create(picture, nullptr, 0, 0);
  auto second = TiledImage::Create(picture, 40, 0);
  ASSERT_EQ(first->GetTileCount(), 2);
  ASSERT_EQ(second->GetTileCount(), 2);
  for (int i = 0; i < 2; ++i) {
    // The tile objects must differ because each carries its own view's position, while the pixel
    // data behind them is held once.
    EXPECT_NE(first->GetTiles()[i], second->GetTiles()[i]) << "each view places tiles of its own";
    EXPECT_EQ(first->GetTiles()[i]->GetImage(), second->GetTiles()[i]->GetImage()) << "one set of pixels";
  }
  EXPECT_EQ(second->GetTiles()[1]->GetOffsetX(), 250);
  EXPECT_EQ(second->GetTiles()[1]->GetX(), 40.0f);
  // Freeing one view leaves the other drawing.
  first->FreeImages();
  ASSERT_TRUE(second->GetTiles()[0]->GetImage());
  EXPECT_EQ(second->GetTiles()[0]->GetImage()->Width(), 250);
  // Changed pixels are cut afresh for the views made after the change.
  picture->Lock().Set(260, 2, 0xFF00FF00);
  picture->Unlock();
  auto third = TiledImage::Create(picture, 0, 0);
  ASSERT_EQ(third->GetTileCount(), 2);
  EXPECT_EQ(third->GetTiles()[1]->GetImage()->Pixels().At(10, 2), 0xFF00FF00u);
  EXPECT_NE(third->GetTiles()[1]->GetImage(), second->GetTiles()[1]->GetImage());
}

TEST(ImageClone, ClonesShareThePicturesAndCopyTheProperties) {
  auto pic = MakePicture(8, 8);
  auto image = Styled(StaticImage::Create(pic, nullptr, 0, 0));
  image->SetDepth(4);
  // Centring is on by default, so 0 shows that the flag was copied and not just set up anew.
  image->SetMidHandle(0);
  // The cast gives null if Clone returns another kind, which the next check catches.
  auto copy = std::dynamic_pointer_cast<StaticImage>(image->Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetImage(), pic);
  EXPECT_EQ(copy->GetX(), 10.0f);  // whole pixels
  EXPECT_EQ(copy->GetY(), 20.0f);
  EXPECT_EQ(copy->GetScaleY(), 1.5f);
  EXPECT_EQ(copy->GetRotation(), 30.0f);
  EXPECT_EQ(copy->GetAlpha(), 0.5f);
  EXPECT_EQ(copy->GetBlend(), 3);
  EXPECT_EQ(copy->GetGreen(), 20);
  EXPECT_EQ(copy->GetDepth(), 4);
  EXPECT_EQ(copy->GetMidHandle(), 0);
  EXPECT_EQ(copy->GetKind(), BaseImage::kStatic);
}

TEST(ImageLoad, AFailedLoadNamesTheUrl) {
  try {
    BaseImage::LoadImage("../../Images/NoSuchPicture.png");
    // Reached only if nothing was thrown; without it a load that quietly succeeded would pass.
    FAIL();
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Failed to load image ../../Images/NoSuchPicture.png");
  }
  try {
    // A strip fails with the same wording as a single picture.
    BaseImage::LoadImageStrip("../../Images/NoSuchStrip.png", 7);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Failed to load image ../../Images/NoSuchStrip.png");
  }
}

// The input service is shared by the whole program, so it is reset on both sides of a test to keep
// held buttons and unread clicks from reaching another one.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() { platform::In().Reset(); }
  ~PointerTest() override { platform::In().Reset(); }
  // The click stays readable after the release, until something reads it.
  static void Click(int button) {
    platform::In().OnMouseButton(button, true);
    platform::In().OnMouseButton(button, false);
  }
};

// The 100 x 40 picture at (200, 300) covers 200 to 300 and 300 to 340 with both edges included,
// whatever its scale of 2.
TEST_F(PointerTest, StaticImageHitAreaIsTheUnscaledRectangleInclusive) {
  auto button = StaticImage::Create(MakePicture(100, 40), nullptr, 200, 300);
  button->SetScale(2, 2);
  struct Case {
    int x, y;
    bool inside;
  };
  for (const Case c :
       {Case{200, 300, true}, {300, 340, true}, {301, 340, false}, {199, 320, false}, {250, 341, false}}) {
    EXPECT_EQ(button->Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
}

// Unlike the static image, the rectangle counts its scale: 10 x 2 = 20 is still inside, 21 is not.
TEST_F(PointerTest, ColourRectHitAreaFollowsItsScale) {
  auto rect = ColourRect::Create(0, 0, 10, 10, 0, 0, 0);
  rect->SetScale(2, 2);
  EXPECT_TRUE(rect->Contains(20, 20));
  EXPECT_FALSE(rect->Contains(21, 5));
}

TEST_F(PointerTest, OneClickIsSeenByTheFirstButtonTestedOnly) {
  auto a = StaticImage::Create(MakePicture(50, 50), nullptr, 0, 0);
  auto b = StaticImage::Create(MakePicture(50, 50), nullptr, 10, 10);
  Click(2);                              // the right button counts as well
  EXPECT_FALSE(a->ClickedAt(100, 100));  // outside: the click is not read
  // (20, 20) lies in both buttons. Testing the first one uses up the click, so the order in which
  // buttons are asked decides who gets it.
  EXPECT_TRUE(a->ClickedAt(20, 20));
  EXPECT_FALSE(b->ClickedAt(20, 20));
}

TEST_F(PointerTest, EnteredAndLeftReportOnceEachAndNeedThePointerInTheWindow) {
  auto button = StaticImage::Create(MakePicture(50, 50), nullptr, 0, 0);
  // The pointer is given twice: the window check reads the input service, the hit test takes the
  // arguments.
  platform::In().OnMouseMove(20, 20);
  EXPECT_TRUE(button->MouseEntered(20, 20));
  EXPECT_FALSE(button->MouseEntered(21, 21));
  EXPECT_FALSE(button->MouseLeft(21, 21));
  platform::In().OnMouseMove(1, 20);  // on the window's edge: counts as outside
  EXPECT_FALSE(StaticImage::MouseInWindow());
  // (1, 20) is still within the button's rectangle, so it is leaving the window that ends the
  // hover here.
  EXPECT_TRUE(button->MouseLeft(1, 20));
  EXPECT_FALSE(button->MouseEntered(1, 20));
  platform::In().OnMouseMove(30, 30);
  // Having reported the leaving, the button can report an entry again.
  EXPECT_TRUE(button->MouseEntered(30, 30));
  platform::In().OnMouseMove(795, 30);
  EXPECT_FALSE(StaticImage::MouseInWindow());
}

// The collision tests work like the pointer tests with the pictures' opaque pixels in
// place of the point: a transparent corner touching does not count.
TEST_F(PointerTest, CollisionEnteredAndLeftFollowTheOpaquePixels) {
  auto pixels = platform::Pixmap::Create(10, 10, 0xFFFFFFFF);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) pixels.Set(x, y, 0);  // a transparent top-left quarter
  }
  auto ship = StaticImage::Create(platform::Image::FromPixmap(pixels), nullptr, 100, 100);
  // The rock covers 97 to 100 both ways and so meets the ship only at the ship's pixel (0, 0),
  // which is transparent.
  auto rock = StaticImage::Create(MakePicture(4, 4), nullptr, 97, 97);  // over the clear quarter
  platform::In().OnMouseMove(300, 300);
  EXPECT_FALSE(ship->Collides(*rock));
  EXPECT_FALSE(ship->CollisionEntered(*rock));
  // The overlap is now the ship's pixels 8 and 9 both ways, outside the clear quarter of 0 to 4.
  rock->SetPosition(108, 108);  // over the opaque part
  EXPECT_TRUE(ship->Collides(*rock));
  EXPECT_TRUE(ship->CollisionEntered(*rock));
  EXPECT_FALSE(ship->CollisionEntered(*rock));  // once only
  EXPECT_FALSE(ship->CollisionLeft(*rock));
  rock->SetPosition(200, 200);
  EXPECT_TRUE(ship->CollisionLeft(*rock));
  EXPECT_FALSE(ship->CollisionLeft(*rock));
}

TEST_F(PointerTest, MouseDownIsAnyOfTheThreeButtonsHeld) {
  EXPECT_FALSE(StaticImage::MouseDown());
  for (int button : {1, 2, 3}) {
    platform::In().OnMouseButton(button, true);
    EXPECT_TRUE(StaticImage::MouseDown()) << button;
    platform::In().OnMouseButton(button, false);
    EXPECT_FALSE(StaticImage::MouseDown()) << button;
  }
}

}  // namespace

namespace {

// 300 x 100 gives two tiles in one row, for the picture and for the back alike. The copy's tiles
// are separate objects, so freeing the original's leaves them in place.
TEST(ImageClone, TiledClonesCutTilesOfTheirOwn) {
  auto tiled = TiledStaticImage::Create(MakePicture(300, 100), MakePicture(300, 100), 5, 6);
  auto copy = std::dynamic_pointer_cast<TiledStaticImage>(tiled->Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetTileCount(), 2);
  EXPECT_EQ(copy->GetBackTiles().size(), 2u);
  EXPECT_NE(copy->GetTiles()[0], tiled->GetTiles()[0]);
  tiled->FreeImages();
  EXPECT_EQ(copy->GetTileCount(), 2);
}

// The reset at the end matters here: the test presses a button and never releases it.
class StripButtonTest : public ::testing::Test {
 protected:
  StripButtonTest() { platform::In().Reset(); }
  ~StripButtonTest() override { platform::In().Reset(); }
};

TEST_F(StripButtonTest, StateFollowsThePointerAndAClickPresses) {
  // Three frames in a 90 x 20 strip are 30 x 20 each. The hit area is one frame, although GetWidth
  // reports the full 90.
  auto button = StripButton::Create(ImageStrip::FromImage(MakePicture(90, 20), 3), nullptr, 100, 100);
  EXPECT_EQ(button->GetWidth(), 90);  // the whole strip
  EXPECT_EQ(button->Update(50, 50, 0, 0), 0);
  EXPECT_EQ(button->GetState(), 0);
  // The frame rectangle (30 x 20) at the position plus the offset, inclusive.
  EXPECT_EQ(button->Update(140, 130, 10, 10), 0);
  EXPECT_EQ(button->GetState(), 1);
  EXPECT_FALSE(button->Contains(141, 130, 10, 10));
  platform::In().OnMouseButton(1, true);
  // Update returns 1 only when it reads a click over the button, and the state is then 2.
  EXPECT_EQ(button->Update(110, 110, 0, 0), 1);
  EXPECT_EQ(button->GetState(), 2);
  EXPECT_TRUE(StripButton::MouseHeld());
  EXPECT_EQ(button->Update(110, 110, 0, 0), 0);  // the click was read once
  // The button is still held, yet the state falls back to 1: the pressed state follows the click
  // that was read, not the holding.
  EXPECT_EQ(button->GetState(), 1);

  GraphicsGuard guard;
  button->SetState(2);
  button->Draw();
  ASSERT_EQ(guard.g->calls.size(), 1u);
  // State 2 picks frame 2, which starts at 2 x 30 = 60.
  EXPECT_EQ(guard.g->calls[0].src.x, 60.0f);  // the frame of the state
}

}  // namespace
