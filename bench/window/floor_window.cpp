// The floor: an SDL2 window with SDL's default renderer, cleared and presented every
// 17 ms until it is closed or sent SIGTERM. Whatever a game costs beyond this at
// rest is its own. "floor_window full" covers the whole screen (a borderless window of
// the desktop's size, as the game's full screen is), so a full-screen game has a floor
// of its own size.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }

}  // namespace

int main(int argc, char** argv) {
  const bool full = argc > 1 && std::strcmp(argv[1], "full") == 0;
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "floor_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600};
  if (full) SDL_GetDisplayBounds(0, &area);
  SDL_Window* window = SDL_CreateWindow("Floor", area.x, area.y, area.w, area.h,
                                        SDL_WINDOW_SHOWN | (full ? SDL_WINDOW_BORDERLESS : 0));
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "floor_window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) std::printf("floor renderer: %s\n", info.name);
  std::fflush(stdout);
  while (!stop) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) stop = 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(17);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
