#pragma once

// Whether a matrix's determinant is exactly 0, decided without rounding:
// each product of the permutation expansion is split into doubles that sum
// to it exactly, and the sum of them all is kept as an expansion of
// doubles that represents it exactly. Slow next to the determinant in
// double; MatrixInverse.cpp asks only when that one is near 0.

#include <orvane/math/Matrix3f.h>
#include <orvane/math/Matrix4f.h>

namespace orvane::detail {

// Every element must be finite.
[[nodiscard]] bool DeterminantIsExactlyZero(const Matrix3f& a) noexcept;
[[nodiscard]] bool DeterminantIsExactlyZero(const Matrix4f& a) noexcept;

}  // namespace orvane::detail
