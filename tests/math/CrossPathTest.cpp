// Every Matrix4f product kernel path, the batch transforms included, against
// the recipes of ExactFloat.h, bit for bit (a NaN result need only be a NaN),
// and every batch element against the single product, on seeded inputs drawn
// from raw
// bit patterns, special values, moderate values that cancel, and sums that
// fall on or next to a tie between two floats, where rounding to double and
// then to float differs from rounding once.
//
// ORVANE_CROSS_PATH_CASES sets the number of cases per operation and path
// (default 200000; the benchmark-sized run uses 10000000).

#include "LibraryNames.h"
#include "ExactFloat.h"
#include "SeededInputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The variable is read on each call, so every path's run of the seeded test looks it up again; a
// value of 0 makes that loop run no cases.
long CaseCount()
{
    const char* count = std::getenv("ORVANE_CROSS_PATH_CASES");
    return count != nullptr ? std::strtol(count, nullptr, 10) : 200000;
}

// Comparing bits tells -0 from +0, which == would treat as equal. Two NaNs match whatever their
// sign and payload.
bool Same(float actual, float expected)
{
    return Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected));
}

// Here count is the number of result elements, 16 for a matrix and 4 for a vector, while n only
// labels the message. The inputs are printed as bit patterns, so a failing case can be rebuilt
// exactly with FromBits.
template <int count>
::testing::AssertionResult SameResult(const char* operation, const float* actual, const float* expected, const float* a,
                                      const float* b, long n)
{
    for (int e = 0; e < count; ++e) {
        if (!Same(actual[e], expected[e])) {
            std::string inputs;
            for (int k = 0; k < 16; ++k) {
                inputs += " " + HexBits(a[k]);
            }
            inputs += " |";
            // The second operand is a matrix only when the result is one. For a four-element
            // result b points at four floats, and reading 16 would run past them.
            for (int k = 0; k < (count == 16 ? 16 : 4); ++k) {
                inputs += " " + HexBits(b[k]);
            }
            return ::testing::AssertionFailure()
                   << operation << ", case " << n << ", element " << e << ": " << HexBits(actual[e]) << " instead of "
                   << HexBits(expected[e]) << "; inputs" << inputs;
        }
    }
    return ::testing::AssertionSuccess();
}

// The vector v and the four columns of b. Five also leaves a remainder for a kernel that takes two
// or four vectors at a time.
constexpr int batchSize = 5;

Vector4f Column(const float* m, int column)
{
    return Vector4f(m[4 * column], m[4 * column + 1], m[4 * column + 2], m[4 * column + 3]);
}

Matrix4f MatrixOf(const float* m)
{
    return Matrix4f(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14],
                    m[15]);
}

// Returns the caller's buffer so that the call can stand as an argument of SameResult. Two calls
// in one statement need different buffers, or the second would overwrite the first.
const float* Elements(const Vector4f& v, float* four)
{
    for (int k = 0; k < 4; ++k) {
        four[k] = v[k];
    }
    return four;
}

class CrossPath : public ::testing::TestWithParam<ProductKernelPath> {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a path the processor lacks is
        // reported as skipped, not as passed.
        if (!UseProductKernels(GetParam())) {
            GTEST_SKIP() << "the " << NameOf(GetParam()) << " product kernels: this processor cannot run them";
        }
        ASSERT_EQ(ActiveProductKernelPath(), GetParam());
    }
    // Runs after a skipped test too, so the selected kernels do not carry over into later tests.
    void TearDown() override { UseProductKernels(ProductKernelPath::Baseline); }
};

