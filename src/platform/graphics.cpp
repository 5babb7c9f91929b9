#include "platform/graphics.h"

#include <SDL.h>

#include <optional>

#include "platform/error.h"
#include "platform/sdl_graphics.h"

namespace platform {
namespace {

struct Services {
  std::shared_ptr<Graphics> installed;  // SetGraphics
  std::shared_ptr<Graphics> display;    // OpenDisplay
  std::shared_ptr<Graphics> headless;   // made on first use
  // The last display's draw state: a change of mode keeps colour, blend, origin and
  // the rest as they were, as if the display had never closed.
  std::optional<DrawState> displayState;
};

Services& Current() {
  static Services services;
  return services;
}

}  // namespace

std::shared_ptr<Graphics> CreateSoftwareGraphics(int width, int height) {
  if (width <= 0 || height <= 0) throw GameError("Invalid software graphics size");
  // XRGB: the back buffer has no alpha of its own, as a screen has none.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) throw GameError(std::string("Failed to create software graphics: ") + SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    throw GameError(std::string("Failed to create software graphics: ") + SDL_GetError());
  }
  auto graphics = detail::SdlGraphics::Create(renderer, surface, width, height);
  graphics->Cls();
  return graphics;
}

Graphics& Gfx() {
  Services& s = Current();
  if (s.installed) return *s.installed;
  if (s.display) return *s.display;
  if (!s.headless) s.headless = CreateSoftwareGraphics(800, 600);
  return *s.headless;
}

void SetGraphics(std::shared_ptr<Graphics> graphics) { Current().installed = std::move(graphics); }

namespace detail {
void SetDisplayGraphics(std::shared_ptr<Graphics> graphics) {
  Services& s = Current();
  if (s.display) s.displayState = s.display->State();
  if (graphics && s.displayState) graphics->SetState(*s.displayState);
  s.display = std::move(graphics);
}
}  // namespace detail

}  // namespace platform
