#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"

namespace orvane {

class Matrix4f;

// Four floats x, y, z, w. Index 0 to 3 names x, y, z, w; there is no range test.
class Vector4f {
public:
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector4f() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector4f(float vx, float vy, float vz, float vw)
        : x(vx), y(vy), z(vz), w(vw)
    {
    }

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG float operator[](int index) const
    {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG float& operator[](int index)
    {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }

    // a.Transpose() * *this: component i is this vector dotted with column i
    // of a, so a point does not pick up a's translation this way. Both are
    // inline, defined in Matrix4f.h.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG Vector4f operator*(const Matrix4f& a) const;
    // This vector becomes *this * a; returns a copy of its new value.
    ORVANE_MATH_INSTRUCTION_SET_TAG Vector4f operator*=(const Matrix4f& a);

    float x;
    float y;
    float z;
    float w;
};

}  // namespace orvane
