#pragma once

// Vectors as arrays of their components and back, for tests that treat the
// three vector types alike.

#include "LibraryNames.h"

#include <array>
#include <cstddef>

inline std::array<float, 2> Floats(const Vector2f& v)
{
    return {v.x, v.y};
}

inline std::array<float, 3> Floats(const Vector3f& v)
{
    return {v.x, v.y, v.z};
}

inline std::array<float, 4> Floats(const Vector4f& v)
{
    return {v.x, v.y, v.z, v.w};
}

template <std::size_t n>
auto VectorOf(const std::array<float, n>& f)
{
    if constexpr (n == 2) {
        return Vector2f(f[0], f[1]);
    } else if constexpr (n == 3) {
        return Vector3f(f[0], f[1], f[2]);
    } else {
        return Vector4f(f[0], f[1], f[2], f[3]);
    }
}
