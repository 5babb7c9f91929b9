#pragma once
#include <cairo.h>

#include "lib/drawing.h"

// The look of one Wimsel in one frame: body squash and placement, where the eyes look,
// how open they are and what the mouth does.
struct WimselPose {
  double dx = 0, dy = 0;                 // body offset in pixels
  double sx = 1, sy = 1;                 // body scale, about the bottom centre
  double tilt = 0;                       // degrees, about the bottom centre
  double look_x = 0, look_y = 0;         // pupil offset, -1 to 1
  double left_open = 1, right_open = 1;  // eyelids, 0 shut to 1 open
  double smile = 0.5;                    // 0 flat to 1 big grin
  double mouth_open = 0;                 // 0 closed to 1 open with tongue
  bool squint = false;                   // eyes drawn as happy arcs (> <)
  double glow = 0;                       // 0 to 1, lightens the body (about to pop)
  double shadow = 1;                     // alpha of the ground shadow
};

// Colours 1 to 8 (red, green, blue, orange, yellow, pink, purple, rainbow).
Rgba WimselColour(int colour);

// Draws a Wimsel in a size x size cell with its top-left at the current origin.
void DrawWimsel(cairo_t* cr, int colour, const WimselPose& pose, double size = 60);
