#pragma once

// The recipes of docs/MATH.md's vector operations, inverses and view
// matrices, written out from the document's words over plain arrays, apart
// from the library's code. "In double": the floats converted to double, the
// expression evaluated in double as written, rounded to float once.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace recipe {

template <std::size_t n>
using V = std::array<float, n>;
using M3 = std::array<float, 9>;
using M4 = std::array<float, 16>;

inline double D(float value)
{
    return static_cast<double>(value);
}

inline float F(double value)
{
    return static_cast<float>(value);
}

// x·x' + y·y' (+ z·z' (+ w·w')) in double, left to right, not yet rounded.
template <std::size_t n>
double DotInDouble(const V<n>& a, const V<n>& b)
{
    double q = D(a[0]) * D(b[0]);
    for (std::size_t k = 1; k < n; ++k) {
        q = q + D(a[k]) * D(b[k]);
    }
    return q;
}

template <std::size_t n>
float Dot(const V<n>& a, const V<n>& b)
{
    return F(DotInDouble(a, b));
}

template <std::size_t n>
float Length(const V<n>& v)
{
    return F(std::sqrt(DotInDouble(v, v)));
}

template <std::size_t n>
V<n> Normalize(const V<n>& v)
{
    const double r = std::sqrt(DotInDouble(v, v));
    if (r == 0) {
        return v;
    }
    V<n> out{};
    for (std::size_t k = 0; k < n; ++k) {
        out[k] = F(D(v[k]) / r);
    }
    return out;
}

template <std::size_t n>
V<n> Lerp(const V<n>& a, const V<n>& b, float t)
{
    V<n> out{};
    for (std::size_t k = 0; k < n; ++k) {
        out[k] = F(D(a[k]) * (1.0 - D(t)) + D(b[k]) * D(t));
    }
    return out;
}

// p × q left in double.
inline std::array<double, 3> CrossInDouble(const V<3>& p, const V<3>& q)
{
    return {D(p[1]) * D(q[2]) - D(p[2]) * D(q[1]), D(p[2]) * D(q[0]) - D(p[0]) * D(q[2]),
            D(p[0]) * D(q[1]) - D(p[1]) * D(q[0])};
}

inline V<3> Cross(const V<3>& a, const V<3>& b)
{
    const std::array<double, 3> c = CrossInDouble(a, b);
    return {F(c[0]), F(c[1]), F(c[2])};
}

// Exactly singular: whether the determinant of the real numbers the floats
// stand for is 0. Every finite float is an integer times 2^-149, so this is
// whether the determinant of those integers is 0. That determinant is
// below n! 2^(277 n) in magnitude; it is computed modulo enough primes
// below 2^31 that their product exceeds that bound, and is 0 exactly when
// every residue is.
namespace exact {

using U = std::uint64_t;

inline U MulMod(U a, U b, U m)
{
    return a * b % m;  // both below 2^31
}

inline U PowMod(U base, U exponent, U m)
{
    U r = 1 % m;
    for (base %= m; exponent != 0; exponent >>= 1, base = MulMod(base, base, m)) {
        if (exponent & 1) {
            r = MulMod(r, base, m);
        }
    }
    return r;
}

// Miller-Rabin with the bases that decide every number below 2^32.
inline bool IsPrime(U n)
{
    if (n < 2 || n % 2 == 0) {
        return n == 2;
    }
    U d = n - 1;
    int twos = 0;
    for (; d % 2 == 0; d /= 2) {
        ++twos;
    }
    for (U base : {2, 7, 61}) {
        if (base % n == 0) {
            continue;
        }
        U x = PowMod(base, d, n);
        if (x == 0 || x == 1 || x == n - 1) {
            continue;
        }
        bool composite = true;
        for (int k = 1; k < twos && composite; ++k) {
            x = MulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite) {
            return false;
        }
    }
    return true;
}

// 40 primes below 2^31: their product exceeds 2^1200 > 4! 2^(277 * 4).
inline const std::vector<U>& Primes()
{
    static const std::vector<U> primes = [] {
        std::vector<U> found;
        for (U n = (U{1} << 31) - 1; found.size() < 40; n -= 2) {
            if (IsPrime(n)) {
                found.push_back(n);
            }
        }
        return found;
    }();
    return primes;
}

// f * 2^149 modulo m, for a finite float f.
inline U Residue(float f, U m)
{
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(f), &exponent);
    U mantissa = static_cast<U>(std::ldexp(fraction, 24));  // f = mantissa 2^(exponent - 24)
    int shift = exponent - 24 + 149;
    if (shift < 0) {  // a denormal: its low bits are zeros
        mantissa >>= -shift;
        shift = 0;
    }
    const U r = MulMod(mantissa % m, PowMod(2, static_cast<U>(shift), m), m);
    return f < 0 ? (m - r) % m : r;
}

