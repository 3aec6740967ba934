#pragma once

// Bit-level comparison of floats, matrices and vectors, and the reference
// recipes the tests compute expected values with.

#include "LibraryNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

// memcpy reads the representation without breaking the aliasing rules. Comparing bits separates
// 0.0 from -0.0, which == treats as equal, and lets a NaN match another with the same pattern.
inline std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

inline float FromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The bits in hexadecimal, "0x3f800000" for 1.0f. AssertionResult streams
// each value through a Message of its own, so std::hex would not carry over.
inline std::string HexBits(float value)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08" PRIx32, Bits(value));
    return text;
}

inline ::testing::AssertionResult SameBits(const float* actual, const float* expected, int count)
{
    for (int i = 0; i < count; ++i) {
        if (Bits(actual[i]) != Bits(expected[i])) {
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << actual[i] << " (" << HexBits(actual[i]) << ") instead of "
                   << expected[i] << " (" << HexBits(expected[i]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameBits(const Matrix4f& actual, const Matrix4f& expected)
{
    return SameBits(actual.Data(), expected.Data(), 16);
}

inline ::testing::AssertionResult SameBits(const Matrix3f& actual, const Matrix3f& expected)
{
    return SameBits(actual.Data(), expected.Data(), 9);
}

inline ::testing::AssertionResult SameBits(const Vector4f& actual, const Vector4f& expected)
{
    // Copying the named members keeps the comparison independent of the vector's operator[].
    const float a[4] = {actual.x, actual.y, actual.z, actual.w};
    const float e[4] = {expected.x, expected.y, expected.z, expected.w};
    return SameBits(a, e, 4);
}

inline ::testing::AssertionResult SameBits(const Vector3f& actual, const Vector3f& expected)
{
    const float a[3] = {actual.x, actual.y, actual.z};
    const float e[3] = {expected.x, expected.y, expected.z};
    return SameBits(a, e, 3);
}

inline Matrix4f FromArray(const std::array<float, 16>& m)
{
    return Matrix4f(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14],
                    m[15]);
}

inline Matrix3f FromArray(const std::array<float, 9>& m)
{
    return Matrix3f(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
}

// Reference recipes, written independently of the library.
namespace reference {

// Widening is exact, and so is the double product of two widened floats: 24 + 24 significant bits
// fit in 53. Rounding therefore enters only with additions and casts back to float.
inline double D(float value)
{
    return value;
}

// (a * b)[4i + j] = sum_k a[4i + k] b[4k + j]; each product in double and the
// element rounded to float after each addition.
inline Matrix4f ProductRoundedEachStep(const Matrix4f& a, const Matrix4f& b)
{
    Matrix4f r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float e = 0.0f;
            for (int k = 0; k < 4; ++k) {
                e = static_cast<float>(D(e) + D(a[4 * i + k]) * D(b[4 * k + j]));
            }
            r[4 * i + j] = e;
        }
    }
    return r;
}

// The same sum in double from the first product on, rounded once.
inline Matrix4f ProductRoundedOnce(const Matrix4f& a, const Matrix4f& b)
{
    Matrix4f r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Starting from the first product instead of 0 matters for signed zeros: four products
            // of -0.0 sum to -0.0 here, but to +0.0 in ProductRoundedEachStep.
            double e = D(a[4 * i]) * D(b[j]);
            for (int k = 1; k < 4; ++k) {
                e += D(a[4 * i + k]) * D(b[4 * k + j]);
            }
            r[4 * i + j] = static_cast<float>(e);
        }
    }
    return r;
}

inline Vector4f MatrixTimesVector(const Matrix4f& a, const Vector4f& v)
{
    Vector4f r;
    for (int i = 0; i < 4; ++i) {
        // Index 4k + i walks along row i of the column-major matrix, so r[0] uses elements 0, 4, 8
        // and 12.
        double e = D(v[0]) * D(a[i]);
        for (int k = 1; k < 4; ++k) {
            e += D(v[k]) * D(a[4 * k + i]);
        }
        r[i] = static_cast<float>(e);
    }
    return r;
}

inline Vector4f VectorTimesMatrix(const Vector4f& v, const Matrix4f& a)
{
    Vector4f r;
    for (int i = 0; i < 4; ++i) {
        // Index 4i + k stays within column i, so r[1] uses elements 4 to 7; this equals
        // multiplying by the transpose.
        double e = D(v[0]) * D(a[4 * i]);
        for (int k = 1; k < 4; ++k) {
            e += D(v[k]) * D(a[4 * i + k]);
        }
        r[i] = static_cast<float>(e);
    }
    return r;
}

struct SinCos {
    float s;
    float c;
};

inline SinCos OfDegrees(float degrees)
{
    // The angle is rounded to float before sine and cosine are taken in double. No float equals
    // pi/2 exactly, so 90 degrees gives a tiny nonzero cosine.
    const float radians = degrees * 0.017453292f;
    return {static_cast<float>(std::sin(D(radians))), static_cast<float>(std::cos(D(radians)))};
}

// The nine linear entries (column by column) of the rotation about an axis,
// or the identity for an axis whose length rounds to 0.
inline std::array<float, 9> AxisRotation(float degrees, float x, float y, float z)
{
    const SinCos a = OfDegrees(degrees);
    const float q = static_cast<float>(D(x) * D(x) + D(y) * D(y) + D(z) * D(z));
    const float len = static_cast<float>(std::sqrt(D(q)));
    // The squared length is rounded to float first, so a very short axis also ends here: 1e-30
    // squared is 1e-60, which becomes 0. Returning now avoids dividing by zero.
    if (len == 0.0f) {
        return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    }
    x = x / len;
    y = y / len;
    z = z / len;
    const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
    const float xs = x * a.s, ys = y * a.s, zs = z * a.s, t = 1.0f - a.c;
    auto f = [](double value) { return static_cast<float>(value); };
    // The signs of the sine terms make this a turn by the negated angle: for axis (0, 0, 1) and 90
    // degrees, entry 1 is -1, where RotationZ(90) has +1. The products xx to zs are already
    // rounded to float; each entry's final sum is done in double and rounded once.
    return {f(D(t) * D(xx) + D(a.c)), f(D(t) * D(xy) - D(zs)),  f(D(t) * D(zx) + D(ys)),
            f(D(t) * D(xy) + D(zs)),  f(D(t) * D(yy) + D(a.c)), f(D(t) * D(yz) - D(xs)),
            f(D(t) * D(zx) - D(ys)),  f(D(t) * D(yz) + D(xs)),  f(D(t) * D(zz) + D(a.c))};
}

inline Matrix4f Rotation4(float degrees, float x, float y, float z)
{
    const std::array<float, 9> r = AxisRotation(degrees, x, y, z);
    return Matrix4f(r[0], r[1], r[2], 0, r[3], r[4], r[5], 0, r[6], r[7], r[8], 0, 0, 0, 0, 1);
}

// R(r, c) = sum_k A(r, k) B(k, c) with A(r, k) at r + 3k; double, rounded once.
inline Matrix3f Product3(const Matrix3f& a, const Matrix3f& b)
{
    Matrix3f r;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            // This is the ordinary product A.B, while the 4x4 recipes above amount to B.A in
            // column-major terms. The index patterns cannot be carried over from one size to the
            // other.
            double e = D(a[row]) * D(b[3 * c]);
            for (int k = 1; k < 3; ++k) {
                e += D(a[row + 3 * k]) * D(b[k + 3 * c]);
            }
            r[row + 3 * c] = static_cast<float>(e);
        }
    }
    return r;
}

}  // namespace reference
