// The products with SSE2 alone, the x86-64 baseline (and plain C++ elsewhere).
#include "ProductKernels.h"

#include "orvane/math/MatrixVectorProducts.h"

#include <cstring>

namespace orvane::detail {
namespace {

void Product(const float* a, const float* b, float* r)
{
    // The first addition is made in double too: a negative product too small
    // for a float must round to -0, which 0.0f + (float product) would turn
    // into +0. The result is built in a local so that the compiler need not
    // reload the operands after each element in case r overlaps them.
    float result[16];
    for (int i = 0; i < 4; ++i) {
        const float* row = a + 4 * i;
        for (int j = 0; j < 4; ++j) {
            float e = static_cast<float>(0.0 + static_cast<double>(row[0]) * b[j]);
            e = static_cast<float>(e + static_cast<double>(row[1]) * b[4 + j]);
            e = static_cast<float>(e + static_cast<double>(row[2]) * b[8 + j]);
            result[4 * i + j] = static_cast<float>(e + static_cast<double>(row[3]) * b[12 + j]);
        }
    }
    std::memcpy(r, result, sizeof result);
}

void ProductAssign(const float* a, const float* b, float* r)
{
    double wideA[16];
    double wideB[16];
    float result[16];
    for (int n = 0; n < 16; ++n) {
        wideA[n] = a[n];
        wideB[n] = b[n];
    }
    for (int i = 0; i < 4; ++i) {
        double e[4];
        for (int j = 0; j < 4; ++j) {
            e[j] = wideA[4 * i] * wideB[j];
        }
        for (int k = 1; k < 4; ++k) {
            for (int j = 0; j < 4; ++j) {
                e[j] += wideA[4 * i + k] * wideB[4 * k + j];
            }
        }
        for (int j = 0; j < 4; ++j) {
            result[4 * i + j] = static_cast<float>(e[j]);
        }
    }
    std::memcpy(r, result, sizeof result);
}

// A local copy of the matrix, which out cannot overlap, lets the compiler
// keep the matrix in registers instead of reloading it after each vector.
void Transform(const float* m, const Vector4f* in, Vector4f* out, std::size_t count)
{
    float matrix[16];
    std::memcpy(matrix, m, sizeof matrix);
    for (std::size_t n = 0; n < count; ++n) {
        out[n] = MatrixTimesVector(matrix, in[n]);
    }
}

}  // namespace

const ProductKernels baselineKernels = {Product, ProductAssign, Transform};

}  // namespace orvane::detail
