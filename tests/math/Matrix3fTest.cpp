/*
 * Checks the 3x3 matrix class for storage, products, element-wise operators, comparison, builders
 * and the member functions that apply a transform. Expected values come from the reference recipes
 * or from small matrices written out by hand, and most comparisons are bit for bit. The storage
 * test fixes the column-major layout that the later literals rely on. Operand order is the main
 * thread: v * a is the ordinary product A.v, while a * v uses the transpose.
 */
#include "LibraryNames.h"
#include "ElementWiseChecks.h"
#include "ExactFloat.h"
#include "RandomMatrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

const Matrix3f identity(1, 0, 0, 0, 1, 0, 0, 0, 1);
const float inf = std::numeric_limits<float>::infinity();

// Each element equals its own linear index, so a wrong index shows up as a wrong value.
Matrix3f Counting()
{
    return Matrix3f(0, 1, 2, 3, 4, 5, 6, 7, 8);
}

TEST(Matrix3fStorage, LinearIndexIsRowPlusThreeTimesColumn)
{
    Matrix3f m = Counting();
    const Matrix3f& readOnly = m;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(readOnly(r, c), r + 3 * c);
            EXPECT_EQ(readOnly[r + 3 * c], r + 3 * c);
            EXPECT_EQ(readOnly.Data()[r + 3 * c], r + 3 * c);
        }
    }
    // Each write uses one access path and is read back through another: (1, 2) is element 1 + 3 *
    // 2 = 7.
    m(1, 2) = 70;
    m[0] = 80;
    m.Data()[4] = 40;
    EXPECT_EQ(readOnly[7], 70);
    EXPECT_EQ(readOnly(0, 0), 80);
    EXPECT_EQ(readOnly(1, 1), 40);
    EXPECT_TRUE(SameBits(Matrix3f(), identity));
    static_assert(sizeof(Matrix3f) == 9 * sizeof(float), "nine floats and nothing else");
}

TEST(Matrix3fProducts, BitExactOnRandomInputs)
{
    RandomMatrices random(31);
    for (int n = 0; n < 200; ++n) {
        const Matrix3f a = random.Matrix3();
        const Matrix3f b = random.Matrix3();
        const Vector3f v = random.Vector3();
        const Matrix3f expected = reference::Product3(a, b);
        EXPECT_TRUE(SameBits(a * b, expected));
        Matrix3f compound = a;
        EXPECT_TRUE(SameBits(compound *= b, expected));
        EXPECT_TRUE(SameBits(compound, expected));

        Vector3f columnDots, rowDots;
        for (int j = 0; j < 3; ++j) {
            // a * v takes the dot product of v with each column, v * a with each row. The sums run
            // in double and are rounded once, as in Product3, because rounding earlier could
            // change the last bit.
            columnDots[j] = static_cast<float>(double(a(0, j)) * v.x + double(a(1, j)) * v.y + double(a(2, j)) * v.z);
            rowDots[j] = static_cast<float>(double(a(j, 0)) * v.x + double(a(j, 1)) * v.y + double(a(j, 2)) * v.z);
        }
        EXPECT_TRUE(SameBits(a * v, columnDots));
        EXPECT_TRUE(SameBits(v * a, rowDots));
        EXPECT_TRUE(SameBits(v * a, a.Transpose() * v));
    }
}

TEST(Matrix3fProducts, ComposeWithTheLeftOperandFirst)
{
    const Matrix3f t = Matrix3f::Translation(2, 3);
    const Matrix3f s = Matrix3f::Scaling(10, 10);
    const Vector3f p(1, 1, 1);
    // v * A is the ordinary product A.v, so p * (s * t) translates first.
    EXPECT_TRUE(SameBits((p * t) * s, p * (s * t)));
    // Translating first gives (3, 4, 1) and scaling then gives (30, 40, 1); the other order would
    // end at (12, 13, 1). Such small integers are exact in float, so regrouping the products
    // cannot change any bits.
    EXPECT_TRUE(SameBits(p * (s * t), Vector3f(30, 40, 1)));
    EXPECT_TRUE(SameBits((t * s) * p, s * (t * p)));
}

TEST(Matrix3fProducts, OnlyVectorTimesMatrixMovesAPoint)
{
    const Matrix3f t = Matrix3f::Translation(2, 3);
    // The last column of t is (2, 3, 1). Its dot product with (1, 1, 1) is 6, so the offsets end
    // up in the third component instead of moving the point.
    EXPECT_TRUE(SameBits(t * Vector3f(1, 1, 1), Vector3f(1, 1, 6)));
    EXPECT_TRUE(SameBits(Vector3f(1, 1, 1) * t, Vector3f(3, 4, 1)));
}

