/*
 * Supplies the 3x3 matrix's elementwise arithmetic, comparison, transpose and rotation builders,
 * and the calls that multiply a matrix by a new transform. Arithmetic runs through ElementWise,
 * and each compound assignment reuses its plain operator before overwriting the receiver. The
 * Translate, Scale and Rotate calls build a transform and let Combined choose the side of the
 * product; they are const, so their effect is only in the return value.
 */
#include "orvane/math/Matrix3f.h"

#include "AxisRotation.h"
#include "orvane/math/MathUtil.h"

namespace orvane {

using detail::AxisRotationTerms;
using detail::AxisRotationTermsOf;
using detail::ScaledSum;
using detail::SineCosine;
using detail::SineCosineOfDegrees;

// Results are built in a local temporary and only then given to the
// receiver, so a receiver may also be the other operand (A *= A squares A).
namespace {

// The rule gets the element and its storage index, so a rule over two matrices can fetch the
// matching element of the other; scalar rules ignore the index.
template <typename Rule>
Matrix3f ElementWise(const Matrix3f& a, Rule rule)
{
    Matrix3f r;
    for (int i = 0; i < 9; ++i) {
        r[i] = rule(a[i], i);
    }
    return r;
}

// Order 1 puts the transform on the right, so in m * v it acts on v before the receiver does; any
// other value puts it on the left.
Matrix3f Combined(const Matrix3f& receiver, const Matrix3f& transform, int order)
{
    return order == 1 ? receiver * transform : transform * receiver;
}

}  // namespace

Matrix3f Matrix3f::operator+(const Matrix3f& b) const noexcept
{
    return ElementWise(*this, [&b](float e, int i) { return e + b[i]; });
}

// The return is a copy, so (a += b) += c leaves a at a + b and adds c only to a temporary.
Matrix3f Matrix3f::operator+=(const Matrix3f& b) noexcept
{
    *this = *this + b;
    return *this;
}

Matrix3f Matrix3f::operator-(const Matrix3f& b) const noexcept
{
    return ElementWise(*this, [&b](float e, int i) { return e - b[i]; });
}

Matrix3f Matrix3f::operator-=(const Matrix3f& b) noexcept
{
    *this = *this - b;
    return *this;
}

Matrix3f Matrix3f::operator-() const noexcept
{
    return *this * -1.0f;
}

Matrix3f Matrix3f::operator*(float s) const noexcept
{
    return ElementWise(*this, [s](float e, int) { return e * s; });
}

Matrix3f Matrix3f::operator*=(float s) noexcept
{
    *this = *this * s;
    return *this;
}

Matrix3f operator*(float s, const Matrix3f& a) noexcept
{
    return a * s;
}

Matrix3f Matrix3f::operator/(float s) const noexcept
{
    return ElementWise(*this, [s](float e, int) { return e / s; });
}

Matrix3f Matrix3f::operator/=(float s) noexcept
{
    *this = *this / s;
    return *this;
}

// This is no matrix inverse: with s = 1, an element 2 becomes 0.5 and an element 0 becomes
// infinity.
Matrix3f operator/(float s, const Matrix3f& a) noexcept
{
    return ElementWise(a, [s](float e, int) { return s / e; });
}

bool Matrix3f::operator==(const Matrix3f& b) const noexcept
{
    for (int i = 0; i < 9; ++i) {
        // NearlyEqual decides, not the float ==, and the first pair it rejects ends the scan.
        if (!NearlyEqual(elements[i], b.elements[i])) {
            return false;
        }
    }
    return true;
}

bool Matrix3f::operator!=(const Matrix3f& b) const noexcept
{
    return !(*this == b);
}

Matrix3f Matrix3f::Transpose() const noexcept
{
    const Matrix3f& a = *this;
    Matrix3f r;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            // Writing into r keeps a(c, row) intact until it is read; swapping in place would need
            // a loop over half the matrix.
            r(row, c) = a(c, row);
        }
    }
    return r;
}

Matrix3f Matrix3f::RotationX(float degrees) noexcept
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    return Matrix3f(1, 0, 0, 0, a.c, a.s, 0, -a.s, a.c);
}

Matrix3f Matrix3f::RotationY(float degrees) noexcept
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    return Matrix3f(a.c, 0, -a.s, 0, 1, 0, a.s, 0, a.c);
}

Matrix3f Matrix3f::RotationZ(float degrees) noexcept
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    return Matrix3f(a.c, a.s, 0, -a.s, a.c, 0, 0, 0, 1);
}

Matrix3f Matrix3f::Rotation(float degrees, float x, float y, float z) noexcept
{
    AxisRotationTerms r;
    // On false the terms must not be read, since r has no initial values; a zero-length axis
    // therefore yields the default matrix.
    if (!AxisRotationTermsOf(degrees, x, y, z, r)) {
        return Matrix3f();
    }
    // Mirrored elements share one product, such as t * xy, and differ only in the sign of the sine
    // term.
    return Matrix3f(ScaledSum(r.t, r.xx, r.c), ScaledSum(r.t, r.xy, -r.zs), ScaledSum(r.t, r.zx, r.ys),
                    ScaledSum(r.t, r.xy, r.zs), ScaledSum(r.t, r.yy, r.c), ScaledSum(r.t, r.yz, -r.xs),
                    ScaledSum(r.t, r.zx, -r.ys), ScaledSum(r.t, r.yz, r.xs), ScaledSum(r.t, r.zz, r.c));
}

Matrix3f Matrix3f::Translate(float x, float y, int order) const noexcept
{
    return Combined(*this, Translation(x, y), order);
}

Matrix3f Matrix3f::Translate(const Vector2f& v, int order) const noexcept
{
    return Combined(*this, Translation(v.x, v.y), order);
}

Matrix3f Matrix3f::Scale(float sx, float sy, int order) const noexcept
{
    return Combined(*this, Scaling(sx, sy), order);
}

Matrix3f Matrix3f::Scale(const Vector2f& v, int order) const noexcept
{
    return Combined(*this, Scaling(v.x, v.y), order);
}

Matrix3f Matrix3f::RotateX(float degrees, int order) const noexcept
{
    return Combined(*this, RotationX(degrees), order);
}

Matrix3f Matrix3f::RotateY(float degrees, int order) const noexcept
{
    return Combined(*this, RotationY(degrees), order);
}

Matrix3f Matrix3f::RotateZ(float degrees, int order) const noexcept
{
    return Combined(*this, RotationZ(degrees), order);
}

Matrix3f Matrix3f::Rotate(float degrees, float x, float y, float z, int order) const noexcept
{
    return Combined(*this, Rotation(degrees, x, y, z), order);
}

}  // namespace orvane
