/*
 * Feeds made-up events into SDL's queue, lets PumpEvents carry them into In(), and reads the
 * result through the calls a game would use. Nothing shows in In() until the pump has run, so
 * tests push, pump and then check. In() is shared by the process, hence the reset before and after
 * each test. Many reads consume what they return: hit counts, wheel, characters, key presses and
 * the terminate request. A few steps skip SDL and call In() directly, or raise a signal instead of
 * pushing an event.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "platform/clock.h"

namespace platform {
namespace {

// Pushes synthetic SDL events and pumps them through the real event mapping.
class InputEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    PumpEvents();  // starts SDL's event queue and drains anything pending
    // Comes after the pump, because the drained events may themselves have left counts or held
    // buttons behind.
    In().Reset();
  }
  void TearDown() override { In().Reset(); }

  // Takes a copy, so a caller can change its event and push it again. A failed ASSERT returns from
  // this helper only; the test goes on.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static void Button(uint8_t button, bool down, int x = 10, int y = 20) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  // A repeat is still a key-down event and differs only in its flag. The modifiers travel with
  // each event, so a test states them for every key instead of relying on an earlier Shift.
  static void Key(SDL_Keycode sym, SDL_Scancode scancode, bool down, uint16_t mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
  }
  static void Window(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    Push(e);
  }
};

TEST_F(InputEvents, MouseButtonsMapLeftToOneAndRightToTwo) {
  struct Case {
    uint8_t sdl;
    // SDL numbers the middle button 2 and the right one 3, while the game has them the other way
    // round. Passing SDL's number straight through would fail for both.
    int game;
  } cases[] = {{SDL_BUTTON_LEFT, 1}, {SDL_BUTTON_RIGHT, 2}, {SDL_BUTTON_MIDDLE, 3}};
  for (const Case& c : cases) {
    Button(c.sdl, true);
    PumpEvents();
    EXPECT_TRUE(In().MouseDown(c.game)) << "SDL button " << int(c.sdl);
    EXPECT_EQ(In().MouseHit(c.game), 1) << "SDL button " << int(c.sdl);
    for (int other = 1; other <= 3; ++other) {
      if (other != c.game) {
        EXPECT_EQ(In().MouseHit(other), 0) << "SDL button " << int(c.sdl) << " seen as " << other;
      }
    }
    Button(c.sdl, false);
    PumpEvents();
    EXPECT_FALSE(In().MouseDown(c.game));
  }
  // Buttons the game has no number for are dropped.
  Button(SDL_BUTTON_X1, true);
  PumpEvents();
  for (int b = 0; b <= 3; ++b) EXPECT_EQ(In().MouseHit(b), 0);
}

TEST_F(InputEvents, TwoPressesInOneFrameCountTwoAndReadingClears) {
  Button(SDL_BUTTON_LEFT, true);
  Button(SDL_BUTTON_LEFT, false);
  // Down, up, down makes two hits with the button still held. This last event also carries a new
  // position, which must replace the default 10,20.
  Button(SDL_BUTTON_LEFT, true, 30, 40);
  PumpEvents();
  EXPECT_EQ(In().MouseHit(1), 2);
  EXPECT_EQ(In().MouseHit(1), 0) << "the first read clears the count";
  EXPECT_TRUE(In().MouseDown(1));
  EXPECT_EQ(In().MouseX(), 30);
  EXPECT_EQ(In().MouseY(), 40);
}

TEST_F(InputEvents, MotionAndWheel) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 799;
  motion.motion.y = 599;
  Push(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  Push(wheel);
  wheel.wheel.y = 2;
  // Wheel steps add up until they are read: 1 + 2 = 3.
  Push(wheel);
  PumpEvents();
  EXPECT_EQ(In().MouseX(), 799);
  EXPECT_EQ(In().MouseY(), 599);
  EXPECT_EQ(In().MouseWheel(), 3);
  EXPECT_EQ(In().MouseWheel(), 0);
}

TEST_F(InputEvents, FlushClearsCountsHeldStateAndWheel) {
  Button(SDL_BUTTON_LEFT, true);
  Button(SDL_BUTTON_RIGHT, true);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  Push(wheel);
  PumpEvents();
  In().FlushMouse();
  EXPECT_EQ(In().MouseHit(1), 0);
  EXPECT_EQ(In().MouseHit(2), 0);
  // No release was ever sent, so the held state is cleared by the flush alone.
  EXPECT_FALSE(In().MouseDown(1));
  EXPECT_FALSE(In().MouseDown(2));
  EXPECT_EQ(In().MouseWheel(), 0);
}

TEST_F(InputEvents, KeysMapToVirtualKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int code;
  } cases[] = {
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_9, SDL_SCANCODE_9, 57},
      {SDLK_a, SDL_SCANCODE_A, 65},
      {SDLK_s, SDL_SCANCODE_S, 83},
      {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 160},
  };
  // Letters use their capital's code: SDLK_a is 97, but the game reads 65. Each key is released
  // before the next case, and its release must clear the held state.
  for (const Case& c : cases) {
    Key(c.sym, c.scancode, true);
    PumpEvents();
    EXPECT_TRUE(In().KeyDown(c.code)) << "code " << c.code;
    EXPECT_EQ(In().KeyHit(c.code), 1) << "code " << c.code;
    EXPECT_EQ(In().KeyHit(c.code), 0) << "code " << c.code;
    Key(c.sym, c.scancode, false);
    PumpEvents();
    EXPECT_FALSE(In().KeyDown(c.code)) << "code " << c.code;
  }
  // Keys the game does not read leave no trace, and auto-repeat is not a new press.
  Key(SDLK_F1, SDL_SCANCODE_F1, true);
  Key(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, true);
  Key(SDLK_a, SDL_SCANCODE_A, true);
  Key(SDLK_a, SDL_SCANCODE_A, true, 0, true);
  Key(SDLK_a, SDL_SCANCODE_A, true, 0, true);
  PumpEvents();
  // Three key-down events for A arrived, two of them repeats, so one hit is left.
  EXPECT_EQ(In().KeyHit(kKeyA), 1);
  EXPECT_TRUE(In().KeyDown(kKeyA));
  for (int code = 0; code < 256; ++code) {
    if (code != kKeyA) {
      EXPECT_EQ(In().KeyHit(code), 0) << "code " << code;
    }
  }
  // Codes on either side of 0 to 255 must get a plain answer instead of reaching past a table.
  EXPECT_EQ(In().KeyHit(-1), 0);
  EXPECT_EQ(In().KeyHit(256), 0);
  EXPECT_FALSE(In().KeyDown(1000));
}

TEST_F(InputEvents, KeyPressesQueueInTheirOrderWithTheShiftAndCapsLockOfTheirMoment) {
  // The virtual clock stands still at 5000, so the time stamp of every press is known exactly.
  SetClock(VirtualClock::Create(5000));
  // One frame's worth of fast typing: B, then Shift+A with A's press before B's release,
  // A again after Shift is up, with auto-repeat in between; all pumped at once.
  Key(SDLK_b, SDL_SCANCODE_B, true);
  Key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, true, KMOD_LSHIFT);
  Key(SDLK_a, SDL_SCANCODE_A, true, KMOD_LSHIFT);
  Key(SDLK_b, SDL_SCANCODE_B, false, KMOD_LSHIFT);
  Key(SDLK_a, SDL_SCANCODE_A, true, KMOD_LSHIFT, true);
  Key(SDLK_a, SDL_SCANCODE_A, false, KMOD_LSHIFT);
  Key(SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, false);
  Key(SDLK_a, SDL_SCANCODE_A, true, KMOD_CAPS);
  Key(SDLK_a, SDL_SCANCODE_A, false, KMOD_CAPS);
  PumpEvents();
  struct Want {
    int code;
    bool shift, caps;
  };
  // Four real presses in order: B, left Shift, shifted A, then A under Caps Lock. The repeat adds
  // no entry. Shift's own press reports leftShift false although its event carries the modifier,
  // so the flag tells whether Shift was already down before that press.
  const Want wants[] = {
      {kKeyA + 1, false, false}, {kKeyLeftShift, false, false}, {kKeyA, true, false}, {kKeyA, false, true}};
  for (const Want& w : wants) {
    KeyPress press;
    ASSERT_TRUE(In().NextKeyPress(press)) << "code " << w.code;
    EXPECT_EQ(press.code, w.code);
    EXPECT_EQ(press.leftShift, w.shift) << "code " << w.code;
    EXPECT_EQ(press.capsLock, w.caps) << "code " << w.code;
    EXPECT_EQ(press.ms, 5000);
  }
  KeyPress press;
  EXPECT_FALSE(In().NextKeyPress(press)) << "each press once";
  // Both A presses still count here, although the queue has been read empty: taking a press does
  // not use up its hit.
  EXPECT_EQ(In().KeyHit(kKeyA), 2) << "the hit counts are kept beside the queue";

  // Unread, the queue keeps the newest presses only; a flush empties it.
  for (int i = 0; i < 100; ++i) {
    // Each key is released again so that its next round is a new press and not a held key.
    In().OnKey(kKey0 + i % 10, true);
    In().OnKey(kKey0 + i % 10, false);
  }
  int count = 0, last = -1;
  while (In().NextKeyPress(press)) {
    ++count;
    last = press.code;
  }
  // Of 100 presses the oldest 36 are gone. The last one is i = 99, and 99 % 10 = 9.
  EXPECT_EQ(count, 64);
  EXPECT_EQ(last, kKey0 + 9);
  In().OnKey(kKeyA, true);
  In().FlushKeys();
  EXPECT_FALSE(In().NextKeyPress(press));
  In().OnKey(kKeyA, true);
  In().ClearKeyPresses();
  EXPECT_FALSE(In().NextKeyPress(press));
  EXPECT_TRUE(In().KeyDown(kKeyA)) << "dropping the presses leaves the held state";
  // Takes the virtual clock away, or later tests would run on time that stands still.
  SetClock(nullptr);
}

TEST_F(InputEvents, CapsLockFollowsTheKeyModifiers) {
  Key(SDLK_a, SDL_SCANCODE_A, true, KMOD_CAPS);
  PumpEvents();
  EXPECT_TRUE(In().CapsLock());
  // Caps Lock itself is never pressed: the state comes from the modifiers of the latest key event,
  // and a release counts as well as a press.
  Key(SDLK_a, SDL_SCANCODE_A, false, KMOD_NONE);
  PumpEvents();
  EXPECT_FALSE(In().CapsLock());
}

TEST_F(InputEvents, TypedTextArrivesAsLatin1Characters) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text,
              "a\xC3\xA9\xE2\x82\xAC"
              "Z");  // a, e-acute, euro sign (not Latin-1), Z
  Push(text);
  PumpEvents();
  EXPECT_EQ(In().GetChar(), 'a');
  // The UTF-8 bytes C3 A9 decode to E9, which fits Latin-1. The euro sign, 20AC, does not fit and
  // is skipped without a placeholder, so Z follows directly.
  EXPECT_EQ(In().GetChar(), 0xE9);
  EXPECT_EQ(In().GetChar(), 'Z');
  // Zero means that no character is waiting.
  EXPECT_EQ(In().GetChar(), 0);
}

TEST_F(InputEvents, FocusEventsDriveSuspended) {
  EXPECT_FALSE(In().Suspended());
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  PumpEvents();
  EXPECT_TRUE(In().Suspended());
  PumpEvents();
  EXPECT_TRUE(In().Suspended()) << "no event, no change";
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  PumpEvents();
  EXPECT_FALSE(In().Suspended());
}

TEST_F(InputEvents, CloseRequestsTerminateOnce) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas capture nothing and the fixture's helpers
    // are static.
    void (*send)();
  } cases[] = {
      {"quit",
       [] {
         SDL_Event e{};
         e.type = SDL_QUIT;
         Push(e);
       }},
      {"window close", [] { Window(SDL_WINDOWEVENT_CLOSE); }},
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"SIGINT", [] { std::raise(SIGINT); }},
      // The terminal or the session went away.
      {"SIGHUP", [] { std::raise(SIGHUP); }},
  };
  // The signal cases need handlers in place before raise, since the default action of these
  // signals ends the process. The handler has run by the time raise returns, so the following pump
  // can report it.
  for (const Case& c : cases) {
    EXPECT_FALSE(In().TerminateRequested()) << c.what;
    c.send();
    PumpEvents();
    EXPECT_TRUE(In().TerminateRequested()) << c.what;
    // This read also readies the next case, which expects to start with no request pending.
    EXPECT_FALSE(In().TerminateRequested()) << c.what << ": reading clears it";
  }
}

}  // namespace
}  // namespace platform
