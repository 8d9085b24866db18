#pragma once
#include <cmath>
#include "engine/math/Vector2.h"

namespace engine {

// Affine 2D transform for GUI drawing (scale, rotation about a pivot, translation).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty

    static constexpr Matrix2D Identity() { return {}; }
    static Matrix2D Translate(float x, float y) { Matrix2D m; m.tx = x; m.ty = y; return m; }
    static Matrix2D Scale(float sx, float sy) { Matrix2D m; m.a = sx; m.d = sy; return m; }
    static Matrix2D Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        Matrix2D m;
        m.a = std::cos(r); m.b = std::sin(r); m.c = -std::sin(r); m.d = std::cos(r);
        return m;
    }
    // this * o: apply o first, then this.
    Matrix2D operator*(const Matrix2D& o) const {
        Matrix2D m;
        m.a = a * o.a + c * o.b;  m.c = a * o.c + c * o.d;  m.tx = a * o.tx + c * o.ty + tx;
        m.b = b * o.a + d * o.b;  m.d = b * o.c + d * o.d;  m.ty = b * o.tx + d * o.ty + ty;
        return m;
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix2D&) const = default;
};

}  // namespace engine
