/*
 * Checks Matrix4f storage, products, element-wise operators, comparison and transpose, largely by
 * comparing bits with constants or with the reference functions. The expected values rest on two
 * conventions: element 4i + j of a * b is the sum over k of a[4i + k] * b[4k + j], while element i
 * of a * v is the sum over j of a[4j + i] * v[j]. A translation therefore sits in elements 12 to
 * 14. The shared matrices are const, and each test builds or seeds its own inputs, so the tests
 * can run in any order.
 */
#include "LibraryNames.h"
#include "ElementWiseChecks.h"
#include "ExactFloat.h"
#include "RandomMatrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const float inf = std::numeric_limits<float>::infinity();
const Matrix4f identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
// A translation by 1 in x and a scaling by 2.
const Matrix4f t(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1);
const Matrix4f s2(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1);

// Element k holds the value k, so a wrong element in a result also tells which position it was
// read from.
Matrix4f Counting()
{
    return Matrix4f(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

TEST(Matrix4fStorage, ArgumentKIsLinearElementKAndDataFollowsLinearOrder)
{
    Matrix4f m = Counting();
    // A const view of the same object: the writes made through m below must show up here.
    const Matrix4f& readOnly = m;
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(m[k], k);
        EXPECT_EQ(readOnly[k], k);
        EXPECT_EQ(readOnly.Data()[k], k);
    }
    m[7] = 70;
    m.Data()[8] = 80;
    EXPECT_EQ(readOnly.Data()[7], 70);
    EXPECT_EQ(readOnly[8], 80);
    static_assert(sizeof(Matrix4f) == 16 * sizeof(float), "sixteen floats and nothing else");
}

TEST(Matrix4fStorage, DefaultIsIdentityAndCopiesAreIndependent)
{
    EXPECT_TRUE(SameBits(Matrix4f(), identity));
    Matrix4f a = Counting();
    Matrix4f b(a);
    Matrix4f c;
    c = a;
    a[3] = -1;
    EXPECT_TRUE(SameBits(b, Counting()));
    EXPECT_TRUE(SameBits(c, Counting()));
}

TEST(Matrix4fProduct, LeftOperandActsFirst)
{
    // Element 12 is row 3 of the left matrix against column 0 of the right. For t * s2 that is 1*2
    // + 1*0 = 2, the shift being scaled too; for s2 * t it is 0*1 + 1*1 = 1.
    EXPECT_EQ((t * s2)[12], 2.0f);
    EXPECT_EQ((s2 * t)[12], 1.0f);
    Matrix4f a = t;
    a *= s2;
    EXPECT_EQ(a[12], 2.0f);
}

// An element of -0 would come back from operator* as +0, as OperatorStarStartsFromPositiveZero
// shows, so this exactness is meant for inputs without -0.
TEST(Matrix4fProduct, IdentityOnEitherSideKeepsTheMatrixExactly)
{
    RandomMatrices random(11);
    for (int n = 0; n < 50; ++n) {
        const Matrix4f a = random.Matrix4();
        EXPECT_TRUE(SameBits(a * identity, a));
        EXPECT_TRUE(SameBits(identity * a, a));
    }
}

TEST(Matrix4fProduct, OperatorStarRoundsEachAdditionCompoundRoundsOnce)
{
    // Row 0 of a against column 0 of b: 1 + 2^-24 + 2^-24. Rounding after
    // each addition loses both halves of an ulp; rounding once keeps them.
    const float half = std::ldexp(1.0f, -24);
    Matrix4f a;
    a[0] = 1;
    a[1] = half;
    a[2] = half;
    // Column 0 of b is 1, 1, 1, 0. In steps, 1 + 2^-24 is a tie that goes to the even neighbour 1,
    // twice over; the exact total 1 + 2^-23 is the next float above 1.
    const Matrix4f b(1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ((a * b)[0], 1.0f);
    Matrix4f compound = a;
    compound *= b;
    EXPECT_EQ(compound[0], std::nextafter(1.0f, 2.0f));
}

TEST(Matrix4fProduct, OperatorStarStartsFromPositiveZero)
{
    // Every product of -identity and identity off the diagonal is -0: added
    // to a starting 0 it gives +0, summed on its own it stays -0.
    const Matrix4f minus = -identity;
    const Matrix4f product = minus * identity;
    Matrix4f compound = minus;
    compound *= identity;
    for (int i = 0; i < 16; ++i) {
        const bool diagonal = i % 5 == 0;
        // Compared as bits because -0.0f == 0.0f is true for floats.
        EXPECT_EQ(Bits(product[i]), Bits(diagonal ? -1.0f : 0.0f)) << i;
        EXPECT_EQ(Bits(compound[i]), Bits(diagonal ? -1.0f : -0.0f)) << i;
    }
}

TEST(Matrix4fProduct, ATinyNegativeFirstProductRoundsToNegativeZero)
{
    // The first product is a nonzero negative double below the float range:
    // added to 0 in double it stays negative and rounds to -0; the other
    // three products are -0 and keep it so.
    Matrix4f a = identity * 0.0f;
    Matrix4f b = identity * 0.0f;
    a[0] = -std::ldexp(1.1927f, -78);
    b[0] = std::ldexp(1.98f, -136);
    b[4] = -0.0f;
    b[8] = -0.0f;
    b[12] = -0.0f;
    const Matrix4f product = a * b;
    EXPECT_EQ(Bits(product[0]), Bits(-0.0f));
}

TEST(Matrix4fProduct, BitExactOnRandomInputs)
{
    RandomMatrices random(12);
    for (int n = 0; n < 200; ++n) {
        const Matrix4f a = random.Matrix4();
        const Matrix4f b = random.Matrix4();
        const Vector4f v = random.Vector4();
        EXPECT_TRUE(SameBits(a * b, reference::ProductRoundedEachStep(a, b)));
        Matrix4f compound = a;
        const Matrix4f returned = (compound *= b);
        EXPECT_TRUE(SameBits(compound, reference::ProductRoundedOnce(a, b)));
        EXPECT_TRUE(SameBits(returned, compound));
        EXPECT_TRUE(SameBits(a * v, reference::MatrixTimesVector(a, v)));
        EXPECT_TRUE(SameBits(v * a, reference::VectorTimesMatrix(v, a)));
        // Row i of a is column i of its transpose, so both sides sum the products a[4i + j] *
        // v[j].
        EXPECT_TRUE(SameBits(v * a, a.Transpose() * v));
    }
}

// Operand and destination are one object, so storing an element before all sums that need its old
// value are done would spoil the result. For +=, x + x is exactly 2x, hence the comparison with a
// * 2.0f.
TEST(Matrix4fProduct, SquaringInPlaceReadsTheOldValue)
{
    RandomMatrices random(13);
    const Matrix4f a = random.Matrix4();
    Matrix4f squared = a;
    squared *= squared;
    EXPECT_TRUE(SameBits(squared, reference::ProductRoundedOnce(a, a)));
    Matrix4f doubled = a;
    doubled += doubled;
    EXPECT_TRUE(SameBits(doubled, a * 2.0f));
}

struct VectorCase {
    const char* name;
    Vector4f v;
    Vector4f matrixTimesVector;
    Vector4f vectorTimesMatrix;
};

// Since t differs from the identity only in element 12, t * v adds v[3] to the first component and
// v * t adds v[0] to the last. For (2, 3, 4, 1) that gives 2 + 1 = 3 in front and 1 + 2 = 3 at the
// back. A direction has v[3] = 0 and is not moved by t * v.
TEST(Matrix4fVectorProduct, OnlyMatrixTimesVectorAddsTheTranslationColumn)
{
    const VectorCase cases[] = {
        {"point", {0, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 0, 1}},
        {"x direction", {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 1}},
        {"general", {2, 3, 4, 1}, {3, 3, 4, 1}, {2, 3, 4, 3}},
    };
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(SameBits(t * c.v, c.matrixTimesVector));
        EXPECT_TRUE(SameBits(c.v * t, c.vectorTimesMatrix));
        Vector4f inPlace = c.v;
        const Vector4f returned = (inPlace *= t);
        EXPECT_TRUE(SameBits(inPlace, c.vectorTimesMatrix));
        EXPECT_TRUE(SameBits(returned, c.vectorTimesMatrix));
    }
}

TEST(Matrix4fVectorProduct, InPlaceReadsTheWholeOldVector)
{
    RandomMatrices random(14);
    const Matrix4f a = random.Matrix4();
    const Vector4f v = random.Vector4();
    Vector4f inPlace = v;
    inPlace *= a;
    EXPECT_TRUE(SameBits(inPlace, reference::VectorTimesMatrix(v, a)));
}

TEST(Matrix4fElementWise, EachElementIsOneFloatOperation)
{
    RandomMatrices random(15);
    for (int n = 0; n < 50; ++n) {
        const Matrix4f a = random.Matrix4();
        const Matrix4f b = random.Matrix4();
        ExpectElementWiseIsOneFloatOperation<Matrix4f, 16>(a, b, random.Value());
    }
}

// A negation computed as 0 - x would give +0 off the diagonal and fail here.
TEST(Matrix4fElementWise, UnaryMinusTurnsZeroIntoNegativeZero)
{
    const Matrix4f negated = -identity;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(Bits(negated[i]), Bits(i % 5 == 0 ? -1.0f : -0.0f)) << i;
    }
}

