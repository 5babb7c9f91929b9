#pragma once
#include <memory>

#include "lib/drawing.h"

// Board items, 50 x 50.
std::shared_ptr<Canvas> DrawBlankItem();
std::shared_ptr<Canvas> DrawBombItem();
std::shared_ptr<Canvas> DrawTntItem();
std::shared_ptr<Canvas> DrawRainbowItem();
std::shared_ptr<Canvas> DrawStarItem();
std::shared_ptr<Canvas> DrawArrowItem();
// An overlay over a piece: bars and a padlock, mostly see-through.
std::shared_ptr<Canvas> DrawLockItem();
// White or grey pictures the game tints: the 60 x 60 highlight and the pointer flare.
std::shared_ptr<Canvas> DrawHighlight();
std::shared_ptr<Canvas> DrawFlare();
// Eight colour-blind symbols in 60 x 60 frames, frame = colour - 1.
std::shared_ptr<Canvas> DrawSymbolStrip();
