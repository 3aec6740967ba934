#pragma once

#include "FloatingPointEnvironment.h"

namespace orvane {

class Matrix4f;

// Four floats x, y, z, w. Index 0 to 3 names x, y, z, w; there is no range test.
class Vector4f {
public:
    constexpr Vector4f() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    constexpr Vector4f(float vx, float vy, float vz, float vw) : x(vx), y(vy), z(vz), w(vw) {}

    [[nodiscard]] float operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }
    float& operator[](int index) { return index == 0 ? x : index == 1 ? y : index == 2 ? z : w; }

    // a.Transpose() * *this: component i is this vector dotted with column i
    // of a, so a point does not pick up a's translation this way. Both are
    // inline, defined in Matrix4f.h.
    [[nodiscard]] Vector4f operator*(const Matrix4f& a) const;
    // This vector becomes *this * a; returns a copy of its new value.
    Vector4f operator*=(const Matrix4f& a);

    float x;
    float y;
    float z;
    float w;
};

}  // namespace orvane