// element(r, c) for r, c below n, every one finite.
template <int n, typename Element>
bool DeterminantIsZero(Element element)
{
    for (U m : Primes()) {
        U residues[n][n];
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                residues[r][c] = Residue(element(r, c), m);
            }
        }
        std::array<int, n> rows;
        for (int k = 0; k < n; ++k) {
            rows[static_cast<std::size_t>(k)] = k;
        }
        U sum = 0;
        do {
            U product = 1;
            int inversions = 0;
            for (int c = 0; c < n; ++c) {
                product = MulMod(product, residues[rows[static_cast<std::size_t>(c)]][c], m);
                for (int d = c + 1; d < n; ++d) {
                    inversions += rows[static_cast<std::size_t>(d)] < rows[static_cast<std::size_t>(c)];
                }
            }
            sum = (inversions % 2 == 0 ? sum + product : sum + m - product) % m;
        } while (std::next_permutation(rows.begin(), rows.end()));
        if (sum != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace exact

template <std::size_t size>
bool AllFinite(const std::array<float, size>& m)
{
    return std::all_of(m.begin(), m.end(), [](float f) { return std::isfinite(f); });
}

inline bool ExactlySingular(const M3& a)
{
    return AllFinite(a) && exact::DeterminantIsZero<3>([&a](int r, int c) { return a[r + 3 * c]; });
}

inline bool ExactlySingular(const M4& a)
{
    return AllFinite(a) && exact::DeterminantIsZero<4>([&a](int r, int c) { return a[4 * c + r]; });
}

struct Inverted3 {
    double determinant;
    std::optional<M3> inverse;
};

// Rows x = c1 × c2, y = c2 × c0, z = c0 × c1; determinant A[0]x0 + A[1]x1 + A[2]x2.
inline Inverted3 Invert3(const M3& a)
{
    const V<3> c0{a[0], a[1], a[2]}, c1{a[3], a[4], a[5]}, c2{a[6], a[7], a[8]};
    const std::array<double, 3> rows[3] = {CrossInDouble(c1, c2), CrossInDouble(c2, c0), CrossInDouble(c0, c1)};
    const double det = D(a[0]) * rows[0][0] + D(a[1]) * rows[0][1] + D(a[2]) * rows[0][2];
    if (ExactlySingular(a)) {
        return {0.0, std::nullopt};
    }
    const double rho = 1 / det;
    M3 inverse{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            inverse[r + 3 * c] = F(rows[r][c] * rho);
        }
    }
    return {det, inverse};
}

struct Inverted4 {
    double determinant;
    std::optional<M4> inverse;
};

// The twelve minors s0-s5, c0-c5 and the adjugate of the document's tables.
inline Inverted4 Invert4(const M4& m)
{
    auto a = [&m](int r, int c) { return D(m[4 * c + r]); };
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2), c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2), c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3), c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (ExactlySingular(m)) {
        return {0.0, std::nullopt};
    }
    const double adjugate[4][4] = {
        {a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
         a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
        {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
         -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
        {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
         a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
        {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
         -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0}};
    const double rho = 1 / det;
    M4 inverse{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            inverse[4 * c + r] = F(adjugate[r][c] * rho);
        }
    }
    return {det, inverse};
}

inline M4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    const double l = D(left), r = D(right), b = D(bottom), t = D(top), n = D(zNear), f = D(zFar);
    return {F(2 / (r - l)),
            0,
            0,
            0,
            0,
            F(2 / (t - b)),
            0,
            0,
            0,
            0,
            F(-2 / (f - n)),
            0,
            F(-(r + l) / (r - l)),
            F(-(t + b) / (t - b)),
            F(-(f + n) / (f - n)),
            1};
}

inline M4 LookAt(const V<3>& eye, const V<3>& centre, const V<3>& up)
{
    const V<3> f = Normalize(V<3>{centre[0] - eye[0], centre[1] - eye[1], centre[2] - eye[2]});
    const V<3> s = Normalize(Cross(f, up));
    const V<3> u = Cross(s, f);
    return {s[0], u[0], -f[0], 0, s[1],         u[1],         -f[1],       0,
            s[2], u[2], -f[2], 0, -Dot(s, eye), -Dot(u, eye), Dot(f, eye), 1};
}

}  // namespace recipe
