#pragma once

// For tests and benchmarks only: which kernel sets this processor can run,
// and forcing one. The program itself never calls these; it runs the best
// set on its first product. Not installed.

namespace orvane::detail {

enum class ProductKernelPath { Baseline, Avx, Avx2Fma };

// All paths from the slowest to the fastest.
constexpr ProductKernelPath allProductKernelPaths[] = {ProductKernelPath::Baseline, ProductKernelPath::Avx,
                                                       ProductKernelPath::Avx2Fma};

// "baseline", "avx" or "avx2+fma".
[[nodiscard]] const char* NameOf(ProductKernelPath path);
// Whether this build has the path and this processor (and its OS) can run it.
[[nodiscard]] bool CpuOffers(ProductKernelPath path);
// Makes every later product use path; returns false and changes nothing when
// the processor cannot run it. Not to be called while another thread
// multiplies matrices.
bool UseProductKernels(ProductKernelPath path);
// The path the products use now, choosing the best one if none was chosen yet.
ProductKernelPath ActiveProductKernelPath();

}  // namespace orvane::detail
