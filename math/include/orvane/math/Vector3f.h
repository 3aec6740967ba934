#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"

namespace orvane {

class Matrix3f;
class Vector4f;

// Three floats x, y, z. Index 0, 1, 2 names x, y, z; there is no range test.
class Vector3f {
public:
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f() noexcept : x(0.0f), y(0.0f), z(0.0f) {}
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f(float vx, float vy, float vz) noexcept : x(vx), y(vy), z(vz) {}
    // The x, y and z of v (defined in Vector4f.h).
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr explicit Vector3f(const Vector4f& v) noexcept;

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float operator[](int index) const noexcept
    {
        return index == 0 ? x : index == 1 ? y : z;
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float& operator[](int index) noexcept
    {
        return index == 0 ? x : index == 1 ? y : z;
    }

    // The transpose of a times this vector: component j is row j of a dotted
    // with this vector, summed in double and rounded to float once.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG Vector3f operator*(const Matrix3f& a) const noexcept;
    // This vector becomes *this * a (read whole before it is written); returns a copy.
    ORVANE_MATH_INSTRUCTION_SET_TAG Vector3f operator*=(const Matrix3f& a) noexcept;

    float x;
    float y;
    float z;
};

}  // namespace orvane

// The products with a Matrix3f are defined inline there.
#include "Matrix3f.h"
