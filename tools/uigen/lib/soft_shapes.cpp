/*
 * Paints soft shadows, glows and glossy surfaces with cairo from a path callback that the caller
 * supplies. A shadow starts as an alpha mask the size of the canvas, into which the callback's
 * shape is filled; the mask is blurred in place and then stamps one colour onto the canvas. A glow
 * is the same with no offset. The glossy surface layers gradients straight on the canvas instead.
 */
#include "lib/soft_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Three box-blur passes over an A8 surface approximate a Gaussian of the given radius.
void BlurA8(cairo_surface_t* s, int radius) {
  if (radius <= 0) return;
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  // Half-width of the averaging window: radius 10 gives lround(5.88) = 6, so each pass averages 13
  // pixels.
  const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
  std::vector<int> line(std::max(w, h));
  auto pass = [&](int count, int step, unsigned char* start) {
    // The pass overwrites the pixels it reads, so it works from a copy; reading values already
    // written would smear the blur to one side.
    for (int i = 0; i < count; ++i) line[i] = start[i * step];
    long sum = 0;
    for (int i = -box; i <= box; ++i) sum += line[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
      start[i * step] = static_cast<unsigned char>(sum / (2 * box + 1));
      // Slides the window one pixel by adding the entering sample and subtracting the leaving one,
      // so the cost does not grow with the radius. Clamped indexes repeat the edge pixel.
      sum += line[std::min(i + box + 1, count - 1)] - line[std::max(i - box, 0)];
    }
  };
  for (int rep = 0; rep < 3; ++rep) {
    for (int y = 0; y < h; ++y) pass(w, 1, data + y * stride);
    for (int x = 0; x < w; ++x) pass(h, stride, data + x);
  }
  cairo_surface_mark_dirty(s);
}

cairo_surface_t* BlurredMask(const Canvas& canvas, const std::function<void(cairo_t*)>& path, double blur) {
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.Width(), canvas.Height());
  cairo_t* mc = cairo_create(mask);
  cairo_set_antialias(mc, CAIRO_ANTIALIAS_GRAY);
  path(mc);
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  cairo_fill(mc);
  cairo_destroy(mc);
  BlurA8(mask, static_cast<int>(std::lround(blur)));
  return mask;
}

}  // namespace

void SoftShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double dx, double dy, double blur,
                const Rgba& colour) {
  cairo_surface_t* mask = BlurredMask(canvas, path, blur);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  SetSource(cr, colour);
  cairo_mask_surface(cr, mask, dx, dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void SoftGlow(Canvas& canvas, const std::function<void(cairo_t*)>& path, double blur, const Rgba& colour) {
  SoftShadow(canvas, path, 0, 0, blur, colour);
}

void CandyShape(Canvas& canvas, const std::function<void(cairo_t*)>& path, double x, double y, double w,
                double h, const CandyStyle& style) {
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  // Body.
  cairo_new_path(cr);
  path(cr);
  SetLinearSource(cr, 0, y, 0, y + h, {{0, style.top}, {1, style.bottom}});
  cairo_fill_preserve(cr);
  // Lower rim light, clipped to the body.
  cairo_clip(cr);
  SetLinearSource(cr, 0, y + h * 0.55, 0, y + h, {{0, Rgba{1, 1, 1, 0}}, {1, Lighter(style.top, 0.4)}});
  cairo_paint_with_alpha(cr, 0.45);
  // Upper gloss: a lighter band over the top part, shaped as a rounded inset.
  cairo_new_path(cr);
  // A 126 x 45 shape gets 45 * 0.08 = 3.6 pixels, inside the 3 to 8 limits.
  const double inset = std::clamp(std::min(w, h) * 0.08, 3.0, 8.0);
  const double glossH = style.glossHeight > 0 ? style.glossHeight : h * 0.48;
  RoundedRectPath(cr, x + inset, y + inset * 0.7, w - 2 * inset, glossH, glossH * 0.5);
  SetLinearSource(cr, 0, y, 0, y + glossH,
                  {{0, Rgba{1, 1, 1, style.gloss}}, {1, Rgba{1, 1, 1, style.gloss * 0.15}}});
  cairo_fill(cr);
  // The outline straddles the shape's edge, so its outer half would be cut off if the clip stayed.
  cairo_reset_clip(cr);
  // Outline.
  cairo_new_path(cr);
  // cairo_clip consumed the first path, so the callback has to build it again.
  path(cr);
  SetSource(cr, style.outline);
  cairo_set_line_width(cr, style.outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}
