#pragma once

// Every result of this library is specified bit for bit under IEEE 754
// single and double precision, evaluated as written. Fast-math modes break
// that twice: the compiler reorders and fuses the inline code, and linking
// with -ffast-math installs flush-to-zero and denormals-are-zero for the
// whole program.
#if defined(__FAST_MATH__) || defined(_M_FP_FAST)
#error \
    "orvane/math: results are bit-exact only under IEEE floating point; -ffast-math, -Ofast and /fp:fast break them. Build the code that includes this header, and link the program, with -fno-fast-math (/fp:precise)."
#endif

namespace orvane {

// Whether the calling thread's floating-point environment is the one the
// library's results assume: round to nearest even, no flush-to-zero, no
// denormals-are-zero. Under any other environment results may differ.
[[nodiscard]] bool FloatingPointEnvironmentIsExact() noexcept;

}  // namespace orvane
