// The products with AVX2 and FMA.
#include "ProductKernels.h"

#if ORVANE_WIDE_PRODUCT_KERNELS
#include <immintrin.h>

#define ORVANE_KERNEL __attribute__((target("avx2,fma")))

namespace orvane::detail {
namespace {

ORVANE_KERNEL inline __m256d MultiplyAdd(__m256d x, __m256d y, __m256d acc)
{
    return _mm256_fmadd_pd(x, y, acc);
}

ORVANE_KERNEL inline __m256d Broadcast(__m256d wide, int k)
{
    switch (k) {
        case 0:
            return _mm256_permute4x64_pd(wide, 0x00);
        case 1:
            return _mm256_permute4x64_pd(wide, 0x55);
        case 2:
            return _mm256_permute4x64_pd(wide, 0xAA);
        default:
            return _mm256_permute4x64_pd(wide, 0xFF);
    }
}

// (float)(0.0 + p) for the exact product p is the float fma of the two
// factors and +0, signs of zero included: +0 from an exact -0 product, -0
// from a negative product too small for a float. No conversion is needed.
ORVANE_KERNEL inline __m128 FirstSum(const float* a, __m256d, __m128 row0, __m256d)
{
    return _mm_fmadd_ps(_mm_broadcast_ss(a), row0, _mm_setzero_ps());
}

}  // namespace

#include "WideProductKernels.inc"

const ProductKernels avx2FmaKernels = {Product, ProductAssign, Transform};

}  // namespace orvane::detail
#endif
