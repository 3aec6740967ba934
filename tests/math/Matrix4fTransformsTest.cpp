/*
 * Checks the functions that build transforms, those that apply them to a matrix, and the two
 * projections. The builders are compared by bits with layouts written out here or with the
 * reference functions, which pins both the element order and the rounding steps. The appliers are
 * compared with products of a receiver and a builder's matrix, so those tests say nothing about
 * the builders' own values. Frustum and Perspective write into a matrix passed to them; the tests
 * of their values fill it with NaN first.
 */
#include "LibraryNames.h"
#include "ExactFloat.h"
#include "RandomMatrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

const Matrix4f identity;

TEST(Matrix4fBuilders, TranslationAndScalingLayout)
{
    EXPECT_TRUE(SameBits(Matrix4f::Translation(1, 2, 3), Matrix4f(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1)));
    EXPECT_TRUE(SameBits(Matrix4f::Scaling(2, 3, 4), Matrix4f(2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1)));
}

TEST(Matrix4fBuilders, AxisRotationsAreBitExactAndTurnCounterClockwise)
{
    const float angles[] = {0, 0.4f, 30, -45, 90, 123.25f, 180, 270, -720.5f};
    for (float degrees : angles) {
        SCOPED_TRACE(degrees);
        const reference::SinCos a = reference::OfDegrees(degrees);
        EXPECT_TRUE(
            SameBits(Matrix4f::RotationX(degrees), Matrix4f(1, 0, 0, 0, 0, a.c, a.s, 0, 0, -a.s, a.c, 0, 0, 0, 0, 1)));
        EXPECT_TRUE(
            SameBits(Matrix4f::RotationY(degrees), Matrix4f(a.c, 0, -a.s, 0, 0, 1, 0, 0, a.s, 0, a.c, 0, 0, 0, 0, 1)));
        EXPECT_TRUE(
            SameBits(Matrix4f::RotationZ(degrees), Matrix4f(a.c, a.s, 0, 0, -a.s, a.c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)));
    }
    // At 90 degrees the cosine of the float radian value is not 0.
    const float c = reference::OfDegrees(90).c;
    EXPECT_LT(c, 0.0f);
    EXPECT_GT(c, -1e-7f);
    // The products show the direction of turning: x goes to y about Z, y to z about X, and z to x
    // about Y. In the first, component 0 is m[0] * 1 = c and component 1 is m[1] * 1, the sine,
    // which is 1.
    EXPECT_TRUE(SameBits(Matrix4f::RotationZ(90) * Vector4f(1, 0, 0, 1), Vector4f(c, 1, 0, 1)));
    EXPECT_TRUE(SameBits(Matrix4f::RotationX(90) * Vector4f(0, 1, 0, 0), Vector4f(0, c, 1, 0)));
    EXPECT_TRUE(SameBits(Matrix4f::RotationY(90) * Vector4f(0, 0, 1, 0), Vector4f(1, 0, c, 0)));
}

TEST(Matrix4fRotation, TurnsOppositeToTheAxisRotations)
{
    const float angles[] = {30, -30, 0.4f, 200};
    for (float degrees : angles) {
        SCOPED_TRACE(degrees);
        EXPECT_TRUE(SameBits(Matrix4f::Rotation(degrees, 1, 0, 0), Matrix4f::RotationX(-degrees)));
        EXPECT_TRUE(SameBits(Matrix4f::Rotation(degrees, 0, 1, 0), Matrix4f::RotationY(-degrees)));
        EXPECT_TRUE(SameBits(Matrix4f::Rotation(degrees, 0, 0, 1), Matrix4f::RotationZ(-degrees)));
    }
    // At 90 degrees only the entry on the axis differs (see below).
    Matrix4f aboutZ = Matrix4f::Rotation(90, 0, 0, 1);
    aboutZ[10] = 1;
    EXPECT_TRUE(SameBits(aboutZ, Matrix4f::RotationZ(-90)));
    const float c = reference::OfDegrees(90).c;
    // Here x goes to -y, where RotationZ(90) takes it to +y.
    EXPECT_TRUE(SameBits(Matrix4f::Rotation(90, 0, 0, 1) * Vector4f(1, 0, 0, 1), Vector4f(c, -1, 0, 1)));
}

