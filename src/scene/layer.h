#pragma once
#include <memory>
#include <vector>

#include "platform/graphics.h"
#include "scene/base_image.h"
#include "scene/depth_list.h"

// Runs draw between the blend changes of a group faded below alpha 1: the group's alpha
// with the alpha blend before, blend 2 after.
template <class DrawFn>
void DrawFaded(float alpha, DrawFn&& draw) {
  platform::Graphics& g = platform::Gfx();
  const bool faded = alpha < 1.0f;
  if (faded) {
    g.SetAlpha(alpha);
    g.SetBlend(platform::kBlendAlpha);
  }
  draw();
  if (faded) g.SetBlend(platform::kBlendSolid);
}

// A drawable group of images in depth order, clipped to the layer's viewport and
// drawn with the layer's colour, alpha, offset, rotation and scale combined into each
// image's drawing. The layer holds references; Clear frees the images' pictures.
class Layer : public Drawable {
 public:
  // Position, size and depth; the viewport starts as (x, y, width, height) relative to
  // the layer's position.
  static std::shared_ptr<Layer> Create(float x, float y, int width, int height, int depth = 0);

  // Same properties and a clone of every image (images that cannot be cloned are
  // left out); the viewport is copied too, so the clone shows what the layer shows.
  std::shared_ptr<Drawable> Clone() override;
  // Lowest depth first. Each image draws with the layer's state; the layer leaves
  // blend 4 (light) behind after every image, which the artwork is made for.
  void Draw() override;
  void ApplyDrawState() override {}
  // The state for drawing one image inside the layer.
  void ApplyDrawState(const BaseImage& image);
  // Identity transform, origin (0, 0), white, alpha 1, whole-display viewport.
  void ResetDrawState() override;

  void Add(std::shared_ptr<BaseImage> image) { images_.Add(std::move(image)); }
  std::shared_ptr<BaseImage> Remove(const std::shared_ptr<BaseImage>& image) { return images_.Remove(image); }
  void Resort() { images_.Resort(); }
  // Frees every image's pictures, then empties the layer.
  void Clear();
  void SetTopDepth(int depth) { images_.SetTopDepth(depth); }
  int GetTopDepth() const { return images_.GetTopDepth(); }
  const std::vector<std::shared_ptr<BaseImage>>& Images() const { return images_.Items(); }
  int Count() const { return images_.Count(); }

  void SetViewport(int x, int y, int width, int height);
  void SetViewportX(int x) { viewportX_ = x; }
  void SetViewportY(int y) { viewportY_ = y; }
  void SetViewportWidth(int width) { viewportWidth_ = width; }
  void SetViewportHeight(int height) { viewportHeight_ = height; }
  int GetViewportX() const { return viewportX_; }
  int GetViewportY() const { return viewportY_; }
  int GetViewportWidth() const { return viewportWidth_; }
  int GetViewportHeight() const { return viewportHeight_; }

 private:
  DepthList<BaseImage> images_;
  int viewportX_ = 0, viewportY_ = 0, viewportWidth_ = 0, viewportHeight_ = 0;
};