TEST_P(CrossPath, EveryProductGivesTheRecipesBits)
{
    // The fixed seed gives each path the same sequence of inputs, so a case number in a failure
    // message can be compared between paths.
    seeded::Inputs inputs(20261223);
    const long count = CaseCount();
    float a[16], b[16], v[4], four[4], expectedFour[4];
    for (long n = 0; n < count; ++n) {
        inputs.Next(a, b, v);
        const Matrix4f ma = MatrixOf(a), mb = MatrixOf(b);
        const Vector4f vector(v[0], v[1], v[2], v[3]);

        // The two matrix products have different recipes: a * b rounds to float after each
        // addition, a *= b only once at the end. Swapping the references would fail on inputs
        // where the two roundings differ.
        ASSERT_TRUE(
            SameResult<16>("a * b", (ma * mb).Data(), reference::ProductRoundedEachStep(ma, mb).Data(), a, b, n));
        Matrix4f compound = ma;
        compound *= mb;
        ASSERT_TRUE(SameResult<16>("a *= b", compound.Data(), reference::ProductRoundedOnce(ma, mb).Data(), a, b, n));
        ASSERT_TRUE(SameResult<4>("a * v", Elements(ma * vector, four),
                                  Elements(reference::MatrixTimesVector(ma, vector), expectedFour), a, v, n));
        ASSERT_TRUE(SameResult<4>("v * a", Elements(vector * ma, four),
                                  Elements(reference::VectorTimesMatrix(vector, ma), expectedFour), a, v, n));

        // The batch: v and the columns of b, out of place and in place.
        const Vector4f batch[batchSize] = {vector, Column(b, 0), Column(b, 1), Column(b, 2), Column(b, 3)};
        Vector4f out[batchSize], inPlace[batchSize];
        Transform(ma, batch, out, batchSize);
        // The in-place call overwrites its input, so it works on a copy; batch must stay intact
        // for the expected values below.
        std::copy(batch, batch + batchSize, inPlace);
        Transform(ma, inPlace, inPlace, batchSize);
        for (int e = 0; e < batchSize; ++e) {
            // v serves as scratch space from here on. Its values were already copied into vector,
            // and the next case draws new ones.
            const float* in = Elements(batch[e], v);
            const Vector4f single = ma * batch[e];
            ASSERT_TRUE(SameResult<4>("Transform", Elements(out[e], four),
                                      Elements(reference::MatrixTimesVector(ma, batch[e]), expectedFour), a, in, n));
            // Relies on the statement before, which left out[e] in four. This one replaces the
            // recipe's values in expectedFour with the single product, which the in-place check
            // then uses, so the order of the three matters.
            ASSERT_TRUE(SameResult<4>("Transform against a * v", four, Elements(single, expectedFour), a, in, n));
            ASSERT_TRUE(SameResult<4>("Transform in place", Elements(inPlace[e], four), expectedFour, a, in, n));
        }
        TransformRows(ma, batch, out, batchSize);
        // The in-place Transform left its results here, so the inputs are copied in again.
        std::copy(batch, batch + batchSize, inPlace);
        TransformRows(ma, inPlace, inPlace, batchSize);
        for (int e = 0; e < batchSize; ++e) {
            const float* in = Elements(batch[e], v);
            const Vector4f single = batch[e] * ma;
            ASSERT_TRUE(SameResult<4>("TransformRows", Elements(out[e], four),
                                      Elements(reference::VectorTimesMatrix(batch[e], ma), expectedFour), a, in, n));
            ASSERT_TRUE(SameResult<4>("TransformRows against v * a", four, Elements(single, expectedFour), a, in, n));
            ASSERT_TRUE(SameResult<4>("TransformRows in place", Elements(inPlace[e], four), expectedFour, a, in, n));
        }
    }
}

