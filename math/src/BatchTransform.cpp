#include "orvane/math/BatchTransform.h"

#include "ProductKernels.h"

namespace orvane {

void Transform(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count)
{
    detail::ActiveProductKernels().transform(m.Data(), in, out, count);
}

// in[n] * m is m's transpose times in[n], summed in the same order.
void TransformRows(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count)
{
    float transposed[16];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            transposed[4 * i + j] = m[4 * j + i];
        }
    }
    detail::ActiveProductKernels().transform(transposed, in, out, count);
}

}  // namespace orvane
