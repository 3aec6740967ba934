// SameBits and std::hash: the identity of bit patterns, across NaN payloads
// and the two zeros, and as the key of an unordered container.
#include <orvane/math/SameBits.h>

#include "LibraryNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <unordered_set>

namespace {

// Builds floats from chosen bit patterns, which is how the tests get NaNs that differ only in
// payload or sign. The first test sets SameBits against the tolerant ==, and the second uses the
// hash together with BitsEqual in unordered sets, where the number of keys shows which values were
// kept apart.
float FloatOfBits(std::uint32_t bits)
{
    float value;
    // Copies the representation without converting the number, as a cast would.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const float quiet = FloatOfBits(0x7fc00000u);
// Differs from quiet in the lowest bit only, and negativeQuiet differs from it in the top bit, the
// sign.
const float payload = FloatOfBits(0x7fc00001u);
const float negativeQuiet = FloatOfBits(0xffc00000u);

template <typename T>
std::size_t Hash(const T& value)
{
    return std::hash<T>()(value);
}

TEST(SameBits, TellsApartWhatEqualityCannot)
{
    using orvane::SameBits;
    EXPECT_TRUE(SameBits(Vector3f(1, quiet, -0.0f), Vector3f(1, quiet, -0.0f)));
    EXPECT_FALSE(SameBits(Vector3f(1, 2, 0.0f), Vector3f(1, 2, -0.0f)));
    EXPECT_FALSE(SameBits(Vector2f(quiet, 0), Vector2f(payload, 0)));
    EXPECT_FALSE(SameBits(Vector4f(0, 0, 0, quiet), Vector4f(0, 0, 0, negativeQuiet)));
    EXPECT_FALSE(SameBits(Vector4f(0, 0, 0, 1), Vector4f(0, 0, 1, 1)));

    // == allows 0.00001 per element and never holds with a NaN; SameBits is exact.
    const Matrix4f a, nearlyA(1.000001f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_TRUE(a == nearlyA);
    EXPECT_FALSE(SameBits(a, nearlyA));
    Matrix4f withNaN;
    withNaN[7] = payload;
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(SameBits(withNaN, withNaN));
    Matrix3f other = Matrix3f();
    other[8] = -0.0f;
    EXPECT_FALSE(SameBits(Matrix3f(), other));
    EXPECT_TRUE(SameBits(Matrix3f(), Matrix3f(1, 0, 0, 0, 1, 0, 0, 0, 1)));
}

TEST(SameBits, HashFollowsTheBits)
{
    // Only equal bits promise equal hashes. Unequal values may collide, so no test demands
    // different hashes.
    EXPECT_EQ(Hash(Vector3f(1, quiet, 2)), Hash(Vector3f(1, quiet, 2)));
    EXPECT_EQ(Hash(Matrix4f::Translation(1, 2, 3)), Hash(Matrix4f::Translation(1, 2, 3)));

    // Values that differ only in a zero's sign or a NaN's payload are kept
    // apart; equal bits are one key.
    std::unordered_set<Vector3f, std::hash<Vector3f>, orvane::BitsEqual> vectors;
    // Seven insertions, of which the second 0.0f and the second quiet repeat earlier bits, leaving
    // five keys. With == as the key comparison a NaN would never match itself, and the repeated
    // quiet would be added again.
    for (float f : {0.0f, -0.0f, quiet, payload, negativeQuiet, 0.0f, quiet}) {
        vectors.insert(Vector3f(1, f, 2));
    }
    EXPECT_EQ(vectors.size(), 5u);
    EXPECT_EQ(vectors.count(Vector3f(1, payload, 2)), 1u);
    // A third payload that was never inserted, so being a NaN is not enough to be found.
    EXPECT_EQ(vectors.count(Vector3f(1, FloatOfBits(0x7fc00002u), 2)), 0u);

    std::unordered_set<Matrix4f, std::hash<Matrix4f>, orvane::BitsEqual> matrices;
    Matrix4f withNaN, withOtherNaN, withNegativeZero;
    withNaN[3] = quiet;
    withOtherNaN[3] = payload;
    withNegativeZero[3] = -0.0f;
    // Element 3 of the identity is 0, so the last variant differs from it by a sign bit alone. Six
    // values, two of them repeats, give four keys.
    for (const Matrix4f& m : {Matrix4f(), withNaN, withOtherNaN, withNegativeZero, withNaN, Matrix4f()}) {
        matrices.insert(m);
    }
    EXPECT_EQ(matrices.size(), 4u);
    EXPECT_EQ(matrices.count(withNaN), 1u);

    // Multiplying by -1 turns the ones into -1 and the zeros into -0, so this set has two keys.
    std::unordered_set<Matrix3f, std::hash<Matrix3f>, orvane::BitsEqual> planes{Matrix3f(), Matrix3f() * -1.0f};
    std::unordered_set<Vector2f, std::hash<Vector2f>, orvane::BitsEqual> points{Vector2f(0, 0), Vector2f(-0.0f, 0)};
    std::unordered_set<Vector4f, std::hash<Vector4f>, orvane::BitsEqual> colours{Vector4f(), Vector4f(0, 0, 0, -0.0f)};
    // Two keys in each set. Treating -0 as 0 would merge the two points and lower the sum to 5 or
    // less.
    EXPECT_EQ(planes.size() + points.size() + colours.size(), 6u);
}

}  // namespace
