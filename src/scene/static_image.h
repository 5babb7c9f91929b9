#pragma once
#include <memory>

#include "scene/base_image.h"

// Buttons, icons, titles and banners: a picture with an optional back picture drawn
// under it, and the pointer tests the game's buttons use.
class StaticImage : public BaseImage {
 public:
  static std::shared_ptr<StaticImage> Create(std::shared_ptr<platform::Image> image,
                                             std::shared_ptr<platform::Image> backImage, float x, float y,
                                             int depth = 0);

  std::shared_ptr<Drawable> Clone() override;
  void Draw() override;
  void ApplyDrawState() override;

  // Inside the unscaled rectangle, inclusive at all four edges.
  bool Contains(int mx, int my) const;
  // A hit of button 1, else of button 2; reading clears it, so one click is seen once.
  static bool MouseClicked();
  bool ClickedAt(int mx, int my) const { return Contains(mx, my) && MouseClicked(); }
  // The platform test of both pictures' opaque pixels.
  bool Collides(const StaticImage& other) const;
  // True once when the point comes inside while the pointer is in the window.
  bool MouseEntered(int mx, int my);
  // True once when the point leaves, or the pointer leaves the window, after entering.
  bool MouseLeft(int mx, int my);
  bool CollisionEntered(const StaticImage& other);
  bool CollisionLeft(const StaticImage& other);
  // The pointer is inside the window with a one-pixel margin (1 < x < 795, 1 < y < 595).
  static bool MouseInWindow();
  // Button 1, 3 or 2 held.
  static bool MouseDown();
  int GetMouseOver() const { return mouseOver_; }

 private:
  bool Entered(bool inside);
  bool Left(bool inside);

  int mouseOver_ = 0;
};
