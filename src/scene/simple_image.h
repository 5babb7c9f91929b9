#pragma once
#include <memory>

#include "scene/base_image.h"

// A plain picture (the framework's pointer). It sets no blend of its own: it draws
// with the blend in force.
class SimpleImage : public BaseImage {
 public:
  static std::shared_ptr<SimpleImage> Create(std::shared_ptr<platform::Image> image, float x, float y,
                                             int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;
};
