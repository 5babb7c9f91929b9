#pragma once
#include <memory>

#include "lib/drawing.h"

// Pointers (50 x 50). The pointing hand's fingertip is at pixel (13, 8).
std::shared_ptr<Canvas> DrawHand();
std::shared_ptr<Canvas> DrawDemoHand();
std::shared_ptr<Canvas> DrawHandWithBomb();
std::shared_ptr<Canvas> DrawHandWithTnt();
// Relax awards.
std::shared_ptr<Canvas> DrawMedal();   // 29 x 50
std::shared_ptr<Canvas> DrawShield();  // 60 x 57
std::shared_ptr<Canvas> DrawCup();     // 70 x 59
// Time-mode panel: the stopwatch and the marks laid over it.
std::shared_ptr<Canvas> DrawStopWatch();  // 138 x 150
std::shared_ptr<Canvas> DrawTickMark();
std::shared_ptr<Canvas> DrawCrossMark();
