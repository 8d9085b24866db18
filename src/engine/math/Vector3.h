/*
 * A value type of three floats for points, offsets and directions, with componentwise arithmetic
 * and a few length and blending helpers.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Exact comparison without tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // A length of 1e-6 or less gives the zero vector instead of dividing by almost nothing;
    // callers can test for that. (3, 0, 4) becomes (0.6, 0, 0.8).
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-6f ? *this / m : Vector3{};
    }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {}; }
};

inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace engine
