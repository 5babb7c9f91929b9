/*
 * Opens, switches and closes displays through the platform calls, then checks the outcome from
 * three sides: pixels read back from Gfx(), the mouse position in In(), and SDL's own view of the
 * window. The display, the drawing service and the input state are shared by the whole process, so
 * the fixture closes the display after each of its tests. Tests ask Gfx() again at each use
 * because opening or closing can put another object behind it. The last test stands outside the
 * fixture and opens nothing.
 */
#include "platform/display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "pixel_check.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace platform {
namespace {

using testing::PixelIs;

// Runs on SDL's offscreen video driver (set by CTest): real windows, no screen.
class Display : public ::testing::Test {
 protected:
  // Runs even when a failed ASSERT leaves the test early, and also after tests that closed the
  // display themselves, so closing must work with nothing open.
  void TearDown() override { CloseDisplay(); }
};

TEST_F(Display, WindowedModeBecomesTheDrawingService) {
  SetWindowTitle("Wimsels 1.00");
  OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  ASSERT_TRUE(DisplayIsOpen());
  EXPECT_EQ(Gfx().Width(), 800);
  EXPECT_EQ(Gfx().Height(), 600);
  const uint32_t window = ActiveWindow();
  EXPECT_NE(window, 0u);
  EXPECT_FALSE(IsWindowMinimised(window));
  EXPECT_FALSE(IsWindowMinimised(window + 1)) << "not our window";
  EXPECT_FALSE(IsWindowMinimised(0));

  Gfx().Cls();
  Gfx().SetColor(0, 200, 0);
  Gfx().DrawRect(100, 100, 50, 50);
  // Read before Flip, so the check does not depend on what the frame holds once it has been
  // presented.
  const Pixmap shot = Gfx().ReadPixels();
  EXPECT_EQ(shot.width, 800);
  EXPECT_EQ(shot.height, 600);
  // The rectangle covers x 100 to 149, so 120 is inside it and 99 is the first column to its left,
  // still black from Cls. Pixels are ARGB: green 200 is C8.
  EXPECT_TRUE(PixelIs(shot, 120, 120, 0xFF00C800));
  EXPECT_TRUE(PixelIs(shot, 99, 120, 0xFF000000));
  Gfx().SetColor(255, 255, 255);
  Gfx().Flip();

  SDL_Window* sdlWindow = SDL_GetWindowFromID(window);
  ASSERT_NE(sdlWindow, nullptr);
  // Moves the window off centre first; one that already stood there would pass even if
  // CentreWindow did nothing.
  SDL_SetWindowPosition(sdlWindow, 3, 4);
  CentreWindow(800, 600);
  SDL_Rect bounds{};
  ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(sdlWindow), &bounds), 0);
  int x = 0, y = 0;
  SDL_GetWindowPosition(sdlWindow, &x, &y);
  // The display's own origin counts, as it need not be 0,0 with several screens. On a 1920 x 1080
  // display at 0,0 the window lands at 560,240.
  EXPECT_EQ(x, bounds.x + (bounds.w - 800) / 2);
  EXPECT_EQ(y, bounds.y + (bounds.h - 600) / 2);
  ShowPointer(false);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  ShowPointer(true);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  CloseDisplay();
  EXPECT_FALSE(DisplayIsOpen());
  EXPECT_EQ(ActiveWindow(), 0u);
  // The id was saved before closing: a stale id must answer false too.
  EXPECT_FALSE(IsWindowMinimised(window));
}

TEST_F(Display, ImagesSurviveAChangeOfMode) {
  // Made before any display is open, so the picture has to reach a renderer created after it.
  auto image = Image::FromPixmap(Pixmap::Create(8, 8, 0xFFFF8000));
  OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  Gfx().DrawImage(*image, 10, 10);
  // Full screen with the other driver: a new renderer, the same images.
  OpenDisplay(DisplayMode{800, 600, 16, 60, 2});
  EXPECT_EQ(Gfx().Width(), 800);
  EXPECT_EQ(Gfx().Height(), 600);
  Gfx().Cls();
  Gfx().DrawImage(*image, 10, 10);
  OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  Gfx().Cls();
  Gfx().DrawImage(*image, 10, 10);
  // The 8 x 8 image at 10,10 covers 10 to 17 both ways, so 12,12 is inside it.
  EXPECT_TRUE(PixelIs(Gfx().ReadPixels(), 12, 12, 0xFFFF8000));
}

TEST_F(Display, AChangeOfModeKeepsTheDrawState) {
  OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  Gfx().SetColor(10, 20, 30);
  Gfx().SetBlend(kBlendLight);
  Gfx().SetOrigin(4, 5);
  // Only the last field differs from the first mode, so state lost here is lost by reopening and
  // not by a new size.
  OpenDisplay(DisplayMode{800, 600, 0, 60, 2});
  const DrawState& s = Gfx().State();
  EXPECT_EQ(s.r, 10);
  EXPECT_EQ(s.g, 20);
  EXPECT_EQ(s.b, 30);
  EXPECT_EQ(s.blend, kBlendLight);
  EXPECT_EQ(s.originX, 4);
  EXPECT_EQ(s.originY, 5);
  EXPECT_EQ(s.viewW, 800);
  // Puts the default state back so that this origin and blend cannot shift or tint a later test's
  // drawing.
  Gfx().SetState(DrawState{});
}

