#pragma once

// Prints the bits of the vector operations, inverses and view matrices on
// the seeded cases of SeededInputs.h, one line per case: what two builds (or
// two machines) must print alike. NaNs print as one pattern, since their
// payload is the hardware's choice.

#include "ComponentArrays.h"
#include "LibraryNames.h"
#include "SeededInputs.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

namespace seeded {

inline void PrintBits(float value)
{
    std::printf(" %08x", std::isnan(value) ? 0x7fc00000u : static_cast<unsigned>(Bits(value)));
}

template <typename Vector>
void PrintVector(const Vector& v)
{
    for (float f : Floats(v)) {
        PrintBits(f);
    }
}

template <typename Matrix>
void PrintMatrix(const std::optional<Matrix>& m, int count)
{
    if (!m) {
        std::printf(" none");
        return;
    }
    for (int i = 0; i < count; ++i) {
        PrintBits((*m)[i]);
    }
}

// Every fourth case, p . q is the float midpoint x^2 = 1 + j 2^-11 + j^2 2^-24
// (j odd) plus two products of 2^-53, each lost to the tie in double when
// summed left to right, and not when summed in another order; all scaled
// by a power of two.
inline void PlaceNearTie(std::mt19937_64& engine, float* a, float* b)
{
    const float x = 1 + std::ldexp(static_cast<float>(2 * (engine() % 800) + 1), -12);
    const int exponent = static_cast<int>(engine() % 40) - 20;
    const float sign = engine() % 2 == 0 ? 1.0f : -1.0f;
    const float p[4] = {x, 0x1p-26f, 0x1p-26f, 0}, q[4] = {x, 0x1p-27f, 0x1p-27f, 0};
    for (int k = 0; k < 4; ++k) {
        a[k] = a[4 + k] = sign * std::ldexp(p[k], exponent);
        b[k] = b[4 + k] = std::ldexp(q[k], exponent);
    }
}

inline void PrintVectorResults(long count)
{
    Inputs inputs(20270111);
    std::mt19937_64 engine(20270112);
    float a[16], b[16], v[4];
    for (long n = 0; n < count; ++n) {
        inputs.Next(a, b, v);
        if (n % 4 == 3) {
            PlaceNearTie(engine, a, b);
        }
        const Vector3f p(a[0], a[1], a[2]), q(b[0], b[1], b[2]), up(v[0], v[1], v[2]);
        const Vector4f p4(a[4], a[5], a[6], a[7]), q4(b[4], b[5], b[6], b[7]);
        const Vector2f p2(a[8], a[9]), q2(b[8], b[9]);
        const float s = v[3];
        std::printf("vectors %ld", n);
        PrintVector(p + q);
        PrintVector(p4 - q4);
        PrintVector(-p2);
        PrintVector(p * s);
        PrintVector(q4 / s);
        PrintBits(Dot(p, q));
        PrintBits(Dot(p4, q4));
        PrintBits(Dot(p2, q2));
        PrintBits(Length(p));
        PrintBits(Length(p4));
        PrintBits(Distance(p2, q2));
        PrintVector(Normalize(p));
        PrintVector(Normalize(p4));
        PrintVector(Lerp(p, q, s));
        PrintVector(Cross(p, q));
        std::printf("\ninverses %ld", n);
        const Matrix4f m(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                         a[15]);
        const Matrix3f m3(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]);
        PrintBits(Determinant(m));
        PrintBits(Determinant(m3));
        PrintMatrix(Inverse(m), 16);
        PrintMatrix(Inverse(m3), 9);
        PrintMatrix(NormalMatrix(m), 9);
        PrintMatrix(std::optional<Matrix4f>(Ortho(a[0], a[1], a[2], a[3], a[4], a[5])), 16);
        PrintMatrix(std::optional<Matrix4f>(LookAt(p, q, up)), 16);
        std::printf("\n");
    }
}

}  // namespace seeded
