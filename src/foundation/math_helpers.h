#pragma once
#include <cstdint>
#include <vector>

// Number helpers of the frame timing, the time counter, the score formula and the
// board.

// x - floor(x): 0 <= result < 1, also for negative x (Frac(-1.25) is 0.75).
double Frac(double x);
// floor(x).
double WholePart(double x);
// Halves round up: 16.5 gives 17, -16.5 gives -16.
double RoundHalfUp(double x);
// Halves round away from zero: -16.5 gives -17.
double RoundHalfAway(double x);
double MinFloat(double a, double b);
double MaxFloat(double a, double b);
// n for n < 2; saturates at the 64-bit limit instead of overflowing.
int64_t Factorial(int32_t n);
int64_t Fibonacci(int32_t n);
// The weight of a scored group of n pieces: n for n < 2, else n + (n - 2)(n - 3) / 2,
// that is 2, 3, 5, 8, 12, 17, 23 for n = 2 to 8.
int32_t TriangularSeries(int32_t n);
bool IsEven(int32_t n);
// Both need a non-empty array and give 0 for an empty one. Median sorts values in
// place; an even count gives the mean of the two middle values.
double Mean(const std::vector<int32_t>& values);
double Median(std::vector<int32_t>& values);
