/*
 * Computes eased values: given elapsed time t, start b, change c and duration d, Ease returns
 * where the value stands on the chosen curve. Simple curves are worked out in the switch, while
 * bounce and elastic ones go to helpers taking the same four values. Nothing is kept between
 * calls, so a caller can ask for any moment in any order. The curves are meant for t from 0 to d,
 * and d must not be 0 because time is divided by it.
 */
#include "scene/easing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/error.h"

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float SinDeg(float a) { return std::sin(a * kDegToRad); }
float CosDeg(float a) { return std::cos(a * kDegToRad); }
// The argument must lie within -1 to 1. ElasticShape ensures this by dividing by an amplitude no
// smaller than the change.
float AsinDeg(float x) { return std::asin(x) / kDegToRad; }

// Four parabolas of equal curvature, each reaching the full change where it meets the next. Since
// 2.75 squared is 7.5625, the first arrives at exactly c when u is 1 / 2.75; the later ones dip to
// 0.75, 0.9375 and 0.984375 of c.
float BounceOut(float t, float b, float c, float d) {
  float u = t / d;
  if (u < 1.0f / 2.75f) return c * 7.5625f * u * u + b;
  if (u < 2.0f / 2.75f) {
    const float w = u - 1.5f / 2.75f;
    return c * (7.5625f * w * w + 0.75f) + b;
  }
  if (u < 2.5f / 2.75f) {
    const float w = u - 2.25f / 2.75f;
    return c * (7.5625f * w * w + 0.9375f) + b;
  }
  const float w = u - 2.625f / 2.75f;
  return c * (7.5625f * w * w + 0.984375f) + b;
}

// BounceOut played backwards and subtracted from c. It is run from 0 so that b is added only once;
// at t = 0 this gives c - c + b.
float BounceIn(float t, float b, float c, float d) { return c - BounceOut(d - t, 0.0f, c, d) + b; }

// The elastic period and the offset k of the sine for an amplitude; a is replaced by
// c when it is below |c|.
void ElasticShape(float c, float d, float periodShare, float& p, float& a, float& k) {
  // A period of 0 means none was given: with d 100 and a share of 0.3 it becomes 30.
  if (p == 0.0f) p = d * periodShare;
  if (a < std::fabs(c)) {
    // Takes c with its sign, so the swing follows the direction of the change. The quarter period
    // is the 90 degrees at which the sine is 1.
    a = c;
    k = p / 4.0f;
  } else {
    // Chosen so that a times the sine at offset k equals c, which makes the curve meet its end
    // value. With c 100, a 200 and p 30, the arcsine is 30 degrees and k is 2.5.
    k = p / 360.0f * AsinDeg(c / a);
  }
}

float Elastic(int type, float t, float b, float c, float d, float p, float a) {
  // The exponential never reaches 0, so both ends are returned directly. Leaving early on c = 0
  // also avoids 0 / 0 in ElasticShape when the amplitude is 0.
  if (t == 0.0f || c == 0.0f) return b;
  const float u = t / d;
  const float v = t / (d / 2.0f);
  float k = 0.0f;
  if (type == kEaseElasticInOut) {
    if (v == 2.0f) return b + c;
    ElasticShape(c, d, 0.45f, p, a, k);
    // Time is measured from the middle, where both halves give b + c / 2 and so join up.
    const float w = v - 1.0f;
    if (v < 1.0f) return -0.5f * a * std::exp(10.0f * w) * SinDeg((w * d - k) * 360.0f / p) + b;
    return 0.5f * a * std::exp(-10.0f * w) * SinDeg((w * d - k) * 360.0f / p) + c + b;
  }
  if (u == 1.0f) return b + c;
  ElasticShape(c, d, 0.3f, p, a, k);
  if (type == kEaseElasticIn) {
    const float w = u - 1.0f;
    return -(a * std::exp(10.0f * w) * SinDeg((w * d - k) * 360.0f / p)) + b;
  }
  return a * std::exp(-10.0f * u) * SinDeg((u * d - k) * 360.0f / p) + c + b;
}

}  // namespace

