/*
 * Small value types for points, colours, rectangles and affine transforms, with the interpolation
 * helpers that work on them. Operators return new values and most are constexpr; the compound
 * assignments are built on the plain ones. Transforms compose right to left, so a parent's
 * transform times a child's takes child coordinates to the parent's space.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr Vec2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison of each float, with no tolerance: fit for noticing a change, not for
  // comparing computed positions.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
  Vec2 Normalized() const {
    float l = Length();
    // A vector too short to have a usable direction gives zero instead of dividing by almost
    // nothing.
    return l > 1e-6f ? *this / l : Vec2{};
  }
};

/// A colour with straight (not premultiplied) alpha, each channel 0-1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Takes 0xRRGGBB: 0xff8000 gives red 1, green 128/255 and blue 0.
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the lower left corner in world space, the upper left on the canvas
  // The far edges are left out, so a point on the border of two adjoining rectangles belongs to
  // one of them: x 0, w 10 holds 0 but not 10.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  constexpr bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine Make(Vec2 position, float degrees, Vec2 scale) {
    float r = degrees * 3.14159265f / 180.f, cs = std::cos(r), sn = std::sin(r);
    // Scales first, then rotates, then moves: with 90 degrees and scale (2, 1), the point (1, 0)
    // becomes (0, 2) plus the position.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves the translation out, for directions and offsets, which have no place of their own.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Affine operator*(const Affine& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine Inverse() const {
    float det = a * d - b * c;
    // A transform squashed flat, such as one with a zero scale, cannot be undone; the identity is
    // returned for it.
    if (std::abs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in the inverted axes: scale 2 with tx 6 inverts to scale 0.5 with
    // tx -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

// t is not clamped: 1.5 between 0 and 10 gives 15. Callers that need the ends as limits clamp
// first.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float MoveTowards(float from, float to, float step) {
  // Lands exactly on the target when it is within a step: from 0 to 1 by 0.3 goes 0.3, 0.6, 0.9,
  // 1.
  return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

/// The critically damped spring that follows a moving target without overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed = 1e30f);

}  // namespace engine
