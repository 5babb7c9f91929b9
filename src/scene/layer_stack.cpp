/*
 * Passes drawing, clearing and cloning on to the layers it holds. Clones are deep down to the
 * images, so a copied stack shares no layer with its source.
 */
#include "scene/layer_stack.h"

#include "platform/graphics.h"

std::shared_ptr<LayerStack> LayerStack::Create(float x, float y, int width, int height, int depth) {
  auto stack = std::make_shared<LayerStack>();
  stack->SetPosition(x, y);
  stack->SetSize(width, height);
  stack->SetDepth(depth);
  return stack;
}

std::shared_ptr<Drawable> LayerStack::Clone() {
  auto copy = std::make_shared<LayerStack>();
  CopyPropertiesTo(*copy);
  copy->x_ = x_;
  copy->y_ = y_;
  for (const auto& layer : layers_.Items()) {
    // The unchecked cast holds because Layer::Clone builds a Layer.
    copy->Add(std::static_pointer_cast<Layer>(layer->Clone()));
  }
  copy->SetTopDepth(GetTopDepth());
  return copy;
}

void LayerStack::Clear() {
  for (const auto& layer : layers_.Items()) layer->Clear();
  layers_.Clear();
}

void LayerStack::Draw() {
  if (!IsVisible()) return;
  // Each layer sets the alpha anew for every image, so a stack at 0.5 does not halve its layers'
  // alpha.
  DrawFaded(alpha_, [this] {
    // By index, so a layer's drawing that changed the stack could not invalidate the walk.
    const auto& layers = layers_.Items();
    for (size_t i = 0; i < layers.size(); ++i) layers[i]->Draw();  // NOLINT(modernize-loop-convert)
  });
}
