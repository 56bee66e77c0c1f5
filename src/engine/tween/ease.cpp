/*
 * Maps a curve and a progress value to an eased value, and curve names to curves. Evaluate clamps
 * the progress first and then hands the work to one helper per curve family, so the helpers can
 * count on 0-1 input. Nothing is kept between calls: the result depends on the two arguments
 * alone. EaseByName searches a table whose positions stand for the enum's values.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBack = 1.70158f;

float Power(float t, int n) {
  float v = 1;
  for (int i = 0; i < n; ++i) v *= t;
  return v;
}

// The in, out and in-out forms of t^n.
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// Both halves meet at 0.5: for n = 2 the first gives 2 * 0.25 as t nears 0.5, and the second gives
// 1 - 1 / 2 there. The factor 2^(n-1) is what makes them join for other powers.
float InOutPower(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

// Four arcs of the same parabola, shifted and raised so that neighbours meet at 1. The first
// reaches 1 at t = 1 / 2.75; the second dips to 0.75 at 1.5 / 2.75 and is back at 1 by 2 / 2.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return n * (t - 1.5f / d) * (t - 1.5f / d) + 0.75f;
  if (t < 2.5f / d) return n * (t - 2.25f / d) * (t - 2.25f / d) + 0.9375f;
  return n * (t - 2.625f / d) * (t - 2.625f / d) + 0.984375f;
}

// The ends are returned outright because the powers never reach them: at t = 0 the InExpo formula
// would give 2^-10, about 0.001, and the tween would start with a small jump.
float Exponential(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InExpo:
      return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2.f, -10 * t);
    default:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
  }
}

// A sine under an exponential envelope. The phase offsets put the sine at a peak where the
// envelope is 1, so InOutElastic passes through 0.5 from both sides at t = 0.5.
float Elastic(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  switch (ease) {
    case Ease::InElastic:
      return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    default:
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5) / 2 + 1;
  }
}

float Back(Ease ease, float t) {
  constexpr float c3 = kBack + 1, c2 = kBack * 1.525f;
  switch (ease) {
    case Ease::InBack:
      return c3 * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1 + c3 * Power(t - 1, 3) + kBack * Power(t - 1, 2);
    default:
      return t < 0.5f ? (Power(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (Power(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
  }
}

// Needs t within 0-1: beyond it a root's argument turns negative and the result is NaN.
float Circular(Ease ease, float t) {
  switch (ease) {
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    default:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Power(-2 * t + 2, 2)) + 1) / 2;
  }
}

// The order must match the Ease enum entry for entry, since EaseByName casts the index found here
// straight to an Ease. A new curve goes at the same place in both, with the array size raised.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // fmax returns the other operand when one is NaN, so a NaN progress becomes 0 here and does not
  // spread into the tweened value.
  t = std::fmin(std::fmax(t, 0.f), 1.f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Exponential(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
      return Circular(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Back(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t);
    case Ease::InBounce:
      // In is Out turned around in both time and value, so one bounce formula serves all three
      // curves.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
      // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

// The match is exact, capitals included: "OutBack" is found, "outback" gives nullopt.
std::optional<Ease> EaseByName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace engine
