#include "platform/random.h"

#include <unistd.h>

#include <chrono>

namespace platform {
namespace {
constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 48271;
}  // namespace

void Random::Seed(int64_t seed) {
  int64_t s = seed % kModulus;
  if (s < 0) s += kModulus;
  state_ = int32_t(s == 0 ? 1 : s);
}

int32_t Random::Next() {
  // The product stays below 2^47, so 64-bit arithmetic needs no Schrage split.
  state_ = int32_t(int64_t(state_) * kMultiplier % kModulus);
  return state_;
}

namespace {
// The next state as a fraction in [0, 1): states run 1 .. modulus - 1.
double Fraction(Random& random) { return double(random.Next() - 1) / double(kModulus - 1); }
}  // namespace

int32_t Random::Rand(int32_t low, int32_t high) {
  if (low > high) {
    const int32_t t = low;
    low = high;
    high = t;
  }
  const int64_t range = int64_t(high) - int64_t(low) + 1;
  int64_t offset = int64_t(Fraction(*this) * double(range));
  if (offset >= range) offset = range - 1;
  return int32_t(int64_t(low) + offset);
}

float Random::Rnd(float low, float high) {
  const float value = low + float(Fraction(*this) * (double(high) - double(low)));
  // Rounding to float may land on the open end; keep the range half-open.
  if (high > low && value >= high) return low;
  return value;
}

int64_t RunSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  return (micros ^ (int64_t(::getpid()) << 20)) & 0x7FFFFFFF;
}

Random& Rng() {
  static Random random;
  return random;
}

}  // namespace platform
