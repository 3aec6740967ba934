#pragma once

// The OpenGL orthographic projection and viewing matrix, as glOrtho and
// gluLookAt build them, stored as every Matrix4f is (docs/MATH.md, "View
// matrices"). Degenerate arguments are not reported: a zero-width box
// divides by zero, and eye == centre or up along the view gives zero rows.

#include "FloatingPointEnvironment.h"
#include "Matrix4f.h"
#include "Vector3f.h"

namespace orvane {

// Maps the box [left, right] x [bottom, top] x [-zNear, -zFar] of eye space
// onto the cube [-1, 1]^3; each element one expression in double, rounded once.
[[nodiscard]] Matrix4f Ortho(float left, float right, float bottom, float top, float zNear, float zFar) noexcept;

// From world to eye space for an eye at eye looking at centre, with up
// pointing up on the screen; right-handed, looking down -z.
[[nodiscard]] Matrix4f LookAt(const Vector3f& eye, const Vector3f& centre, const Vector3f& up) noexcept;

}  // namespace orvane
