#pragma once

// Every result of this library is specified bit for bit under IEEE 754
// single and double precision, each operation rounded to its own type and
// evaluated as written. The modes below break that, so a file compiled under
// one of them stops here; docs/MATH.md lists what is refused and what is
// accepted. Linking with -ffast-math or -funsafe-math-optimizations also
// installs flush-to-zero and denormals-are-zero for the whole program.
#if defined(__FAST_MATH__) || defined(_M_FP_FAST)
#error \
    "orvane/math: results are bit-exact only under IEEE floating point; -ffast-math, -Ofast and /fp:fast break them. Build the code that includes this header, and link the program, with -fno-fast-math (/fp:precise)."
#elif defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__
#error \
    "orvane/math: -ffinite-math-only lets the compiler assume there is no NaN or infinity, which changes results and comparisons such as NearlyEqual(NaN, 0). Build the code that includes this header with -fno-finite-math-only."
#elif defined(__ASSOCIATIVE_MATH__) || defined(__RECIPROCAL_MATH__) || defined(__NO_SIGNED_ZEROS__)
#error \
    "orvane/math: -funsafe-math-optimizations (or -fassociative-math, -freciprocal-math, -fno-signed-zeros) reorders sums, replaces divisions and drops the sign of zero. Build the code that includes this header, and link the program, with -fno-unsafe-math-optimizations."
#elif defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#error \
    "orvane/math: floating point here is evaluated in more precision than its type (__FLT_EVAL_METHOD__ is not 0: x87 code, -m32 or -mfpmath=387), so results are rounded twice or not at all. Build the code that includes this header with -msse2 -mfpmath=sse."
#endif

namespace orvane {

// Whether the calling thread's floating-point environment is the one the
// library's results assume: round to nearest even, no flush-to-zero, no
// denormals-are-zero. Under any other environment results may differ.
[[nodiscard]] bool FloatingPointEnvironmentIsExact() noexcept;

}  // namespace orvane
