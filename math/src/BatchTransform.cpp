#include "orvane/math/BatchTransform.h"

#include "ProductKernels.h"

namespace orvane {

void Transform(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count) noexcept
{
    detail::ActiveProductKernels().transform(m.Data(), in, out, count);
}

// in[n] * m is m's transpose times in[n], summed in the same order.
void TransformRows(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count) noexcept
{
    const Matrix4f transposed = m.Transpose();
    detail::ActiveProductKernels().transform(transposed.Data(), in, out, count);
}

}  // namespace orvane
