/*
 * Pins down the scalar helpers and the vector classes at their edges: the tolerance limit, NaN and
 * infinity, the exact conversion factor, default values and component order.
 */
#include "LibraryNames.h"
#include "ExactFloat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct NearlyEqualCase {
    float a;
    float b;
    bool expected;
};

TEST(NearlyEqual, StrictlyBelowTheTolerance)
{
    const float tolerance = 0.00001f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Rounding decides the cases near 1 and 100. 1 + 1e-5f lands about 1.0014e-5 above 1, over the
    // tolerance, while floats near 100 are about 7.6e-6 apart, so that sum lands one step away,
    // under it. Infinity minus infinity is NaN, which is not below any tolerance.
    const NearlyEqualCase cases[] = {
        {0, tolerance, false},    {0, std::nextafter(tolerance, 0.0f), true},
        {-tolerance, 0, false},   {1, 1 + 1e-5f, false},
        {100, 100 + 1e-5f, true}, {0.0f, -0.0f, true},
        {nan, nan, false},        {nan, 0, false},
        {inf, inf, false},
    };
    for (const NearlyEqualCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(NearlyEqual(c.a, c.b), c.expected);
    }
}

TEST(DegreesToRadians, MultipliesByTheFloatNearestPiOver180)
{
    // The quotient is formed in double and rounded once, giving a single float factor.
    const float factor = static_cast<float>(3.14159265358979323846 / 180);
    for (float degrees : {0.0f, 0.4f, 90.0f, -30.0f, 1e6f}) {
        EXPECT_EQ(Bits(DegreesToRadians(degrees)), Bits(degrees * factor)) << degrees;
    }
}

TEST(Vectors, DefaultIsZeroIncludingW)
{
    const Vector4f v4;
    EXPECT_TRUE(SameBits(v4, Vector4f(0, 0, 0, 0)));
    const Vector3f v3;
    EXPECT_TRUE(SameBits(v3, Vector3f(0, 0, 0)));
    const Vector2f v2;
    EXPECT_EQ(v2.x, 0.0f);
    EXPECT_EQ(v2.y, 0.0f);
}

TEST(Vectors, IndexNamesTheComponentsInOrder)
{
    Vector4f v(1, 2, 3, 4);
    for (int i = 0; i < 4; ++i) {
        // The cast selects the const operator[]; the assignment below goes through the non-const
        // one.
        EXPECT_EQ(static_cast<const Vector4f&>(v)[i], i + 1);
        v[i] = 10.0f * (i + 1);
    }
    EXPECT_TRUE(SameBits(v, Vector4f(10, 20, 30, 40)));
    Vector3f u(1, 2, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<const Vector3f&>(u)[i], i + 1);
        u[i] = -u[i];
    }
    EXPECT_TRUE(SameBits(u, Vector3f(-1, -2, -3)));
}

}  // namespace
