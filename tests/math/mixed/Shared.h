#pragma once

// What both files of the mixed program compute, through the library's
// inline code: constructors, accessors and the inline products.
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix3f.h>
#include <orvane/math/Matrix4f.h>
#include <orvane/math/MatrixInverse.h>
#include <orvane/math/SameBits.h>
#include <orvane/math/VectorOperations.h>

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
    const orvane::Vector3f c = orvane::Cross(u, orvane::Vector3f(v)) * 0.5f - u / 3.0f;
    const orvane::Vector4f h = orvane::Lerp(orvane::Vector4f(orvane::Normalize(c), 1), -v, 0.25f);
    const float measures = orvane::Dot(c, u) + orvane::Length(h) + orvane::Distance(p, p + p) +
                           orvane::LengthSquared(h) + orvane::UpperLeft(m)[4];
    const bool same = orvane::SameBits(a, a) && std::hash<orvane::Vector3f>()(c) == std::hash<orvane::Vector3f>()(c);
    return v[0] + v[3] + (a * a)(1, 2) + p.x + p.y + orvane::DegreesToRadians(seed) +
           (orvane::NearlyEqual(u[2], seed) ? 1.0f : 0.0f) + measures + (same ? 1.0f : 0.0f);
}
