/*
 * Draws floats, matrices and vectors from one seeded engine. The matrix and vector makers take
 * their elements from Value(), and each draw advances the engine, so adding or moving a call
 * changes the inputs after it.
 */
#pragma once

// Seeded random matrices and vectors, so every run sees the same inputs.

#include "LibraryNames.h"

#include <random>

class RandomMatrices {
public:
    explicit RandomMatrices(unsigned seed) : engine(seed) {}

    float Value(float low = -10.0f, float high = 10.0f)
    {
        // Built anew for each call, so the engine is the only state kept between draws.
        return std::uniform_real_distribution<float>(low, high)(engine);
    }

    Matrix4f Matrix4()
    {
        Matrix4f m;
        for (int i = 0; i < 16; ++i) {
            m[i] = Value();
        }
        return m;
    }

    Matrix3f Matrix3()
    {
        Matrix3f m;
        for (int i = 0; i < 9; ++i) {
            m[i] = Value();
        }
        return m;
    }

    Vector4f Vector4() { return Vector4f(Value(), Value(), Value(), Value()); }
    Vector3f Vector3() { return Vector3f(Value(), Value(), Value()); }

private:
    std::mt19937 engine;
};
