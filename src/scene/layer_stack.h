#pragma once
#include <memory>
#include <vector>

#include "scene/depth_list.h"
#include "scene/layer.h"

// Layers drawn in depth order. The stack's own position, colour, rotation and scale
// are not applied to its layers; its alpha below 1 only sets the blend around them.
class LayerStack : public Drawable {
 public:
  static std::shared_ptr<LayerStack> Create(float x, float y, int width, int height, int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override {}
  void ResetDrawState() override {}

  void Add(std::shared_ptr<Layer> layer) { layers_.Add(std::move(layer)); }
  std::shared_ptr<Layer> Remove(const std::shared_ptr<Layer>& layer) { return layers_.Remove(layer); }
  void Resort() { layers_.Resort(); }
  // Clears every layer, then empties the stack.
  void Clear();
  void SetTopDepth(int depth) { layers_.SetTopDepth(depth); }
  int GetTopDepth() const { return layers_.GetTopDepth(); }
  const std::vector<std::shared_ptr<Layer>>& Layers() const { return layers_.Items(); }
  int Count() const { return layers_.Count(); }

 private:
  DepthList<Layer> layers_;
};