TEST(Matrix4fRotation, OnTheAxisAt90DegreesIsTheFloatBelowOne)
{
    // The cosine c is about -4.4e-8 at this angle, and 1 + c rounds to 1 - 2^-24, the float just
    // below one.
    EXPECT_EQ(Bits(Matrix4f::Rotation(90, 1, 0, 0)[0]), Bits(std::nextafter(1.0f, 0.0f)));
}

TEST(Matrix4fRotation, NormalisesTheAxis)
{
    EXPECT_TRUE(SameBits(Matrix4f::Rotation(30, 0, 0, 2), Matrix4f::Rotation(30, 0, 0, 1)));
    EXPECT_TRUE(SameBits(Matrix4f::Rotation(-75, 0, 3e-3f, 0), Matrix4f::Rotation(-75, 0, 1, 0)));
}

TEST(Matrix4fRotation, AxisThatRoundsToZeroLengthGivesTheIdentity)
{
    // Only the first axis is truly zero. For the second, 1e-30 squared is 1e-60, below the
    // smallest positive float of about 1.4e-45, so a squared length held in float becomes 0.
    const float axes[][3] = {
        {0, 0, 0},
        {1e-30f, 0, 0},
        {0, std::numeric_limits<float>::denorm_min(), 0},
        {1e-40f, -1e-40f, 1e-40f},
    };
    for (const auto& axis : axes) {
        SCOPED_TRACE(axis[0]);
        // Fills the rotation store first, which must not show through.
        static_cast<void>(Matrix4f::Rotation(33, 1, 2, 3));
        EXPECT_TRUE(SameBits(Matrix4f::Rotation(45, axis[0], axis[1], axis[2]), identity));
    }
    EXPECT_TRUE(SameBits(Matrix4f().Rotate(45, 0, 0, 0, 1), identity));
}

// A NaN length is not a zero length, so the identity result for zero axes must not hide it.
// Element 15 lies outside the rotation part and stays 1.
TEST(Matrix4fRotation, NaNAxisGivesNaNElements)
{
    const Matrix4f r = Matrix4f::Rotation(30, std::numeric_limits<float>::quiet_NaN(), 0, 1);
    EXPECT_TRUE(std::isnan(r[0]));
    EXPECT_EQ(r[15], 1.0f);
}

TEST(Matrix4fRotation, BitExactOnRandomAxes)
{
    RandomMatrices random(21);
    for (int n = 0; n < 200; ++n) {
        const float degrees = random.Value(-360, 360);
        const float x = random.Value(), y = random.Value(), z = random.Value();
        EXPECT_TRUE(SameBits(Matrix4f::Rotation(degrees, x, y, z), reference::Rotation4(degrees, x, y, z)));
    }
}

// apply calls one applier with fixed arguments and leaves the order open; transform is the
// builder's matrix for the same arguments, so the two must be changed together.
struct ApplierCase {
    const char* name;
    std::function<Matrix4f(const Matrix4f&, int)> apply;
    Matrix4f transform;
};