// Dividing s by the identity meets just two divisors, 1 on the diagonal and 0 off it, so two
// expected values cover all sixteen elements.
struct ScalarFirstDivisionCase {
    const char* name;
    float s;
    float diagonal;
    float offDiagonal;
};

TEST(Matrix4fElementWise, ScalarFirstDivisionDividesTheScalarByEachElement)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ScalarFirstDivisionCase cases[] = {
        {"one", 1.0f, 1.0f, inf},  {"minus two", -2.0f, -2.0f, -inf},
        {"zero", 0.0f, 0.0f, nan}, {"infinity", inf, inf, inf},
        {"NaN", nan, nan, nan},
    };
    for (const ScalarFirstDivisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix4f r = c.s / identity;
        for (int i = 0; i < 16; ++i) {
            const float expected = i % 5 == 0 ? c.diagonal : c.offDiagonal;
            // NaN has many bit patterns and is unequal to itself, so it is tested by kind.
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(r[i])) << i;
            } else {
                EXPECT_EQ(Bits(r[i]), Bits(expected)) << i;
            }
        }
    }
    // The off-diagonal elements of -identity are -0, and 1 / -0 is -inf, whether one element or
    // the whole matrix is divided.
    EXPECT_EQ(1.0f / (-identity)[1], -inf);
    EXPECT_EQ((1.0f / -identity)[1], -inf);
}

