/*
 * Stateless number helpers: rounding built on Frac and WholePart, integer series that stop at
 * their type's limit, and averages of integer arrays. Median is the one that changes its argument.
 */
#include "foundation/math_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

double Frac(double x) { return x - std::floor(x); }

double WholePart(double x) { return x - Frac(x); }

// For -16.5 Frac is 0.5 and WholePart is -17, so the result is -16.
double RoundHalfUp(double x) { return Frac(x) >= 0.5 ? WholePart(x) + 1 : WholePart(x); }

double RoundHalfAway(double x) {
  const double sign = x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
  return std::trunc(x + sign * 0.5);
}

double MinFloat(double a, double b) { return a >= b ? b : a; }

double MaxFloat(double a, double b) { return a > b ? a : b; }

int64_t Factorial(int32_t n) {
  if (n < 2) return n;
  int64_t result = 1;
  for (int64_t k = 2; k <= n; ++k) {
    // Dividing the limit tests the product before it can overflow; 20! still fits, so saturation
    // starts at n = 21.
    if (result > std::numeric_limits<int64_t>::max() / k) return std::numeric_limits<int64_t>::max();
    result *= k;
  }
  return result;
}

int64_t Fibonacci(int32_t n) {
  if (n < 2) return n;
  int64_t a = 0, b = 1;
  for (int32_t i = 2; i <= n; ++i) {
    // Tested before adding, for the same reason; n = 92 is the last exact value.
    if (b > std::numeric_limits<int64_t>::max() - a) return std::numeric_limits<int64_t>::max();
    const int64_t next = a + b;
    a = b;
    b = next;
  }
  return b;
}

int32_t TriangularSeries(int32_t n) {
  if (n < 2) return n;
  // The cast widens the product to 64 bits. One of two neighbouring numbers is even, so halving is
  // exact: n = 6 gives 6 + 4 * 3 / 2 = 12.
  const int64_t v = n + static_cast<int64_t>(n - 2) * (n - 3) / 2;
  return static_cast<int32_t>(std::min<int64_t>(v, std::numeric_limits<int32_t>::max()));
}

bool IsEven(int32_t n) { return n % 2 == 0; }

double Mean(const std::vector<int32_t>& values) {
  if (values.empty()) return 0.0;
  return static_cast<double>(std::accumulate(values.begin(), values.end(), int64_t{0})) /
         static_cast<double>(values.size());
}

double Median(std::vector<int32_t>& values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // Adding as doubles avoids integer overflow: 1, 2, 3, 10 gives (2 + 3) / 2 = 2.5.
  if (n % 2 == 0) return (static_cast<double>(values[n / 2 - 1]) + values[n / 2]) / 2.0;
  return values[n / 2];
}