float Ease(int type, float t, float b, float c, float d, const EaseParams& params) {
  const float u = t / d;
  // v runs from 0 to 2, so the in-out curves change halves at 1. For kEaseQuadInOut from 0 to 100
  // over 10, t = 2 gives v = 0.4 and 8, and t = 8 gives v = 1.6 and 92.
  const float v = t / (d / 2.0f);
  // The first parameter is the overshoot for the back curves but the period for the elastic ones,
  // whose amplitude comes second.
  const float s = params[0];
  switch (type) {
    case kEaseLinear:
      return c * u + b;
    case kEaseQuadIn:
      return c * u * u + b;
    case kEaseQuadOut:
      return -c * u * (u - 2.0f) + b;
    case kEaseQuadInOut:
      if (v < 1.0f) return c / 2.0f * v * v + b;
      return -c / 2.0f * ((v - 1.0f) * (v - 3.0f) - 1.0f) + b;
    case kEaseCubicIn:
      return c * u * u * u + b;
    case kEaseCubicOut: {
      const float w = u - 1.0f;
      return c * (w * w * w + 1.0f) + b;
    }
    case kEaseCubicInOut: {
      if (v < 1.0f) return c / 2.0f * v * v * v + b;
      const float w = v - 2.0f;
      return c / 2.0f * (w * w * w + 2.0f) + b;
    }
    case kEaseQuartIn:
      return c * u * u * u * u + b;
    // An even power of the negative w is positive, hence the reversed signs compared with the
    // cubic and quintic forms.
    case kEaseQuartOut: {
      const float w = u - 1.0f;
      return -c * (w * w * w * w - 1.0f) + b;
    }
    case kEaseQuartInOut: {
      if (v < 1.0f) return c / 2.0f * v * v * v * v + b;
      const float w = v - 2.0f;
      return -c / 2.0f * (w * w * w * w - 2.0f) + b;
    }
    case kEaseQuintIn:
      return c * u * u * u * u * u + b;
    case kEaseQuintOut: {
      const float w = u - 1.0f;
      return c * (w * w * w * w * w + 1.0f) + b;
    }
    case kEaseQuintInOut: {
      if (v < 1.0f) return c / 2.0f * v * v * v * v * v + b;
      const float w = v - 2.0f;
      return c / 2.0f * (w * w * w * w * w + 2.0f) + b;
    }
    case kEaseSineIn:
      return -c * CosDeg(u * 90.0f) + c + b;
    case kEaseSineOut:
      return c * SinDeg(u * 90.0f) + b;
    case kEaseSineInOut:
      return -c / 2.0f * (CosDeg(u * 180.0f) - 1.0f) + b;
    case kEaseExpoIn:
      // Without this test the start would be off by exp(-10) of the change, about 0.000045.
      if (t == 0.0f) return b;
      return c * std::exp(10.0f * (u - 1.0f)) + b;
    case kEaseExpoOut:
      if (t == d) return b + c;
      return c * (1.0f - std::exp(-10.0f * u)) + b;
    case kEaseExpoInOut:
      if (t == 0.0f) return b;
      if (t == d) return b + c;
      if (v < 1.0f) return c / 2.0f * std::exp(10.0f * (v - 1.0f)) + b;
      return c / 2.0f * (2.0f - std::exp(-10.0f * (v - 1.0f))) + b;
    // The circular curves need t within 0 to d; beyond that the square root gets a negative number
    // and yields NaN.
    case kEaseCircIn:
      return -c * (std::sqrt(1.0f - u * u) - 1.0f) + b;
    case kEaseCircOut: {
      const float w = u - 1.0f;
      return c * std::sqrt(1.0f - w * w) + b;
    }
    case kEaseCircInOut: {
      if (v < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - v * v) - 1.0f) + b;
      const float w = v - 2.0f;
      return c / 2.0f * (std::sqrt(1.0f - w * w) + 1.0f) + b;
    }
    case kEaseElasticIn:
    case kEaseElasticOut:
    case kEaseElasticInOut:
      return Elastic(type, t, b, c, d, params[0], params[1]);
    case kEaseBackIn:
      // Goes backwards first: with s = 2, u = 0.5 gives -0.125 of c. With s = 0 it is the cubic
      // curve.
      return c * u * u * ((s + 1.0f) * u - s) + b;
    case kEaseBackOut: {
      const float w = u - 1.0f;
      return c * (w * w * ((s + 1.0f) * w + s) + 1.0f) + b;
    }
    case kEaseBackInOut: {
      // Each half covers only c / 2, so a larger s is needed for a similar dip: for s = 1.7 it is
      // about a tenth of c here and in kEaseBackIn.
      const float s2 = s * 1.525f;
      if (v < 1.0f) return c / 2.0f * (v * v * ((s2 + 1.0f) * v - s2)) + b;
      const float w = v - 2.0f;
      return c / 2.0f * (w * w * ((s2 + 1.0f) * w + s2) + 2.0f) + b;
    }
    case kEaseBounceIn:
      return BounceIn(t, b, c, d);
    case kEaseBounceOut:
      return BounceOut(t, b, c, d);
    case kEaseBounceInOut:
      // Each half plays a whole bounce at double speed from 0 and is then halved. With d 100 and c
      // 100, t = 75 asks BounceOut for time 50, gets about 76.56 and returns about 88.28 + b.
      if (t < d / 2.0f) return BounceIn(2.0f * t, 0.0f, c, d) * 0.5f + b;
      return BounceOut(2.0f * t - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
    default:
      throw GameError("Invalid ease type. " + std::to_string(type));
  }
}
