#pragma once

// Building blocks shared by the 3x3 and 4x4 rotation builders. Angles are in
// degrees, converted by DegreesToRadians; sine and cosine are taken in double
// and rounded to float.

namespace orvane::detail {

struct SineCosine {
    float s;
    float c;
};

SineCosine SineCosineOfDegrees(float degrees);

// The float terms of a rotation about the axis (x, y, z) after the axis is
// divided by its length.
struct AxisRotationTerms {
    float xx, yy, zz;
    float xy, yz, zx;
    float xs, ys, zs;
    float t;
    float c;
};

// Fills terms and returns true, or returns false when the axis length,
// rounded to float, is 0.
bool AxisRotationTermsOf(float degrees, float x, float y, float z, AxisRotationTerms& terms);

// t * a + b evaluated in double, rounded to float once.
inline float ScaledSum(float t, float a, float b)
{
    return static_cast<float>(static_cast<double>(t) * static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace orvane::detail
