/*
 * Picks a random point on a button and clicks there through Hands. ClickAny chooses a button,
 * Click checks that it is visible, and Aim supplies the point.
 */
#include "support/bots/panel_bot.h"

#include <algorithm>

#include "scene/static_image.h"

namespace wimsels_bots {

bool PanelBot::Aim(const StaticImage& button, int& x, int& y) {
  const int w = button.GetWidth(), h = button.GetHeight();
  // An empty rectangle is refused before the generator is used.
  if (w <= 0 || h <= 0) return false;
  // The middle half of the rectangle: a player aims at the button, not at its rim.
  x = button.GetXInt() + w / 4 + random_.Rand(0, std::max(0, w / 2));
  y = button.GetYInt() + h / 4 + random_.Rand(0, std::max(0, h / 2));
  // For a width of 100, x is the left edge plus 25 plus a draw from 0 to 50.
  return button.Contains(x, y);
}

bool PanelBot::Click(Hands& hands, const std::shared_ptr<StaticImage>& button, int mouseButton) {
  if (!button || !button->IsVisible()) return false;
  int x = 0, y = 0;
  if (!Aim(*button, x, y)) return false;
  hands.ClickAt(x, y, mouseButton);
  return true;
}

int PanelBot::ClickAny(Hands& hands, const std::vector<std::shared_ptr<StaticImage>>& buttons) {
  std::vector<int> visible;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // Positions in the caller's list are kept, so hidden entries don't shift the result.
    if (buttons[i] && buttons[i]->IsVisible()) visible.push_back(int(i));
  }
  if (visible.empty()) return -1;
  const int pick = visible[size_t(random_.Rand(0, int(visible.size()) - 1))];
  return Click(hands, buttons[size_t(pick)]) ? pick : -1;
}

}  // namespace wimsels_bots
