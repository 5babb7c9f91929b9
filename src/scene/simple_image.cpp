/*
 * Draws a single picture at its whole-number position, setting its draw state before and resetting
 * it afterwards so that it does not leak into the next drawing.
 */
#include "scene/simple_image.h"

#include "platform/graphics.h"
#include "platform/image.h"

std::shared_ptr<SimpleImage> SimpleImage::Create(std::shared_ptr<platform::Image> image, float x, float y,
                                                 int depth) {
  auto s = std::make_shared<SimpleImage>();
  s->kind_ = kSimple;
  // The size is read before the pointer is moved away; without a picture no size is set here.
  if (image) s->SetSize(image->Width(), image->Height());
  s->image_ = std::move(image);
  s->SetPosition(x, y);
  s->SetDepth(depth);
  return s;
}

std::shared_ptr<Drawable> SimpleImage::Clone() {
  auto copy = std::make_shared<SimpleImage>();
  CopyImageTo(*copy);
  return copy;
}

void SimpleImage::ApplyDrawState() {
  CentreHandles(false);
  ApplyOwnState(false);
}

void SimpleImage::Draw() {
  if (!IsVisible()) return;
  ApplyDrawState();
  if (image_) platform::Gfx().DrawImage(*image_, float(GetXInt()), float(GetYInt()));
  ResetDrawState();
}
