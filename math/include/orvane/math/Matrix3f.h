#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "Vector2f.h"
#include "Vector3f.h"

namespace orvane {

// 3x3 float matrix stored column-major, as glUniformMatrix3fv reads it with
// transpose false: the entry in row r, column c is at linear index r + 3c.
// It serves as a linear map of space and as a homogeneous transform of the
// plane acting on (x, y, 1) through v * A.
//
// A * B is the column-major product A.B, while A * v is the transpose of A
// times v; so (A * B) * v == B * (A * v) and v * (A * B) == (v * B) * A.
// Sums of products are evaluated in double and rounded to float once.
//
// Operations that are not compound assignments leave their operands alone
// and return a new value; compound assignments change the receiver and
// return a copy of it. Nothing allocates and nothing is kept between calls.
class Matrix3f {
public:
    // The identity.
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Matrix3f() noexcept : elements{1, 0, 0, 0, 1, 0, 0, 0, 1} {}
    // The elements in linear order: column 0 top to bottom, then 1, then 2.
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Matrix3f(float m0, float m1, float m2, float m3, float m4, float m5,
                                                       float m6, float m7, float m8) noexcept
        : elements{m0, m1, m2, m3, m4, m5, m6, m7, m8}
    {
    }

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float operator()(int row, int column) const noexcept
    {
        return elements[row + 3 * column];
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float& operator()(int row, int column) noexcept
    {
        return elements[row + 3 * column];
    }
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float operator[](int index) const noexcept
    {
        return elements[index];
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float& operator[](int index) noexcept { return elements[index]; }

    // The nine floats in linear order, ready for glUniformMatrix3fv.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG const float* Data() const noexcept { return elements; }
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG float* Data() noexcept { return elements; }

    // Element-wise: one float operation per entry.
    [[nodiscard]] Matrix3f operator+(const Matrix3f& b) const noexcept;
    Matrix3f operator+=(const Matrix3f& b) noexcept;
    [[nodiscard]] Matrix3f operator-(const Matrix3f& b) const noexcept;
    Matrix3f operator-=(const Matrix3f& b) noexcept;
    // *this * -1.0f, so a zero entry becomes -0.
    [[nodiscard]] Matrix3f operator-() const noexcept;
    [[nodiscard]] Matrix3f operator*(float s) const noexcept;
    Matrix3f operator*=(float s) noexcept;
    [[nodiscard]] Matrix3f operator/(float s) const noexcept;
    Matrix3f operator/=(float s) noexcept;

    // R(r, c) = A(r, 0) B(0, c) + A(r, 1) B(1, c) + A(r, 2) B(2, c).
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG Matrix3f operator*(const Matrix3f& b) const noexcept;
    ORVANE_MATH_INSTRUCTION_SET_TAG Matrix3f operator*=(const Matrix3f& b) noexcept;
    // Component j is column j of this matrix dotted with v.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG Vector3f operator*(const Vector3f& v) const noexcept;

    // Every pair of elements NearlyEqual.
    [[nodiscard]] bool operator==(const Matrix3f& b) const noexcept;
    [[nodiscard]] bool operator!=(const Matrix3f& b) const noexcept;

    [[nodiscard]] Matrix3f Transpose() const noexcept;

    // Plane transforms of (x, y, 1).
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG static constexpr Matrix3f Translation(float x, float y) noexcept
    {
        return Matrix3f(1, 0, 0, 0, 1, 0, x, y, 1);
    }
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG static constexpr Matrix3f Scaling(float sx, float sy) noexcept
    {
        return Matrix3f(sx, 0, 0, 0, sy, 0, 0, 0, 1);
    }
    // Angles in degrees; sine and cosine are taken in double, rounded to float.
    [[nodiscard]] static Matrix3f RotationX(float degrees) noexcept;
    [[nodiscard]] static Matrix3f RotationY(float degrees) noexcept;
    [[nodiscard]] static Matrix3f RotationZ(float degrees) noexcept;
    // About the axis (x, y, z), normalised first. An axis whose length rounds
    // to 0 gives the identity.
    [[nodiscard]] static Matrix3f Rotation(float degrees, float x, float y, float z) noexcept;

    // Appliers: with T the matrix of the matching builder, return *this * T
    // when order is 1 and T * *this for any other order.
    [[nodiscard]] Matrix3f Translate(float x, float y, int order) const noexcept;
    [[nodiscard]] Matrix3f Translate(const Vector2f& v, int order) const noexcept;
    [[nodiscard]] Matrix3f Scale(float sx, float sy, int order) const noexcept;
    [[nodiscard]] Matrix3f Scale(const Vector2f& v, int order) const noexcept;
    [[nodiscard]] Matrix3f RotateX(float degrees, int order) const noexcept;
    [[nodiscard]] Matrix3f RotateY(float degrees, int order) const noexcept;
    [[nodiscard]] Matrix3f RotateZ(float degrees, int order) const noexcept;
    [[nodiscard]] Matrix3f Rotate(float degrees, float x, float y, float z, int order) const noexcept;

private:
    float elements[9];
};

// A[i] * s for every entry.
[[nodiscard]] Matrix3f operator*(float s, const Matrix3f& a) noexcept;
// s / A[i] for every entry (not an inverse).
[[nodiscard]] Matrix3f operator/(float s, const Matrix3f& a) noexcept;

// The products are defined here so that they inline where they are used.

inline Matrix3f Matrix3f::operator*(const Matrix3f& b) const noexcept
{
    // Column c of the result is the sum over k of B(k, c) times column k of A.
    const float* a0 = elements;
    const float* a1 = elements + 3;
    const float* a2 = elements + 6;
    Matrix3f r;
    for (int c = 0; c < 3; ++c) {
        const double b0 = static_cast<double>(b.elements[3 * c]), b1 = static_cast<double>(b.elements[3 * c + 1]),
                     b2 = static_cast<double>(b.elements[3 * c + 2]);
        for (int row = 0; row < 3; ++row) {
            r.elements[row + 3 * c] =
                static_cast<float>(static_cast<double>(a0[row]) * b0 + static_cast<double>(a1[row]) * b1 +
                                   static_cast<double>(a2[row]) * b2);
        }
    }
    return r;
}

inline Matrix3f Matrix3f::operator*=(const Matrix3f& b) noexcept
{
    *this = *this * b;
    return *this;
}

inline Vector3f Matrix3f::operator*(const Vector3f& v) const noexcept
{
    const double x = static_cast<double>(v.x), y = static_cast<double>(v.y), z = static_cast<double>(v.z);
    const float* a = elements;
    return Vector3f(static_cast<float>(static_cast<double>(a[0]) * x + static_cast<double>(a[1]) * y +
                                       static_cast<double>(a[2]) * z),
                    static_cast<float>(static_cast<double>(a[3]) * x + static_cast<double>(a[4]) * y +
                                       static_cast<double>(a[5]) * z),
                    static_cast<float>(static_cast<double>(a[6]) * x + static_cast<double>(a[7]) * y +
                                       static_cast<double>(a[8]) * z));
}

inline Vector3f Vector3f::operator*(const Matrix3f& a) const noexcept
{
    const double vx = static_cast<double>(x), vy = static_cast<double>(y), vz = static_cast<double>(z);
    return Vector3f(static_cast<float>(static_cast<double>(a[0]) * vx + static_cast<double>(a[3]) * vy +
                                       static_cast<double>(a[6]) * vz),
                    static_cast<float>(static_cast<double>(a[1]) * vx + static_cast<double>(a[4]) * vy +
                                       static_cast<double>(a[7]) * vz),
                    static_cast<float>(static_cast<double>(a[2]) * vx + static_cast<double>(a[5]) * vy +
                                       static_cast<double>(a[8]) * vz));
}

inline Vector3f Vector3f::operator*=(const Matrix3f& a) noexcept
{
    *this = *this * a;
    return *this;
}

}  // namespace orvane
