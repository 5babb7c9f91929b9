#pragma once
#include <memory>

#include "lib/drawing.h"

// Idle strips: 7 frames of 60 x 60; frames 0 to 5 loop seamlessly, frame 6 repeats
// frame 0. Sets 1 to 9 are nine different behaviours.
std::shared_ptr<Canvas> DrawIdleStrip(int set, int colour);
// Dying strip: 10 frames, a swell and a pop into droplets; frame 9 is empty.
std::shared_ptr<Canvas> DrawDieStrip(int colour);
