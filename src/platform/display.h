#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The game's graphics mode. depth 0 asks for a window, any other depth full screen;
// full screen is desktop full screen with an 800 x 600 logical size, so it never fails
// for want of a 16-bit mode and the picture and pointer stay in 800 x 600 coordinates.
// driver 1 ("DirectX 7") takes SDL's default render driver, 2 ("OpenGL") SDL's
// "opengl" driver when there is one (else the default); under SDL's offscreen video
// driver (tests, tools) both draw with the software renderer. depth is kept but has
// no further effect. Presenting never waits for the vertical blank.
struct DisplayMode {
  int width = 800;
  int height = 600;
  int depth = 16;
  int hertz = 60;
  int driver = 1;
};

// Sets the title the next window takes ("Wimsels 1.00").
void SetWindowTitle(const std::string& title);
// Opens the mode and makes Gfx() its renderer; an open mode is closed first. Loaded
// images stay valid and the draw state carries over. Throws GameError when the mode
// cannot be opened.
void OpenDisplay(const DisplayMode& mode);
void CloseDisplay();
bool DisplayIsOpen();

// The current window's id (0 when none) and its minimised state.
uint32_t ActiveWindow();
bool IsWindowMinimised(uint32_t window);
void CentreWindow(int width, int height);
void DesktopSize(int& width, int& height);
// Shows or hides the system pointer over the window.
void ShowPointer(bool show);

// Runs once when the connection to the display is lost (the X server went away):
// the program cannot go on, so the process ends right after it with
// kDisplayLostExitCode. The handler must not touch the display; empty runs nothing.
void SetDisplayLostHandler(std::function<void()> handler);
constexpr int kDisplayLostExitCode = 1;

}  // namespace platform
