/*
 * Keeps the stack of screens and calls their Start, Leave, Pause and Resume as the top changes.
 */
#include "shell/screen_stack.h"

#include "shell/screen.h"

std::shared_ptr<ScreenStack> ScreenStack::Create() { return std::make_shared<ScreenStack>(); }

void ScreenStack::Change(std::shared_ptr<Screen> screen) {
  if (!screens_->IsEmpty()) screens_->Pop()->Leave();
  // Taken before the move, which leaves the pointer null; the stack then keeps the screen alive.
  Screen& started = *screen;
  screens_->Push(std::move(screen));
  started.Start();
}

void ScreenStack::Replace(std::shared_ptr<Screen> screen) {
  // Neither Leave nor Start is called here, so the caller has to see to both.
  screens_->Pop();
  screens_->Push(std::move(screen));
}

void ScreenStack::Push(std::shared_ptr<Screen> screen, int start) {
  if (!screens_->IsEmpty()) screens_->Peek()->Pause();
  Screen& pushed = *screen;
  screens_->Push(std::move(screen));
  if (start) pushed.Start();
}

void ScreenStack::Pop() {
  if (screens_->IsEmpty()) return;
  // The removed screen gets no Leave, unlike in Change.
  screens_->Pop();
  if (!screens_->IsEmpty()) screens_->Peek()->Resume();
}

std::shared_ptr<Screen> ScreenStack::Top() const { return screens_->Peek(); }

std::shared_ptr<Screen> ScreenStack::TopOrNull() const {
  return screens_->IsEmpty() ? nullptr : screens_->Peek();
}

int ScreenStack::Count() const { return screens_->Count(); }

void ScreenStack::Clear() { screens_->Clear(); }
