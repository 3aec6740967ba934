#pragma once

// What both files of the mixed program compute, through the library's
// inline code: constructors, accessors and the inline products.
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix3f.h>
#include <orvane/math/Matrix4f.h>

// Internal to each file, so that each keeps its own copy.
static float Computed(float seed)
{
    const orvane::Matrix4f m(seed, 2, 3, 4, 5, seed, 7, 8, 9, 10, seed, 12, 13, 14, 15, seed);
    orvane::Vector4f v(seed, 0.5f, 0.25f, 1);
    v = m * v;
    v *= m;
    const orvane::Matrix3f a(seed, 1, 2, 3, seed, 4, 5, 6, seed);
    orvane::Vector3f u = a * orvane::Vector3f(seed, 1, 0);
    u *= a;
    const orvane::Vector2f p(u[0], u[1]);
    return v[0] + v[3] + (a * a)(1, 2) + p.x + p.y + orvane::DegreesToRadians(seed) +
           (orvane::NearlyEqual(u[2], seed) ? 1.0f : 0.0f);
}
