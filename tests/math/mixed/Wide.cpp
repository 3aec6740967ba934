// Compiled for x86-64-v3: the library's inline code here is AVX2 code.
#include "Shared.h"

float WideComputed(float seed)
{
    return Computed(seed);
}
