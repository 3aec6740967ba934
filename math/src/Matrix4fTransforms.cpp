/*
 * Builds 4x4 rotations and perspective projections, and multiplies a matrix by a new translation,
 * scale or rotation. The chaining calls are const and pass through Combined, while Frustum and
 * Perspective replace the whole of m instead of multiplying into it. Perspective only works out a
 * symmetric window and leaves the matrix to Frustum.
 */
#include "orvane/math/Matrix4f.h"

#include "AxisRotation.h"

#include <cmath>

namespace orvane {

using detail::AxisRotationTerms;
using detail::AxisRotationTermsOf;
using detail::ScaledSum;
using detail::SineCosine;
using detail::SineCosineOfDegrees;

namespace {

// Take a receiver that scales by 2 and a translation by 3 along x: order 1 sends x = 1 to (1 + 3)
// * 2 = 8, any other order sends it to 1 * 2 + 3 = 5.
Matrix4f Combined(const Matrix4f& receiver, const Matrix4f& transform, int order)
{
    return order == 1 ? receiver * transform : transform * receiver;
}

}  // namespace

Matrix4f Matrix4f::RotationX(float degrees) noexcept
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    return Matrix4f(1, 0, 0, 0, 0, a.c, a.s, 0, 0, -a.s, a.c, 0, 0, 0, 0, 1);
}

Matrix4f Matrix4f::RotationY(float degrees) noexcept
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    return Matrix4f(a.c, 0, -a.s, 0, 0, 1, 0, 0, a.s, 0, a.c, 0, 0, 0, 0, 1);
}

Matrix4f Matrix4f::RotationZ(float degrees) noexcept
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    return Matrix4f(a.c, a.s, 0, 0, -a.s, a.c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

Matrix4f Matrix4f::Rotation(float degrees, float x, float y, float z) noexcept
{
    AxisRotationTerms r;
    if (!AxisRotationTermsOf(degrees, x, y, z, r)) {
        return Matrix4f();
    }
    // Rotation's result store, as the products have theirs (Matrix4f.cpp).
    thread_local Matrix4f store;
    store = Matrix4f(ScaledSum(r.t, r.xx, r.c), ScaledSum(r.t, r.xy, -r.zs), ScaledSum(r.t, r.zx, r.ys), 0,
                     ScaledSum(r.t, r.xy, r.zs), ScaledSum(r.t, r.yy, r.c), ScaledSum(r.t, r.yz, -r.xs), 0,
                     ScaledSum(r.t, r.zx, -r.ys), ScaledSum(r.t, r.yz, r.xs), ScaledSum(r.t, r.zz, r.c), 0, 0, 0, 0, 1);
    // Returned by value, so a later call on this thread cannot change a matrix already handed out.
    return store;
}

Matrix4f Matrix4f::Translate(float x, float y, float z, int order) const noexcept
{
    return Combined(*this, Translation(x, y, z), order);
}

Matrix4f Matrix4f::Translate(const Vector3f& v, int order) const noexcept
{
    return Combined(*this, Translation(v.x, v.y, v.z), order);
}

Matrix4f Matrix4f::Scale(float x, float y, float z, int order) const noexcept
{
    return Combined(*this, Scaling(x, y, z), order);
}

Matrix4f Matrix4f::Scale(const Vector3f& v, int order) const noexcept
{
    return Combined(*this, Scaling(v.x, v.y, v.z), order);
}

Matrix4f Matrix4f::RotateX(float degrees, int order) const noexcept
{
    return Combined(*this, RotationX(degrees), order);
}

Matrix4f Matrix4f::RotateY(float degrees, int order) const noexcept
{
    return Combined(*this, RotationY(degrees), order);
}

Matrix4f Matrix4f::RotateZ(float degrees, int order) const noexcept
{
    return Combined(*this, RotationZ(degrees), order);
}

Matrix4f Matrix4f::Rotate(float degrees, float x, float y, float z, int order) const noexcept
{
    return Combined(*this, Rotation(degrees, x, y, z), order);
}

// Nothing is checked: equal left and right, bottom and top, or near and far divide by zero.
void Frustum(Matrix4f& m, float left, float right, float bottom, float top, float near, float far) noexcept
{
    const float twoNear = near * 2.0f;
    const float rl = right - left;
    const float tb = top - bottom;
    const float fn = far - near;
    // With near 1 and far 3 the depth terms are -2 and -3, and the -1 makes w = -z. Depth z = -1
    // gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m = Matrix4f(twoNear / rl, 0, 0, 0, 0, twoNear / tb, 0, 0, (right + left) / rl, (top + bottom) / tb,
                 (-far - near) / fn, -1, 0, 0, (-twoNear * far) / fn, 0);
}

// The angle runs from the view axis to the top plane, so it is half the vertical opening: 45 with
// near 1 and aspect 2 gives top about 1 and right about 2.
void Perspective(Matrix4f& m, float angle, float aspect, float near, float far) noexcept
{
    // The float literal is widened, so pi keeps float precision; a double literal could change the
    // last bits of results.
    const double pi = 3.1415927f;
    const float radians = static_cast<float>(((static_cast<double>(angle) * 2.0) * pi) / 360.0);
    const float top = static_cast<float>(std::tan(static_cast<double>(radians))) * near;
    const float right = top * aspect;
    Frustum(m, -right, right, -top, top, near, far);
}

}  // namespace orvane
