#pragma once

#include "orvane/math/Vector4f.h"

#include <atomic>
#include <cstddef>

// The matrix products of Matrix4f and the batch transform, one set of kernels per instruction set,
// chosen once at run time from what the processor offers. Every set gives
// the same bits for every result that is not NaN; they differ only in speed.
//
// The kernels assume the default floating-point environment: round to
// nearest even, no flush-to-zero, no denormals-are-zero.

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define ORVANE_WIDE_PRODUCT_KERNELS 1
#endif

// The tables and the dispatch pointer stay inside the library: a shared
// library exports functions only. (A Windows DLL exports no data either way.)
#if defined(__GNUC__) && !defined(_WIN32)
#define ORVANE_LIBRARY_INTERNAL __attribute__((visibility("hidden")))
#else
#define ORVANE_LIBRARY_INTERNAL
#endif

namespace orvane::detail {

struct ProductKernels {
    // r[4i + j] = sum over k of a[4i + k] b[4k + j], each product in double,
    // rounded to float after each addition to an element that starts at 0.
    void (*product)(const float* a, const float* b, float* r);
    // The same four products summed in double and rounded to float once.
    void (*productAssign)(const float* a, const float* b, float* r);
    // out[n] = m * in[n] for n below count, each as MatrixTimesVector
    // (MatrixVectorProducts.h); in and out are the same or do not overlap.
    void (*transform)(const float* m, const Vector4f* in, Vector4f* out, std::size_t count);
};

ORVANE_LIBRARY_INTERNAL extern const ProductKernels baselineKernels;
#if ORVANE_WIDE_PRODUCT_KERNELS
ORVANE_LIBRARY_INTERNAL extern const ProductKernels avxKernels;
ORVANE_LIBRARY_INTERNAL extern const ProductKernels avx2FmaKernels;
#endif

// Starts as a set whose kernels choose the best set the processor offers,
// store it here and then run it.
ORVANE_LIBRARY_INTERNAL extern std::atomic<const ProductKernels*> activeProductKernels;

inline const ProductKernels& ActiveProductKernels()
{
    return *activeProductKernels.load(std::memory_order_relaxed);
}

}  // namespace orvane::detail
