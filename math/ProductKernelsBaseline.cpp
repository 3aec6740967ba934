// The products with SSE2 alone, the x86-64 baseline (and plain C++ elsewhere).
#include "math/ProductKernels.h"

namespace {

void Product(const float* a, const float* b, float* r)
{
    // The first addition is made in double too: a negative product too small
    // for a float must round to -0, which 0.0f + (float product) would turn
    // into +0.
    for (int i = 0; i < 4; ++i) {
        const float* row = a + 4 * i;
        for (int j = 0; j < 4; ++j) {
            float e = static_cast<float>(0.0 + static_cast<double>(row[0]) * b[j]);
            e = static_cast<float>(e + static_cast<double>(row[1]) * b[4 + j]);
            e = static_cast<float>(e + static_cast<double>(row[2]) * b[8 + j]);
            r[4 * i + j] = static_cast<float>(e + static_cast<double>(row[3]) * b[12 + j]);
        }
    }
}

void ProductAssign(const float* a, const float* b, float* r)
{
    double wideA[16];
    double wideB[16];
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
            r[4 * i + j] = static_cast<float>(e[j]);
        }
    }
}

void MatrixTimesVector(const float* a, const float* v, float* r)
{
    const double x = v[0], y = v[1], z = v[2], w = v[3];
    for (int i = 0; i < 4; ++i) {
        r[i] = static_cast<float>(x * static_cast<double>(a[i]) + y * static_cast<double>(a[4 + i]) +
                                  z * static_cast<double>(a[8 + i]) + w * static_cast<double>(a[12 + i]));
    }
}

}  // namespace

const ProductKernels baselineKernels = {Product, ProductAssign, MatrixTimesVector};
