// Plates, frames and wells: the building blocks of every panel picture.
#pragma once

#include <vector>

#include "common/canvas.h"

struct Box {
  double x = 0, y = 0, w = 0, h = 0, r = 0;
  Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d, r > d ? r - d : 2}; }
};

void BoxPath(cairo_t* cr, const Box& b);

// A glossy violet plate in the shape of `outer` with `holes` cut through it, each hole with a
// dark inner edge and a light bevel so the content below looks set into the frame.
void FramePlate(Canvas& canvas, const Box& outer, const std::vector<Box>& holes);

// A dark translucent backdrop in the shape of `b`, faintly patterned with bubbles (fixed
// seed; `bubbles` scales how many), for texts and boards to sit on.
void Well(Canvas& canvas, const Box& b, unsigned seed, double bubbles = 1.0);

// A checkerboard of `cols` x `rows` cells of `cell` pixels starting at (x, y), faint, to show
// the board's cells inside a well.
void CellGrid(Canvas& canvas, double x, double y, int cols, int rows, double cell);

// A darker band across the top of a well, behind a panel's title.
void HeaderBand(Canvas& canvas, const Box& well, double height);

// The soft drop shadow of a box, cast down and to the right.
void BoxShadow(Canvas& canvas, const Box& b, double blur = 10, double dy = 8);
