#include "platform/display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <system_error>

#include "platform/display_lost.h"
#include "platform/error.h"
#include "platform/sdl_core.h"
#include "platform/sdl_graphics.h"
#include "platform/x11_full_screen.h"

namespace platform {
namespace {

struct DisplayState {
  std::string title = "Wimsels 1.00";
  SDL_Window* window = nullptr;
  std::weak_ptr<Graphics> graphics;  // the window's drawing service
  // The same service when it scales the picture into the window itself (then the
  // pointer is moved into the picture's pixels here, as SDL's renderer would).
  std::weak_ptr<detail::SdlGraphics> scaling;
  bool pointerShown = true;
};

DisplayState& State() {
  static DisplayState state;
  return state;
}

// SDL's offscreen video driver: tests and tools, with no screen behind the window.
bool Offscreen() {
  const char* video = SDL_GetCurrentVideoDriver();
  return video && std::strcmp(video, "offscreen") == 0;
}

// Index of the SDL render driver of this name, -1 (SDL's own choice) when absent.
int RenderDriverIndex(const char* name) {
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && std::strcmp(info.name, name) == 0) return i;
  }
  return -1;
}

bool Contains(const char* text, const char* part) { return text && std::strstr(text, part) != nullptr; }

bool EnvIs(const char* name, std::initializer_list<const char*> values) {
  const char* value = std::getenv(name);
  if (!value) return false;
  for (const char* v : values) {
    if (std::strcmp(value, v) == 0) return true;
  }
  return false;
}

// True when any GL the machine could give us is drawn by the processor: no graphics
// device a GL driver could use, or Mesa told to rasterise in software. Asked before a
// window exists, so such a machine never loads the GL stack at all.
bool NoGraphicsDevice() {
  if (EnvIs("LIBGL_ALWAYS_SOFTWARE", {"1", "true", "yes"})) return true;
  if (EnvIs("GALLIUM_DRIVER", {"llvmpipe", "softpipe", "swr"})) return true;
  std::error_code error;
  for (std::filesystem::directory_iterator it("/dev/dri", error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return false;
  }
  return !std::filesystem::exists("/dev/nvidia0", error);
}

// The GL renderer string of the renderer's current context ("llvmpipe (LLVM 15.0.6,
// 256 bits)"), empty when the renderer is not a GL one.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !Contains(info.name, "opengl")) return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool IsSoftwareRasteriser(const std::string& name) {
  for (const char* known : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast"}) {
    if (Contains(name.c_str(), known)) return true;
  }
  return false;
}

// SDL's software renderer writing straight into the window's own pixels.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // Else SDL backs the window surface with a texture of yet another renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// What a mode draws with, decided before its window is made so the window gets the
// flags its renderer needs once (SDL re-creates a window a GL renderer is put on).
struct RendererPlan {
  bool software = false;  // SDL's software renderer, no GL
  int index = -1;         // the accelerated driver, -1 for SDL's own choice
};

RendererPlan PlanRenderer(int driver) {
  // With no screen behind the window (tests, tools), or no graphics device to speed
  // up drawing, the software renderer draws exactly the same picture for the least.
  if (Offscreen() || NoGraphicsDevice()) return {true, -1};
  // Driver 2 asks for OpenGL; driver 1 (and any other value) takes SDL's first choice.
  return {false, driver == 2 ? RenderDriverIndex("opengl") : -1};
}

bool NeedsGlWindow(const RendererPlan& plan) {
  if (plan.software) return false;
  const int index = plan.index >= 0 ? plan.index : 0;
  SDL_RendererInfo info;
  return SDL_GetRenderDriverInfo(index, &info) == 0 && Contains(info.name, "opengl");
}

// Full screen drawn by the processor on a window of another size: the picture is
// drawn at its own size into memory, so it is redrawn in parts as in a window, and
// only the changed parts are scaled into the window's pixels. Null when it cannot be.
SDL_Renderer* CreatePictureRenderer(int width, int height, SDL_Surface*& picture) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!picture) return nullptr;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
  if (!renderer) {
    SDL_FreeSurface(picture);
    picture = nullptr;
  }
  return renderer;
}

// The renderer for the window. When scaled (full screen on a window of another size than
// width x height), a software renderer draws into a picture of width x height in
// memory, returned in picture (else null).
SDL_Renderer* CreateRenderer(SDL_Window* window, const RendererPlan& plan, bool scaled, int width, int height,
                             SDL_Surface*& picture) {
  picture = nullptr;
  auto software = [&]() -> SDL_Renderer* {
    if (scaled) {
      if (SDL_Renderer* renderer = CreatePictureRenderer(width, height, picture)) return renderer;
    }
    return CreateSoftwareRenderer(window);
  };
  if (plan.software) {
    if (SDL_Renderer* renderer = software()) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, plan.index, SDL_RENDERER_ACCELERATED);
  if (!renderer && plan.index != -1) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && IsSoftwareRasteriser(GlRendererName(renderer))) {
    // GL drawn by the processor costs far more than SDL's own software renderer.
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  if (!renderer) renderer = software();
  return renderer;
}