TEST(Matrix3fProducts, InPlaceFormsReadTheOldValue)
{
    RandomMatrices random(32);
    const Matrix3f a = random.Matrix3();
    Matrix3f squared = a;
    // Both operands are the same object here, so writing elements before all the sums are formed
    // would feed new values into later ones.
    squared *= squared;
    EXPECT_TRUE(SameBits(squared, reference::Product3(a, a)));

    const Vector3f v = random.Vector3();
    Vector3f moved = v;
    const Vector3f returned = (moved *= a);
    EXPECT_TRUE(SameBits(moved, v * a));
    EXPECT_TRUE(SameBits(returned, v * a));
}

TEST(Matrix3fProducts, RotationZAt90HasACosineThatIsNotZero)
{
    const float c = reference::OfDegrees(90).c;
    ASSERT_NE(c, 0.0f);
    const Matrix3f z = Matrix3f::RotationZ(90);
    // The sine rounds to exactly 1 but the cosine stays nonzero, so c is expected where exact
    // mathematics would give 0. The sign of the second component shows which operand order turns
    // which way.
    EXPECT_TRUE(SameBits(z * Vector3f(1, 0, 0), Vector3f(c, -1, 0)));
    EXPECT_TRUE(SameBits(Vector3f(1, 0, 0) * z, Vector3f(c, 1, 0)));
}

TEST(Matrix3fElementWise, EachEntryIsOneFloatOperation)
{
    RandomMatrices random(33);
    for (int n = 0; n < 50; ++n) {
        const Matrix3f a = random.Matrix3();
        const Matrix3f b = random.Matrix3();
        ExpectElementWiseIsOneFloatOperation<Matrix3f, 9>(a, b, random.Value());
    }
}

TEST(Matrix3fElementWise, ScalarFirstDivisionAndNegativeZero)
{
    const Matrix3f ones = 1.0f / identity;
    const Matrix3f zeros = 0.0f / identity;
    const Matrix3f negated = -identity;
    for (int i = 0; i < 9; ++i) {
        // Elements 0, 4 and 8 form the diagonal. Elsewhere the divisor is 0, so 1 / 0 gives
        // infinity and 0 / 0 gives NaN.
        const bool diagonal = i % 4 == 0;
        EXPECT_EQ(ones[i], diagonal ? 1.0f : inf) << i;
        EXPECT_EQ(std::isnan(zeros[i]), !diagonal) << i;
        EXPECT_EQ(Bits(negated[i]), Bits(diagonal ? -1.0f : -0.0f)) << i;
    }
}

// Both results are spelled out so that == and != are each checked against their own expectation.
struct ComparisonCase {
    const char* name;
    Matrix3f a;
    Matrix3f b;
    bool equal;
    bool unequal;
};

Matrix3f WithEntry(Matrix3f m, int index, float value)
{
    m[index] = value;
    return m;
}

TEST(Matrix3fComparison, UnequalIsTheNegationOfEqual)
{
    const float tolerance = 0.00001f;
    // The single differing entry guards against a != that holds only when all entries differ. The
    // tolerance cases change the entry whose value is 1, where floats are about 1.2e-7 apart, so
    // steps of 9e-6 and 1e-4 survive rounding.
    const ComparisonCase cases[] = {
        {"same", Counting(), Counting(), true, false},
        {"one entry differs", identity, WithEntry(identity, 4, 2), false, true},
        {"all differ", identity, Counting(), false, true},
        {"nine tenths of the tolerance", Counting(), WithEntry(Counting(), 1, 1 + 0.9f * tolerance), true, false},
        {"ten times the tolerance", Counting(), WithEntry(Counting(), 1, 1 + 10 * tolerance), false, true},
    };
    for (const ComparisonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, c.unequal);
    }
}

TEST(Matrix3fBuilders, LayoutAndTranspose)
{
    // Arguments run column by column, so the offsets 4 and 5 fill elements 6 and 7, the top of the
    // last column.
    EXPECT_TRUE(SameBits(Matrix3f::Translation(4, 5), Matrix3f(1, 0, 0, 0, 1, 0, 4, 5, 1)));
    EXPECT_TRUE(SameBits(Matrix3f::Scaling(4, 5), Matrix3f(4, 0, 0, 0, 5, 0, 0, 0, 1)));
    EXPECT_TRUE(SameBits(Matrix3f::Translation(4, 5).Transpose(), Matrix3f(1, 0, 4, 0, 1, 5, 0, 0, 1)));
    for (float degrees : {0.4f, 30.0f, -135.0f, 90.0f}) {
        SCOPED_TRACE(degrees);
        const reference::SinCos a = reference::OfDegrees(degrees);
        EXPECT_TRUE(SameBits(Matrix3f::RotationX(degrees), Matrix3f(1, 0, 0, 0, a.c, a.s, 0, -a.s, a.c)));
        EXPECT_TRUE(SameBits(Matrix3f::RotationY(degrees), Matrix3f(a.c, 0, -a.s, 0, 1, 0, a.s, 0, a.c)));
        EXPECT_TRUE(SameBits(Matrix3f::RotationZ(degrees), Matrix3f(a.c, a.s, 0, -a.s, a.c, 0, 0, 0, 1)));
    }
}

