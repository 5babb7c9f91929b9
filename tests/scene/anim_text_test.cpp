/*
 * Checks how a strip picture is divided into frames, how an animation steps through them over
 * time, and how lines of text are laid out from glyph pictures. An animation takes its steps while
 * being drawn and reads the virtual clock, so a test advances the clock first, then draws, then
 * looks at the frame. Drawing lands as recorded calls in the graphics guard, and the tests compare
 * the positions, source windows and viewport held in those calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/error.h"
#include "scene/anim_image.h"
#include "scene/bitmap_text.h"
#include "scene/drawable.h"
#include "scene/image_strip.h"
#include "scene_fixture.h"

namespace {

// Frame edges are fractions of the texture, whose sides are rounded up to powers of two, not of
// the picture. A 700 x 60 picture needs a 1024 x 64 texture, so frame 2 spans 200/1024 to 300/1024
// and ends at 60/64 down. At 512 x 32 nothing is rounded, and the last frame ends at exactly 1.
TEST(ImageStrip, FrameTablesUseThePowerOfTwoTexture) {
  auto strip = ImageStrip::FromImage(MakePicture(700, 60), 7);
  EXPECT_EQ(strip->GetFrameWidth(), 100.0f);
  EXPECT_EQ(strip->GetFrameHeight(), 60.0f);
  EXPECT_FLOAT_EQ(strip->Left(2), 200.0f / 1024);
  EXPECT_FLOAT_EQ(strip->Right(2), 300.0f / 1024);
  EXPECT_FLOAT_EQ(strip->Top(2), 0.0f);
  EXPECT_FLOAT_EQ(strip->Bottom(2), 60.0f / 64);
  auto exact = ImageStrip::FromImage(MakePicture(512, 32), 8);
  EXPECT_FLOAT_EQ(exact->Left(3), 3.0f / 8);
  EXPECT_FLOAT_EQ(exact->Right(7), 1.0f);
  EXPECT_FLOAT_EQ(exact->Bottom(0), 1.0f);
}

TEST(ImageStrip, NextPowerOfTwo) {
  struct Case {
    float n, p;
  };
  // Zero and negative sizes give 1, and a size that is already a power of two stays as it is: 64
  // gives 64, while 65 gives 128.
  for (const Case c : {Case{1, 1}, {0, 1}, {-3, 1}, {65, 128}, {64, 64}, {700, 1024}}) {
    EXPECT_EQ(ImageStrip::NextPowerOfTwo(c.n), c.p) << c.n;
  }
}

TEST(ImageStrip, DrawsOneFrameAsItsPixelWindowAndRejectsOthers) {
  GraphicsGuard guard;
  auto strip = ImageStrip::FromImage(MakePicture(700, 60), 7);
  strip->DrawFrame(5, 6, 2);
  ASSERT_EQ(guard.g->calls.size(), 1u);
  // The source window is in picture pixels, unlike the fractions in the frame tables: frame 2 of
  // 100-pixel frames starts at x = 200.
  const auto& c = guard.g->calls[0];
  EXPECT_EQ(c.src.x, 200.0f);
  EXPECT_EQ(c.src.w, 100.0f);
  EXPECT_EQ(c.src.h, 60.0f);
  EXPECT_EQ(c.w, 100.0f);
  EXPECT_EQ(c.h, 60.0f);
  for (int frame : {-1, 7}) {
    try {
      strip->DrawFrame(0, 0, frame);
      FAIL() << frame;
    } catch (const GameError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Index out of range! Index = " + std::to_string(frame) + ", Length = 7");
    }
  }
  // A frame count of 0 is refused at creation, as no frame width could be derived from it.
  EXPECT_THROW(ImageStrip::FromImage(MakePicture(10, 10), 0), GameError);
}

class AnimTest : public ::testing::Test {
 protected:
  // Frames shown by n draws, 101 ms apart (more than the 100 ms frame delay).
  std::vector<int> Frames(AnimImage& anim, int n) {
    // Each entry is read after the draw, so the list starts with the result of the first step and
    // not with the frame shown at creation.
    std::vector<int> frames;
    for (int i = 0; i < n; ++i) {
      time.Advance(101);
      anim.Draw();
      frames.push_back(anim.GetFrame());
    }
    return frames;
  }
  VirtualTime time;
  GraphicsGuard guard;
  std::shared_ptr<ImageStrip> strip = ImageStrip::FromImage(MakePicture(70, 10), 7);
};

// With seven frames, 0 to 6, an endless animation goes back to 0 after frame 5, so its cycle is
// six steps long.
TEST_F(AnimTest, EndlessLoopNeverShowsTheLastFrame) {
  auto anim = AnimImage::Create(strip, nullptr, 0, 0, 0, 100, -1);
  EXPECT_EQ(Frames(*anim, 8), (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2}));
  EXPECT_TRUE(anim->IsAnimating());
}

TEST_F(AnimTest, CountedLoopsEndOnTheLastFrame) {
  auto anim = AnimImage::Create(strip, nullptr, 0, 0, 0, 100, 2);
  // The first pass wraps after frame 5 like an endless one; the last pass runs on to frame 6 and
  // holds it. Of the 14 draws, six make up the first pass, six the second, and two show that it
  // stays put.
  EXPECT_EQ(Frames(*anim, 14), (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 6, 6}));
  EXPECT_FALSE(anim->IsAnimating());
}

TEST_F(AnimTest, NoLoopsStaysOnFrameZeroUntilGivenSome) {
  auto anim = AnimImage::Create(strip, nullptr, 0, 0);
  EXPECT_EQ(Frames(*anim, 3), (std::vector<int>{0, 0, 0}));
  anim->SetAnimation(7, 100, 1);
  EXPECT_EQ(Frames(*anim, 2), (std::vector<int>{1, 2}));
  anim->Stop();
  EXPECT_EQ(Frames(*anim, 2), (std::vector<int>{2, 2}));
  // Play goes on from the held frame 2 instead of starting over, so the next step shows 3.
  anim->Play();
  EXPECT_EQ(Frames(*anim, 1), (std::vector<int>{3}));
}

TEST_F(AnimTest, AtMostOneFramePerDrawAndOnlyWhileDrawn) {
  auto anim = AnimImage::Create(strip, nullptr, 0, 0, 0, 100, -1);
  // Ten delays pass before this draw, yet it moves on by one frame: missed frames are not caught
  // up.
  time.Advance(1000);
  anim->Draw();
  EXPECT_EQ(anim->GetFrame(), 1);
  // The delay is counted anew from the last draw that changed the frame, and it must be exceeded,
  // not just reached.
  time.Advance(100);  // exactly the delay: not yet
  anim->Draw();
  EXPECT_EQ(anim->GetFrame(), 1);
}

TEST_F(AnimTest, ACloneGoesOnPlaying) {
  auto anim = AnimImage::Create(strip, nullptr, 3, 4, 2, 100, -1);
  Frames(*anim, 2);
  // Clone hands back a more general pointer, so the cast also proves that the copy is still an
  // animation. It shares the strip and carries on from frame 2.
  auto copy = std::dynamic_pointer_cast<AnimImage>(anim->Clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetFrame(), 2);
  EXPECT_EQ(copy->GetLoops(), -1);
  EXPECT_EQ(copy->GetFrameDelay(), 100);
  EXPECT_EQ(copy->GetStrip(), strip);
  EXPECT_EQ(Frames(*copy, 2), (std::vector<int>{3, 4}));
  EXPECT_EQ(copy->GetWidth(), 10);
}

// A font of 3-pixel glyphs, except 'W' (7) and 'i' (1).
GlyphArray TestGlyphs() {
  GlyphArray glyphs{};
  // A glyph sits at its character code minus one, so code 32 fills slot 31; slots outside 32 to
  // 126 stay empty.
  for (int c = 32; c <= 126; ++c) glyphs[c - 1] = MakePicture(3, 5);
  glyphs['W' - 1] = MakePicture(7, 5);
  glyphs['i' - 1] = MakePicture(1, 5);
  return glyphs;
}

TEST(BitmapText, LinesAndWidths) {
  auto text = BitmapText::Create(TestGlyphs(), 8, 0, 0);
  EXPECT_TRUE(text->IsEmpty());
  EXPECT_EQ(text->GetBlend(), 3);
  EXPECT_EQ(text->SetText("Wi"), 8);
  text->NewLine();
  EXPECT_FALSE(text->IsEmpty());
  // Replaces the second line but reports the first line's width.
  EXPECT_EQ(text->SetText("abc"), 8);
  EXPECT_EQ(text->GetLines(1), "abc");
  // The result is the width of 'W' alone, 7, not the 10 of both added characters nor the 19 of the
  // whole line. Backspace below returns the width of the character it removes.
  EXPECT_EQ(text->AppendText("Wx"), 7);
  EXPECT_EQ(text->GetLines(1), "abcWx");
  EXPECT_EQ(text->Backspace(), 3);
  EXPECT_EQ(text->Backspace(), 7);
  EXPECT_EQ(text->GetLines(1), "abc");
  EXPECT_EQ(text->LineCount(), 2);
  text->SetScale(2, 2);
  EXPECT_FLOAT_EQ(text->LineWidth(0), 16.0f);
  EXPECT_THROW(text->GetLines(2), GameError);
  text->Clear();
  EXPECT_TRUE(text->IsEmpty());
  EXPECT_EQ(text->Backspace(), 0);  // an empty line is left alone
  text->NewLine();
  EXPECT_FALSE(text->IsEmpty());  // two empty lines
}

TEST(BitmapText, CentredLinesScaleAndLineSpacing) {
  GraphicsGuard guard;
  GlyphArray glyphs{};
  // The odd width forces a half pixel: between the bounds 100 and 300, (200 - 51) / 2 = 74.5,
  // which shows that centring rounds up.
  glyphs['a' - 1] = MakePicture(51, 5);
  glyphs['b' - 1] = MakePicture(3, 5);
  auto text = BitmapText::Create(glyphs, 10, 20, 30);
  text->SetBounds(100, 300);
  text->SetText("a");
  text->CentreLine();
  text->NewLine();
  text->SetText("bb?");  // '?' has no glyph: it draws nothing and advances 0
  text->Draw();
  ASSERT_EQ(guard.g->calls.size(), 3u);
  EXPECT_EQ(guard.g->calls[0].x, 175.0f);  // 100 + Ceil(74.5)
  EXPECT_EQ(guard.g->calls[0].y, 30.0f);
  EXPECT_EQ(guard.g->calls[1].x, 20.0f);
  EXPECT_EQ(guard.g->calls[1].y, 40.0f);
  // The end is 20 + 3 + 3 + 0 = 26, measured on the last line from the text's own x, since that
  // line is not centred.
  EXPECT_EQ(text->GetEndX(), 26);

  guard.g->calls.clear();
  text->SetScale(2, 2);
  text->Draw();
  ASSERT_EQ(guard.g->calls.size(), 3u);
  EXPECT_EQ(guard.g->calls[1].y, 50.0f);  // twice the spacing
  EXPECT_EQ(guard.g->calls[2].x, 26.0f);  // twice the width
}

TEST(DrawClipped, ClipsThenRestoresTheWholeDisplay) {
  GraphicsGuard guard;
  auto pic = MakePicture(100, 100);
  // The viewport is cut to whole pixels, while the drawing position keeps its fraction: 10.9
  // becomes 10 for the view, but 10.9 - 5 = 5.9 for the picture.
  DrawClipped(*pic, 10.9f, 20.2f, 5, 7, 50.5f, 60);
  ASSERT_EQ(guard.g->calls.size(), 1u);
  const auto& c = guard.g->calls[0];
  EXPECT_EQ(c.state.viewX, 10);
  EXPECT_EQ(c.state.viewY, 20);
  EXPECT_EQ(c.state.viewW, 50);
  EXPECT_EQ(c.state.viewH, 60);
  EXPECT_FLOAT_EQ(c.x, 5.9f);
  EXPECT_FLOAT_EQ(c.y, 13.2f);
  EXPECT_EQ(guard.g->State().viewW, 800);
  EXPECT_EQ(guard.g->State().viewX, 0);
}

}  // namespace
