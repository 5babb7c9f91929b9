#include "platform/sdl_core.h"

#include <SDL.h>

namespace platform::detail {

bool EnsureSdl(uint32_t subsystems) {
  static const bool hinted = [] {
    // Our own handlers turn SIGINT, SIGTERM and SIGHUP into a terminate request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that gives the window focus is still a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return true;
  }();
  (void)hinted;
  if (SDL_WasInit(subsystems) == subsystems) return true;
  return SDL_InitSubSystem(subsystems) == 0;
}

}  // namespace platform::detail
