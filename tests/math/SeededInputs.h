#pragma once

// Seeded cases for the exactness tests: a, b and v drawn from raw bit
// patterns, special values, moderate values that cancel, and sums that fall
// on or next to a tie between two floats, where rounding to double and then
// to float differs from rounding once.

#include "ExactFloat.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace seeded {

inline const float specials[] = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 -1.0f,
                                 std::nextafter(1.0f, 2.0f),
                                 std::nextafter(1.0f, 0.0f),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::min(),
                                 -std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 -std::numeric_limits<float>::max(),
                                 std::ldexp(1.0f, -75),
                                 -std::ldexp(1.5f, -80),
                                 std::ldexp(1.0f, 64)};

class Inputs {
public:
    explicit Inputs(std::uint64_t seed) : engine(seed) {}

    // a, b and v of the next case.
    void Next(float* a, float* b, float* v)
    {
        const int kind = static_cast<int>(engine() % 4);
        for (int n = 0; n < 16; ++n) {
            a[n] = Value(kind);
            b[n] = Value(kind);
        }
        for (int n = 0; n < 4; ++n) {
            v[n] = Value(kind);
        }
        if (kind == 3) {
            PlaceNearTie(a, b, v);
        }
    }

private:
    float Value(int kind)
    {
        switch (kind) {
            case 0:
                return FromBits(static_cast<std::uint32_t>(engine()));
            case 1:
                return engine() % 2 == 0 ? specials[engine() % (sizeof specials / sizeof specials[0])]
                                         : FromBits(static_cast<std::uint32_t>(engine()));
            default: {
                const std::uint32_t sign = static_cast<std::uint32_t>(engine() % 2) << 31;
                const std::uint32_t exponent = static_cast<std::uint32_t>(127 - 12 + engine() % 25) << 23;
                return FromBits(sign | exponent | static_cast<std::uint32_t>(engine() & 0x7fffff));
            }
        }
    }

    // Element (i, j) of a * b and of a *= b, and element i of a * v, become
    // x + h(1 + 2^-m)(1 - 2^-m + 2^-2m) = x + h + h 2^-3m, with h half an ulp
    // of x: a tie once rounded to double for m >= 10, near one below.
    void PlaceNearTie(float* a, float* b, float* v)
    {
        const int i = static_cast<int>(engine() % 4), j = static_cast<int>(engine() % 4);
        const int m = 6 + static_cast<int>(engine() % 7);
        const float sign = engine() % 2 == 0 ? 1.0f : -1.0f;
        const int exponent = static_cast<int>(engine() % 40) - 20;
        const float x = sign * std::ldexp(1.0f + std::ldexp(static_cast<float>(engine() & 0x7fffff), -23), exponent);
        const float h = sign * std::ldexp(1.0f, exponent - 24);
        const float up = h * (1.0f + std::ldexp(1.0f, -m));
        const float down = 1.0f - std::ldexp(1.0f, -m) + std::ldexp(1.0f, -2 * m);
        a[4 * i] = x;
        a[4 * i + 1] = up;
        a[4 * i + 2] = 0.0f;
        a[4 * i + 3] = 0.0f;
        b[j] = 1.0f;
        b[4 + j] = down;
        a[i] = x;
        a[4 + i] = up;
        a[8 + i] = 0.0f;
        a[12 + i] = 0.0f;
        v[0] = 1.0f;
        v[1] = down;
    }

    std::mt19937_64 engine;
};

}  // namespace seeded
