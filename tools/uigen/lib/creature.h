// A round jelly creature with big eyes: the interface's own little Wimsel, drawn for the UI
// piece and the start-up pictures.
#pragma once

#include "common/canvas.h"

struct CreatureLook {
  Rgba top, bottom;
  double lookX = 0, lookY = 0;  // pupil offset, -1..1
  bool smile = true;
  bool face = true;  // eyes, mouth and cheeks
};

// Draws a creature centred at (cx, cy) whose body is about 2r wide.
void DrawCreature(Canvas& canvas, double cx, double cy, double r, const CreatureLook& look);
