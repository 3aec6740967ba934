#pragma once

// Determinants and inverses by cofactors, in double: every product of a float
// and a float or a double minor is formed in double, every sum is rounded in
// double, and each result element is rounded to float once (docs/MATH.md,
// "Determinants and inverses"). A matrix whose exact determinant is 0 is
// singular, decided without rounding: it has no inverse and a determinant
// of +0. A nearly singular matrix still gives its (large) inverse.

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "Matrix3f.h"
#include "Matrix4f.h"

#include <optional>

namespace orvane {

[[nodiscard]] float Determinant(const Matrix3f& a) noexcept;
[[nodiscard]] float Determinant(const Matrix4f& a) noexcept;

// The matrix whose product with a, either way round, is the identity to
// rounding; nothing when a is singular.
[[nodiscard]] std::optional<Matrix3f> Inverse(const Matrix3f& a) noexcept;
[[nodiscard]] std::optional<Matrix4f> Inverse(const Matrix4f& a) noexcept;

// Rows and columns 0 to 2 of a, the same element in row r, column c.
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Matrix3f UpperLeft(const Matrix4f& a) noexcept
{
    return Matrix3f(a[0], a[1], a[2], a[4], a[5], a[6], a[8], a[9], a[10]);
}

// Inverse(UpperLeft(a)).Transpose(), for normals of a model(-view) matrix a:
// ready for glUniformMatrix3fv, and in C++ a normal n maps to n * result.
// Nothing when the upper-left 3x3 is singular.
[[nodiscard]] std::optional<Matrix3f> NormalMatrix(const Matrix4f& a) noexcept;

}  // namespace orvane
