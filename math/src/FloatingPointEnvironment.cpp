#include "orvane/math/FloatingPointEnvironment.h"

#include <cfenv>
#include <limits>

namespace orvane {

bool FloatingPointEnvironmentIsExact()
{
    // Volatile, so that the compiler cannot fold the operations and the
    // processor's current modes decide them.
    volatile float smallestNormal = std::numeric_limits<float>::min();
    volatile float half = 0.5f;
    const float halved = smallestNormal * half;
    const bool keepsDenormalResults = halved != 0.0f;
    volatile float denormal = std::numeric_limits<float>::denorm_min();
    const float doubled = denormal + denormal;
    const bool readsDenormalInputs = doubled != 0.0f;
    return std::fegetround() == FE_TONEAREST && keepsDenormalResults && readsDenormalInputs;
}

}  // namespace orvane
