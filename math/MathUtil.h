#pragma once

#include <cmath>

// True when |a - b|, the difference rounded to float, is strictly below
// 0.00001f. A NaN difference is never nearly equal.
inline bool NearlyEqual(float a, float b)
{
    return std::fabs(a - b) < 0.00001f;
}

// degrees * 0.017453292f (the float nearest pi/180), rounded to float.
inline float DegreesToRadians(float degrees)
{
    return degrees * 0.017453292f;
}
