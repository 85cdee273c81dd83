#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora {

// All lengths are design points, with the origin at the bottom left and y upwards.

struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const { return std::hypot(x, y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  /// The uniform scale at which this size just fits into `room`.
  float scaleToFit(Size room) const { return std::min(room.width / width, room.height / height); }

  friend constexpr Size operator*(Size a, float by) { return {a.width * by, a.height * by}; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect between(Vec2 low, Vec2 high) {
    return {low, {high.x - low.x, high.y - low.y}};
  }

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + size.centre(); }

  constexpr bool contains(Vec2 p) const {
    return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return left() < other.right() && other.left() < right() && bottom() < other.top() &&
           other.bottom() < top();
  }
  /// Empty when the two do not meet.
  constexpr Rect intersection(const Rect& other) const {
    return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                   {std::min(right(), other.right()), std::min(top(), other.top())});
  }
  /// The least that holds both.
  constexpr Rect united(const Rect& other) const {
    return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
  }
  constexpr Rect grown(float margin) const {
    return {origin - Vec2{margin, margin}, {size.width + 2 * margin, size.height + 2 * margin}};
  }
  bool operator==(const Rect&) const = default;
};

constexpr float toRadians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static constexpr Transform translation(Vec2 by) { return {.origin = by}; }

  constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }

  /// The smallest upright rectangle around the image of `rect`.
  Rect operator()(const Rect& rect) const {
    const Vec2 x = xAxis * rect.size.width;
    const Vec2 y = yAxis * rect.size.height;
    const Size size{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)};
    return {(*this)(rect.centre()) - size.centre(), size};
  }

  /// First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
            outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer(inner.origin)};
  }

  /// Negative for a mirror image, 0 when the plane is flattened.
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The identity when there is no inverse.
  constexpr Transform inverse() const {
    const float d = determinant();
    if (d == 0) return {};
    const Transform linear{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}, {}};
    return {linear.xAxis, linear.yAxis, -linear(origin)};
  }

  constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

/// The point of a node, as fractions of its size, that its position places.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCentre{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
}  // namespace anchor

}  // namespace lumora
