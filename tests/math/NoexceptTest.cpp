// Compile-time promises of the library's interface: nothing throws, and the
// constructors, accessors, identities, translations and scalings fold to
// constants with the bits they have at run time.
#include "LibraryNames.h"

#include <orvane/math/Printing.h>
#include <orvane/math/SameBits.h>

#include <utility>

namespace {

// Named only inside noexcept(), which clang counts as no use.
[[maybe_unused]] const Matrix4f m4;
[[maybe_unused]] const Matrix3f m3;
[[maybe_unused]] const Vector4f v4;
[[maybe_unused]] const Vector3f v3;
[[maybe_unused]] const Vector2f v2;

// The operands of noexcept() are never evaluated: the compiler looks only at the functions each
// expression would call, conversions such as int to float included, so the values do not matter.
// One call in a chain that may throw makes the whole assertion fail.
static_assert(noexcept(m4 + m4) && noexcept(m4 * m4) && noexcept(m4 * 2.0f) && noexcept(2.0f / m4) && noexcept(
    -m4) && noexcept(m4 == m4) && noexcept(m4.Transpose()) && noexcept(m4 * v4) && noexcept(v4 * m4));
static_assert(noexcept(Matrix4f::Rotation(1, 2, 3, 4)) && noexcept(m4.RotateY(1, 0)) && noexcept(m4.Translate(v3, 1)));
static_assert(noexcept(m3 * m3) && noexcept(m3 * v3) && noexcept(v3 * m3) && noexcept(m3 / 2.0f) && noexcept(
    Matrix3f::Rotation(1, 2, 3, 4)) && noexcept(m3.Scale(v2, 1)) && noexcept(m3 != m3));
static_assert(noexcept(NearlyEqual(1,
                                   2)) && noexcept(DegreesToRadians(1)) && noexcept(FloatingPointEnvironmentIsExact()));
// The null pointers are never read, since nothing here runs; they only select the overload.
static_assert(noexcept(Transform(m4, nullptr, nullptr, 0)) && noexcept(TransformRows(m4, nullptr, nullptr, 0)));
// m4 is const and cannot bind to the output parameter, so declval supplies a Matrix4f&. It is
// itself noexcept and so leaves the answer to the function under test.
static_assert(noexcept(Frustum(std::declval<Matrix4f&>(), 1, 2, 3, 4, 5,
                               6)) && noexcept(Perspective(std::declval<Matrix4f&>(), 1, 2, 3, 4)));
static_assert(noexcept(v3 + v3) && noexcept(v4 / 2.0f) && noexcept(Dot(v2, v2)) && noexcept(Length(v3)) && noexcept(
    Normalize(v4)) && noexcept(Cross(v3, v3)) && noexcept(Lerp(v2, v2, 0)));
static_assert(noexcept(Inverse(m4)) && noexcept(Determinant(m3)) && noexcept(NormalMatrix(m4)) && noexcept(UpperLeft(
    m4)) && noexcept(Ortho(1, 2, 3, 4, 5, 6)) && noexcept(LookAt(v3, v3, v3)) && noexcept(orvane::SameBits(m3, m3)));

// A constexpr variable must be initialised by a constant expression, so these lines stop compiling
// if a factory loses its constexpr.
constexpr Matrix4f translation = Matrix4f::Translation(1, 2, 3);
constexpr Matrix4f scaling = Matrix4f::Scaling(4, 5, 6);
constexpr Matrix3f plane = Matrix3f::Translation(7, 8), planeScaling = Matrix3f::Scaling(2, 3);
// Elements 12 to 14 hold the translation and 0, 5 and 10 the scale factors, so scaling[10] is the
// third factor, 6. Such small integers are exact floats, and == is enough.
static_assert(translation[12] == 1 && translation[15] == 1 && scaling[10] == 6 && Matrix4f()[5] == 1);
static_assert(plane(0, 2) == 7 && planeScaling[4] == 3 && Matrix3f()(2, 2) == 1 && Vector4f(1, 2, 3, 4)[3] == 4);

}  // namespace
