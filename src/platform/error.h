#pragma once
#include <stdexcept>
#include <string>

// The game's one error type. It carries a fixed message text and is never caught
// below main: main prints the message on standard error and ends with exit code -1
// (the end-of-program handler still saves once it is registered).
class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

// "End the program at once": thrown from deep in the call stack (quit panel, Escape
// held, window close, missing puzzles or font-metric file) and caught only in main,
// which runs the end-of-program handler if it has been registered and exits with code.
struct ExitRequest {
  int code = 0;
};
