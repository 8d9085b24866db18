/*
 * A pair of floats for points and offsets, starting at zero; it carries no y direction, so callers
 * keep y-up and y-down values apart.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
};

}  // namespace engine
