#pragma once
#include <cstdint>
#include <memory>

#include "scene/drawable.h"

// The base of every timed change to a drawable. An effect is made ready to run by its
// Create, handed to an EffectList and applied once per fixed update step until it
// finishes. Delays and time limits are platform milliseconds (they run on while the
// game is paused); counted steps advance only when the effect is applied.
class Effect {
 public:
  virtual ~Effect() = default;

  void Start() { stopped_ = 0; }
  // Not stopped, not finished, past its delay and within its time limit.
  bool IsActive();
  void Stop() { stopped_ = 1; }
  bool IsStopped() const { return stopped_ != 0; }
  // Marks the effect finished (the target restored), lets go of the target when asked
  // to and starts the next effect. A second call does nothing.
  virtual void Finish();
  bool IsFinished() const { return finished_ != 0; }
  // True while the start delay runs; the first check after it notes the start time.
  bool InDelay();
  // True without a time limit or while it lasts; the check that finds it over stops
  // and finishes the effect.
  bool DurationRunning();
  bool ReleasesTarget() const { return releaseTarget_ != 0; }
  // One update step.
  virtual void Apply() = 0;
  // The next effect waits (stopped) until this one finishes; its delay counts from then.
  void SetNext(std::shared_ptr<Effect> effect);
  const std::shared_ptr<Effect>& GetNext() const { return next_; }

  const std::shared_ptr<Drawable>& GetTarget() const { return target_; }
  const std::shared_ptr<Drawable>& GetOther() const { return other_; }
  int64_t GetStartTime() const { return startTime_; }
  int64_t GetCreationTime() const { return creationTime_; }
  int GetDelay() const { return delay_; }
  int GetDuration() const { return duration_; }

  static void AddLiveEffect() { ++liveCount_; }
  static void RemoveLiveEffect() { --liveCount_; }
  static int LiveEffectCount() { return liveCount_; }
  // While frozen no effect advances (finished ones are still dropped).
  static void FreezeAll() { frozen_ = 1; }
  static void UnfreezeAll() { frozen_ = 0; }
  static bool IsFrozen() { return frozen_ != 0; }
  // Back to no live effects and not frozen (tests).
  static void ResetClassState();

 protected:
  // What every Create does: store the target, the time limit and the delay, note the
  // creation time and count the effect live.
  void Init(std::shared_ptr<Drawable> target, int durationMs, int delayMs, bool countLive = true);
  // The values an effect starts from. An empty target reads as a new drawable; the
  // effect then changes nothing and finishes at its first active step.
  static const Drawable& ValuesOf(const std::shared_ptr<Drawable>& target);
  // The common start of every Apply: false while the effect is not active (after
  // restoring the target), and false after finishing when there is no target to act on.
  bool ReadyToStep();
  // Puts back what the target shows while the effect does not act: called on every
  // application while inactive and once when the effect finishes. Most effects leave
  // the target as it is.
  virtual void Restore() {}

  int stopped_ = 0;
  int finished_ = 0;
  std::shared_ptr<Drawable> target_;
  std::shared_ptr<Drawable> other_;
  int releaseTarget_ = 0;
  int duration_ = 0;
  int64_t startTime_ = 0;
  int delay_ = 0;
  int64_t creationTime_ = 0;
  std::shared_ptr<Effect> next_;

 private:
  bool started_ = false;
  bool countedLive_ = false;
  static int liveCount_;
  static int frozen_;
};

// An effect that only waits: a pause in a chain. It lets go of its target when done
// and is not counted live.
class DelayEffect : public Effect {
 public:
  static std::shared_ptr<DelayEffect> Create(std::shared_ptr<Drawable> target, int delayMs);
  void Apply() override { IsActive(); }
};
