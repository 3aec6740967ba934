/*
 * Builds an orthographic projection and a viewing matrix, their elements listed column by column,
 * so the translation comes last.
 */
#include <orvane/math/VectorOperations.h>
#include <orvane/math/ViewMatrices.h>

namespace orvane {

Matrix4f Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept
{
    const auto D = [](float value) { return static_cast<double>(value); };
    const double l = D(left), r = D(right), b = D(bottom), t = D(top), n = D(zNear), f = D(zFar);
    const auto F = [](double value) { return static_cast<float>(value); };
    // Left 0 and right 800 give scale 0.0025 and offset -1, taking x to [-1, 1]; opposite bounds
    // must differ.
    return Matrix4f(F(2 / (r - l)), 0, 0, 0, 0, F(2 / (t - b)), 0, 0, 0, 0, F(-2 / (f - n)), 0, F(-(r + l) / (r - l)),
                    F(-(t + b) / (t - b)), F(-(f + n) / (f - n)), 1);
}

Matrix4f LookAt(const Vector3f& eye, const Vector3f& centre, const Vector3f& up) noexcept
{
    const Vector3f forward = Normalize(centre - eye);
    const Vector3f side = Normalize(Cross(forward, up));
    // Needs no Normalize, since side and forward are perpendicular unit vectors.
    const Vector3f upward = Cross(side, forward);
    // The dot products move eye to the origin: eye (0, 0, 5) facing the origin gives z offset -5.
    return Matrix4f(side.x, upward.x, -forward.x, 0, side.y, upward.y, -forward.y, 0, side.z, upward.z, -forward.z, 0,
                    -Dot(side, eye), -Dot(upward, eye), Dot(forward, eye), 1);
}

}  // namespace orvane
