// The products with AVX: four doubles per register, separate multiply and add.
#include "ProductKernels.h"

#if ORVANE_WIDE_PRODUCT_KERNELS
#include <immintrin.h>

#define ORVANE_KERNEL __attribute__((target("avx")))

namespace orvane::detail {
namespace {

ORVANE_KERNEL inline __m256d MultiplyAdd(__m256d x, __m256d y, __m256d acc)
{
    return _mm256_add_pd(acc, _mm256_mul_pd(x, y));
}

// Without AVX2 no instruction crosses the 128-bit halves per element: the
// half holding element k is copied to both halves, then k taken from each.
ORVANE_KERNEL inline __m256d Broadcast(__m256d wide, int k)
{
    const __m256d half = k < 2 ? _mm256_permute2f128_pd(wide, wide, 0x00) : _mm256_permute2f128_pd(wide, wide, 0x11);
    return k % 2 == 0 ? _mm256_permute_pd(half, 0x0) : _mm256_permute_pd(half, 0xF);
}

ORVANE_KERNEL inline __m128 FirstSum(const float*, __m256d wideA, __m128, __m256d wideRow0)
{
    const __m256d product = _mm256_mul_pd(wideA, wideRow0);
    return _mm256_cvtpd_ps(_mm256_add_pd(_mm256_setzero_pd(), product));
}

}  // namespace

#include "WideProductKernels.inc"

const ProductKernels avxKernels = {Product, ProductAssign, Transform};

}  // namespace orvane::detail
#endif
