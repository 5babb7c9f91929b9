#pragma once
#include <array>
#include <memory>

class StaticImage;

// The transition curtain: four slimes that grow over the screen and slide away. Where
// they rest, how they are made, drawn and put back; the framework keeps the slimes
// (screens and the transition move them by name).
class Curtain {
 public:
  using Slimes = std::array<std::shared_ptr<StaticImage>*, 4>;

  // Each slime at its resting place, invisible (scale 0), the one picture shared.
  static void Create(const Slimes& slimes);
  // Drawn only while the first slime is above the bottom line.
  static void Draw(const Slimes& slimes);
  static void Reset(const Slimes& slimes);
};
