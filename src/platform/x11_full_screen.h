#pragma once
// Internal to the platform layer: full screen on X11 without SDL's wait for the window
// manager.
struct SDL_Window;

namespace platform::detail {

// Marks a window that is not yet shown as full screen for the window manager
// (_NET_WM_STATE_FULLSCREEN, which EWMH window managers honour as they map it). False
// when the window is not an X11 one; the caller then asks SDL instead.
bool MarkFullScreenBeforeShowing(SDL_Window* window);

}  // namespace platform::detail
