#pragma once
#include <array>

// The 31 easing equations, selected by ease type 0 to 30: the value of a tweened
// quantity at step t of d, from b by a total change of c. Angles are degrees and the
// exponential types use base e. params[0] is the elastic period or the back overshoot,
// params[1] the elastic amplitude.
enum EaseType : int {
  kEaseLinear = 0,
  kEaseQuadIn,
  kEaseQuadOut,
  kEaseQuadInOut,
  kEaseCubicIn,
  kEaseCubicOut,
  kEaseCubicInOut,
  kEaseQuartIn,
  kEaseQuartOut,
  kEaseQuartInOut,
  kEaseQuintIn,
  kEaseQuintOut,
  kEaseQuintInOut,
  kEaseSineIn,
  kEaseSineOut,
  kEaseSineInOut,
  kEaseExpoIn,
  kEaseExpoOut,
  kEaseExpoInOut,
  kEaseCircIn,
  kEaseCircOut,
  kEaseCircInOut,
  kEaseElasticIn,
  kEaseElasticOut,
  kEaseElasticInOut,
  kEaseBackIn,
  kEaseBackOut,
  kEaseBackInOut,
  kEaseBounceIn,
  kEaseBounceOut,
  kEaseBounceInOut,
};
inline constexpr int kEaseTypeCount = 31;

using EaseParams = std::array<float, 2>;

// Raises "Invalid ease type. " + type for a type outside 0 to 30.
float Ease(int type, float t, float b, float c, float d, const EaseParams& params = {});
