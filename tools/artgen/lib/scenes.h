#pragma once
#include <memory>

#include "lib/drawing.h"

// The 1100 x 600 backdrop scene; the game shows it as two 550-wide halves.
std::shared_ptr<Canvas> DrawBackdropScene();
std::shared_ptr<Canvas> DrawBackdropHalf(int half);  // 0 left, 1 right
// The curtain blob: an opaque elliptical core of 153 x 113 half-axes with drips.
std::shared_ptr<Canvas> DrawSlime();
std::shared_ptr<Canvas> DrawLoadBar();    // 600 x 60
std::shared_ptr<Canvas> DrawLogoLarge();  // 800 x 600, y 500 to 560 left plain
std::shared_ptr<Canvas> DrawLogoSmall();
std::shared_ptr<Canvas> DrawPausedScreen();  // 800 x 600
std::shared_ptr<Canvas> DrawExitPicture();   // 278 x 200
std::shared_ptr<Canvas> DrawMenuPicture();   // 267 x 160
