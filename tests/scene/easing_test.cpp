#include "scene/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/error.h"

namespace {

// The curves rebuilt independently in double precision as shapes on u = t / d from 0
// to 1: each Out is the mirrored In, each InOut the two halves of In, which is what
// the game's table expands to.
using Shape = std::function<double(double)>;

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }
Shape Out(Shape in) {
  return [in](double u) { return 1.0 - in(1.0 - u); };
}
Shape InOut(Shape in) {
  return [in](double u) { return u < 0.5 ? in(2 * u) / 2 : 1.0 - in(2 - 2 * u) / 2; };
}
Shape Power(int n) {
  return [n](double u) { return std::pow(u, n); };
}

double BounceOutShape(double u) {
  const double k = 7.5625;
  if (u < 1 / 2.75) return k * u * u;
  if (u < 2 / 2.75) return k * (u - 1.5 / 2.75) * (u - 1.5 / 2.75) + 0.75;
  if (u < 2.5 / 2.75) return k * (u - 2.25 / 2.75) * (u - 2.25 / 2.75) + 0.9375;
  return k * (u - 2.625 / 2.75) * (u - 2.625 / 2.75) + 0.984375;
}

// Penner's elastic curves with degrees and base e, as an absolute value.
double ElasticRef(int type, double t, double b, double c, double d, double p, double a) {
  if (t == 0 || c == 0) return b;
  const bool inOut = type == kEaseElasticInOut;
  const double x = inOut ? t / (d / 2) : t / d;
  if (x == (inOut ? 2.0 : 1.0)) return b + c;
  if (p == 0) p = d * (inOut ? 0.45 : 0.3);
  double k;
  if (a < std::fabs(c)) {
    a = c;
    k = p / 4;
  } else {
    k = p / (2 * std::numbers::pi) * std::asin(c / a);
  }
  auto wave = [&](double w) { return std::sin(Rad((w * d - k) * 360 / p)); };
  if (type == kEaseElasticIn) return -(a * std::exp(10 * (x - 1)) * wave(x - 1)) + b;
  if (type == kEaseElasticOut) return a * std::exp(-10 * x) * wave(x) + c + b;
  const double w = x - 1;
  if (x < 1) return -0.5 * a * std::exp(10 * w) * wave(w) + b;
  return 0.5 * a * std::exp(-10 * w) * wave(w) + c + b;
}

double Reference(int type, double t, double b, double c, double d, const EaseParams& params) {
  if (type >= kEaseElasticIn && type <= kEaseElasticInOut)
    return ElasticRef(type, t, b, c, d, params[0], params[1]);
  const double s = params[0];
  const Shape sineIn = [](double u) { return 1.0 - std::cos(Rad(u * 90)); };
  const Shape expoIn = [](double u) { return u == 0 ? 0.0 : std::exp(10 * (u - 1)); };
  const Shape circIn = [](double u) { return 1.0 - std::sqrt(1 - u * u); };
  const Shape backIn = [s](double u) { return u * u * ((s + 1) * u - s); };
  const Shape backIn2 = [s](double u) { return u * u * ((s * 1.525 + 1) * u - s * 1.525); };
  const Shape bounceIn = Out(BounceOutShape);
  const Shape shapes[kEaseTypeCount] = {
      Power(1),        Power(2), Out(Power(2)), InOut(Power(2)), Power(3), Out(Power(3)),
      InOut(Power(3)), Power(4), Out(Power(4)), InOut(Power(4)), Power(5), Out(Power(5)),
      InOut(Power(5)), sineIn,   Out(sineIn),   InOut(sineIn),   expoIn,   Out(expoIn),
      InOut(expoIn),   circIn,   Out(circIn),   InOut(circIn),   nullptr,  nullptr,
      nullptr,         backIn,   Out(backIn),   InOut(backIn2),  bounceIn, BounceOutShape,
      InOut(bounceIn)};
  return b + c * shapes[type](t / d);
}

TEST(Easing, AllTypesAtQuarterPointsMatchTheReferenceCurves) {
  struct Params {
    float b, c, d;
    EaseParams params;
  };
  const Params sets[] = {
      {10, 50, 20, {0, 0}},          // elastic defaults; back without overshoot
      {-4, -30, 12, {1.70158f, 0}},  // falling values, the usual back overshoot
      {100, 8, 40, {5, 20}},         // elastic with its own period and an amplitude above |c|
  };
  for (const auto& set : sets) {
    for (int type = 0; type < kEaseTypeCount; ++type) {
      for (float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float t = set.d * share;
        const double expected = Reference(type, t, set.b, set.c, set.d, set.params);
        const float got = Ease(type, t, set.b, set.c, set.d, set.params);
        EXPECT_NEAR(got, expected, 1e-4 * std::max(1.0, std::fabs(double(set.c))))
            << "type " << type << " t " << t << " b " << set.b << " c " << set.c;
      }
    }
  }
}

TEST(Easing, EveryTypeStartsAtBAndEndsAtBPlusC) {
  for (int type = 0; type < kEaseTypeCount; ++type) {
    EXPECT_NEAR(Ease(type, 0, 3, 7, 16, {1.70158f, 0}), 3.0f, 1e-5) << type;
    EXPECT_NEAR(Ease(type, 16, 3, 7, 16, {1.70158f, 0}), 10.0f, 1e-4) << type;
  }
}

TEST(Easing, HandCheckedValues) {
  // Base e, not 2: exp(-5).
  EXPECT_NEAR(Ease(kEaseExpoIn, 10, 0, 1, 20), 0.0067379f, 1e-6);
  EXPECT_NEAR(Ease(kEaseQuadInOut, 10, 2, 8, 20), 6.0f, 1e-6);
  EXPECT_NEAR(Ease(kEaseSineInOut, 10, 2, 8, 20), 6.0f, 1e-5);
  EXPECT_NEAR(Ease(kEaseBounceOut, 20, 1, 4, 20), 5.0f, 1e-5);
  // Period 0 and amplitude 0 on 20 steps become p = 6 and a = c, k = 1.5:
  // e^-2.5 * sin((5 - 1.5) * 60 degrees) + 1 = 1 - 0.5 e^-2.5.
  EXPECT_NEAR(Ease(kEaseElasticOut, 5, 0, 1, 20), 1.0f - 0.5f * std::exp(-2.5f), 1e-5);
  // No overshoot given: BackIn is the plain cubic.
  EXPECT_NEAR(Ease(kEaseBackIn, 5, 0, 1, 10), 0.125f, 1e-6);
  // Bounce at its breakpoints: u = 1/2.75 is the first floor touch, value c.
  EXPECT_NEAR(Ease(kEaseBounceOut, 1.0f / 2.75f, 0, 1, 1), 1.0f, 1e-5);
  EXPECT_NEAR(Ease(kEaseBounceOut, 0.5f, 0, 1, 1), 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f,
              1e-6);
  EXPECT_NEAR(Ease(kEaseBounceIn, 0.25f, 0, 1, 1), 1.0f - Ease(kEaseBounceOut, 0.75f, 0, 1, 1), 1e-6);
}

TEST(Easing, InvalidTypeNamesTheNumber) {
  for (int type : {-1, 31, 99}) {
    try {
      Ease(type, 1, 0, 1, 2);
      FAIL() << type;
    } catch (const GameError& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid ease type. " + std::to_string(type));
    }
  }
}

}  // namespace
