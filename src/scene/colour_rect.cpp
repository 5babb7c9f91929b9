/*
 * Draws a plain filled rectangle from the shared drawable properties and tests whether a point
 * lies inside it.
 */
#include "scene/colour_rect.h"

#include "platform/graphics.h"
#include "scene/static_image.h"

std::shared_ptr<ColourRect> ColourRect::Create(float x, float y, int width, int height, int red, int green,
                                               int blue, int depth) {
  auto r = std::make_shared<ColourRect>();
  r->kind_ = kColourRect;
  r->blend_ = platform::kBlendSolid;
  r->SetPosition(x, y);
  r->SetSize(width, height);
  r->SetColour(red, green, blue);
  r->SetDepth(depth);
  return r;
}

std::shared_ptr<Drawable> ColourRect::Clone() {
  // The class has no fields of its own, so the shared image copy is enough.
  auto copy = std::make_shared<ColourRect>();
  CopyImageTo(*copy);
  return copy;
}

void ColourRect::ApplyDrawState() {
  platform::Graphics& g = platform::Gfx();
  g.SetColor(red_, green_, blue_);
  g.SetAlpha(alpha_);
  g.SetOrigin(0.0f, 0.0f);
  ApplyTransform();
}

void ColourRect::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  platform::Graphics& g = platform::Gfx();
  g.SetBlend(blend_);
  g.DrawRect(float(GetXInt()), float(GetYInt()), float(width_), float(height_));
  // Solid blending is put back so that this rectangle's mode does not carry over to what is drawn
  // next.
  g.SetBlend(platform::kBlendSolid);
  ResetDrawState();
}

// Rotation is ignored. At x 10 with width 5 and scale 1.5, the 7.5 is cut to 7, so mx from 10 to
// 17 counts as inside.
bool ColourRect::Contains(int mx, int my) const {
  const int x = GetXInt();
  const int y = GetYInt();
  return x <= mx && mx <= x + int(width_ * scaleX_) && y <= my && my <= y + int(height_ * scaleY_);
}

bool ColourRect::MouseClicked() { return StaticImage::MouseClicked(); }