TEST(Matrix4fAppliers, OrderOneIsReceiverTimesTransformAnyOtherIsTransformTimesReceiver)
{
    const ApplierCase cases[] = {
        {"Translate", [](const Matrix4f& m, int o) { return m.Translate(1, -2, 3, o); },
         Matrix4f::Translation(1, -2, 3)},
        {"Translate vector", [](const Matrix4f& m, int o) { return m.Translate(Vector3f(1, -2, 3), o); },
         Matrix4f::Translation(1, -2, 3)},
        {"Scale", [](const Matrix4f& m, int o) { return m.Scale(2, 3, 0.5f, o); }, Matrix4f::Scaling(2, 3, 0.5f)},
        {"Scale vector", [](const Matrix4f& m, int o) { return m.Scale(Vector3f(2, 3, 0.5f), o); },
         Matrix4f::Scaling(2, 3, 0.5f)},
        {"RotateX", [](const Matrix4f& m, int o) { return m.RotateX(20, o); }, Matrix4f::RotationX(20)},
        {"RotateY", [](const Matrix4f& m, int o) { return m.RotateY(0.4f, o); }, Matrix4f::RotationY(0.4f)},
        {"RotateZ", [](const Matrix4f& m, int o) { return m.RotateZ(-70, o); }, Matrix4f::RotationZ(-70)},
        {"Rotate", [](const Matrix4f& m, int o) { return m.Rotate(50, 1, 2, 3, o); }, Matrix4f::Rotation(50, 1, 2, 3)},
    };
    RandomMatrices random(22);
    const Matrix4f receiver = random.Matrix4();
    for (const ApplierCase& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix4f copy = receiver;
        EXPECT_TRUE(SameBits(c.apply(copy, 1), reference::ProductRoundedEachStep(receiver, c.transform)));
        for (int order : {0, 2, -1}) {
            SCOPED_TRACE(order);
            EXPECT_TRUE(SameBits(c.apply(copy, order), reference::ProductRoundedEachStep(c.transform, receiver)));
        }
        EXPECT_TRUE(SameBits(copy, receiver));
    }
}

TEST(Matrix4fAppliers, TranslationColumnUnderEitherOrder)
{
    EXPECT_TRUE(SameBits(Matrix4f().Translate(0, 0, -5, 0), Matrix4f::Translation(0, 0, -5)));
    // Elements 12 to 15 tell the orders apart: translation times scaling gives (1*2, 2*2, 3*2, 1)
    // = (2, 4, 6, 1), scaling times translation keeps (1, 2, 3, 1). The diagonal is 2 either way.
    const Matrix4f scaledAfter = Matrix4f::Translation(1, 2, 3).Scale(2, 2, 2, 1);
    const Matrix4f scaledFirst = Matrix4f::Translation(1, 2, 3).Scale(2, 2, 2, 0);
    const float after[] = {2, 4, 6, 1};
    const float first[] = {1, 2, 3, 1};
    EXPECT_TRUE(SameBits(scaledAfter.Data() + 12, after, 4));
    EXPECT_TRUE(SameBits(scaledFirst.Data() + 12, first, 4));
    for (int i : {0, 5, 10}) {
        EXPECT_EQ(scaledAfter[i], 2.0f);
        EXPECT_EQ(scaledFirst[i], 2.0f);
    }
}

// An element that a projection function leaves unwritten stays NaN and fails the comparison that
// follows.
Matrix4f Garbage()
{
    Matrix4f m;
    for (int i = 0; i < 16; ++i) {
        m[i] = std::numeric_limits<float>::quiet_NaN();
    }
    return m;
}

// The frustum recipe in float, written out element by element.
Matrix4f ExpectedFrustum(float l, float r, float b, float t, float n, float f)
{
    // Results are compared by bits, so the grouping matters: 2n is formed once and reused, and
    // -twoNear * f is taken before the division. Regrouping can change the last bit.
    const float twoNear = n * 2, rl = r - l, tb = t - b, fn = f - n;
    return Matrix4f(twoNear / rl, 0, 0, 0, 0, twoNear / tb, 0, 0, (r + l) / rl, (t + b) / tb, (-f - n) / fn, -1, 0, 0,
                    (-twoNear * f) / fn, 0);
}

