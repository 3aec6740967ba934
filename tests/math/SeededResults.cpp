// Prints the bits of the products that are inline in the headers, on the
// seeded cases of SeededInputs.h, one case per line, then those of the
// vector operations, inverses and view matrices (VectorResults.h). The math
// tests' build for x86-64-v3 (AVX2 and FMA inline) must print exactly what
// the baseline build prints: run_x86_64_v3.sh compares the two.
//
// Usage: math_seeded_results [number of cases, default 100000]

#include "LibraryNames.h"
#include "SeededInputs.h"
#include "VectorResults.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// NaNs print as one pattern: their payload is the hardware's choice.
void Print(const Vector4f& v)
{
    for (int k = 0; k < 4; ++k) {
        std::printf(" %08x", std::isnan(v[k]) ? 0x7fc00000u : static_cast<unsigned>(Bits(v[k])));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    seeded::Inputs inputs(20261225);
    float a[16], b[16], v[4];
    for (long n = 0; n < count; ++n) {
        inputs.Next(a, b, v);
        const Matrix4f m(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                         a[15]);
        Vector4f vector(v[0], v[1], v[2], v[3]);
        std::printf("%ld", n);
        Print(m * vector);
        Print(vector * m);
        Print(vector *= m);
        Print(vector);
        std::printf("\n");
    }
    seeded::PrintVectorResults(count / 10);
    return 0;
}
