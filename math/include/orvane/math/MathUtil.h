#pragma once

#include "FloatingPointEnvironment.h"

#include <cmath>

namespace orvane {

// True when |a - b|, the difference rounded to float, is strictly below
// 0.00001f. A NaN difference is never nearly equal.
[[nodiscard]] inline bool NearlyEqual(float a, float b) noexcept
{
    return std::fabs(a - b) < 0.00001f;
}

// degrees * 0.017453292f (the float nearest pi/180), rounded to float.
[[nodiscard]] inline float DegreesToRadians(float degrees) noexcept
{
    return degrees * 0.017453292f;
}

}  // namespace orvane
