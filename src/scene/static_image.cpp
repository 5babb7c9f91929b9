/*
 * Draws a picture over an optional back picture and answers pointer and collision questions about
 * it. The enter and leave tests turn a steady condition into single events through one flag,
 * mouseOver_. Pointer and collision tests share that flag, so on one image an entry reported by
 * either is also what the other's leave test ends.
 */
#include "scene/static_image.h"

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"

std::shared_ptr<StaticImage> StaticImage::Create(std::shared_ptr<platform::Image> image,
                                                 std::shared_ptr<platform::Image> backImage, float x, float y,
                                                 int depth) {
  auto s = std::make_shared<StaticImage>();
  s->kind_ = kStatic;
  // Only the front picture gives the size, which Contains uses; the back picture has no say in it.
  if (image) s->SetSize(image->Width(), image->Height());
  s->image_ = std::move(image);
  s->backImage_ = std::move(backImage);
  s->SetPosition(x, y);
  s->SetDepth(depth);
  return s;
}

std::shared_ptr<Drawable> StaticImage::Clone() {
  auto copy = std::make_shared<StaticImage>();
  CopyImageTo(*copy);
  return copy;
}

void StaticImage::ApplyDrawState() {
  CentreHandles(true);
  ApplyOwnState(true);
}

void StaticImage::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  const float x = float(GetXInt());
  const float y = float(GetYInt());
  if (backImage_) g.DrawImage(*backImage_, x, y);
  // blend_ covers the front picture only. The back picture is drawn before it, and solid blend is
  // set again afterwards.
  g.SetBlend(blend_);
  if (image_) g.DrawImage(*image_, x, y);
  g.SetBlend(platform::kBlendSolid);
  ResetDrawState();
}

bool StaticImage::Contains(int mx, int my) const {
  const int x = GetXInt();
  const int y = GetYInt();
  // At x 100 with width 50, both 100 and 150 count as inside.
  return x <= mx && mx <= x + width_ && y <= my && my <= y + height_;
}

bool StaticImage::MouseClicked() {
  platform::Input& in = platform::In();
  // A hit of button 1 returns at once, so a waiting hit of button 2 stays unread until a later
  // call.
  if (in.MouseHit(1) != 0) return true;
  return in.MouseHit(2) != 0;
}

bool StaticImage::Collides(const StaticImage& other) const {
  if (!image_ || !other.image_) return false;
  const platform::Placement mine{float(GetXInt()), float(GetYInt()), rotation_, scaleX_, scaleY_};
  const platform::Placement theirs{float(other.GetXInt()), float(other.GetYInt()), other.rotation_,
                                   other.scaleX_, other.scaleY_};
  return platform::ImagesCollide(*image_, mine, *other.image_, theirs);
}

bool StaticImage::MouseInWindow() {
  const platform::Input& in = platform::In();
  // The limits themselves are outside: x runs from 2 to 794 and y from 2 to 594.
  return 1 < in.MouseX() && in.MouseX() < 795 && 1 < in.MouseY() && in.MouseY() < 595;
}

bool StaticImage::MouseDown() {
  const platform::Input& in = platform::In();
  return in.MouseDown(1) || in.MouseDown(3) || in.MouseDown(2);
}

bool StaticImage::Entered(bool inside) {
  // The flag makes this true once per visit; it stays false until Left clears the flag. Collisions
  // too are reported only while the pointer is in the window.
  if (inside && MouseInWindow() && mouseOver_ == 0) {
    mouseOver_ = 1;
    return true;
  }
  return false;
}

bool StaticImage::Left(bool inside) {
  // Leaving the window ends the visit even if the point or the collision still holds. Without an
  // earlier entry nothing is reported.
  if ((!inside || !MouseInWindow()) && mouseOver_ == 1) {
    mouseOver_ = 0;
    return true;
  }
  return false;
}

bool StaticImage::MouseEntered(int mx, int my) { return Entered(Contains(mx, my)); }
bool StaticImage::MouseLeft(int mx, int my) { return Left(Contains(mx, my)); }
bool StaticImage::CollisionEntered(const StaticImage& other) { return Entered(Collides(other)); }
bool StaticImage::CollisionLeft(const StaticImage& other) { return Left(Collides(other)); }
