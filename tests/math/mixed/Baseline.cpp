// A program whose files are built for different processors: this one for
// the x86-64 baseline, Wide.cpp for x86-64-v3. On a processor without AVX2
// only this file's code runs, and none of the AVX2 copies of the library's
// inline functions that Wide.cpp's object carries may be what it calls. Where
// AVX2 is there, both files' results must agree to the bit. Exit code 0 when
// all is well.
#include "Shared.h"

#include <cstdio>
#include <cstring>

float WideComputed(float seed);

int main(int argc, char**)
{
    const float seed = static_cast<float>(argc) + 0.125f;
    const float baseline = Computed(seed);
    if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) {
        std::printf("baseline only: %a\n", static_cast<double>(baseline));
        return 0;
    }
    const float wide = WideComputed(seed);
    std::printf("baseline %a, x86-64-v3 %a\n", static_cast<double>(baseline), static_cast<double>(wide));
    return std::memcmp(&baseline, &wide, sizeof baseline) == 0 ? 0 : 1;
}
