#pragma once

// The horizontal offset of the two-piece backdrop for a view of 1 to 3: every screen
// with that backdrop puts its left piece at the offset and its right piece 550 further.
int BackdropOffset(int variant);
inline constexpr int kBackdropRightPieceX = 550;