TEST_F(Display, ClosingGoesBackToTheHeadlessRenderer) {
  Graphics* headless = &Gfx();
  OpenDisplay(DisplayMode{});
  EXPECT_NE(&Gfx(), headless);
  CloseDisplay();
  // Compares addresses: the same headless object must return, not a new one like it.
  EXPECT_EQ(&Gfx(), headless);
  EXPECT_EQ(Gfx().Width(), 800);
  Gfx().DrawRect(0, 0, 1, 1);  // still drawable
  CloseDisplay();              // closing twice is harmless
}

TEST_F(Display, FullScreenKeepsThePointerIn800x600Coordinates) {
  OpenDisplay(DisplayMode{800, 600, 16, 60, 1});
  int w = 0, h = 0;
  DesktopSize(w, h);
  if (w == 800 && h == 600) GTEST_SKIP() << "the desktop has the mode's own size: nothing is scaled";
  // The window covers the desktop with the picture scaled and centred: the desktop's
  // centre is the picture's centre, and x = 200 in the picture lies past the side bar.
  const float scale = std::min(float(w) / 800.0f, float(h) / 600.0f);
  // Example: a 1920 x 1080 desktop gives scale min(2.4, 1.8) = 1.8, a picture 1440 wide and bars
  // of 240. Picture x 200 is then window x 240 + 360 = 600.
  const int barX = int(std::lround((float(w) - 800.0f * scale) / 2.0f));
  struct Case {
    int windowX, windowY, x, y;
  } cases[] = {{w / 2, h / 2, 400, 300}, {barX + int(std::lround(200 * scale)), h / 2, 200, 300}};
  for (const Case& c : cases) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = ActiveWindow();
    motion.motion.x = c.windowX;
    motion.motion.y = c.windowY;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    PumpEvents();
    // One pixel of slack, since the window position was rounded before being scaled back.
    EXPECT_NEAR(In().MouseX(), c.x, 1) << "window x " << c.windowX;
    EXPECT_NEAR(In().MouseY(), c.y, 1) << "window y " << c.windowY;
  }
}

TEST_F(Display, AnUncoveredOrResizedWindowGetsTheUnchangedFrameAgain) {
  OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  auto frame = [] {
    Gfx().Cls();
    Gfx().DrawRect(10, 10, 20, 20);
    Gfx().Flip();
  };
  frame();
  const uint64_t shown = Gfx().PresentCount();
  frame();
  EXPECT_EQ(Gfx().PresentCount(), shown) << "nothing changed";
  // Window events, then the render target resets (as numbers above any window event).
  const uint32_t lost[] = {SDL_WINDOWEVENT_EXPOSED,  SDL_WINDOWEVENT_SIZE_CHANGED,
                           SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED,
                           SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET};
  for (uint32_t what : lost) {
    SDL_Event event{};
    if (what >= SDL_RENDER_TARGETS_RESET) {
      event.type = what;
    } else {
      event.type = SDL_WINDOWEVENT;
      event.window.event = uint8_t(what);
      event.window.windowID = ActiveWindow();
    }
    SDL_PushEvent(&event);
    // The test does not pump the event; drawing the next frame has to be enough to notice it.
    const uint64_t before = Gfx().PresentCount();
    frame();
    EXPECT_EQ(Gfx().PresentCount(), before + 1) << "event " << what;
    EXPECT_EQ(Gfx().RedrawnPixels(), 800 * 600) << "drawn whole after event " << what;
    frame();
    EXPECT_EQ(Gfx().PresentCount(), before + 1) << "once only, after event " << what;
  }
  // Nothing above pumps the queue, so leftover events are dropped before they reach another test.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(Display, BadModeRaisesAGameError) {
  EXPECT_THROW(OpenDisplay(DisplayMode{0, 600, 0, 60, 1}), GameError);
  EXPECT_FALSE(DisplayIsOpen());
}

TEST_F(Display, NoVideoAtAllRaisesAGameErrorWithItsReason) {
  // A video driver that does not exist stands for a machine without a screen.
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = old ? old : "";
  // SDL picks its driver when video starts, so running video would ignore the changed variable.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string message;
  // Caught by hand so the variable is restored before any check. If nothing is thrown, the message
  // stays empty and the prefix check fails.
  try {
    OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  } catch (const GameError& e) {
    message = e.what();
  }
  if (old) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_EQ(message.rfind("Unable to open graphics mode 800 x 600: ", 0), 0u) << message;
  EXPECT_FALSE(DisplayIsOpen());
  // The next open starts video again with the real driver.
  OpenDisplay(DisplayMode{800, 600, 0, 60, 1});
  EXPECT_TRUE(DisplayIsOpen());
}

TEST(Desktop, SizeIsTheDesktopModeOrTheGamesOwnSize) {
  int w = 0, h = 0;
  DesktopSize(w, h);
  SDL_DisplayMode desktop{};
  // Asked after DesktopSize, so both answers rest on the same state of SDL video. Either branch is
  // a valid outcome.
  if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    EXPECT_EQ(w, desktop.w);
    EXPECT_EQ(h, desktop.h);
  } else {
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
  }
}

}  // namespace
}  // namespace platform
