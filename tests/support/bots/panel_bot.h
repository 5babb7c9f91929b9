#pragma once
// Clicks buttons the way a player aims at them: somewhere inside the picture's
// rectangle (the rectangle the game tests the pointer against), picked by the bot's
// seeded generator, after a frame of hovering.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/random.h"
#include "support/bots/hands.h"

class StaticImage;

namespace wimsels_bots {

class PanelBot {
 public:
  explicit PanelBot(int64_t seed) : random_(seed) {}

  // Clicks inside the picture; false (and nothing done) when it is missing or hidden.
  bool Click(Hands& hands, const std::shared_ptr<StaticImage>& button, int mouseButton = 1);
  // Clicks one of the visible pictures, chosen at random; the index clicked or -1.
  int ClickAny(Hands& hands, const std::vector<std::shared_ptr<StaticImage>>& buttons);
  // A point inside the picture's rectangle, a margin away from its edges.
  bool Aim(const StaticImage& button, int& x, int& y);

  platform::Random& Random() { return random_; }

 private:
  platform::Random random_;
};

}  // namespace wimsels_bots
