/*
 * Forwards window centring, the minimised test and the Caps Lock state to the platform layer,
 * keeping no state.
 */
#include "foundation/window_helpers.h"

#include "platform/display.h"
#include "platform/input.h"

void EnableMinimizeBox() {}

void EnableMaximizeBox() {}

void CentreWindow(int32_t width, int32_t height) { platform::CentreWindow(width, height); }

bool IsWindowMinimized(uint32_t window) { return platform::IsWindowMinimised(window); }

bool CapsLockOn() { return platform::In().CapsLock(); }
