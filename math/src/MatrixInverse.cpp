#include <orvane/math/MatrixInverse.h>

#include "ExactDeterminant.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace orvane {

namespace {

// a * d - b * c: two exact products, their difference rounded in double.
double Minor(double a, double b, double c, double d)
{
    return a * d - b * c;
}

// The rows of the inverse of a 3x3 matrix with columns c0, c1, c2 are the
// cross products c1 x c2, c2 x c0, c0 x c1 divided by the determinant
// c0 . (c1 x c2); e(i) is linear element i.
struct Cofactors3 {
    double adjugate[3][3];  // [row][column]
    double determinant;
};

Cofactors3 CofactorsOf(const Matrix3f& a)
{
    const auto e = [&a](int i) { return static_cast<double>(a[i]); };
    Cofactors3 r{{{Minor(e(4), e(5), e(7), e(8)), Minor(e(5), e(3), e(8), e(6)), Minor(e(3), e(4), e(6), e(7))},
                  {Minor(e(7), e(8), e(1), e(2)), Minor(e(8), e(6), e(2), e(0)), Minor(e(6), e(7), e(0), e(1))},
                  {Minor(e(1), e(2), e(4), e(5)), Minor(e(2), e(0), e(5), e(3)), Minor(e(0), e(1), e(3), e(4))}},
                 0};
    r.determinant = e(0) * r.adjugate[0][0] + e(1) * r.adjugate[0][1] + e(2) * r.adjugate[0][2];
    return r;
}

// The adjugate of a 4x4 matrix by the twelve 2x2 minors of rows 0, 1 (s)
// and rows 2, 3 (c); a(r, k) is the element in row r, column k.
struct Cofactors4 {
    double adjugate[4][4];  // [row][column]
    double determinant;
};

struct Minors4 {
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
};

Minors4 MinorsOf(const Matrix4f& m)
{
    const auto a = [&m](int row, int column) { return static_cast<double>(m[4 * column + row]); };
    const double s0 = Minor(a(0, 0), a(1, 0), a(0, 1), a(1, 1));
    const double s1 = Minor(a(0, 0), a(1, 0), a(0, 2), a(1, 2));
    const double s2 = Minor(a(0, 0), a(1, 0), a(0, 3), a(1, 3));
    const double s3 = Minor(a(0, 1), a(1, 1), a(0, 2), a(1, 2));
    const double s4 = Minor(a(0, 1), a(1, 1), a(0, 3), a(1, 3));
    const double s5 = Minor(a(0, 2), a(1, 2), a(0, 3), a(1, 3));
    const double c5 = Minor(a(2, 2), a(3, 2), a(2, 3), a(3, 3));
    const double c4 = Minor(a(2, 1), a(3, 1), a(2, 3), a(3, 3));
    const double c3 = Minor(a(2, 1), a(3, 1), a(2, 2), a(3, 2));
    const double c2 = Minor(a(2, 0), a(3, 0), a(2, 3), a(3, 3));
    const double c1 = Minor(a(2, 0), a(3, 0), a(2, 2), a(3, 2));
    const double c0 = Minor(a(2, 0), a(3, 0), a(2, 1), a(3, 1));
    return {s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5};
}

double DeterminantOf(const Minors4& k)
{
    return k.s0 * k.c5 - k.s1 * k.c4 + k.s2 * k.c3 + k.s3 * k.c2 - k.s4 * k.c1 + k.s5 * k.c0;
}

Cofactors4 CofactorsOf(const Matrix4f& m)
{
    const auto a = [&m](int row, int column) { return static_cast<double>(m[4 * column + row]); };
    const Minors4 k = MinorsOf(m);
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = k;
    Cofactors4 r{{{a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
                   a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
                  {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
                   -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
                  {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
                   a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
                  {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
                   -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0}},
                 DeterminantOf(k)};
    return r;
}

// Whether the matrix's exact determinant is 0. The determinant in double
// lies within 2e-15 n! M^n of the exact one (M the largest magnitude of an
// element: the recipe rounds at most 8 times on the way to any term, and
// the magnitudes of its terms add up to at most n! M^n), so only a
// determinant that near 0 is tested exactly.
template <typename Matrix, int n, int terms>
bool ExactlySingular(const Matrix& a, double determinant)
{
    // The largest magnitude, found on the bit patterns without their signs,
    // which order finite floats as their magnitudes and put infinities and
    // NaNs above them all.
    std::int32_t largestBits = 0;
    for (int i = 0; i < n * n; ++i) {
        std::int32_t bits;
        std::memcpy(&bits, a.Data() + i, sizeof bits);
        largestBits = std::max(largestBits, bits & 0x7fffffff);
    }
    if (largestBits >= 0x7f800000 || !std::isfinite(determinant)) {
        return false;
    }
    float largest;
    std::memcpy(&largest, &largestBits, sizeof largest);
    double bound = 2e-15 * terms;
    for (int k = 0; k < n; ++k) {
        bound *= static_cast<double>(largest);
    }
    return std::fabs(determinant) <= bound && detail::DeterminantIsExactlyZero(a);
}

// The adjugate times 1 / determinant, each element rounded to float, or its
// transpose. Element (r, c) of an n x n matrix is at linear index r + n c.
template <typename Matrix, int n>
std::optional<Matrix> Inverted(const double (&adjugate)[n][n], double determinant, bool transposed)
{
    const double reciprocal = 1 / determinant;
    Matrix r;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            r[transposed ? column + n * row : row + n * column] =
                static_cast<float>(adjugate[row][column] * reciprocal);
        }
    }
    return r;
}

}  // namespace

float Determinant(const Matrix3f& a) noexcept
{
    const double determinant = CofactorsOf(a).determinant;
    return ExactlySingular<Matrix3f, 3, 6>(a, determinant) ? 0.0f : static_cast<float>(determinant);
}

float Determinant(const Matrix4f& a) noexcept
{
    const double determinant = DeterminantOf(MinorsOf(a));
    return ExactlySingular<Matrix4f, 4, 24>(a, determinant) ? 0.0f : static_cast<float>(determinant);
}

std::optional<Matrix3f> Inverse(const Matrix3f& a) noexcept
{
    const Cofactors3 cofactors = CofactorsOf(a);
    if (ExactlySingular<Matrix3f, 3, 6>(a, cofactors.determinant)) {
        return std::nullopt;
    }
    return Inverted<Matrix3f>(cofactors.adjugate, cofactors.determinant, false);
}

std::optional<Matrix4f> Inverse(const Matrix4f& a) noexcept
{
    const Cofactors4 cofactors = CofactorsOf(a);
    if (ExactlySingular<Matrix4f, 4, 24>(a, cofactors.determinant)) {
        return std::nullopt;
    }
    return Inverted<Matrix4f>(cofactors.adjugate, cofactors.determinant, false);
}

std::optional<Matrix3f> NormalMatrix(const Matrix4f& a) noexcept
{
    const Matrix3f upperLeft = UpperLeft(a);
    const Cofactors3 cofactors = CofactorsOf(upperLeft);
    if (ExactlySingular<Matrix3f, 3, 6>(upperLeft, cofactors.determinant)) {
        return std::nullopt;
    }
    return Inverted<Matrix3f>(cofactors.adjugate, cofactors.determinant, true);
}

}  // namespace orvane