TEST(Matrix4fProjection, FrustumValues)
{
    Matrix4f m = Garbage();
    // With 2n = 2, r - l = 2, t - b = 1 and f - n = 2, the elements are 2/2 = 1, 2/1 = 2, (2 +
    // 0)/2 = 1, (1 + 0)/1 = 1, (-3 - 1)/2 = -2 and (-2 * 3)/2 = -3.
    Frustum(m, 0, 2, 0, 1, 1, 3);
    EXPECT_TRUE(SameBits(m, Matrix4f(1, 0, 0, 0, 0, 2, 0, 0, 1, 1, -2, -1, 0, 0, -3, 0)));
    Frustum(m, -3, 5, -1, 2.5f, 0.1f, 1000);
    EXPECT_TRUE(SameBits(m, ExpectedFrustum(-3, 5, -1, 2.5f, 0.1f, 1000)));
}

TEST(Matrix4fProjection, DegenerateFrustumDividesByZero)
{
    Matrix4f m;
    // Here r - l and f - n are both 0: m[0] is 2/0, m[8] is 0/0, and m[10] and m[14] are -2/0.
    Frustum(m, 0, 0, 0, 1, 1, 1);
    EXPECT_EQ(m[0], std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(m[8]));
    EXPECT_EQ(m[10], -std::numeric_limits<float>::infinity());
    EXPECT_EQ(m[14], -std::numeric_limits<float>::infinity());
}

// m0 to m14 are the expected elements at those indices. An m0 of 0 means that m[0] has no constant
// of its own and is checked through the other comparisons.
struct PerspectiveCase {
    float angle, aspect, near, far;
    float m0, m5, m10, m14;
};

TEST(Matrix4fProjection, PerspectiveUsesTheUnhalvedAngle)
{
    const float m5At35 = static_cast<float>(
        1.0 / static_cast<float>(std::tan(static_cast<double>(static_cast<float>(35.0 * 2 * 3.1415927f / 360)))));
    // At 45 degrees the tangent is 1, so top = near = 1 and m[5] = 1; a halved angle would give 1
    // / tan 22.5 = 2.41. With near 1 and far 10, m[10] = (-10 - 1)/9 and m[14] = (-2 * 10)/9.
    const PerspectiveCase cases[] = {
        {45, 1, 1, 10, 1, 1, -11.0f / 9, -20.0f / 9},
        {35, 1.3333334f, 1, 100, 0, m5At35, -101.0f / 99, -200.0f / 99},
    };
    for (const PerspectiveCase& c : cases) {
        SCOPED_TRACE(c.angle);
        Matrix4f m = Garbage();
        Perspective(m, c.angle, c.aspect, c.near, c.far);
        // The angle is converted in double and rounded to float; the tangent is taken in double
        // and rounded to float before the float product with near. Moving a cast could change the
        // bits compared below.
        const float radians =
            static_cast<float>((static_cast<double>(c.angle) * 2 * static_cast<double>(3.1415927f)) / 360);
        const float top = static_cast<float>(std::tan(static_cast<double>(radians))) * c.near;
        const float right = top * c.aspect;
        EXPECT_TRUE(SameBits(m, ExpectedFrustum(-right, right, -top, top, c.near, c.far)));
        if (c.m0 != 0) {
            EXPECT_FLOAT_EQ(m[0], c.m0);
        }
        EXPECT_NEAR(m[0], m[5] / c.aspect, 1e-6);
        EXPECT_FLOAT_EQ(m[5], c.m5);
        EXPECT_FLOAT_EQ(m[10], c.m10);
        EXPECT_EQ(m[11], -1.0f);
        EXPECT_FLOAT_EQ(m[14], c.m14);
    }
}

TEST(Matrix4fProjection, PerspectiveAtNinetyDegreesGoesPastTheQuarterTurn)
{
    Matrix4f m;
    // The float nearest pi/2 lies slightly above it, so the tangent is about -2.3e7, top is
    // negative, and m[5] = 1 / top is about -4.4e-8.
    Perspective(m, 90, 1, 1, 10);
    EXPECT_LT(m[5], 0.0f);
    EXPECT_GT(m[5], -1e-6f);
}

}  // namespace