TEST(Matrix3fRotation, AgreesWithTheAxisRotationsByTheNegatedAngle)
{
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(30, 1, 0, 0), Matrix3f::RotationX(-30)));
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(30, 0, 1, 0), Matrix3f::RotationY(-30)));
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(30, 0, 0, 1), Matrix3f::RotationZ(-30)));
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(30, 0, 0, 2), Matrix3f::Rotation(30, 0, 0, 1)));
    // The cosine of 90 degrees comes out near -4.4e-8. 1 - c rounds to 1, and 1 + c is then closer
    // to the float just below 1 than to 1 itself, so the axis entry is not exactly 1.
    EXPECT_EQ(Bits(Matrix3f::Rotation(90, 0, 0, 1)[8]), Bits(std::nextafter(1.0f, 0.0f)));
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(45, 0, 0, 0), identity));
    // Neither this axis nor the next is zero, but their squared lengths round to 0 in float, so
    // they are expected to act like the zero axis.
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(45, 1e-30f, 0, 0), identity));
    EXPECT_TRUE(SameBits(Matrix3f::Rotation(45, std::numeric_limits<float>::denorm_min(), 0, 0), identity));

    RandomMatrices random(34);
    for (int n = 0; n < 100; ++n) {
        const float degrees = random.Value(-360, 360);
        const float x = random.Value(), y = random.Value(), z = random.Value();
        EXPECT_TRUE(
            SameBits(Matrix3f::Rotation(degrees, x, y, z), FromArray(reference::AxisRotation(degrees, x, y, z))));
    }
}

// Pairs a call of one member function, with the order left open, with the matrix that call should
// multiply by.
struct ApplierCase {
    const char* name;
    std::function<Matrix3f(const Matrix3f&, int)> apply;
    Matrix3f transform;
};

TEST(Matrix3fAppliers, OrderOneIsReceiverTimesTransformAnyOtherIsTransformTimesReceiver)
{
    const ApplierCase cases[] = {
        {"Translate", [](const Matrix3f& m, int o) { return m.Translate(1, -2, o); }, Matrix3f::Translation(1, -2)},
        {"Translate vector", [](const Matrix3f& m, int o) { return m.Translate(Vector2f(1, -2), o); },
         Matrix3f::Translation(1, -2)},
        {"Scale", [](const Matrix3f& m, int o) { return m.Scale(2, 3, o); }, Matrix3f::Scaling(2, 3)},
        {"Scale vector", [](const Matrix3f& m, int o) { return m.Scale(Vector2f(2, 3), o); }, Matrix3f::Scaling(2, 3)},
        {"RotateX", [](const Matrix3f& m, int o) { return m.RotateX(20, o); }, Matrix3f::RotationX(20)},
        {"RotateY", [](const Matrix3f& m, int o) { return m.RotateY(0.4f, o); }, Matrix3f::RotationY(0.4f)},
        {"RotateZ", [](const Matrix3f& m, int o) { return m.RotateZ(-70, o); }, Matrix3f::RotationZ(-70)},
        {"Rotate", [](const Matrix3f& m, int o) { return m.Rotate(50, 1, 2, 3, o); }, Matrix3f::Rotation(50, 1, 2, 3)},
    };
    RandomMatrices random(35);
    // A random receiver makes the two orders give different products; with the identity they would
    // agree and the order would go untested.
    const Matrix3f receiver = random.Matrix3();
    for (const ApplierCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Order 1 expects receiver.transform, so a vector multiplied as v * result meets the
        // transform first and the receiver second.
        EXPECT_TRUE(SameBits(c.apply(receiver, 1), reference::Product3(receiver, c.transform)));
        // Values on both sides of 1 show that anything other than 1 selects the reversed product,
        // not just one particular value.
        for (int order : {0, 2, -1}) {
            SCOPED_TRACE(order);
            EXPECT_TRUE(SameBits(c.apply(receiver, order), reference::Product3(c.transform, receiver)));
        }
    }
}

}  // namespace
