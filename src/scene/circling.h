#pragma once
#include <cmath>
#include <numbers>

#include "scene/drawable.h"

// Puts a drawable on the circle of radius about (cx, cy) at angle degrees (0 to the
// right, growing clockwise on screen).
inline void PlaceOnCircle(Drawable& target, float cx, float cy, float radius, float angle) {
  const double radians = double(angle) * std::numbers::pi / 180.0;
  target.SetPosition(float(cx + radius * std::cos(radians)), float(cy + radius * std::sin(radians)));
}
