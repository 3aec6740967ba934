#pragma once

// Writes vectors and matrices as text that reads back to the same bits: each
// float as %.9g in the "C" locale, or as a hexadecimal float ("%a") when the
// stream is set to std::hexfloat. A vector is "(x, y, z)"; a matrix is its
// columns in storage order, "[(m0, m1, m2, m3), (m4, ...), ...]". A NaN
// prints as nan or -nan, without its payload.

#include "FloatingPointEnvironment.h"
#include "Matrix3f.h"
#include "Matrix4f.h"
#include "Vector2f.h"
#include "Vector3f.h"
#include "Vector4f.h"

#include <iosfwd>

namespace orvane {

std::ostream& operator<<(std::ostream& out, const Vector2f& v);
std::ostream& operator<<(std::ostream& out, const Vector3f& v);
std::ostream& operator<<(std::ostream& out, const Vector4f& v);
std::ostream& operator<<(std::ostream& out, const Matrix3f& m);
std::ostream& operator<<(std::ostream& out, const Matrix4f& m);

}  // namespace orvane
