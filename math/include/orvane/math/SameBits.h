#pragma once

// Exact identity of the library's values: SameBits compares every float's bit
// pattern (so +0 and -0 differ, and a NaN is the same only as a NaN with its
// sign and payload), and std::hash agrees with it. Unlike the matrices' ==,
// which allows 0.00001 per element, it is transitive, so it can key an
// unordered container: std::unordered_set<Matrix4f, std::hash<Matrix4f>,
// orvane::BitsEqual>. Without BitsEqual a matrix set would compare with ==,
// which the hash does not follow.

#include "FloatingPointEnvironment.h"
#include "InstructionSet.h"
#include "Matrix3f.h"
#include "Matrix4f.h"
#include "Vector2f.h"
#include "Vector3f.h"
#include "Vector4f.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace orvane {

namespace detail {

template <typename T>
inline constexpr bool hasExactBits = false;
template <>
inline constexpr bool hasExactBits<Vector2f> = sizeof(Vector2f) == 2 * sizeof(float);
template <>
inline constexpr bool hasExactBits<Vector3f> = sizeof(Vector3f) == 3 * sizeof(float);
template <>
inline constexpr bool hasExactBits<Vector4f> = sizeof(Vector4f) == 4 * sizeof(float);
template <>
inline constexpr bool hasExactBits<Matrix3f> = sizeof(Matrix3f) == 9 * sizeof(float);
template <>
inline constexpr bool hasExactBits<Matrix4f> = sizeof(Matrix4f) == 16 * sizeof(float);

// The value's floats as bytes: the types hold floats and nothing else.
template <typename T>
ORVANE_MATH_INSTRUCTION_SET_TAG std::string_view BytesOf(const T& value) noexcept
{
    static_assert(hasExactBits<T>, "a vector or matrix of the library, floats without padding");
    return std::string_view(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace detail

[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline bool SameBits(const Vector2f& a, const Vector2f& b) noexcept
{
    return detail::BytesOf(a) == detail::BytesOf(b);
}
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline bool SameBits(const Vector3f& a, const Vector3f& b) noexcept
{
    return detail::BytesOf(a) == detail::BytesOf(b);
}
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline bool SameBits(const Vector4f& a, const Vector4f& b) noexcept
{
    return detail::BytesOf(a) == detail::BytesOf(b);
}
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline bool SameBits(const Matrix3f& a, const Matrix3f& b) noexcept
{
    return detail::BytesOf(a) == detail::BytesOf(b);
}
[[nodiscard]] ORVANE_MATH_INSTRUCTION_SET_TAG inline bool SameBits(const Matrix4f& a, const Matrix4f& b) noexcept
{
    return detail::BytesOf(a) == detail::BytesOf(b);
}

namespace detail {

struct BitsHash {
    template <typename T>
    ORVANE_MATH_INSTRUCTION_SET_TAG std::size_t operator()(const T& value) const noexcept
    {
        return std::hash<std::string_view>()(BytesOf(value));
    }
};

}  // namespace detail

// SameBits as the key comparison of an unordered container.
struct BitsEqual {
    template <typename T>
    ORVANE_MATH_INSTRUCTION_SET_TAG bool operator()(const T& a, const T& b) const noexcept
    {
        return SameBits(a, b);
    }
};

}  // namespace orvane

namespace std {

template <>
struct hash<orvane::Vector2f> : orvane::detail::BitsHash {
};
template <>
struct hash<orvane::Vector3f> : orvane::detail::BitsHash {
};
template <>
struct hash<orvane::Vector4f> : orvane::detail::BitsHash {
};
template <>
struct hash<orvane::Matrix3f> : orvane::detail::BitsHash {
};
template <>
struct hash<orvane::Matrix4f> : orvane::detail::BitsHash {
};

}  // namespace std
