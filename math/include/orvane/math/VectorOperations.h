#pragma once

// Arithmetic and measures of Vector2f, Vector3f and Vector4f. Each arithmetic
// component is one float operation; a measure sums exact float products in
// double, left to right, and rounds to float once (docs/MATH.md, "Vector
// operations"). Compound assignments return a copy of the new value, as the
// matrices' do.

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "Vector2f.h"
#include "Vector3f.h"
#include "Vector4f.h"

#include <cmath>
#include <type_traits>

namespace orvane {

namespace detail {

template <typename V>
inline constexpr bool isVector = false;
template <>
inline constexpr bool isVector<Vector2f> = true;
template <>
inline constexpr bool isVector<Vector3f> = true;
template <>
inline constexpr bool isVector<Vector4f> = true;

template <typename V, typename Result = V>
using IfVector = std::enable_if_t<isVector<V>, Result>;

// f applied to each pair of components.
template <typename F>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector2f Zip(const Vector2f& a, const Vector2f& b, F f) noexcept
{
    return Vector2f(f(a.x, b.x), f(a.y, b.y));
}
template <typename F>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f Zip(const Vector3f& a, const Vector3f& b, F f) noexcept
{
    return Vector3f(f(a.x, b.x), f(a.y, b.y), f(a.z, b.z));
}
template <typename F>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector4f Zip(const Vector4f& a, const Vector4f& b, F f) noexcept
{
    return Vector4f(f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w));
}

// The products of the components in double (each exact), summed left to
// right in double; not rounded to float.
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr double DotInDouble(const Vector2f& a, const Vector2f& b) noexcept
{
    return static_cast<double>(a.x) * static_cast<double>(b.x) + static_cast<double>(a.y) * static_cast<double>(b.y);
}
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr double DotInDouble(const Vector3f& a, const Vector3f& b) noexcept
{
    return static_cast<double>(a.x) * static_cast<double>(b.x) + static_cast<double>(a.y) * static_cast<double>(b.y) +
           static_cast<double>(a.z) * static_cast<double>(b.z);
}
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr double DotInDouble(const Vector4f& a, const Vector4f& b) noexcept
{
    return static_cast<double>(a.x) * static_cast<double>(b.x) + static_cast<double>(a.y) * static_cast<double>(b.y) +
           static_cast<double>(a.z) * static_cast<double>(b.z) + static_cast<double>(a.w) * static_cast<double>(b.w);
}

}  // namespace detail

template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator+(const V& a, const V& b) noexcept
{
    return detail::Zip(a, b, [](float x, float y) { return x + y; });
}
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator-(const V& a, const V& b) noexcept
{
    return detail::Zip(a, b, [](float x, float y) { return x - y; });
}
// Negation: flips every sign bit, so 0 becomes -0 and a NaN keeps its payload.
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator-(const V& a) noexcept
{
    return detail::Zip(a, a, [](float x, float) { return -x; });
}
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator*(const V& a, float s) noexcept
{
    return detail::Zip(a, a, [s](float x, float) { return x * s; });
}
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator*(float s, const V& a) noexcept
{
    return a * s;
}
// Each component divided by s (not multiplied by 1 / s).
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator/(const V& a, float s) noexcept
{
    return detail::Zip(a, a, [s](float x, float) { return x / s; });
}

template <typename V>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator+=(V& a, const V& b) noexcept
{
    return a = a + b;
}
template <typename V>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator-=(V& a, const V& b) noexcept
{
    return a = a - b;
}
template <typename V>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator*=(V& a, float s) noexcept
{
    return a = a * s;
}
template <typename V>
ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> operator/=(V& a, float s) noexcept
{
    return a = a / s;
}

// The sum of the component products in double, rounded to float once.
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V, float> Dot(const V& a, const V& b) noexcept
{
    return static_cast<float>(detail::DotInDouble(a, b));
}
// Dot(v, v).
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V, float> LengthSquared(const V& v) noexcept
{
    return Dot(v, v);
}
// The square root, in double, of Dot(v, v) before its rounding to float:
// the correctly rounded float square root of that double sum.
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG detail::IfVector<V, float> Length(const V& v) noexcept
{
    return static_cast<float>(std::sqrt(detail::DotInDouble(v, v)));
}
// Length(a - b), the difference taken in float.
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG detail::IfVector<V, float> Distance(const V& a, const V& b) noexcept
{
    return Length(a - b);
}
// Each component divided in double by the double length, rounded to float.
// A zero vector, which has no direction, comes back unchanged (its zeros
// keep their signs) instead of as 0 / 0 = NaN.
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG detail::IfVector<V> Normalize(const V& v) noexcept
{
    const double length = std::sqrt(detail::DotInDouble(v, v));
    if (length == 0) {
        return v;
    }
    return detail::Zip(v, v, [length](float x, float) { return static_cast<float>(static_cast<double>(x) / length); });
}
// a (1 - t) + b t for each component in double, rounded once: a at t = 0
// and b at t = 1.
template <typename V>
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr detail::IfVector<V> Lerp(const V& a, const V& b,
                                                                                 float t) noexcept
{
    return detail::Zip(a, b, [t](float x, float y) {
        return static_cast<float>(static_cast<double>(x) * (1.0 - static_cast<double>(t)) +
                                  static_cast<double>(y) * static_cast<double>(t));
    });
}

// a.y b.z - a.z b.y, a.z b.x - a.x b.z, a.x b.y - a.y b.x, each difference of
// exact products in double, rounded to float once.
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG constexpr Vector3f Cross(const Vector3f& a, const Vector3f& b) noexcept
{
    return Vector3f(static_cast<float>(static_cast<double>(a.y) * static_cast<double>(b.z) -
                                       static_cast<double>(a.z) * static_cast<double>(b.y)),
                    static_cast<float>(static_cast<double>(a.z) * static_cast<double>(b.x) -
                                       static_cast<double>(a.x) * static_cast<double>(b.z)),
                    static_cast<float>(static_cast<double>(a.x) * static_cast<double>(b.y) -
                                       static_cast<double>(a.y) * static_cast<double>(b.x)));
}

}  // namespace orvane
