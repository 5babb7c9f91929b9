/*
 * Writes the full-screen state straight into the X11 window's property through the native handles
 * SDL gives out, and reports false where there are none.
 */
#include "platform/x11_full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform::detail {

bool MarkFullScreenBeforeShowing(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version to know the layout of the structure, so it is filled in before the
  // query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, info.info.x11.window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&fullScreen), 1);
  return true;
#else
  (void)window;
  return false;
#endif
}

}  // namespace platform::detail
