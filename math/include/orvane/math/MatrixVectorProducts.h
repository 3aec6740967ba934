#pragma once

// The bodies of Matrix4f * Vector4f and Vector4f * Matrix4f, inline in the
// code that includes the header, chosen when that code is compiled:
// - with AVX2 and FMA (__AVX2__ and __FMA__: -march=x86-64-v3, -mavx2 -mfma,
//   -march=native on such a processor) the four doubles of a column go
//   through one register and each step is one fused multiply-add;
// - otherwise plain C++, which on x86-64 is SSE2 code.
// Both give the same bits: a float times a float is exact in double, so
// fma(x, y, acc) in double is acc + x * y rounded once. No call is made and
// nothing is dispatched at run time; Transform (BatchTransform.h) runs many
// vectors on kernels chosen for the processor. The bodies are always
// inlined, and named for the instruction set besides (InstructionSet.h), so
// that files of one program compiled for different instruction sets never
// end up sharing one out-of-line copy.

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "Vector4f.h"

#if defined(__AVX2__) && defined(__FMA__)
#define ORVANE_MATH_INLINE_AVX2_FMA 1
#include <immintrin.h>
#endif

#if defined(__GNUC__)
#define ORVANE_MATH_ALWAYS_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define ORVANE_MATH_ALWAYS_INLINE __forceinline
#else
#define ORVANE_MATH_ALWAYS_INLINE inline
#endif

namespace orvane::detail {

#if defined(ORVANE_MATH_INLINE_AVX2_FMA)

ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE __m256d WidenedBroadcast(float value)
{
    return _mm256_set1_pd(static_cast<double>(value));
}

// Sum over k of v[k] times the four floats at columns + 4k.
ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE Vector4f SumOfScaledColumns(const float* columns,
                                                                                      const Vector4f& v)
{
    __m256d sum = _mm256_mul_pd(_mm256_cvtps_pd(_mm_loadu_ps(columns)), WidenedBroadcast(v.x));
    sum = _mm256_fmadd_pd(_mm256_cvtps_pd(_mm_loadu_ps(columns + 4)), WidenedBroadcast(v.y), sum);
    sum = _mm256_fmadd_pd(_mm256_cvtps_pd(_mm_loadu_ps(columns + 8)), WidenedBroadcast(v.z), sum);
    sum = _mm256_fmadd_pd(_mm256_cvtps_pd(_mm_loadu_ps(columns + 12)), WidenedBroadcast(v.w), sum);
    float r[4];
    _mm_storeu_ps(r, _mm256_cvtpd_ps(sum));
    return Vector4f(r[0], r[1], r[2], r[3]);
}

// r[i] = v[0] a[i] + v[1] a[4 + i] + v[2] a[8 + i] + v[3] a[12 + i] in double,
// left to right, rounded to float once.
ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE Vector4f MatrixTimesVector(const float* a, const Vector4f& v)
{
    return SumOfScaledColumns(a, v);
}

// r[i] = v[0] a[4i] + v[1] a[4i + 1] + v[2] a[4i + 2] + v[3] a[4i + 3], the
// same way: the product with the transpose, transposed in floats first.
ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE Vector4f VectorTimesMatrix(const float* a, const Vector4f& v)
{
    __m128 c0 = _mm_loadu_ps(a), c1 = _mm_loadu_ps(a + 4), c2 = _mm_loadu_ps(a + 8), c3 = _mm_loadu_ps(a + 12);
    _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
    float transposed[16];
    _mm_storeu_ps(transposed, c0);
    _mm_storeu_ps(transposed + 4, c1);
    _mm_storeu_ps(transposed + 8, c2);
    _mm_storeu_ps(transposed + 12, c3);
    return SumOfScaledColumns(transposed, v);
}

#else

ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE Vector4f MatrixTimesVector(const float* a, const Vector4f& v)
{
    const double x = static_cast<double>(v.x), y = static_cast<double>(v.y), z = static_cast<double>(v.z),
                 w = static_cast<double>(v.w);
    double e[4];
    for (int i = 0; i < 4; ++i) {
        e[i] = x * static_cast<double>(a[i]) + y * static_cast<double>(a[4 + i]) + z * static_cast<double>(a[8 + i]) +
               w * static_cast<double>(a[12 + i]);
    }
    return Vector4f(static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2]),
                    static_cast<float>(e[3]));
}

ORVANE_MATH_INSTRUCTION_SET_TAG ORVANE_MATH_ALWAYS_INLINE Vector4f VectorTimesMatrix(const float* a, const Vector4f& v)
{
    const double x = static_cast<double>(v.x), y = static_cast<double>(v.y), z = static_cast<double>(v.z),
                 w = static_cast<double>(v.w);
    double e[4];
    for (int i = 0; i < 4; ++i) {
        const float* column = a + 4 * i;
        e[i] = x * static_cast<double>(column[0]) + y * static_cast<double>(column[1]) +
               z * static_cast<double>(column[2]) + w * static_cast<double>(column[3]);
    }
    return Vector4f(static_cast<float>(e[0]), static_cast<float>(e[1]), static_cast<float>(e[2]),
                    static_cast<float>(e[3]));
}

#endif

}  // namespace orvane::detail
