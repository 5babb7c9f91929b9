#pragma once
// Internal to the platform layer: what happens when the display's connection is lost.
struct SDL_Window;

namespace platform::detail {

// Makes a lost connection of this window's display (the X server gone) run the
// handler of SetDisplayLostHandler and end the process, where Xlib would end it
// itself. Windows of other video drivers are left as they are.
void WatchDisplayConnection(SDL_Window* window);

}  // namespace platform::detail
