/*
 * Picks the kernel set on first use and keeps the choice in one atomic pointer. The pointer starts
 * at a table of resolving functions; the first product or transform called through it swaps in the
 * best set and runs it, and later calls load that set directly. UseProductKernels can install a
 * particular set before or after that.
 */
#include "ProductKernels.h"
#include "ProductKernelSelection.h"

namespace orvane::detail {
namespace {

// Null means that the path has no kernels in this build. Callers that dereference the result ask
// CpuOffers first, which refuses such a path.
const ProductKernels* KernelsOf(ProductKernelPath path)
{
    switch (path) {
        case ProductKernelPath::Baseline:
            return &baselineKernels;
#if ORVANE_WIDE_PRODUCT_KERNELS
        case ProductKernelPath::Avx:
            return &avxKernels;
        case ProductKernelPath::Avx2Fma:
            return &avx2FmaKernels;
#endif
        default:
            return nullptr;
    }
}

// The order matters: a processor with AVX2 also offers AVX, so testing AVX first would hide the
// faster set.
const ProductKernels& Best()
{
    if (CpuOffers(ProductKernelPath::Avx2Fma)) {
        return *KernelsOf(ProductKernelPath::Avx2Fma);
    }
    if (CpuOffers(ProductKernelPath::Avx)) {
        return *KernelsOf(ProductKernelPath::Avx);
    }
    return baselineKernels;
}

// Declared ahead because Resolved needs the table's address, while the table's functions call
// Resolved.
extern const ProductKernels resolvingKernels;

// Installs the best set unless one was forced meanwhile, and returns the one
// installed.
const ProductKernels& Resolved()
{
    const ProductKernels* expected = &resolvingKernels;
    const ProductKernels* best = &Best();
    // A failed exchange writes the pointer it found into expected, so expected still names the
    // resolving table only if this call installed best. Relaxed order is enough, as the tables are
    // constant and nothing else is published with the pointer.
    activeProductKernels.compare_exchange_strong(expected, best, std::memory_order_relaxed);
    return expected == &resolvingKernels ? *best : *expected;
}

// This cannot call itself again: Resolved returns a set of real kernels, never the resolving
// table.
void ResolvingProduct(const float* a, const float* b, float* r)
{
    Resolved().product(a, b, r);
}

void ResolvingProductAssign(const float* a, const float* b, float* r)
{
    Resolved().productAssign(a, b, r);
}

void ResolvingTransform(const float* m, const Vector4f* in, Vector4f* out, std::size_t count)
{
    Resolved().transform(m, in, out, count);
}

const ProductKernels resolvingKernels = {ResolvingProduct, ResolvingProductAssign, ResolvingTransform};

}  // namespace

// Initialized with a constant, so products run by static initializers of other files already find
// a usable table.
std::atomic<const ProductKernels*> activeProductKernels{&resolvingKernels};

const char* NameOf(ProductKernelPath path)
{
    switch (path) {
        case ProductKernelPath::Baseline:
            return "baseline";
        case ProductKernelPath::Avx:
            return "avx";
        case ProductKernelPath::Avx2Fma:
            return "avx2+fma";
    }
    return "unknown";
}

bool CpuOffers(ProductKernelPath path)
{
#if ORVANE_WIDE_PRODUCT_KERNELS
    // Fills the processor data that __builtin_cpu_supports reads, which may not be ready yet
    // during static initialization.
    __builtin_cpu_init();
    switch (path) {
        case ProductKernelPath::Baseline:
            return true;
        case ProductKernelPath::Avx:
            return __builtin_cpu_supports("avx");
        case ProductKernelPath::Avx2Fma:
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }
    return false;
#else
    return path == ProductKernelPath::Baseline;
#endif
}

bool UseProductKernels(ProductKernelPath path)
{
    // A refused path leaves the installed set as it was.
    if (!CpuOffers(path)) {
        return false;
    }
    activeProductKernels.store(KernelsOf(path), std::memory_order_relaxed);
    return true;
}

ProductKernelPath ActiveProductKernelPath()
{
    // Resolving first installs a set if none has been chosen yet, so the loop compares against
    // real kernels.
    const ProductKernels* active = &Resolved();
    for (ProductKernelPath path : allProductKernelPaths) {
        if (KernelsOf(path) == active) {
            return path;
        }
    }
    return ProductKernelPath::Baseline;
}

}  // namespace orvane::detail
