/*
 * Pins down the numeric helpers where definitions tend to differ: negative fractions, exact
 * halves, results too large for their type, and empty input.
 */
#include "foundation/math_helpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MathHelpersTest, FractionsAndRounding) {
  // The whole part rounds down, not towards zero, so the fraction is never negative: -1.25 = -2 +
  // 0.75.
  EXPECT_DOUBLE_EQ(Frac(-1.25), 0.75);
  EXPECT_DOUBLE_EQ(WholePart(-1.25), -2.0);
  EXPECT_DOUBLE_EQ(Frac(2.5), 0.5);
  struct Case {
    double x, halfUp, halfAway;
  };
  // The two roundings part only at negative halves: -16.5 goes up to -16 or away from zero to -17.
  for (const Case& c : {Case{16.5, 17, 17}, Case{16.49, 16, 16}, Case{1000.0 / 60.0, 17, 17},
                        Case{-16.5, -16, -17}, Case{-16.6, -17, -17}, Case{0.0, 0, 0}}) {
    EXPECT_DOUBLE_EQ(RoundHalfUp(c.x), c.halfUp) << c.x;
    EXPECT_DOUBLE_EQ(RoundHalfAway(c.x), c.halfAway) << c.x;
  }
  EXPECT_DOUBLE_EQ(MinFloat(2, 3), 2);
  EXPECT_DOUBLE_EQ(MaxFloat(2, 3), 3);
}

TEST(MathHelpersTest, IntegerSeries) {
  // From 2 on, the step grows by one each time: 2, 3, 5, 8, 12.
  const int32_t expected[] = {2, 3, 5, 8, 12, 17, 23, 30};
  for (int32_t n = 2; n <= 9; ++n) EXPECT_EQ(TriangularSeries(n), expected[n - 2]) << n;
  EXPECT_EQ(TriangularSeries(1), 1);
  EXPECT_EQ(TriangularSeries(0), 0);
  // Results that do not fit stop at the type's maximum instead of wrapping, as do Factorial and
  // Fibonacci below.
  EXPECT_EQ(TriangularSeries(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Factorial(5), 120);
  EXPECT_EQ(Factorial(1), 1);
  EXPECT_EQ(Factorial(30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Fibonacci(10), 55);
  EXPECT_EQ(Fibonacci(1), 1);
  EXPECT_EQ(Fibonacci(200), std::numeric_limits<int64_t>::max());
  EXPECT_TRUE(IsEven(-4));
  EXPECT_FALSE(IsEven(-3));
  EXPECT_TRUE(IsEven(0));
}

TEST(MathHelpersTest, MeanAndMedian) {
  std::vector<int32_t> odd = {5, 1, 3};
  EXPECT_DOUBLE_EQ(Median(odd), 3.0);
  EXPECT_EQ(odd, (std::vector<int32_t>{1, 3, 5}));  // sorted in place
  std::vector<int32_t> even = {4, 1, 3, 2};
  EXPECT_DOUBLE_EQ(Median(even), 2.5);
  // Two maximum values overflow a 32-bit sum, so the averaging must be done in a wider type.
  std::vector<int32_t> large = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
  EXPECT_DOUBLE_EQ(Median(large), std::numeric_limits<int32_t>::max());
  EXPECT_DOUBLE_EQ(Mean(large), std::numeric_limits<int32_t>::max());
  EXPECT_DOUBLE_EQ(Mean({1, 2}), 1.5);
  std::vector<int32_t> empty;
  EXPECT_DOUBLE_EQ(Median(empty), 0.0);
  EXPECT_DOUBLE_EQ(Mean(empty), 0.0);
}

}  // namespace
