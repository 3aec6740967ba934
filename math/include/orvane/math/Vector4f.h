#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "Vector3f.h"

namespace orvane {

class Matrix4f;

// Four floats x, y, z, w. Index 0 to 3 names x, y, z, w; there is no range test.
class Vector4f {
public:
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector4f() noexcept : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector4f(float vx, float vy, float vz, float vw) noexcept
        : x(vx), y(vy), z(vz), w(vw)
    {
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector4f(const Vector3f& xyz, float vw) noexcept
        : x(xyz.x), y(xyz.y), z(xyz.z), w(vw)
    {
    }

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float operator[](int index) const noexcept
    {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float& operator[](int index) noexcept
    {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }

    // a.Transpose() * *this: component i is this vector dotted with column i
    // of a, so a point does not pick up a's translation this way. Both are
    // inline, defined in Matrix4f.h.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG Vector4f operator*(const Matrix4f& a) const noexcept;
    // This vector becomes *this * a; returns a copy of its new value.
    ORVANE_MATH_INSTRUCTION_SET_TAG Vector4f operator*=(const Matrix4f& a) noexcept;

    float x;
    float y;
    float z;
    float w;
};

ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f::Vector3f(const Vector4f& v) noexcept : x(v.x), y(v.y), z(v.z) {}

}  // namespace orvane
