/*
 * Builds one tile of a larger picture and draws it at the owner's position plus the tile's offset.
 * Draw leaves the draw state alone, so the owner has to set it up first.
 */
#include "scene/quad_image.h"

#include <cmath>
#include <numbers>

#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

std::shared_ptr<QuadImage> QuadImage::Create(const platform::Pixmap& pixmap, int x, int y, int w, int h) {
  return Create(platform::Image::FromPixmap(pixmap.Window(x, y, w, h)), x, y, pixmap.width, pixmap.height);
}

std::shared_ptr<QuadImage> QuadImage::Create(std::shared_ptr<platform::Image> tile, int x, int y, int fullW,
                                             int fullH) {
  auto q = std::make_shared<QuadImage>();
  q->kind_ = kTile;
  q->image_ = std::move(tile);
  q->SetSize(fullW, fullH);
  q->SetOffset(x, y);
  // With x passed first, the angle is measured from the y axis: offset (250, 0) gives 90 - 180 =
  // -90, and (0, 0) gives -180.
  q->angle_ = std::atan2(double(x), double(y)) * 180.0 / std::numbers::pi - 180.0;
  // Multiplying as double keeps large offsets from overflowing int.
  q->distance_ = std::sqrt(double(x) * x + double(y) * y);
  return q;
}

void QuadImage::ApplyDrawState() {
  CentreHandles(false);
  ApplyOwnState(false);
}

void QuadImage::Draw() {
  if (!IsVisible() || !image_) return;
  platform::Gfx().DrawImage(*image_, float(GetXInt() + offsetX_), float(GetYInt() + offsetY_));
}
