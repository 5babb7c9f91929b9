#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs headless: no display and no sound card are needed, whoever
// starts it (ctest, a developer, a debugger). Drivers set outside are kept.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