TEST(Matrix4fElementWise, DivisionByZeroGivesInfinitiesAndNaN)
{
    const Matrix4f r = identity / 0.0f;
    EXPECT_EQ(r[0], inf);
    EXPECT_TRUE(std::isnan(r[1]));
    Matrix4f inPlace = identity;
    inPlace /= -0.0f;
    EXPECT_EQ(inPlace[5], -inf);
    EXPECT_TRUE(std::isnan(inPlace[4]));
}

Matrix4f WithElement(Matrix4f m, int index, float value)
{
    m[index] = value;
    return m;
}

Matrix4f AllPlus(const Matrix4f& m, float delta)
{
    Matrix4f r = m;
    for (int i = 0; i < 16; ++i) {
        r[i] = m[i] + delta;
    }
    return r;
}

// Both results are spelled out so that operator== and operator!= are each checked against a
// constant, not against each other.
struct ComparisonCase {
    const char* name;
    Matrix4f a;
    Matrix4f b;
    bool equal;
    bool unequal;
};

// Equality has a tolerance, unlike SameBits: one element off by 0.9e-5 still counts as equal, one
// off by 1e-4 does not. A single differing element is enough, the last one included. With NaN, ==
// must be false and != true even when both sides hold the same NaN.
TEST(Matrix4fComparison, UnequalIsTheNegationOfEqual)
{
    const float tolerance = 0.00001f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ComparisonCase cases[] = {
        {"same", Counting(), Counting(), true, false},
        {"one element differs", identity, WithElement(identity, 5, 2), false, true},
        {"every element differs by 1", identity, AllPlus(identity, 1), false, true},
        {"nine tenths of the tolerance", Counting(), WithElement(Counting(), 1, 1 + 0.9f * tolerance), true, false},
        {"ten times the tolerance", Counting(), WithElement(Counting(), 1, 1 + 10 * tolerance), false, true},
        {"last element differs", identity, WithElement(identity, 15, 3), false, true},
        {"NaN equals nothing", WithElement(identity, 0, nan), WithElement(identity, 0, nan), false, true},
    };
    for (const ComparisonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, c.unequal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(Matrix4fTranspose, SwapsRowsAndColumnsAndLeavesTheReceiver)
{
    const Matrix4f m = Counting();
    const Matrix4f r = m.Transpose();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(r[4 * i + j], m[4 * j + i]);
        }
    }
    EXPECT_TRUE(SameBits(m, Counting()));
}

// Both rounds of calls finish before the first check, so a result disturbed by a later call would
// show. The sums need no reference function: a + b and b + a round alike, and b + b is exactly 2b.
TEST(Matrix4fResults, EarlierResultsKeepTheirValuesAfterLaterCalls)
{
    RandomMatrices random(16);
    const Matrix4f a = random.Matrix4();
    const Matrix4f b = random.Matrix4();
    const Vector4f v = random.Vector4();
    const Matrix4f firstProduct = a * b;
    const Matrix4f firstTranspose = a.Transpose();
    const Vector4f firstVector = a * v;
    const Matrix4f firstSum = a + b;
    const Matrix4f secondProduct = b * a;
    const Matrix4f secondTranspose = b.Transpose();
    const Vector4f secondVector = b * v;
    const Matrix4f secondSum = b + b;
    EXPECT_TRUE(SameBits(firstProduct, reference::ProductRoundedEachStep(a, b)));
    EXPECT_TRUE(SameBits(secondProduct, reference::ProductRoundedEachStep(b, a)));
    EXPECT_TRUE(SameBits(firstTranspose.Transpose(), a));
    EXPECT_TRUE(SameBits(secondTranspose.Transpose(), b));
    EXPECT_TRUE(SameBits(firstVector, reference::MatrixTimesVector(a, v)));
    EXPECT_TRUE(SameBits(secondVector, reference::MatrixTimesVector(b, v)));
    EXPECT_TRUE(SameBits(firstSum, b + a));
    EXPECT_TRUE(SameBits(secondSum, b * 2.0f));
}

}  // namespace