// Seen as the events arrive: whatever uncovers, resizes or resets the window leaves
// the screen without the last frame, so the next one is drawn whole and presented
// even if unchanged (a window coming back to the front too, to be safe).
int WatchWindow(void*, SDL_Event* event) {
  bool lost = event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET;
  if (event->type == SDL_WINDOWEVENT) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        lost = true;
        break;
      default:
        break;
    }
  }
  if (lost) {
    if (auto graphics = State().graphics.lock()) graphics->Invalidate();
  }
  if (auto scaling = State().scaling.lock()) {
    if (event->type == SDL_MOUSEMOTION) scaling->WindowToPicture(event->motion.x, event->motion.y);
    if (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) {
      scaling->WindowToPicture(event->button.x, event->button.y);
    }
  }
  return 0;
}

[[noreturn]] void Fail(const DisplayMode& mode, const char* what) {
  throw GameError("Unable to open graphics mode " + std::to_string(mode.width) + " x " +
                  std::to_string(mode.height) + ": " + what + " (" + SDL_GetError() + ")");
}

}  // namespace

void SetWindowTitle(const std::string& title) {
  DisplayState& s = State();
  s.title = title;
  if (s.window) SDL_SetWindowTitle(s.window, title.c_str());
}

void OpenDisplay(const DisplayMode& mode) {
  CloseDisplay();
  if (mode.width <= 0 || mode.height <= 0) throw GameError("Unable to open graphics mode: invalid size");
  if (!detail::EnsureSdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) Fail(mode, "no video");
  DisplayState& s = State();
  const bool fullScreen = mode.depth != 0;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const RendererPlan plan = PlanRenderer(mode.driver);
  const uint32_t glFlag = NeedsGlWindow(plan) ? SDL_WINDOW_OPENGL : 0;
  if (fullScreen) {
    // The window is made with the desktop's own size and place, borderless, as well as
    // asking for desktop full screen: without a window manager to honour that request
    // (a bare X server, a kiosk) it still covers the screen SDL believes it covers.
    SDL_Rect desktop{0, 0, mode.width, mode.height};
    SDL_GetDisplayBounds(0, &desktop);
    // SDL's own full-screen request waits up to 100 ms for the window manager to change
    // a window that already has the desktop's size, which it never does (and a bare X
    // server has no manager at all). On X11 the state is set on the window before it
    // is mapped instead, which a window manager honours as it maps it: nothing waits.
    s.window = SDL_CreateWindow(s.title.c_str(), desktop.x, desktop.y, desktop.w, desktop.h,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | glFlag);
    if (s.window && !detail::MarkFullScreenBeforeShowing(s.window)) {
      SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (s.window) SDL_ShowWindow(s.window);
  } else {
    s.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mode.width,
                                mode.height, SDL_WINDOW_SHOWN | glFlag);
  }
  if (!s.window) Fail(mode, "no window");
  detail::WatchDisplayConnection(s.window);
  SDL_Surface* picture = nullptr;
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(s.window, &windowW, &windowH);
  const bool scaled = fullScreen && (windowW != mode.width || windowH != mode.height);
  SDL_Renderer* renderer = CreateRenderer(s.window, plan, scaled, mode.width, mode.height, picture);
  if (!renderer) {
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    Fail(mode, "no renderer");
  }
  // The picture and the pointer stay in mode coordinates whatever the real window size.
  if (!picture) SDL_RenderSetLogicalSize(renderer, mode.width, mode.height);
  auto graphics = detail::SdlGraphics::Create(renderer, picture, mode.width, mode.height, !Offscreen(),
                                              picture ? s.window : nullptr);
  s.graphics = graphics;
  s.scaling.reset();
  if (picture) s.scaling = graphics;
  detail::SetDisplayGraphics(std::move(graphics));
  SDL_AddEventWatch(WatchWindow, nullptr);
  SDL_ShowCursor(s.pointerShown ? SDL_ENABLE : SDL_DISABLE);
  Gfx().Cls();
}

void CloseDisplay() {
  DisplayState& s = State();
  // The renderer goes before its window.
  if (s.window) SDL_DelEventWatch(WatchWindow, nullptr);
  detail::SetDisplayGraphics(nullptr);
  if (s.window) {
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
  }
}

bool DisplayIsOpen() { return State().window != nullptr; }

uint32_t ActiveWindow() {
  SDL_Window* window = State().window;
  return window ? SDL_GetWindowID(window) : 0;
}

bool IsWindowMinimised(uint32_t window) {
  SDL_Window* current = State().window;
  if (!current || window == 0 || SDL_GetWindowID(current) != window) return false;
  return (SDL_GetWindowFlags(current) & SDL_WINDOW_MINIMIZED) != 0;
}

void CentreWindow(int, int) {
  if (SDL_Window* window = State().window) {
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void DesktopSize(int& width, int& height) {
  width = 800;
  height = 600;
  if (!detail::EnsureSdl(SDL_INIT_VIDEO)) return;
  SDL_DisplayMode desktop;
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    width = desktop.w;
    height = desktop.h;
  }
}

void ShowPointer(bool show) {
  DisplayState& s = State();
  s.pointerShown = show;
  if (s.window) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
