#include "platform/display_lost.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <utility>

#include "platform/display.h"

namespace platform {

namespace {

std::function<void()>& LostHandler() {
  static std::function<void()> handler;
  return handler;
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Xlib calls this when the server's connection breaks and ends the process if it
// returns, so it never returns: the game's handler saves, then the process ends.
// Nothing here may talk to the display again.
int OnConnectionLost(Display* /*display*/) {
  static bool ending = false;  // a loss noticed inside the handler itself ends at once
  if (!ending) {
    ending = true;
    std::fputs("The connection to the display was lost.\n", stderr);
    std::fflush(stderr);
    if (LostHandler()) {
      try {
        LostHandler()();
      } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
      } catch (...) {
        std::fputs("Unknown error\n", stderr);
      }
    }
  }
  std::fflush(nullptr);
  // Not exit(): the audio thread still runs, and no destructor of a static object
  // should run under it.
  std::_Exit(kDisplayLostExitCode);
}
#endif

}  // namespace

void SetDisplayLostHandler(std::function<void()> handler) { LostHandler() = std::move(handler); }

namespace detail {

void WatchDisplayConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // One handler for the whole process; set again with every window, after whatever SDL
  // set while it made the window.
  XSetIOErrorHandler(OnConnectionLost);
#else
  (void)window;
#endif
}

}  // namespace detail

}  // namespace platform
