#pragma once

#include "FloatingPointEnvironment.h"
#include "Matrix4f.h"
#include "Vector4f.h"

#include <cstddef>

namespace orvane {

// out[n] = m * in[n] for n below count, each bit for bit Matrix4f * Vector4f.
// in and out are the same array or do not overlap. The vectors run on kernels
// chosen once for the processor (AVX2 with FMA, AVX or SSE2), so the choice
// is paid once per call rather than once per vector. Nothing is allocated or
// kept: threads may transform at the same time.
void Transform(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count) noexcept;

// out[n] = in[n] * m, each bit for bit Vector4f * Matrix4f, on the same terms.
void TransformRows(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count) noexcept;

}  // namespace orvane
