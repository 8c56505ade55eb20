#pragma once

#include <cstdint>
#include <type_traits>

// Design units: the origin at the bottom left, y up, rotation in degrees clockwise.
namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const;
};

struct Size {
  float width = 0, height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto across, Number auto up)
      : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }
  constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
  // Edges count as inside, and as touching.
  constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
  }
  Rect united(const Rect& other) const;  // an empty rectangle adds nothing
  Rect intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Rect apply(const Rect& rect) const;  // the box around the result
  // `inner` is applied first.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  // A collapsed transform has none; its points then come out as NaN, which no rectangle contains.
  Affine inverse() const;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static constexpr Color hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
  }
  // One colour tinted by the other.
  constexpr Color operator*(Color other) const {
    const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};

// Anchor points, as fractions of a node's size.
namespace anchors {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchors

}  // namespace engine
