#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>

namespace platform {

// Virtual-key codes the game reads (Windows numbering, as the game's data uses it).
enum KeyCode : int {
  kKeyBackspace = 8,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKey0 = 48,  // to 57
  kKeyA = 65,  // to 90
  kKeyS = 83,
  kKeyLeftShift = 160,
};

// One key going down, as it happened: the Shift and Caps Lock state of that moment and
// the platform clock's time.
struct KeyPress {
  int code = 0;
  bool leftShift = false;
  bool capsLock = false;
  int64_t ms = 0;
};

// Polled input, filled from the event pump on the main thread. Button 1 is left,
// 2 right, 3 middle. Press counts are read-and-clear: one press is seen by one caller
// only; a key's auto-repeat is no new press.
class Input {
 public:
  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }
  int MouseHit(int button);
  bool MouseDown(int button) const;
  int MouseWheel();  // read and clear
  // Clears press counts, held states and the wheel.
  void FlushMouse();

  int KeyHit(int code);
  bool KeyDown(int code) const;
  void FlushKeys();
  // Key presses in the order they happened, each once, for a reader that must not lose
  // or reorder fast typing between two of its readings. False when none is waiting.
  bool NextKeyPress(KeyPress& press);
  void ClearKeyPresses() { presses_.clear(); }
  // The next typed character (Latin-1 code), 0 when none is waiting.
  int GetChar();
  bool CapsLock() const { return capsLock_; }

  // 1 while the application is not in the foreground (from focus events only).
  bool Suspended() const { return suspended_; }
  // 1 once after a close request (window close, SIGINT, SIGTERM, SIGHUP); reading
  // clears it.
  bool TerminateRequested();

  // Feeding, by the event pump and by tests.
  void OnMouseMove(int x, int y) {
    mouseX_ = x;
    mouseY_ = y;
  }
  void OnMouseButton(int button, bool down);
  void OnWheel(int delta) { wheel_ += delta; }
  void OnKey(int code, bool down);
  void OnText(int ch);
  void OnCapsLock(bool on) { capsLock_ = on; }
  void OnFocus(bool gained) { suspended_ = !gained; }
  void OnCloseRequest() { terminate_ = true; }
  // Back to the state of a fresh start (tests).
  void Reset();

 private:
  int mouseX_ = 0, mouseY_ = 0;
  std::array<int, 4> buttonHits_{};
  std::array<bool, 4> buttonDown_{};
  int wheel_ = 0;
  std::array<int, 256> keyHits_{};
  std::array<bool, 256> keyDown_{};
  static constexpr std::size_t kMaxKeyPresses = 64;
  std::deque<KeyPress> presses_;
  std::deque<int> typed_;
  bool capsLock_ = false;
  bool suspended_ = false;
  bool terminate_ = false;
};

// The program's input state.
Input& In();
// Drains pending platform events into In() (window, pointer, keys, focus, close,
// SIGINT/SIGTERM/SIGHUP). Safe to call without a display.
void PumpEvents();

}  // namespace platform
