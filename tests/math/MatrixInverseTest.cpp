// Determinants and inverses: the recipes of docs/MATH.md (VectorRecipes.h)
// bit for bit on seeded inputs, integer determinants against their exact
// value, products with the inverse against the identity, and what is and is
// not reported singular.
#include "LibraryNames.h"
#include "ExactFloat.h"
#include "SeededInputs.h"
#include "VectorRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

namespace {

bool Same(float actual, float expected)
{
    return Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected));
}

template <typename Matrix, std::size_t n>
::testing::AssertionResult SameInverse(const std::optional<Matrix>& actual,
                                       const std::optional<std::array<float, n>>& expected)
{
    if (actual.has_value() != expected.has_value()) {
        return ::testing::AssertionFailure() << (actual ? "an inverse where the recipe has none" : "no inverse");
    }
    for (std::size_t i = 0; actual && i < n; ++i) {
        if (!Same((*actual)[static_cast<int>(i)], (*expected)[i])) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << (*actual)[static_cast<int>(i)] << " instead of " << (*expected)[i];
        }
    }
    return ::testing::AssertionSuccess();
}

Matrix3f Matrix3Of(const std::array<float, 9>& m)
{
    return FromArray(m);
}

TEST(MatrixInverse, FollowsTheRecipesOnSeededInputs)
{
    seeded::Inputs inputs(20270105);
    float a[16], b[16], v[4];
    for (int c = 0; c < 50000; ++c) {
        inputs.Next(a, b, v);
        std::array<float, 16> m4;
        std::array<float, 9> m3;
        std::copy(a, a + 16, m4.begin());
        std::copy(b, b + 9, m3.begin());
        // Every fourth case has a zero or repeated column, or a row that repeats.
        if (c % 4 == 1) {
            std::copy(a, a + 4, m4.begin() + 4 * (c % 3 + 1));
            std::copy(b + 3, b + 6, m3.begin() + 6);
        }
        const recipe::Inverted4 expected4 = recipe::Invert4(m4);
        const recipe::Inverted3 expected3 = recipe::Invert3(m3);
        ASSERT_TRUE(Same(Determinant(FromArray(m4)), recipe::F(expected4.determinant))) << "case " << c;
        ASSERT_TRUE(SameInverse(Inverse(FromArray(m4)), expected4.inverse)) << "case " << c;
        ASSERT_TRUE(Same(Determinant(Matrix3Of(m3)), recipe::F(expected3.determinant))) << "case " << c;
        ASSERT_TRUE(SameInverse(Inverse(Matrix3Of(m3)), expected3.inverse)) << "case " << c;
    }
}

