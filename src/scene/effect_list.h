#pragma once
#include <deque>
#include <memory>

#include "scene/effect.h"

// The running effects, the most recently added first. Update applies each once (none
// while effects are frozen) and then drops the finished ones, so an effect that
// finishes in a step is gone after that same step. A next effect started by a finish
// is applied only when it is in the list itself.
class EffectList {
 public:
  static std::shared_ptr<EffectList> Create() { return std::make_shared<EffectList>(); }

  // Inserts at the front.
  void Add(std::shared_ptr<Effect> effect) { effects_.push_front(std::move(effect)); }
  // Removes the most recently added effect and finishes it; nothing when empty.
  void FinishLast();
  // The most recently added effect, or null.
  std::shared_ptr<Effect> GetLast() const { return effects_.empty() ? nullptr : effects_.front(); }
  // One update step: apply all, then drop the finished (null entries are skipped).
  void Update();
  void Clear() { effects_.clear(); }
  int Count() const { return int(effects_.size()); }
  bool IsEmpty() const { return effects_.empty(); }
  const std::deque<std::shared_ptr<Effect>>& Effects() const { return effects_; }

 private:
  std::deque<std::shared_ptr<Effect>> effects_;
};
