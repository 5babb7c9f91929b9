#include "board/cursor_grid.h"

#include <algorithm>

#include "platform/graphics.h"
#include "scene/static_image.h"

void CursorGrid::SetCursor(Cursor& c, std::shared_ptr<platform::Image> image, float scale, int border,
                           int size) {
  c.image = std::move(image);
  // The main boards' corner, whatever this grid's origin: the first move puts it in place.
  c.sprite = StaticImage::Create(c.image, nullptr, float(285 - border), float(60 - border), 0);
  c.sprite->SetBlend(platform::kBlendAlpha);
  c.sprite->SetScale(scale, scale);
  c.border = border;
  c.size = size;
}

void CursorGrid::SetCursorA(std::shared_ptr<platform::Image> image, float scale, int border, int size) {
  SetCursor(a_, std::move(image), scale, border, size);
}

void CursorGrid::SetCursorB(std::shared_ptr<platform::Image> image, float scale, int border, int size) {
  SetCursor(b_, std::move(image), scale, border, size);
}

void CursorGrid::MoveCursor(Cursor& c, int x, int y) const {
  // A clamp rather than a single step back, so no input can name a block that reaches
  // off the board; for every cell of the board the two agree.
  x = std::clamp(x, 0, std::max(cols_ - c.size, 0));
  y = std::clamp(y, 0, std::max(rows_ - c.size, 0));
  c.prevX = c.x;
  c.prevY = c.y;
  c.x = x;
  c.y = y;
  if (c.sprite) c.sprite->SetPosition(float(ColToPx(x) - c.border), float(RowToPx(y) - c.border));
}

void CursorGrid::SetCursorAScale(float scale) {
  if (a_.sprite) a_.sprite->SetScale(scale, scale);
}

void CursorGrid::SetCursorBScale(float scale) {
  if (b_.sprite) b_.sprite->SetScale(scale, scale);
}

void CursorGrid::DrawCursors() {
  if (a_.sprite && a_.visible == 1) a_.sprite->Draw();
  if (b_.sprite && b_.visible == 1) b_.sprite->Draw();
}

void CursorGrid::Free() {
  Grid::Free();
  for (Cursor* c : {&a_, &b_}) {
    if (c->sprite) c->sprite->FreeImages();
    c->sprite = nullptr;
  }
}
