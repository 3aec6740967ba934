#include "orvane/math/FloatingPointEnvironment.h"

#include <cfenv>
#include <limits>

namespace orvane {

bool FloatingPointEnvironmentIsExact() noexcept
{
    // Half the smallest normal float is a denormal and doubling it gives the
    // normal back, unless results are flushed to zero (the half becomes 0)
    // or denormal inputs are read as zero (the doubling reads 0). Volatile,
    // so that the compiler cannot fold the operations and the processor's
    // current modes decide them.
    volatile float smallestNormal = std::numeric_limits<float>::min();
    volatile float half = 0.5f;
    volatile float two = 2.0f;
    volatile float denormal = smallestNormal * half;
    const bool keepsDenormals = denormal * two == smallestNormal;
    return std::fegetround() == FE_TONEAREST && keepsDenormals;
}

}  // namespace orvane
