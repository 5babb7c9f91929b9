#pragma once
#include <cstdint>

// A window rectangle as the platform reports it.
struct WinRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// Helpers over the platform's active window. The game window always has its minimise
// and maximise boxes here, so the two Enable calls have nothing to change.
void EnableMinimizeBox();
void EnableMaximizeBox();
// Places the window of the given size in the middle of the desktop, without resizing.
void CentreWindow(int32_t width, int32_t height);
// The auto-pause test of the main loop.
bool IsWindowMinimized(uint32_t window);
// The Caps Lock toggle, for typed names.
bool CapsLockOn();