// Every count from none to past any unrolling, and a long one: each element
// is the single product, and nothing past count is written.
TEST_P(CrossPath, BatchesOfEveryLengthGiveTheSingleProducts)
{
    seeded::Inputs inputs(20261224);
    float a[16], b[16], v[4], four[4], expectedFour[4];
    // The -0.0f lets the bitwise check notice even a write that changes only the sign of a zero.
    const Vector4f guard(1234.5f, -0.0f, 7.0f, -8.0f);
    // Lengths on, just below and just above multiples of 4, 8 and 16, so that full blocks and
    // remainders both occur; 1025 is 1024 + 1.
    const std::size_t counts[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 1025};
    for (const std::size_t count : counts) {
        // Both outputs have one element more than the batch and start filled with the guard, so
        // out[count] changes only if a transform writes too far.
        std::vector<Vector4f> in(count), out(count + 1, guard), rows(count + 1, guard);
        inputs.Next(a, b, v);
        const Matrix4f ma = MatrixOf(a);
        for (Vector4f& vector : in) {
            // Only v is wanted here. The matrix goes to b, because a must keep the elements of ma
            // for the failure message.
            inputs.Next(b, b, v);
            vector = Vector4f(v[0], v[1], v[2], v[3]);
        }
        Transform(ma, in.data(), out.data(), count);
        TransformRows(ma, in.data(), rows.data(), count);
        for (std::size_t e = 0; e < count; ++e) {
            const float* vector = Elements(in[e], v);
            // The expected value is the library's own single product on the same path, which the
            // seeded test above holds to the recipe. The case number printed is the batch length.
            ASSERT_TRUE(SameResult<4>("Transform against a * v", Elements(out[e], four),
                                      Elements(ma * in[e], expectedFour), a, vector, static_cast<long>(count)));
            ASSERT_TRUE(SameResult<4>("TransformRows against v * a", Elements(rows[e], four),
                                      Elements(in[e] * ma, expectedFour), a, vector, static_cast<long>(count)));
        }
        EXPECT_TRUE(SameBits(out[count], guard)) << "Transform of " << count << " wrote past its end";
        EXPECT_TRUE(SameBits(rows[count], guard)) << "TransformRows of " << count << " wrote past its end";
    }
    // An empty batch must be accepted with null pointers.
    Transform(Matrix4f(), nullptr, nullptr, 0);
    TransformRows(Matrix4f(), nullptr, nullptr, 0);
}

TEST_P(CrossPath, RoundingToDoubleFirstTakesTheTieToEven)
{
    // 1 + (2^-24 + 2^-36)(1 - 2^-12 + 2^-24) = 1 + 2^-24 + 2^-60: rounded to
    // double it is the tie 1 + 2^-24, which goes to the even float 1; rounded
    // once it would be the float above 1.
    const float up = std::ldexp(1.0f, -24) + std::ldexp(1.0f, -36);
    // Both factors are exact floats: up needs 13 significant bits, and down lies just below 1,
    // where floats are 2^-24 apart. Their product is exact in double, so only the addition to 1
    // rounds.
    const float down = 1.0f - std::ldexp(1.0f, -12) + std::ldexp(1.0f, -24);
    const Matrix4f a(1, 0, 0, 0, up, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const Matrix4f b(1, 0, 0, 0, down, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // a * v reads its first row from elements 0, 4, 8 and 12, while v * a and the left side of a *
    // b read elements 0 to 3. So up sits at index 4 in a and at index 1 here, and each product
    // computes 1 + up * down.
    const Matrix4f rowA(1, up, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ((rowA * b)[0], 1.0f);
    Matrix4f compound = rowA;
    compound *= b;
    EXPECT_EQ(compound[0], 1.0f);
    EXPECT_EQ((a * Vector4f(1, down, 0, 0)).x, 1.0f);
    EXPECT_EQ((Vector4f(1, down, 0, 0) * rowA).x, 1.0f);
    Vector4f batch[2] = {Vector4f(1, down, 0, 0), Vector4f(1, down, 0, 0)};
    Transform(a, batch, batch, 2);
    EXPECT_EQ(batch[0].x, 1.0f);
    EXPECT_EQ(batch[1].x, 1.0f);
    // The Transform above overwrote this element. Restoring it alone gives a batch of one that
    // starts inside the array.
    batch[1] = Vector4f(1, down, 0, 0);
    TransformRows(rowA, batch + 1, batch + 1, 1);
    EXPECT_EQ(batch[1].x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Paths, CrossPath, ::testing::ValuesIn(allProductKernelPaths),
                         [](const ::testing::TestParamInfo<ProductKernelPath>& info) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the plus sign has to go.
                             std::string name = NameOf(info.param);
                             return name == "avx2+fma" ? std::string("avx2fma") : name;
                         });

}  // namespace
