#pragma once
#include <cstdint>

namespace platform {

// Park-Miller minimal standard generator (multiplier 48271, modulus 2^31 - 1).
// Pure and seedable: the rules take one as a parameter; Rng() is the shared one.
class Random {
 public:
  explicit Random(int64_t seed = 1) { Seed(seed); }
  // A seed of 0 (or any multiple of the modulus) is mapped to 1, since 0 is a fixed point.
  void Seed(int64_t seed);
  // Next raw state, 1 .. 2^31 - 2.
  int32_t Next();
  // Uniform integer in the inclusive range [low, high] (bounds may come in either order).
  int32_t Rand(int32_t low, int32_t high);
  // Uniform float in [low, high).
  float Rnd(float low = 0.0f, float high = 1.0f);
  int32_t State() const { return state_; }

 private:
  int32_t state_ = 1;
};

// The program's shared generator.
Random& Rng();

// A seed that differs at every run: the millisecond clock counts from the start of the
// process and so reads nearly the same at every start, the wall clock and the process
// id do not.
int64_t RunSeed();

}  // namespace platform
