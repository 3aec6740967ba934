#pragma once

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"

namespace orvane {

// True when |a - b|, the difference rounded to float, is strictly below
// 0.00001f. A NaN difference is never nearly equal.
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline bool NearlyEqual(float a, float b) noexcept
{
    // The magnitude by hand rather than std::fabs, whose out-of-line copy
    // carries no instruction set in its name.
    const float difference = a - b;
    return (difference < 0.0f ? -difference : difference) < 0.00001f;
}

// degrees * 0.017453292f (the float nearest pi/180), rounded to float.
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline float DegreesToRadians(float degrees) noexcept
{
    return degrees * 0.017453292f;
}

}  // namespace orvane
