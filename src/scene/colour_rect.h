#pragma once
#include <memory>

#include "scene/base_image.h"

// A filled rectangle. It always draws with its own colour, alpha and transform at
// origin (0, 0), so inside a layer only the layer's viewport applies.
class ColourRect : public BaseImage {
 public:
  static std::shared_ptr<ColourRect> Create(float x, float y, int width, int height, int red, int green,
                                            int blue, int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;

  // Inside the scaled rectangle (right and bottom edges truncated), inclusive.
  bool Contains(int mx, int my) const;
  static bool MouseClicked();
  bool ClickedAt(int mx, int my) const { return Contains(mx, my) && MouseClicked(); }
};
