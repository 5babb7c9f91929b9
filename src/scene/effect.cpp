#include "scene/effect.h"

#include <limits>

#include "platform/clock.h"

int Effect::liveCount_ = 0;
int Effect::frozen_ = 0;

namespace {

// Stands in for an empty target while an effect reads its start values.
class NoTarget final : public Drawable {
 public:
  std::shared_ptr<Drawable> Clone() override { return nullptr; }
  void Draw() override {}
  void ApplyDrawState() override {}
  void ResetDrawState() override {}
};

}  // namespace

const Drawable& Effect::ValuesOf(const std::shared_ptr<Drawable>& target) {
  static const NoTarget blank;
  if (!target) return blank;
  return *target;
}

bool Effect::ReadyToStep() {
  if (!IsActive()) {
    // Finish has restored the target already; a finished effect still waiting in the
    // list to be dropped must not put back what its owner has changed since.
    if (finished_ == 0) Restore();
    return false;
  }
  if (!target_) {
    Finish();
    return false;
  }
  return true;
}

void Effect::ResetClassState() {
  liveCount_ = 0;
  frozen_ = 0;
}

void Effect::Init(std::shared_ptr<Drawable> target, int durationMs, int delayMs, bool countLive) {
  target_ = std::move(target);
  duration_ = durationMs;
  delay_ = delayMs;
  creationTime_ = platform::Millisecs();
  if (countLive) {
    AddLiveEffect();
    countedLive_ = true;
  }
}

bool Effect::IsActive() {
  if (stopped_ != 0 || finished_ != 0) return false;
  if (InDelay()) return false;
  return DurationRunning();
}

bool Effect::InDelay() {
  const int64_t now = platform::Millisecs();
  if (now < creationTime_ + delay_) return true;
  if (!started_) {
    started_ = true;
    startTime_ = now;
  }
  return false;
}

bool Effect::DurationRunning() {
  if (duration_ == 0) return true;
  if (platform::Millisecs() < startTime_ + duration_) return true;
  Stop();
  Finish();
  return false;
}

void Effect::Finish() {
  if (finished_ != 0) return;
  Restore();
  finished_ = 1;
  if (countedLive_) {
    RemoveLiveEffect();
    countedLive_ = false;
  }
  if (releaseTarget_ == 1) target_.reset();
  if (next_) {
    next_->creationTime_ = platform::Millisecs();
    next_->Start();
  }
}

void Effect::SetNext(std::shared_ptr<Effect> effect) {
  next_ = std::move(effect);
  if (next_) next_->Stop();
}

std::shared_ptr<DelayEffect> DelayEffect::Create(std::shared_ptr<Drawable> target, int delayMs) {
  auto e = std::make_shared<DelayEffect>();
  // The wait is the delay plus the one-millisecond time limit; the lowest int has no
  // predecessor, and a delay that far in the past is over at once either way.
  e->Init(std::move(target), 1, delayMs > std::numeric_limits<int>::min() ? delayMs - 1 : delayMs, false);
  e->releaseTarget_ = 1;
  return e;
}
