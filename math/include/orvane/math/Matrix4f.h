#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "MatrixVectorProducts.h"
#include "Vector3f.h"
#include "Vector4f.h"

namespace orvane {

// 4x4 float matrix stored column-major, as glUniformMatrix4fv reads it with
// transpose false: the element in row r, column c is at linear index 4c + r.
//
// a * b is the product that applies a first: (a * b) * v == b * (a * v), so a
// model-view-projection matrix is model * view * projection.
//
// Operations that are not compound assignments leave their operands alone
// and return a new value; compound assignments change the receiver and
// return a copy of it. Nothing allocates. Products, sums of products and
// rounding to float happen exactly where documented (docs/MATH.md), so
// results are reproducible bit for bit. The matrix products run on kernels
// chosen once for the processor (SSE2, AVX or AVX2 with FMA), which all give
// the same bits for every result that is not NaN. Each operation computes
// its result into a store of its own, one per thread, and returns a copy.
// Like the rest of the library they rely on the default floating-point
// environment (FloatingPointEnvironmentIsExact).
class Matrix4f {
public:
    // The identity.
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Matrix4f() noexcept
        : elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
    {
    }
    // Argument k is linear element k: column by column, each as x, y, z, w.
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Matrix4f(float m0, float m1, float m2, float m3, float m4, float m5,
                                                       float m6, float m7, float m8, float m9, float m10, float m11,
                                                       float m12, float m13, float m14, float m15) noexcept
        : elements{m0, m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12, m13, m14, m15}
    {
    }

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float operator[](int index) const noexcept
    {
        return elements[index];
    }
    ORVANE_MATH_INSTRUCTION_SET_TAG constexpr float& operator[](int index) noexcept { return elements[index]; }

    // The sixteen floats in linear order, ready for glUniformMatrix4fv.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG const float* Data() const noexcept { return elements; }
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG float* Data() noexcept { return elements; }

    // Element-wise: one float operation per element.
    [[nodiscard]] Matrix4f operator+(const Matrix4f& b) const noexcept;
    Matrix4f operator+=(const Matrix4f& b) noexcept;
    [[nodiscard]] Matrix4f operator-(const Matrix4f& b) const noexcept;
    Matrix4f operator-=(const Matrix4f& b) noexcept;
    // *this * -1.0f, so a zero element becomes -0.
    [[nodiscard]] Matrix4f operator-() const noexcept;
    [[nodiscard]] Matrix4f operator*(float s) const noexcept;
    Matrix4f operator*=(float s) noexcept;
    [[nodiscard]] Matrix4f operator/(float s) const noexcept;
    Matrix4f operator/=(float s) noexcept;

    // (a * b)[4i + j] = sum over k of a[4i + k] * b[4k + j]. Each product is
    // formed in double; operator* rounds the element to float after each of
    // the four additions, operator*= rounds the double sum once.
    [[nodiscard]] Matrix4f operator*(const Matrix4f& b) const noexcept;
    Matrix4f operator*=(const Matrix4f& b) noexcept;

    // Matrix times column vector: (a * v)[i] = v[0] a[i] + v[1] a[4 + i] +
    // v[2] a[8 + i] + v[3] a[12 + i], summed in double, rounded once. Inline,
    // on the instructions the including code is compiled for
    // (MatrixVectorProducts.h), and without a store.
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE Vector4f
    operator*(const Vector4f& v) const noexcept
    {
        return detail::MatrixTimesVector(elements, v);
    }

    // Every pair of elements NearlyEqual.
    [[nodiscard]] bool operator==(const Matrix4f& b) const noexcept;
    [[nodiscard]] bool operator!=(const Matrix4f& b) const noexcept;

    [[nodiscard]] Matrix4f Transpose() const noexcept;

    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG static constexpr Matrix4f Translation(float x, float y,
                                                                                        float z) noexcept
    {
        return Matrix4f(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1);
    }
    [[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG static constexpr Matrix4f Scaling(float x, float y, float z) noexcept
    {
        return Matrix4f(x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1);
    }
    // Counter-clockwise seen from the positive end of the axis, applied as
    // matrix * vector. Angles are in degrees; sine and cosine are taken in
    // double and rounded to float.
    [[nodiscard]] static Matrix4f RotationX(float degrees) noexcept;
    [[nodiscard]] static Matrix4f RotationY(float degrees) noexcept;
    [[nodiscard]] static Matrix4f RotationZ(float degrees) noexcept;
    // About the axis (x, y, z), normalised first; turns the opposite way from
    // the axis rotations: Rotation(d, 0, 0, 1) == RotationZ(-d), to rounding.
    // An axis whose length rounds to 0 gives the identity.
    [[nodiscard]] static Matrix4f Rotation(float degrees, float x, float y, float z) noexcept;

    // Appliers: with T the matrix of the matching builder, return *this * T
    // when order is 1 and T * *this for any other order. The receiver is
    // left unchanged.
    [[nodiscard]] Matrix4f Translate(float x, float y, float z, int order) const noexcept;
    [[nodiscard]] Matrix4f Translate(const Vector3f& v, int order) const noexcept;
    [[nodiscard]] Matrix4f Scale(float x, float y, float z, int order) const noexcept;
    [[nodiscard]] Matrix4f Scale(const Vector3f& v, int order) const noexcept;
    [[nodiscard]] Matrix4f RotateX(float degrees, int order) const noexcept;
    [[nodiscard]] Matrix4f RotateY(float degrees, int order) const noexcept;
    [[nodiscard]] Matrix4f RotateZ(float degrees, int order) const noexcept;
    [[nodiscard]] Matrix4f Rotate(float degrees, float x, float y, float z, int order) const noexcept;

private:
    float elements[16];
};

// a * s element by element.
[[nodiscard]] Matrix4f operator*(float s, const Matrix4f& a) noexcept;
// s / a[i] for every element: each element divides s (not an inverse).
[[nodiscard]] Matrix4f operator/(float s, const Matrix4f& a) noexcept;

// Fills all sixteen elements of m with the OpenGL frustum matrix for the
// clipping planes; near and far are distances in front of the viewer.
void Frustum(Matrix4f& m, float left, float right, float bottom, float top, float near, float far) noexcept;
// Frustum for a view whose top plane lies angle degrees above the viewing
// direction, converted by its own formula (not DegreesToRadians) and not
// halved; aspect is width / height.
void Perspective(Matrix4f& m, float angle, float aspect, float near, float far) noexcept;

ORVANE_MATH_ALWAYS_INLINE Vector4f Vector4f::operator*(const Matrix4f& a) const noexcept
{
    return detail::VectorTimesMatrix(a.Data(), *this);
}

ORVANE_MATH_ALWAYS_INLINE Vector4f Vector4f::operator*=(const Matrix4f& a) noexcept
{
    *this = detail::VectorTimesMatrix(a.Data(), *this);
    return *this;
}

}  // namespace orvane
