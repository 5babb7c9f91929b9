/*
 * These tests pin down the Random generator: its exact number sequence, how seeds become states,
 * and the ranges of Rand and Rnd. The raw sequence is compared with the standard library's
 * generator and with fixed values, so a change in the arithmetic shows at the first differing
 * step. All seeds are constants, which makes even the statistical checks repeatable.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

TEST(Random, MatchesTheMinimalStandardSequence) {
  // std::minstd_rand is the same generator (48271, 2^31 - 1): an independent oracle.
  for (int64_t seed : {1, 42, 123456789, 2147483646}) {
    // The seeds include both ends of the valid state range, 1 and 2^31 - 2.
    Random random(seed);
    std::minstd_rand reference(static_cast<std::minstd_rand::result_type>(seed));
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(uint32_t(random.Next()), reference()) << "seed " << seed << " step " << i;
  }
  // The first values from seed 1, and the published check: the 10000th value.
  Random random(1);
  // From seed 1 the second value is 48271 * 48271 = 2330089441, less 2147483647, which gives
  // 182605794.
  for (int32_t expected : {48271, 182605794, 1291394886, 1914720637, 2078669041})
    ASSERT_EQ(random.Next(), expected);
  // Five values have been drawn by now, so the count to 10000 has to start again from the seed.
  random.Seed(1);
  int32_t value = 0;
  for (int i = 0; i < 10000; ++i) value = random.Next();
  EXPECT_EQ(value, 399268537);
}

TEST(Random, DegenerateSeedsAreMapped) {
  // Seeds are reduced modulo 2147483647 into 1..2147483646: -1 wraps to 2147483646 and 2147483649
  // becomes 2. A remainder of 0 becomes 1, because a multiplicative generator would stay at 0 for
  // good.
  struct Case {
    int64_t seed;
    int32_t state;
  } cases[] = {{0, 1}, {2147483647, 1}, {-1, 2147483646}, {2147483648LL, 1}, {2147483649LL, 2}};
  for (const Case& c : cases) {
    Random random(c.seed);
    EXPECT_EQ(random.State(), c.state) << "seed " << c.seed;
    EXPECT_NE(random.Next(), 0) << "seed " << c.seed;
  }
}

TEST(Random, RandStaysInItsInclusiveRangeAndReachesBothEnds) {
  Random random(7);
  struct Range {
    int32_t low, high;
  } ranges[] = {{1, 7}, {0, 1}, {-3, 3}, {5, 5}, {9, 2}};
  for (const Range& r : ranges) {
    // Rand accepts its bounds in either order, so {9, 2} must behave as 2..9; for {5, 5} each draw
    // hits both ends.
    const int32_t lo = std::min(r.low, r.high), hi = std::max(r.low, r.high);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
      const int32_t v = random.Rand(r.low, r.high);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      sawLow |= v == lo;
      sawHigh |= v == hi;
    }
    EXPECT_TRUE(sawLow && sawHigh) << r.low << ".." << r.high;
  }
  // The full 32-bit range must not overflow.
  for (int i = 0; i < 100; ++i) (void)random.Rand(INT32_MIN, INT32_MAX);
}

TEST(Random, RandIsRoughlyUniform) {
  Random random(99);
  int counts[7] = {};
  const int draws = 70000;
  for (int i = 0; i < draws; ++i) ++counts[random.Rand(1, 7) - 1];
  // Each value is expected 10000 times with a standard deviation of about 93, so 400 leaves more
  // than four deviations of room.
  for (int c : counts) EXPECT_NEAR(c, draws / 7, 400);
}

// The upper bound must stay excluded even after rounding to float. Without arguments the range is
// 0 to 1.
TEST(Random, RndIsHalfOpen) {
  Random random(3);
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Rnd(2.0f, 3.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LT(v, 3.0f);
  }
  const float unit = random.Rnd();
  EXPECT_GE(unit, 0.0f);
  EXPECT_LT(unit, 1.0f);
}

TEST(Random, SameSeedSameSequence) {
  Random a(2024), b(2024);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Rand(1, 100), b.Rand(1, 100));
}

}  // namespace
}  // namespace platform
