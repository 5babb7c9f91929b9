// first_frame PROGRAM [ARGS...]: starts the program and reports, on stdout, its pid,
// then how long after the start the screen first showed a picture (anything but one
// flat colour on a few sampled rows of the root window; run the X server with a black
// root), then the program's exit code once it ends. Exits with that code.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// True when the sampled rows hold more than one colour.
bool ShowsAPicture(Display* display, Window root, int width, int height) {
  for (int row : {height / 4, height / 2, height * 3 / 4}) {
    XImage* image = XGetImage(display, root, 0, row, unsigned(width), 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    for (int x = 1; x < width && !varied; ++x) varied = XGetPixel(image, x, 0) != first;
    XDestroyImage(image);
    if (varied) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_frame PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_frame: no X display\n");
    return 2;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  std::printf("pid %d\n", int(child));
  std::fflush(stdout);
  bool shown = false;
  int status = 0;
  bool ended = false;
  while (!shown) {
    if (waitpid(child, &status, WNOHANG) == child) {
      ended = true;
      break;
    }
    shown = ShowsAPicture(display, root, width, height);
    const auto now = std::chrono::steady_clock::now();
    if (shown) {
      std::printf("first frame after: %.1f ms\n",
                  std::chrono::duration<double, std::milli>(now - start).count());
    } else if (now - start > std::chrono::seconds(20)) {
      std::printf("first frame after: none\n");
      break;
    } else {
      // A short pause: the X server that answers these reads also serves the program.
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  std::fflush(stdout);
  XCloseDisplay(display);
  if (!ended) waitpid(child, &status, 0);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::printf("exit code: %d\n", code);
  return code;
}
