#pragma once
// A player's hands and the passage of time: the bots act on the game only through the
// pointer, the mouse buttons and the keyboard, exactly as the platform's input reports
// them, and wait by letting main-loop passes go by. Whatever runs the passes (the
// shared harness, the real main program) is given as a function, so one bot plays in
// either.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wimsels_test {
class GameHarness;
}

namespace wimsels_bots {

class Hands {
 public:
  using Pass = std::function<void()>;

  explicit Hands(Pass pass) : pass_(std::move(pass)) {}

  // Lets n main-loop passes go by; after each one the watcher runs (the checks a test
  // wants on every frame).
  void Frames(int n = 1);
  // Passes until done() holds, at most maxFrames; false when it never held.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames);

  void MoveMouse(int x, int y);
  // Press and release before the next pass: one click.
  void Click(int button = 1);
  void Press(int button = 1);
  void Release(int button = 1);
  // Points at (x, y), lets a frame pass so hovering happens, clicks, lets a frame pass.
  void ClickAt(int x, int y, int button = 1);
  void KeyHit(int code);
  void HoldKey(int code);
  void ReleaseKey(int code);
  // Letters and digits as key hits (upper-case key codes), one every few frames as a
  // typist types; what the name panels read.
  void TypeKeys(std::string_view text, int framesBetween = 4);
  // Characters as typed text (Latin-1).
  void TypeText(std::string_view text);

  int PointerX() const { return x_; }
  int PointerY() const { return y_; }
  int64_t FramesRun() const { return frames_; }

  // Runs after every pass.
  std::function<void()> watch;

 private:
  Pass pass_;
  int x_ = 0, y_ = 0;
  int64_t frames_ = 0;
};

// Passes of a harness's framework in the main program's order, drawn only one pass in
// drawEvery (drawing is most of a headless run's cost; every screen state still goes
// through its drawing code now and then).
Hands::Pass HarnessPasses(wimsels_test::GameHarness& game, int drawEvery);

// The resident set of this process in kilobytes (0 where it cannot be read).
int64_t ResidentKb();

}  // namespace wimsels_bots
