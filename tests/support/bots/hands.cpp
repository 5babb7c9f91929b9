/*
 * Turns a bot's actions into platform input events and lets time pass through the supplied pass
 * function. The input calls report their events at once and run no pass themselves. Frames is the
 * one place that runs a pass, so the frame count and the watcher cover the waits inside ClickAt
 * and TypeKeys too.
 */
#include "support/bots/hands.h"

#include <unistd.h>

#include <cctype>
#include <fstream>

#include "platform/input.h"
#include "support/game_harness.h"

namespace wimsels_bots {

void Hands::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    pass_();
    ++frames_;
    if (watch) watch();
  }
}

// The condition is tested before each pass, so one that already holds costs no frames.
bool Hands::FramesUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frames(1);
  }
  return done();
}

void Hands::MoveMouse(int x, int y) {
  x_ = x;
  y_ = y;
  platform::In().OnMouseMove(x, y);
}

void Hands::Click(int button) {
  platform::In().OnMouseButton(button, true);
  platform::In().OnMouseButton(button, false);
}

void Hands::Press(int button) { platform::In().OnMouseButton(button, true); }
void Hands::Release(int button) { platform::In().OnMouseButton(button, false); }

void Hands::ClickAt(int x, int y, int button) {
  MoveMouse(x, y);
  Frames(1);
  Click(button);
  Frames(1);
}

void Hands::KeyHit(int code) {
  platform::In().OnKey(code, true);
  platform::In().OnKey(code, false);
}

void Hands::HoldKey(int code) { platform::In().OnKey(code, true); }
void Hands::ReleaseKey(int code) { platform::In().OnKey(code, false); }

void Hands::TypeKeys(std::string_view text, int framesBetween) {
  for (char c : text) {
    // toupper is undefined for negative values, hence the cast.
    KeyHit(std::toupper(static_cast<unsigned char>(c)));
    Frames(framesBetween);
  }
}

void Hands::TypeText(std::string_view text) {
  for (char c : text) platform::In().OnText(static_cast<unsigned char>(c));
}

Hands::Pass HarnessPasses(wimsels_test::GameHarness& game, int drawEvery) {
  // Copies of a std::function copy its captures, so the shared counter keeps one count between
  // them. With drawEvery 3, passes 0, 3 and 6 are drawn.
  auto count = std::make_shared<int64_t>(0);
  return [&game, drawEvery, count] { game.Pass(drawEvery <= 1 || (*count)++ % drawEvery == 0); };
}

int64_t ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace wimsels_bots
