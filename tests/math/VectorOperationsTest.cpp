// The vector arithmetic and measures against the recipes of docs/MATH.md
// (VectorRecipes.h) on seeded inputs, bit for bit, and on the cases where
// the recipes' rounding shows: ties after rounding to double, cancellation,
// overflow of the squares, denormals, zeros, infinities and NaNs.
#include "LibraryNames.h"
#include "ComponentArrays.h"
#include "ExactFloat.h"
#include "SeededInputs.h"
#include "VectorRecipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace {

using recipe::V;

// The test tables use these as inputs and expected values. The last is 2^-149, the smallest
// positive float, so half of it is no longer a float.
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float tiny = std::numeric_limits<float>::denorm_min();

// Text for failure messages. The hexfloat form is exact where a decimal might hide the last bit,
// and the raw bits tell apart NaNs of different payloads.
std::string Hex(float value)
{
    std::ostringstream text;
    text << std::hexfloat << value << " (0x" << std::hex << Bits(value) << ")";
    return text.str();
}

// Equal bit patterns, or NaN for NaN: a NaN's payload is the processor's.
::testing::AssertionResult SameFloat(float actual, float expected)
{
    // Comparing bits separates 0 from -0, which == would call equal. NaN needs its own clause
    // because two NaNs may differ in payload.
    if (Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << Hex(actual) << " instead of " << Hex(expected);
}

// Stops at the first component that differs and reports its index along with both values.
template <std::size_t n>
::testing::AssertionResult SameFloats(const V<n>& actual, const V<n>& expected)
{
    for (std::size_t k = 0; k < n; ++k) {
        if (!SameFloat(actual[k], expected[k])) {
            return ::testing::AssertionFailure()
                   << "component " << k << ": " << SameFloat(actual[k], expected[k]).message();
        }
    }
    return ::testing::AssertionSuccess();
}

template <std::size_t n>
std::string Inputs(const V<n>& a, const V<n>& b, float s)
{
    std::string text = "a";
    for (float f : a) {
        text += " " + Hex(f);
    }
    text += ", b";
    for (float f : b) {
        text += " " + Hex(f);
    }
    return text + ", s " + Hex(s);
}

// Runs each operation on 20000 seeded cases in one vector width. The ASSERT macros return from
// this function at the first mismatch, so a broken operation reports one case instead of
// thousands.
template <std::size_t n>
void ExpectRecipesOnSeededInputs(std::uint64_t seed)
{
    seeded::Inputs inputs(seed);
    float a16[16], b16[16], v4[4];
    for (int c = 0; c < 20000; ++c) {
        inputs.Next(a16, b16, v4);
        V<n> a{}, b{};
        // Next fills arrays big enough for matrices; a vector of n components takes the first n
        // floats of each, and the scalar is the first float of v4.
        for (std::size_t k = 0; k < n; ++k) {
            a[k] = a16[k];
            b[k] = b16[k];
        }
        const float s = v4[0];
        const auto va = VectorOf(a), vb = VectorOf(b);
        // Adds the inputs to the message of whichever assertion fails in this round of the loop.
        SCOPED_TRACE(Inputs(a, b, s));

        // The component-wise operators have to equal one float operation per component. Dividing
        // by s is not the same as multiplying by 1 / s, which rounds twice and can differ in the
        // last bit.
        V<n> sum{}, difference{}, negation{}, product{}, quotient{};
        for (std::size_t k = 0; k < n; ++k) {
            sum[k] = a[k] + b[k];
            difference[k] = a[k] - b[k];
            negation[k] = -a[k];
            product[k] = a[k] * s;
            quotient[k] = a[k] / s;
        }
        ASSERT_TRUE(SameFloats(Floats(va + vb), sum));
        ASSERT_TRUE(SameFloats(Floats(va - vb), difference));
        ASSERT_TRUE(SameFloats(Floats(-va), negation));
        ASSERT_TRUE(SameFloats(Floats(va * s), product));
        ASSERT_TRUE(SameFloats(Floats(s * va), product));
        ASSERT_TRUE(SameFloats(Floats(va / s), quotient));
        auto compound = va;
        // Checks the value the operator returns, and the next line checks that the object itself
        // changed. The copy is set back to va before each further operator, since each one
        // overwrites it.
        ASSERT_TRUE(SameFloats(Floats(compound += vb), sum));
        ASSERT_TRUE(SameFloats(Floats(compound), sum));
        compound = va;
        ASSERT_TRUE(SameFloats(Floats(compound -= vb), difference));
        compound = va;
        ASSERT_TRUE(SameFloats(Floats(compound *= s), product));
        compound = va;
        ASSERT_TRUE(SameFloats(Floats(compound /= s), quotient));

        ASSERT_TRUE(SameFloat(Dot(va, vb), recipe::Dot(a, b)));
        ASSERT_TRUE(SameFloat(LengthSquared(va), recipe::Dot(a, a)));
        ASSERT_TRUE(SameFloat(Length(va), recipe::Length(a)));
        // The expected value starts from the difference already rounded to float; only the
        // squares, their sum and the root are in double.
        ASSERT_TRUE(SameFloat(Distance(va, vb), recipe::Length(difference)));
        ASSERT_TRUE(SameFloats(Floats(Normalize(va)), recipe::Normalize(a)));
        ASSERT_TRUE(SameFloats(Floats(Lerp(va, vb, s)), recipe::Lerp(a, b, s)));
        // recipe::Cross takes three components only, so the call must not be compiled for the
        // other widths.
        if constexpr (n == 3) {
            ASSERT_TRUE(SameFloats(Floats(Cross(va, vb)), recipe::Cross(a, b)));
        }
    }
}

// Each width has its own seed. A failed ASSERT leaves only the helper, so the remaining widths
// still run.
TEST(VectorOperations, FollowTheRecipesOnSeededInputs)
{
    ExpectRecipesOnSeededInputs<2>(20270102);
    ExpectRecipesOnSeededInputs<3>(20270103);
    ExpectRecipesOnSeededInputs<4>(20270104);
}

// The inputs of a double-rounding tie: 1 + up * down is 1 + 2^-24 + 2^-60,
// which rounds to the double 1 + 2^-24, a tie between two floats that goes
// to the even one, 1; rounded once it would be the float above 1.
const float up = std::ldexp(1.0f, -24) + std::ldexp(1.0f, -36);
// With x = 2^-12, up is x^2 (1 + x) and this is 1 - x + x^2, so their product is x^2 (1 + x^3) =
// 2^-24 + 2^-60. Both constants are exact floats, as floats just below 1 are 2^-24 apart.
const float down = 1.0f - std::ldexp(1.0f, -12) + std::ldexp(1.0f, -24);
const float aboveOne = std::nextafter(1.0f, 2.0f);

struct MeasureCase {
    const char* what;
    float actual;
    float expected;
};

TEST(VectorOperations, MeasuresRoundWhereTheRecipesSay)
{
    // sqrt(x^2 + y^2 + z^2) lies just above the midpoint 0x1.000009p+0 of two
    // floats; the double square root rounds onto that midpoint, which then
    // goes to the even float below.
    const Vector3f pastMidpoint(0x1.33333ep-1f, 0x1.9999a8p-1f, 0x1p-26f);
    // Most rows would give another result if computed in float. 4097^2 = 16785409 is above 2^24
    // and odd, so a float would round it to 16785408 and the cross product would cancel to 0. Two
    // products of 2^-150 would each round to 0, yet together they are 2^-149. The last row is 0.5
    // + 0.5 (1 + 2^-23) = 1 + 2^-24, a tie that goes to 1.
    const MeasureCase cases[] = {
        {"Dot rounds to double, then to float", Dot(Vector2f(1, up), Vector2f(1, down)), 1.0f},
        {"Dot of a Vector4f the same way", Dot(Vector4f(0, 0, 1, up), Vector4f(0, 0, 1, down)), 1.0f},
        {"Dot sums in double: 1e8 + 1 - 1e8", Dot(Vector3f(1e8f, 1, -1e8f), Vector3f(1, 1, 1)), 1.0f},
        // (1 + 2^-12)^2 is the float midpoint 1 + 2^-11 + 2^-24; each 2^-53
        // added to it alone is lost to the tie in double, together they are
        // not: x, then y, then z gives the even float below the midpoint.
        {"Dot sums left to right",
         Dot(Vector3f(1 + 0x1p-12f, 0x1p-26f, 0x1p-26f), Vector3f(1 + 0x1p-12f, 0x1p-27f, 0x1p-27f)), 1 + 0x1p-11f},
        {"Dot of a Vector4f left to right",
         Dot(Vector4f(1 + 0x1p-12f, 0x1p-26f, 0x1p-26f, 0), Vector4f(1 + 0x1p-12f, 0x1p-27f, 0x1p-27f, 0)),
         1 + 0x1p-11f},
        {"Dot of products below the float range", Dot(Vector2f(tiny, tiny), Vector2f(0.5f, 0.5f)), tiny},
        {"Cross rounds to double, then to float", Cross(Vector3f(0, 1, -up), Vector3f(0, down, 1)).x, 1.0f},
        {"Cross cancels in double: 4097^2 - 4096 * 4098", Cross(Vector3f(0, 4097, 4096), Vector3f(0, 4098, 4097)).x,
         1.0f},
        {"Length rounds twice past a midpoint", Length(pastMidpoint), 0x1.000008p+0f},
        {"Length's squares do not overflow", Length(Vector3f(3 * 0x1p100f, 4 * 0x1p100f, 0)), 5 * 0x1p100f},
        {"Length above the float range", Length(Vector2f(std::numeric_limits<float>::max(), 3e38f)), inf},
        {"Length of a denormal", Length(Vector3f(-tiny, 0, 0)), tiny},
        {"Length of -0", Length(Vector2f(-0.0f, -0.0f)), 0.0f},
        {"Length with an infinity", Length(Vector4f(1, -inf, 0, 0)), inf},
        {"Length with a NaN", Length(Vector3f(1, nan, 0)), nan},
        {"LengthSquared rounds to float", LengthSquared(Vector2f(1, 0x1p-12f)), 1.0f},
        {"Distance is Length(a - b)", Distance(Vector2f(1e30f, 0), Vector2f(-1e30f, 0)), 2 * 1e30f},
        {"Lerp at 0 is a", Lerp(Vector2f(0.1f, 3), Vector2f(7, 9), 0).x, 0.1f},
        {"Lerp at 1 is b", Lerp(Vector2f(0.1f, 3), Vector2f(7, 0.3f), 1).y, 0.3f},
        {"Lerp in double", Lerp(Vector2f(1, 0), Vector2f(aboveOne, 0), 0.5f).x, 1.0f},
    };
    // EXPECT lets the loop go on, so one run names every row that fails.
    for (const MeasureCase& c : cases) {
        EXPECT_TRUE(SameFloat(c.actual, c.expected)) << c.what;
    }
}

TEST(VectorOperations, NormalizeKeepsAZeroVectorAndDividesInDouble)
{
    struct Case {
        const char* what;
        V<3> in;
        V<3> expected;
    };
    // The float nearest to the square root of one half. For (3e38, 3e38, 0) the length is about
    // 4.24e38, above the largest float; rounded to float it would be infinite and the quotients 0.
    const float halfSqrt2 = 0.707106769f;
    // An infinite length gives inf / inf = NaN and 1 / inf = 0. A NaN length is not equal to 0, so
    // the zero-vector exit is not taken and every component becomes NaN.
    const Case cases[] = {
        {"a zero vector comes back with its signs", {-0.0f, 0.0f, -0.0f}, {-0.0f, 0.0f, -0.0f}},
        {"an axis", {0, -3, 0}, {0, -1, 0}},
        {"a denormal", {tiny, 0, 0}, {1, 0, 0}},
        {"a length beyond the float range", {3e38f, 3e38f, 0}, {halfSqrt2, halfSqrt2, 0}},
        {"an infinity", {inf, 1, 0}, {nan, 0, 0}},
        {"a NaN", {nan, 1, 0}, {nan, nan, nan}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(SameFloats(Floats(Normalize(VectorOf(c.in))), c.expected)) << c.what;
    }
    EXPECT_TRUE(SameFloats(Floats(Normalize(Vector2f(-0.0f, 0))), V<2>{-0.0f, 0}));
    EXPECT_TRUE(SameFloats(Floats(Normalize(Vector4f(0, 0, 0, -2))), V<4>{0, 0, 0, -1}));
}

TEST(VectorOperations, NegationFlipsOnlySignBits)
{
    // A NaN with a payload, compared by raw bits because SameFloat accepts any NaN for another.
    // Negating as 0 - x would fail on the first component, since 0 - 0 is +0 and not -0.
    const float payload = FromBits(0x7fc12345u);
    EXPECT_EQ(Bits((-Vector3f(0, -0.0f, payload)).x), 0x80000000u);
    EXPECT_EQ(Bits((-Vector3f(0, -0.0f, payload)).y), 0u);
    EXPECT_EQ(Bits((-Vector3f(0, -0.0f, payload)).z), 0xffc12345u);
}

TEST(VectorOperations, ConvertBetweenThreeAndFourComponents)
{
    const Vector4f point(Vector3f(1, -0.0f, nan), 1);
    EXPECT_TRUE(SameFloats(Floats(point), V<4>{1, -0.0f, nan, 1}));
    // Going down to three components drops w without dividing by it: (5, 6, 7, 8) gives (5, 6, 7).
    EXPECT_TRUE(SameFloats(Floats(Vector3f(Vector4f(5, 6, 7, 8))), V<3>{5, 6, 7}));
}

// What the compiler can evaluate, it does, with the run-time bits.
constexpr Vector3f a(1, 2, 3);
constexpr Vector3f b(-4, 0.5f, 8);
// A wrong value here stops the build. The inputs are small integers and halves, so every result is
// exact and == is enough.
static_assert((a + b)[1] == 2.5f && (a - b)[0] == 5 && (-a)[2] == -3 && (a * 2)[1] == 4 && (2 * a)[2] == 6 &&
              (a / 2)[0] == 0.5f);
// Worked out: -4 + 1 + 24 = 21, 1 + 4 + 9 = 14, 2 * 8 - 3 * 0.5 = 14.5 and 0.5 * 1 + 0.5 * -4 =
// -1.5.
static_assert(Dot(a, b) == 21 && LengthSquared(a) == 14 && Cross(a, b)[0] == 14.5f && Lerp(a, b, 0.5f)[0] == -1.5f);
static_assert(Vector4f(a, 1)[3] == 1 && Vector3f(Vector4f(a, 1))[2] == 3);
// Each element holds its own index, so the result shows which one was picked: element 5 of the 3x3
// matrix is element 6 of the 4x4, as the fourth of each group of four is skipped.
static_assert(UpperLeft(Matrix4f(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15))[5] == 6 &&
              UpperLeft(Matrix4f())[8] == 1);

}  // namespace
