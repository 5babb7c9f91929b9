#include "platform/input.h"

#include <SDL.h>

#include <csignal>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/sdl_core.h"

namespace platform {

int Input::MouseHit(int button) {
  if (button < 0 || button >= int(buttonHits_.size())) return 0;
  const int hits = buttonHits_[button];
  buttonHits_[button] = 0;
  return hits;
}

bool Input::MouseDown(int button) const {
  return button >= 0 && button < int(buttonDown_.size()) && buttonDown_[button];
}

int Input::MouseWheel() {
  const int wheel = wheel_;
  wheel_ = 0;
  return wheel;
}

void Input::FlushMouse() {
  buttonHits_.fill(0);
  buttonDown_.fill(false);
  wheel_ = 0;
}

int Input::KeyHit(int code) {
  if (code < 0 || code >= int(keyHits_.size())) return 0;
  const int hits = keyHits_[code];
  keyHits_[code] = 0;
  return hits;
}

bool Input::KeyDown(int code) const { return code >= 0 && code < int(keyDown_.size()) && keyDown_[code]; }

void Input::FlushKeys() {
  keyHits_.fill(0);
  keyDown_.fill(false);
  typed_.clear();
  presses_.clear();
}

bool Input::NextKeyPress(KeyPress& press) {
  if (presses_.empty()) return false;
  press = presses_.front();
  presses_.pop_front();
  return true;
}

int Input::GetChar() {
  if (typed_.empty()) return 0;
  const int ch = typed_.front();
  typed_.pop_front();
  return ch;
}

bool Input::TerminateRequested() {
  const bool requested = terminate_;
  terminate_ = false;
  return requested;
}

void Input::OnMouseButton(int button, bool down) {
  if (button < 1 || button >= int(buttonDown_.size())) return;
  if (down && !buttonDown_[button]) ++buttonHits_[button];
  buttonDown_[button] = down;
}

void Input::OnKey(int code, bool down) {
  if (code < 0 || code >= int(keyDown_.size())) return;
  if (down && !keyDown_[code]) {
    ++keyHits_[code];
    // Nobody may be reading (no name is being typed): the oldest go first.
    if (presses_.size() >= kMaxKeyPresses) presses_.pop_front();
    presses_.push_back({code, keyDown_[kKeyLeftShift], capsLock_, Millisecs()});
  }
  keyDown_[code] = down;
}

void Input::OnText(int ch) {
  // Name entry reads at most one frame's typing; a stuck producer must not grow this.
  if (typed_.size() < 256) typed_.push_back(ch);
}

void Input::Reset() { *this = Input(); }

Input& In() {
  static Input input;
  return input;
}

namespace {

volatile std::sig_atomic_t gSignalled = 0;

void OnSignal(int signal) {
  gSignalled = 1;
  // A second signal ends the process the usual way, should the game not respond.
  std::signal(signal, SIG_DFL);
}

// SIGHUP is the terminal or the session going away: the game ends as it ends when
// its window is closed, saving everything.
void InstallSignalHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGHUP, OnSignal);
}

int MouseButtonCode(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

// SDL key to the game's virtual-key code; 0 for keys the game does not read.
int KeyCodeOf(const SDL_Keysym& key) {
  if (key.scancode == SDL_SCANCODE_LSHIFT) return kKeyLeftShift;
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return kKeyA + int(sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return kKey0 + int(sym - SDLK_0);
  switch (sym) {
    case SDLK_BACKSPACE:
      return kKeyBackspace;
    case SDLK_ESCAPE:
      return kKeyEscape;
    case SDLK_SPACE:
      return kKeySpace;
    default:
      return 0;
  }
}

// Typed text arrives as UTF-8; the game keeps Latin-1 characters and drops the rest.
void FeedText(Input& input, const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    unsigned code = 0;
    int extra = 0;
    if (*p < 0x80) {
      code = *p;
    } else if ((*p & 0xE0) == 0xC0) {
      code = *p & 0x1F;
      extra = 1;
    } else if ((*p & 0xF0) == 0xE0) {
      code = *p & 0x0F;
      extra = 2;
    } else if ((*p & 0xF8) == 0xF0) {
      code = *p & 0x07;
      extra = 3;
    } else {
      ++p;  // stray continuation byte
      continue;
    }
    ++p;
    bool valid = true;
    for (int i = 0; i < extra; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      code = (code << 6) | (*p & 0x3F);
    }
    if (valid && code <= 0xFF) input.OnText(int(code));
  }
}

void Dispatch(Input& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      input.OnCloseRequest();
      break;
    case SDL_MOUSEMOTION:
      input.OnMouseMove(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      input.OnMouseMove(event.button.x, event.button.y);
      input.OnMouseButton(MouseButtonCode(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      input.OnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      input.OnCapsLock((event.key.keysym.mod & KMOD_CAPS) != 0);
      // Auto-repeat is not a new press: a held key shows through KeyDown.
      if (event.key.repeat) break;
      const int code = KeyCodeOf(event.key.keysym);
      if (code) input.OnKey(code, event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      FeedText(input, event.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.OnFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          input.OnFocus(true);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          input.OnCloseRequest();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace

void PumpEvents() {
  static bool handlersInstalled = false;
  if (!handlersInstalled) {
    InstallSignalHandlers();
    handlersInstalled = true;
  }
  Input& input = In();
  if (gSignalled) {
    gSignalled = 0;
    input.OnCloseRequest();
    InstallSignalHandlers();  // re-arm: the signal has been heard
  }
  if (!detail::EnsureSdl(SDL_INIT_EVENTS)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(input, event);
  // The toggle can change while another window has the keyboard; ask SDL, but only
  // when a real keyboard feeds it (with no window its state is never updated).
  if (DisplayIsOpen()) input.OnCapsLock((SDL_GetModState() & KMOD_CAPS) != 0);
}

}  // namespace platform
