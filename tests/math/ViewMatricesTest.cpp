// Ortho and LookAt against the recipes of docs/MATH.md (VectorRecipes.h),
// bit for bit, and against what they are for: the box onto the unit cube,
// the eye onto the origin looking down -z.
#include "LibraryNames.h"
#include "ExactFloat.h"
#include "SeededInputs.h"
#include "VectorRecipes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

::testing::AssertionResult SameOrBothNaN(const Matrix4f& actual, const recipe::M4& expected)
{
    for (int i = 0; i < 16; ++i) {
        const bool bothNaN = std::isnan(actual[i]) && std::isnan(expected[i]);
        if (!bothNaN && Bits(actual[i]) != Bits(expected[i])) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual[i] << " instead of " << expected[i];
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ViewMatrices, FollowTheRecipesOnSeededInputs)
{
    seeded::Inputs inputs(20270109);
    float a[16], b[16], v[4];
    for (int c = 0; c < 50000; ++c) {
        inputs.Next(a, b, v);
        ASSERT_TRUE(
            SameOrBothNaN(Ortho(a[0], a[1], a[2], a[3], a[4], a[5]), recipe::Ortho(a[0], a[1], a[2], a[3], a[4], a[5])))
            << "case " << c;
        const Vector3f eye(b[0], b[1], b[2]), centre(b[3], b[4], b[5]), up(v[0], v[1], v[2]);
        ASSERT_TRUE(SameOrBothNaN(LookAt(eye, centre, up),
                                  recipe::LookAt({b[0], b[1], b[2]}, {b[3], b[4], b[5]}, {v[0], v[1], v[2]})))
            << "case " << c;
    }
}

TEST(ViewMatrices, OrthoMapsItsBoxOntoTheUnitCube)
{
    const Matrix4f m = Ortho(-1, 3, 2, 4, 1, 9);
    const Vector4f nearCorner = m * Vector4f(-1, 2, -1, 1), farCorner = m * Vector4f(3, 4, -9, 1);
    EXPECT_TRUE(SameBits(nearCorner, Vector4f(-1, -1, -1, 1)));
    EXPECT_TRUE(SameBits(farCorner, Vector4f(1, 1, 1, 1)));
    EXPECT_TRUE(SameBits(Ortho(0, 2, 0, 1, -1, 1), Matrix4f(1, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, -0.0f, 1)));
    EXPECT_TRUE(std::isinf(Ortho(1, 1, 0, 1, 0, 1)[0]));
}

TEST(ViewMatrices, LookAtPutsTheEyeAtTheOriginFacingMinusZ)
{
    const Vector3f eye(3, 4, 12), centre(0, 0, 0);
    const Matrix4f view = LookAt(eye, centre, Vector3f(0, 1, 0));
    const Vector4f eyeSeen = view * Vector4f(eye, 1), centreSeen = view * Vector4f(centre, 1);
    EXPECT_NEAR(eyeSeen.x, 0, 1e-6);
    EXPECT_NEAR(eyeSeen.y, 0, 1e-6);
    EXPECT_NEAR(eyeSeen.z, 0, 1e-6);
    EXPECT_NEAR(centreSeen.x, 0, 1e-6);
    EXPECT_NEAR(centreSeen.y, 0, 1e-6);
    EXPECT_FLOAT_EQ(centreSeen.z, -13);
    // Up stays up on the screen: a point above the centre has y > 0.
    EXPECT_GT((view * Vector4f(0, 1, 0, 1)).y, 0);

    EXPECT_TRUE(LookAt(Vector3f(0, 0, 5), Vector3f(0, 0, 0), Vector3f(0, 1, 0)) == Matrix4f::Translation(0, 0, -5));
    // The eye on the centre: Normalize keeps the zero direction, no NaN.
    const Matrix4f degenerate = LookAt(eye, eye, Vector3f(0, 1, 0));
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(std::isnan(degenerate[i])) << "element " << i;
    }
    EXPECT_FALSE(Inverse(degenerate));
}

}  // namespace
