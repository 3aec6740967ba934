// Results of the library's pure functions dropped by mistake: each of the
// four statements in main must draw a warning.
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix4f.h>

int main()
{
    orvane::Matrix4f m;
    m.RotateY(30, 1);
    m* m;
    m.Transpose();
    orvane::NearlyEqual(1, 2);
    return 0;
}
