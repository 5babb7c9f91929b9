#pragma once
#include <memory>

#include "foundation/stack.h"

class Screen;

// The screens of the game, the top one driven. Each operation tells the screens
// involved what happened to them (start, leave, pause, resume).
class ScreenStack {
 public:
  static std::shared_ptr<ScreenStack> Create();

  // Leaves and drops the top (if any), then pushes and starts the new screen.
  void Change(std::shared_ptr<Screen> screen);
  // Swaps the top for the new screen without telling either.
  void Replace(std::shared_ptr<Screen> screen);
  // Pauses the old top, pushes the new one and starts it when asked.
  void Push(std::shared_ptr<Screen> screen, int start);
  // Drops the top and resumes the one below; nothing on an empty stack.
  void Pop();
  // The top; on an empty stack the list's error.
  std::shared_ptr<Screen> Top() const;
  // The top, or null on an empty stack.
  std::shared_ptr<Screen> TopOrNull() const;
  int Count() const;
  void Clear();

 private:
  std::shared_ptr<Stack<Screen>> screens_ = Stack<Screen>::Create();
};
