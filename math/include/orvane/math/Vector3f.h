#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"

namespace orvane {

class Matrix3f;

// Three floats x, y, z. Index 0, 1, 2 names x, y, z; there is no range test.
class Vector3f {
public:
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f() : x(0.0f), y(0.0f), z(0.0f) {}
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG float operator[](int index) const
    {
        return index == 0 ? x : index == 1 ? y : z;
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG float& operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }

    // The transpose of a times this vector: component j is row j of a dotted
    // with this vector, summed in double and rounded to float once.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG Vector3f operator*(const Matrix3f& a) const;
    // This vector becomes *this * a (read whole before it is written); returns a copy.
    ORVANE_MATH_INSTRUCTION_SET_TAG Vector3f operator*=(const Matrix3f& a);

    float x;
    float y;
    float z;
};

}  // namespace orvane

// The products with a Matrix3f are defined inline there.
#include "Matrix3f.h"
