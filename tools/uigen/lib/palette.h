// The interface colours, in one place so panels, buttons and words stay one family.
#pragma once

#include "common/canvas.h"

namespace palette {
inline const Rgba kInk = Hex(0x2a1846);       // outlines of words and glyphs
inline const Rgba kFrameTop = Hex(0x8a5ce6);  // violet panel frames
inline const Rgba kFrameBottom = Hex(0x4f2aa3);
inline const Rgba kFrameRim = Hex(0x2b1466);
inline const Rgba kFrameLight = Hex(0xd9c8ff);
inline const Rgba kWellTop = Hex(0x1d1547, 0.92);  // dark backdrops under texts and boards
inline const Rgba kWellBottom = Hex(0x2c1f63, 0.92);
inline const Rgba kHeader = Hex(0x3a2080);
inline const Rgba kOrangeTop = Hex(0xffc93c);  // panel buttons
inline const Rgba kOrangeBottom = Hex(0xff7b1c);
inline const Rgba kGreenTop = Hex(0x9be84a);  // in-game buttons
inline const Rgba kGreenBottom = Hex(0x3aa524);
inline const Rgba kBlueTop = Hex(0x5fd8ff);  // main-menu mode buttons
inline const Rgba kBlueBottom = Hex(0x2277e0);
inline const Rgba kPinkTop = Hex(0xff8fd0);  // welcome box
inline const Rgba kPinkBottom = Hex(0xd13f9a);
inline const Rgba kTealTop = Hex(0x55e6c8);  // tabs
inline const Rgba kTealBottom = Hex(0x169c8f);
inline const Rgba kRedTop = Hex(0xff6f6f);  // close box
inline const Rgba kRedBottom = Hex(0xd0202a);
inline const Rgba kGoldTop = Hex(0xfff07a);
inline const Rgba kGoldBottom = Hex(0xffa714);
inline const Rgba kWhite = Hex(0xffffff);
inline const Rgba kPaleLilac = Hex(0xe9e2f7);
}  // namespace palette
