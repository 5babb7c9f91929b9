/*
 * Draws a group of images as one unit by merging the layer's state with each image's. For every
 * image, Draw switches off the image's own state handling, sets the merged state, draws, resets
 * the display state and switches the handling back on. Nothing set for one image's transform,
 * colour or clipping therefore carries over to the next.
 */
#include "scene/layer.h"

#include "platform/graphics.h"

std::shared_ptr<Layer> Layer::Create(float x, float y, int width, int height, int depth) {
  auto layer = std::make_shared<Layer>();
  layer->SetPosition(x, y);
  layer->SetSize(width, height);
  layer->SetViewport(int(x), int(y), width, height);
  layer->SetDepth(depth);
  return layer;
}

std::shared_ptr<Drawable> Layer::Clone() {
  auto copy = std::make_shared<Layer>();
  CopyPropertiesTo(*copy);
  copy->x_ = x_;
  copy->y_ = y_;
  copy->SetViewport(viewportX_, viewportY_, viewportWidth_, viewportHeight_);
  for (const auto& image : images_.Items()) {
    if (auto clone = std::dynamic_pointer_cast<BaseImage>(image->Clone())) copy->Add(std::move(clone));
  }
  copy->SetTopDepth(GetTopDepth());
  return copy;
}

void Layer::SetViewport(int x, int y, int width, int height) {
  viewportX_ = x;
  viewportY_ = y;
  viewportWidth_ = width;
  viewportHeight_ = height;
}

// Images are shared, so anyone else still holding one finds its pictures freed too. Use Remove to
// take an image out intact.
void Layer::Clear() {
  for (const auto& image : images_.Items()) image->FreeImages();
  images_.Clear();
}

void Layer::ApplyDrawState(const BaseImage& image) {
  platform::Graphics& g = platform::Gfx();
  g.SetViewport(int(x_ + float(viewportX_)), int(y_ + float(viewportY_)), viewportWidth_, viewportHeight_);
  g.SetColor(red_, green_, blue_);
  // Alphas and scales multiply while rotations add: a layer at 0.5 holding an image at 0.5 draws
  // at 0.25. The colour comes from the layer alone.
  g.SetAlpha(alpha_ * image.GetAlpha());
  g.SetOrigin(x_ + float(image.GetWidth() / 2), y_ + float(image.GetHeight() / 2));
  g.SetTransform(rotation_ + image.GetRotation(), scaleX_ * image.GetScaleX(), scaleY_ * image.GetScaleY());
}

void Layer::ResetDrawState() {
  platform::Graphics& g = platform::Gfx();
  g.SetTransform(0.0f, 1.0f, 1.0f);
  g.SetOrigin(0.0f, 0.0f);
  g.SetColor(255, 255, 255);
  g.SetAlpha(1.0f);
  g.SetViewport(0, 0, g.Width(), g.Height());
}

void Layer::Draw() {
  if (!IsVisible()) return;
  DrawFaded(alpha_, [this] {
    platform::Graphics& g = platform::Gfx();
    // By index, so an image's drawing that changed the layer could not invalidate the walk.
    const auto& images = images_.Items();
    for (size_t i = 0; i < images.size(); ++i) {  // NOLINT(modernize-loop-convert)
      // Holding its own reference keeps the image alive until its state is switched back, even if
      // drawing removes it from the layer.
      const std::shared_ptr<BaseImage> image = images[i];
      image->SetOwnDrawState(0);
      ApplyDrawState(*image);
      image->Draw();
      ResetDrawState();
      image->SetOwnDrawState(1);
      g.SetBlend(platform::kBlendLight);
    }
  });
}
