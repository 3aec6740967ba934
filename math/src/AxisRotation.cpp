/*
 * Turns an angle in degrees and an axis into the float products from which the rotation builders
 * assemble their entries.
 */
#include "AxisRotation.h"

#include "orvane/math/MathUtil.h"

#include <cmath>

namespace orvane::detail {

SineCosine SineCosineOfDegrees(float degrees)
{
    const double radians = DegreesToRadians(degrees);
    return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

bool AxisRotationTermsOf(float degrees, float x, float y, float z, AxisRotationTerms& terms)
{
    const SineCosine a = SineCosineOfDegrees(degrees);
    // The sum of squares is rounded to float before the root is taken, so a very short axis counts
    // as zero too: (1e-30, 0, 0) gives 1e-60, which rounds to 0. In that case terms is left
    // untouched.
    const float squaredLength =
        static_cast<float>(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z);
    const float length = static_cast<float>(std::sqrt(static_cast<double>(squaredLength)));
    if (length == 0.0f) {
        return false;
    }
    x /= length;
    y /= length;
    z /= length;

    terms.xx = x * x;
    terms.yy = y * y;
    terms.zz = z * z;
    terms.xy = x * y;
    terms.yz = y * z;
    terms.zx = z * x;
    terms.xs = x * a.s;
    terms.ys = y * a.s;
    terms.zs = z * a.s;
    terms.t = 1.0f - a.c;
    terms.c = a.c;
    return true;
}

}  // namespace orvane::detail