// The determinant by the permutation expansion, exact in integers.
template <int n>
std::int64_t ExactDeterminant(const std::array<int, n * n>& columns)
{
    std::array<int, n> permutation;
    std::iota(permutation.begin(), permutation.end(), 0);
    std::int64_t sum = 0;
    do {
        std::int64_t product = 1;
        int inversions = 0;
        for (int c = 0; c < n; ++c) {
            product *= columns[n * c + permutation[c]];
            for (int d = c + 1; d < n; ++d) {
                inversions += permutation[d] < permutation[c];
            }
        }
        sum += inversions % 2 == 0 ? product : -product;
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return sum;
}

// Integer elements within the range where the recipe is exact in double:
// the determinant is the exact one rounded to float, and a dependent column
// makes it exactly 0, reported as no inverse.
template <int n, typename Matrix>
void ExpectExactIntegerDeterminants(int largest, std::uint64_t seed)
{
    std::mt19937_64 engine(seed);
    std::uniform_int_distribution<int> element(-largest, largest);
    for (int c = 0; c < 20000; ++c) {
        std::array<int, n * n> columns;
        for (int& e : columns) {
            e = element(engine);
        }
        if (c % 2 == 1) {
            // Column n - 1 becomes the sum of columns 0 and 1, halved first.
            for (int r = 0; r < n; ++r) {
                columns[r] /= 2;
                columns[n + r] /= 2;
                columns[n * (n - 1) + r] = columns[r] + columns[n + r];
            }
        }
        Matrix m;
        for (int i = 0; i < n * n; ++i) {
            m[i] = static_cast<float>(columns[i]);
        }
        const std::int64_t exact = ExactDeterminant<n>(columns);
        std::array<float, n * n> elements;
        std::copy(m.Data(), m.Data() + n * n, elements.begin());
        ASSERT_EQ(recipe::ExactlySingular(elements), exact == 0) << "the tests' own exact test, case " << c;
        ASSERT_EQ(Bits(Determinant(m)), Bits(static_cast<float>(exact))) << "case " << c << ", exactly " << exact;
        ASSERT_EQ(Inverse(m).has_value(), exact != 0) << "case " << c;
    }
}

TEST(MatrixInverse, IntegerDeterminantsAreExactAndSingularOnesReported)
{
    ExpectExactIntegerDeterminants<3, Matrix3f>(1 << 16, 20270106);
    ExpectExactIntegerDeterminants<4, Matrix4f>(1 << 12, 20270107);
}

// Well-conditioned matrices: diagonal elements in [2, 3], the others in
// [-0.5, 0.5], so the condition number stays below about 5 and the products
// with the inverse lie within 0.00001 of the identity (==, NearlyEqual), in
// both orders and with both products.
TEST(MatrixInverse, ProductWithTheInverseIsTheIdentity)
{
    std::mt19937_64 engine(20270108);
    std::uniform_real_distribution<float> off(-0.5f, 0.5f), diagonal(2, 3);
    for (int c = 0; c < 10000; ++c) {
        Matrix4f m4;
        Matrix3f m3;
        for (int i = 0; i < 16; ++i) {
            m4[i] = i % 5 == 0 ? diagonal(engine) : off(engine);
        }
        for (int i = 0; i < 9; ++i) {
            m3[i] = i % 4 == 0 ? diagonal(engine) : off(engine);
        }
        const std::optional<Matrix4f> inverse4 = Inverse(m4);
        const std::optional<Matrix3f> inverse3 = Inverse(m3);
        ASSERT_TRUE(inverse4 && inverse3);
        ASSERT_TRUE(m4 * *inverse4 == Matrix4f() && *inverse4 * m4 == Matrix4f()) << "case " << c;
        Matrix4f compound = m4;
        compound *= *inverse4;
        ASSERT_TRUE(compound == Matrix4f()) << "case " << c;
        ASSERT_TRUE(m3 * *inverse3 == Matrix3f() && *inverse3 * m3 == Matrix3f()) << "case " << c;
    }
    const Matrix4f model = Matrix4f::Rotation(33, 1, 2, 3).Scale(2, 0.5f, 4, 1).Translate(-7, 3, 11, 1);
    EXPECT_TRUE(model * *Inverse(model) == Matrix4f());
}

// Columns or rows that repeat, or repeat doubled, in random floats: the
// determinant in double is a rounding error away from 0 in about half of
// these (for the first 3x3 below, 5.7e-14), yet every one is singular.
TEST(MatrixInverse, DependentRowsAndColumnsAreSingularWhateverTheRounding)
{
    const Matrix3f repeated(-0x1.63d946p+2f, -0x1.1caf4ap+3f, 0x1.da899p+2f, -0x1.63d946p+2f, -0x1.1caf4ap+3f,
                            0x1.da899p+2f, 0x1.0be938p+3f, 0x1.32d844p+3f, -0x1.daad8p-3f);
    EXPECT_FALSE(Inverse(repeated));
    EXPECT_EQ(Bits(Determinant(repeated)), 0u);
    std::mt19937_64 engine(20270113);
    std::uniform_real_distribution<float> element(-10, 10);
    for (int c = 0; c < 2000; ++c) {
        Matrix4f m4;
        Matrix3f m3;
        for (int i = 0; i < 16; ++i) {
            m4[i] = element(engine);
        }
        for (int i = 0; i < 9; ++i) {
            m3[i] = element(engine);
        }
        const int k = c % 3;
        for (int r = 0; r < 4; ++r) {
            m4[4 * (k + 1) + r] = 2 * m4[r];  // column k + 1 is twice column 0
        }
        for (int column = 0; column < 3; ++column) {
            m3(k == 0 ? 1 : 2, column) = m3(0, column);  // a row repeats row 0
        }
        ASSERT_FALSE(Inverse(m4)) << "case " << c;
        ASSERT_EQ(Bits(Determinant(m4)), 0u) << "case " << c;
        ASSERT_FALSE(Inverse(m3)) << "case " << c;
        ASSERT_EQ(Bits(Determinant(m3)), 0u) << "case " << c;
        ASSERT_FALSE(
            NormalMatrix(Matrix4f(m3[0], m3[1], m3[2], 0, m3[3], m3[4], m3[5], 0, m3[6], m3[7], m3[8], 0, 1, 2, 3, 1)));
    }
    // Column 3 the exact sum of columns 0 and 1 (floats in [1, 2) with an
    // even last bit, so the sums are floats): the products of four
    // elements need more than a double's 53 bits, and no two terms of the
    // expansion cancel each other alone.
    std::uniform_int_distribution<std::uint32_t> evenFraction(0, (1u << 22) - 1);
    for (int c = 0; c < 2000; ++c) {
        Matrix4f m;
        for (int i = 0; i < 12; ++i) {
            m[i] = FromBits(0x3f800000u | evenFraction(engine) << 1) * (i % 3 == 0 ? -1.0f : 1.0f);
        }
        m[8] = element(engine);
        for (int r = 0; r < 4; ++r) {
            m[12 + r] = m[r] + m[4 + r];
        }
        ASSERT_FALSE(Inverse(m)) << "case " << c;
        ASSERT_EQ(Bits(Determinant(m)), 0u) << "case " << c;
        // The same for three columns: column 2 the sum of columns 0 and 1.
        const Matrix3f m3(m[0], m[1], m[2], m[4], m[5], m[6], m[0] + m[4], m[1] + m[5], m[2] + m[6]);
        ASSERT_FALSE(Inverse(m3)) << "case " << c;
        ASSERT_EQ(Bits(Determinant(m3)), 0u) << "case " << c;
    }
}

TEST(MatrixInverse, SingularIsReportedAndNearlySingularGivesAValue)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A zero row or column, whatever the other elements.
    EXPECT_FALSE(Inverse(Matrix4f(1.1f, 0, 3.3f, 4.4f, 5.5f, 0, 7.7f, 8.8f, 9.9f, 0, 1e30f, 2, 3, 0, 4, 5)));
    EXPECT_FALSE(Inverse(Matrix4f(0, 0, 0, 0, 5.5f, 6.1f, 7.7f, 8.8f, 9.9f, 1, 1e30f, 2, 3, 0.3f, 4, 5)));
    EXPECT_FALSE(Inverse(Matrix3f(0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, 0, 0)));
    EXPECT_FALSE(Inverse(Matrix3f(0.1f, 0, 0.3f, 0.4f, 0, 0.6f, 0.7f, 0, 0.9f)));
    EXPECT_FALSE(Inverse(Matrix4f(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
    EXPECT_EQ(Determinant(Matrix4f(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16)), 0.0f);

    // Nearly singular: a value, and a large one.
    const std::optional<Matrix4f> flat = Inverse(Matrix4f(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0x1p-100f));
    ASSERT_TRUE(flat);
    EXPECT_EQ((*flat)[15], 0x1p100f);
    // A determinant below the float range: Determinant says 0, the inverse exists.
    const Matrix3f small(0x1p-50f, 0, 0, 0, 0x1p-50f, 0, 0, 0, 0x1p-50f);
    EXPECT_EQ(Determinant(small), 0.0f);
    ASSERT_TRUE(Inverse(small));
    EXPECT_EQ((*Inverse(small))[4], 0x1p50f);

    // A NaN is no zero determinant: the inverse is all NaN.
    const std::optional<Matrix3f> poisoned = Inverse(Matrix3f(nan, 0, 0, 0, 1, 0, 0, 0, 1));
    ASSERT_TRUE(poisoned);
    EXPECT_TRUE(std::isnan((*poisoned)[4]));
}

TEST(MatrixInverse, NormalMatrixIsTheInverseTransposeOfTheUpperLeft)
{
    const Matrix4f model = Matrix4f::Scaling(2, 0.5f, -3).RotateY(40, 1).Rotate(25, 1, 1, 0, 1).Translate(5, 6, 7, 1);
    const std::optional<Matrix3f> normals = NormalMatrix(model);
    ASSERT_TRUE(normals);
    EXPECT_TRUE(SameBits(*normals, Inverse(UpperLeft(model))->Transpose()));
    EXPECT_TRUE(SameBits(UpperLeft(model), Matrix3f(model[0], model[1], model[2], model[4], model[5], model[6],
                                                    model[8], model[9], model[10])));

    // A normal stays perpendicular to the transformed tangents of its surface.
    const Vector3f normal(1, 2, -2), tangents[] = {Vector3f(2, -1, 0), Vector3f(2, 0, 1)};
    const Vector3f mapped = normal * *normals;
    for (const Vector3f& t : tangents) {
        const Vector4f moved = model * Vector4f(t, 0);
        EXPECT_NEAR(Dot(mapped, Vector3f(moved)), 0, 1e-5) << "tangent " << t.x << ", " << t.y << ", " << t.z;
    }
    EXPECT_FALSE(NormalMatrix(Matrix4f::Scaling(1, 0, 1)));
}

}  // namespace
