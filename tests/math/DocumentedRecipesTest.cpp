// The recipes of docs/MATH.md, each written out from the document's words
// alone, must give the library's results bit for bit on many random inputs;
// the identities it lists must hold as it says: bit for bit, or only as ==.
#include "LibraryNames.h"
#include "ElementWiseChecks.h"
#include "ExactFloat.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

using M4 = std::array<float, 16>;
using M3 = std::array<float, 9>;
using V4 = std::array<float, 4>;
using V3 = std::array<float, 3>;

// Implements the math operations a second time on plain float arrays and compares them with the
// library over this many random cases per test. The Doc functions hold the recipes; D and F mark
// where a value widens to double and where it rounds back to float, and those places are what the
// tests are about. Make turns arrays into library types, Of turns results back, and Same compares
// the bits. The last tests check identities between library calls, first bit for bit, then those
// that hold only within the tolerance of ==.
constexpr int cases = 10000;

// "In double": every float operand converted to double, the expression
// evaluated in double in the order written, the result rounded to float once.
double D(float value)
{
    // The conversion is exact, and a product of two converted floats needs at most 48 significant
    // bits, so it is exact in double as well. In a sum of such products only the additions and the
    // final F round.
    return value;
}

float F(double value)
{
    return static_cast<float>(value);
}

// Helpers.
bool DocNearlyEqual(float a, float b)
{
    // The difference is rounded to float before it is compared, and the bound itself is excluded.
    // Any NaN gives false, and so do two equal infinities, whose difference is NaN.
    const float d = a - b;
    return std::fabs(d) < 0.00001f;
}

float DocDegreesToRadians(float d)
{
    // A single float multiplication by a constant already rounded to float. Working in double and
    // rounding at the end could change the last bit, and with it the sines and cosines.
    return d * 0.017453292f;
}

// Matrix4f products.
M4 DocProduct4(const M4& a, const M4& b)
{
    M4 r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The start value is part of the recipe: +0 plus four terms of -0 gives +0, whereas
            // DocProductAssign4, which has no start value, gives -0.
            float e = 0;
            for (int k = 0; k < 4; ++k) {
                // The running sum is narrowed to float after every addition. For the terms 1e8, 1,
                // -1e8, 1 it goes 1e8, 1e8, 0, 1, while DocProductAssign4 arrives at 2.
                e = F(D(e) + D(a[4 * i + k]) * D(b[4 * k + j]));
            }
            r[4 * i + j] = e;
        }
    }
    return r;
}

// Uses the same terms in the same order as DocProduct4, but the running sum stays in double and is
// rounded to float once per element.
M4 DocProductAssign4(const M4& a, const M4& b)
{
    M4 r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[4 * i + j] = F(D(a[4 * i]) * D(b[j]) + D(a[4 * i + 1]) * D(b[4 + j]) + D(a[4 * i + 2]) * D(b[8 + j]) +
                             D(a[4 * i + 3]) * D(b[12 + j]));
        }
    }
    return r;
}

// Element i reads a four apart, at i, 4 + i, 8 + i and 12 + i, so for a point with v[3] = 1 the
// elements a[12] to a[14] are added as a translation.
V4 DocMatrixTimesVector4(const M4& a, const V4& v)
{
    V4 r{};
    for (int i = 0; i < 4; ++i) {
        r[i] = F(D(v[0]) * D(a[i]) + D(v[1]) * D(a[4 + i]) + D(v[2]) * D(a[8 + i]) + D(v[3]) * D(a[12 + i]));
    }
    return r;
}

// Element i reads four neighbouring floats of a, starting at 4 * i. These are the terms
// DocMatrixTimesVector4 would use on the transposed matrix, in the same order, so the two agree
// bit for bit.
V4 DocVectorTimesMatrix4(const V4& v, const M4& a)
{
    V4 r{};
    for (int i = 0; i < 4; ++i) {
        r[i] = F(D(v[0]) * D(a[4 * i]) + D(v[1]) * D(a[4 * i + 1]) + D(v[2]) * D(a[4 * i + 2]) +
                 D(v[3]) * D(a[4 * i + 3]));
    }
    return r;
}

M4 DocTranspose4(const M4& a)
{
    M4 r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[4 * i + j] = a[4 * j + i];
        }
    }
    return r;
}

// Matrix3f products; A(r, c) is A[r + 3c].
M3 DocProduct3(const M3& a, const M3& b)
{
    M3 r{};
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            // The left operand is read three apart and the right one in neighbours, the reverse of
            // DocProduct4, so in terms of the stored floats the two classes multiply in opposite
            // orders. The sum is rounded once, and this one recipe serves both * and *=.
            r[row + 3 * c] =
                F(D(a[row]) * D(b[3 * c]) + D(a[row + 3]) * D(b[1 + 3 * c]) + D(a[row + 6]) * D(b[2 + 3 * c]));
        }
    }
    return r;
}

// Element j reads neighbouring floats of a, where DocMatrixTimesVector4 reads them a full stride
// apart. The 3x3 recipe is therefore not the 4x4 one with a smaller size; DocVectorTimesMatrix3 is
// reversed in the same way.
V3 DocMatrixTimesVector3(const M3& a, const V3& v)
{
    V3 r{};
    for (int j = 0; j < 3; ++j) {
        r[j] = F(D(a[3 * j]) * D(v[0]) + D(a[3 * j + 1]) * D(v[1]) + D(a[3 * j + 2]) * D(v[2]));
    }
    return r;
}

V3 DocVectorTimesMatrix3(const V3& v, const M3& a)
{
    V3 r{};
    for (int j = 0; j < 3; ++j) {
        r[j] = F(D(a[j]) * D(v[0]) + D(a[3 + j]) * D(v[1]) + D(a[6 + j]) * D(v[2]));
    }
    return r;
}

M3 DocTranspose3(const M3& a)
{
    M3 r{};
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 3; ++c) {
            r[row + 3 * c] = a[c + 3 * row];
        }
    }
    return r;
}

// Sine and cosine of a rotation.
struct SinCos {
    float s;
    float c;
};

// The angle is rounded to float radians first; sine and cosine are then taken in double and
// rounded once each. Taking them from radians in double would give other bits.
SinCos DocSinCos(float degrees)
{
    const float r = DocDegreesToRadians(degrees);
    return {F(std::sin(D(r))), F(std::cos(D(r)))};
}

M4 DocRotationX4(float degrees)
{
    const SinCos a = DocSinCos(degrees);
    return {1, 0, 0, 0, 0, a.c, a.s, 0, 0, -a.s, a.c, 0, 0, 0, 0, 1};
}

// Here the minus sign comes first, at element 2, with +s at element 8. The X and Z rotations have
// +s at the lower index and -s at the higher one.
M4 DocRotationY4(float degrees)
{
    const SinCos a = DocSinCos(degrees);
    return {a.c, 0, -a.s, 0, 0, 1, 0, 0, a.s, 0, a.c, 0, 0, 0, 0, 1};
}

M4 DocRotationZ4(float degrees)
{
    const SinCos a = DocSinCos(degrees);
    return {a.c, a.s, 0, 0, -a.s, a.c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The 3x3 rotations repeat the upper block of the 4x4 ones: their nine elements are elements 0 to
// 2, 4 to 6 and 8 to 10 there.
M3 DocRotationX3(float degrees)
{
    const SinCos a = DocSinCos(degrees);
    return {1, 0, 0, 0, a.c, a.s, 0, -a.s, a.c};
}

M3 DocRotationY3(float degrees)
{
    const SinCos a = DocSinCos(degrees);
    return {a.c, 0, -a.s, 0, 1, 0, a.s, 0, a.c};
}

M3 DocRotationZ3(float degrees)
{
    const SinCos a = DocSinCos(degrees);
    return {a.c, a.s, 0, -a.s, a.c, 0, 0, 0, 1};
}

// Rotation(degrees, x, y, z): the nine elements in linear order, or false
// for the identity.
bool DocRotationElements(float degrees, float x, float y, float z, std::array<float, 9>& e)
{
    const SinCos a = DocSinCos(degrees);
    const float s = a.s;
    const float c = a.c;
    const double q = D(x) * D(x) + D(y) * D(y) + D(z) * D(z);
    // The squared length is narrowed to float before the root, which decides what counts as no
    // axis: for x = 1e-30 the square 1e-60 is nonzero in double but becomes 0 in float, so the
    // result is the identity.
    const float length = F(std::sqrt(D(F(q))));
    // Leaving here avoids dividing by zero below; e stays unwritten.
    if (length == 0) {
        return false;
    }
    x = x / length;
    y = y / length;
    z = z / length;
    // Each of these products is rounded to float before it enters the double expressions below.
    // Folding them into those expressions would remove a rounding and change the last bits.
    const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
    const float xs = x * s, ys = y * s, zs = z * s, t = 1 - c;
    // The signs of the sine terms are opposite to those of the single-axis builders. About the z
    // axis element 1 is -s here and +s in DocRotationZ4, so this turns by the negative angle in
    // comparison.
    e = {F(D(t) * D(xx) + D(c)),  F(D(t) * D(xy) - D(zs)), F(D(t) * D(zx) + D(ys)),
         F(D(t) * D(xy) + D(zs)), F(D(t) * D(yy) + D(c)),  F(D(t) * D(yz) - D(xs)),
         F(D(t) * D(zx) - D(ys)), F(D(t) * D(yz) + D(xs)), F(D(t) * D(zz) + D(c))};
    return true;
}

M4 DocRotation4(float degrees, float x, float y, float z)
{
    // e has no initial values and is filled only when the call below returns true, so the identity
    // branch must not read it.
    std::array<float, 9> e;
    if (!DocRotationElements(degrees, x, y, z, e)) {
        return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    }
    return {e[0], e[1], e[2], 0, e[3], e[4], e[5], 0, e[6], e[7], e[8], 0, 0, 0, 0, 1};
}

M3 DocRotation3(float degrees, float x, float y, float z)
{
    std::array<float, 9> e;
    if (!DocRotationElements(degrees, x, y, z, e)) {
        return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    }
    return e;
}

// Every step is done in float, with twoNear and the three differences rounded before use. For near
// = 1 and far = 10, m[10] is -11 / 9 and m[14] is -20 / 9.
M4 DocFrustum(float left, float right, float bottom, float top, float near, float far)
{
    const float twoNear = near * 2;
    const float rl = right - left;
    const float tb = top - bottom;
    const float fn = far - near;
    // The zero fill also sets m[15]. Together with m[11] = -1 it makes the w of a transformed
    // vector equal to -z.
    M4 m{};
    m[0] = twoNear / rl;
    m[5] = twoNear / tb;
    m[8] = (right + left) / rl;
    m[9] = (top + bottom) / tb;
    m[10] = ((-far) - near) / fn;
    m[11] = -1;
    m[14] = ((-twoNear) * far) / fn;
    return m;
}

M4 DocPerspective(float angle, float aspect, float near, float far)
{
    // A float constant widened to double, so it carries float precision only; a more exact pi
    // would change the rounded radians.
    const double pi = 3.1415927f;
    // Multiplying by 2 and dividing by 360 converts the whole angle, so angle runs from the view
    // axis to the top edge: at 45 the tangent is about 1 and top about equals near.
    const float radians = F(((D(angle) * 2) * pi) / 360);
    const float top = F(std::tan(D(radians))) * near;
    const float right = top * aspect;
    return DocFrustum(-right, right, -top, top, near, far);
}

// Conversions between the library's types and the recipes' arrays.
M4 Of(const Matrix4f& m)
{
    M4 r;
    for (int i = 0; i < 16; ++i) {
        r[i] = m[i];
    }
    return r;
}

M3 Of(const Matrix3f& m)
{
    M3 r;
    for (int i = 0; i < 9; ++i) {
        r[i] = m[i];
    }
    return r;
}

V4 Of(const Vector4f& v)
{
    return {v.x, v.y, v.z, v.w};
}

V3 Of(const Vector3f& v)
{
    return {v.x, v.y, v.z};
}

template <std::size_t n>
::testing::AssertionResult Same(const std::array<float, n>& library, const std::array<float, n>& documented)
{
    return SameBits(library.data(), documented.data(), static_cast<int>(n));
}

// Inputs of every size: a random sign and exponent over a wide range, or an
// ordinary value, so that the rounding points of the recipes show.
class Inputs {
public:
    // Each test passes a seed of its own, so drawing more values in one test leaves the inputs of
    // the others as they were.
    explicit Inputs(unsigned seed) : engine(seed) {}

    float Value()
    {
        // One draw in four is an ordinary value. The others lie below 2^31 in size, so a sum of
        // four products of two values stays below 2^64, far from float overflow.
        if (std::uniform_int_distribution<int>(0, 3)(engine) == 0) {
            return std::uniform_real_distribution<float>(-10, 10)(engine);
        }
        const float mantissa = std::uniform_real_distribution<float>(1, 2)(engine);
        const int exponent = std::uniform_int_distribution<int>(-30, 30)(engine);
        const float sign = std::uniform_int_distribution<int>(0, 1)(engine) ? 1.0f : -1.0f;
        return sign * std::ldexp(mantissa, exponent);
    }

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine); }

    M4 Matrix4()
    {
        M4 m;
        for (float& e : m) {
            e = Value();
        }
        return m;
    }

    M3 Matrix3()
    {
        M3 m;
        for (float& e : m) {
            e = Value();
        }
        return m;
    }

    // The value 2 is included to show that any order other than 1 acts like 0. Comparisons uses
    // the same draw as a three-way choice.
    int Order() { return std::uniform_int_distribution<int>(0, 2)(engine); }

private:
    std::mt19937 engine;
};

Matrix4f Make(const M4& m)
{
    return FromArray(m);
}

Matrix3f Make(const M3& m)
{
    return FromArray(m);
}

TEST(DocumentedRecipes, Helpers)
{
    Inputs in(1);
    for (int n = 0; n < cases; ++n) {
        const float a = in.Value();
        // Two independent values are almost never close, so every odd case takes b within 2e-5 of
        // a, twice the tolerance, and both answers occur.
        const float b = n % 2 ? a + in.Between(-2e-5f, 2e-5f) : in.Value();
        ASSERT_EQ(NearlyEqual(a, b), DocNearlyEqual(a, b)) << a << " " << b;
        ASSERT_EQ(Bits(DegreesToRadians(a)), Bits(DocDegreesToRadians(a))) << a;
    }
}

// Element i of the result is the one float operation on element i of the
// operands; unary minus is the product with -1.
TEST(DocumentedRecipes, ElementWise)
{
    Inputs in(2);
    for (int n = 0; n < cases; ++n) {
        const float s = in.Value();
        ExpectElementWiseIsOneFloatOperation<Matrix4f, 16>(Make(in.Matrix4()), Make(in.Matrix4()), s);
        ExpectElementWiseIsOneFloatOperation<Matrix3f, 9>(Make(in.Matrix3()), Make(in.Matrix3()), s);
        // The helper returns nothing and records failures itself; without this check one broken
        // operation could be reported for thousands of cases.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(DocumentedRecipes, Matrix4fProducts)
{
    Inputs in(3);
    for (int n = 0; n < cases; ++n) {
        const M4 a = in.Matrix4(), b = in.Matrix4();
        const V4 v = {in.Value(), in.Value(), in.Value(), in.Value()};
        const Vector4f vector(v[0], v[1], v[2], v[3]);
        ASSERT_TRUE(Same(Of(Make(a) * Make(b)), DocProduct4(a, b)));
        Matrix4f m = Make(a);
        ASSERT_TRUE(Same(Of(m *= Make(b)), DocProductAssign4(a, b)));
        // The line above checks what *= returns; this one checks that m itself was changed.
        ASSERT_TRUE(Same(Of(m), DocProductAssign4(a, b)));
        ASSERT_TRUE(Same(Of(Make(a) * vector), DocMatrixTimesVector4(a, v)));
        ASSERT_TRUE(Same(Of(vector * Make(a)), DocVectorTimesMatrix4(v, a)));
        Vector4f w = vector;
        ASSERT_TRUE(Same(Of(w *= Make(a)), DocVectorTimesMatrix4(v, a)));
        ASSERT_TRUE(Same(Of(w), DocVectorTimesMatrix4(v, a)));
        ASSERT_TRUE(Same(Of(Make(a).Transpose()), DocTranspose4(a)));
    }
}

TEST(DocumentedRecipes, Matrix3fProducts)
{
    Inputs in(4);
    for (int n = 0; n < cases; ++n) {
        const M3 a = in.Matrix3(), b = in.Matrix3();
        const V3 v = {in.Value(), in.Value(), in.Value()};
        const Vector3f vector(v[0], v[1], v[2]);
        ASSERT_TRUE(Same(Of(Make(a) * Make(b)), DocProduct3(a, b)));
        Matrix3f m = Make(a);
        ASSERT_TRUE(Same(Of(m *= Make(b)), DocProduct3(a, b)));
        ASSERT_TRUE(Same(Of(Make(a) * vector), DocMatrixTimesVector3(a, v)));
        ASSERT_TRUE(Same(Of(vector * Make(a)), DocVectorTimesMatrix3(v, a)));
        Vector3f w = vector;
        ASSERT_TRUE(Same(Of(w *= Make(a)), DocVectorTimesMatrix3(v, a)));
        ASSERT_TRUE(Same(Of(Make(a).Transpose()), DocTranspose3(a)));
    }
}

TEST(DocumentedRecipes, Builders)
{
    Inputs in(5);
    for (int n = 0; n < cases; ++n) {
        // Two full turns in either direction, so negative angles and angles beyond one turn are
        // covered too.
        const float degrees = in.Between(-720, 720);
        const float x = in.Value(), y = in.Value(), z = in.Value();
        ASSERT_TRUE(Same(Of(Matrix4f::RotationX(degrees)), DocRotationX4(degrees))) << degrees;
        ASSERT_TRUE(Same(Of(Matrix4f::RotationY(degrees)), DocRotationY4(degrees))) << degrees;
        ASSERT_TRUE(Same(Of(Matrix4f::RotationZ(degrees)), DocRotationZ4(degrees))) << degrees;
        ASSERT_TRUE(Same(Of(Matrix3f::RotationX(degrees)), DocRotationX3(degrees))) << degrees;
        ASSERT_TRUE(Same(Of(Matrix3f::RotationY(degrees)), DocRotationY3(degrees))) << degrees;
        ASSERT_TRUE(Same(Of(Matrix3f::RotationZ(degrees)), DocRotationZ3(degrees))) << degrees;
        ASSERT_TRUE(Same(Of(Matrix4f::Rotation(degrees, x, y, z)), DocRotation4(degrees, x, y, z)))
            << degrees << " about " << x << " " << y << " " << z;
        ASSERT_TRUE(Same(Of(Matrix3f::Rotation(degrees, x, y, z)), DocRotation3(degrees, x, y, z)))
            << degrees << " about " << x << " " << y << " " << z;
        ASSERT_TRUE(Same(Of(Matrix4f::Translation(x, y, z)), M4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}));
        ASSERT_TRUE(Same(Of(Matrix4f::Scaling(x, y, z)), M4{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}));
        ASSERT_TRUE(Same(Of(Matrix3f::Translation(x, y)), M3{1, 0, 0, 0, 1, 0, x, y, 1}));
        ASSERT_TRUE(Same(Of(Matrix3f::Scaling(x, y)), M3{x, 0, 0, 0, y, 0, 0, 0, 1}));
    }
}

TEST(DocumentedRecipes, Appliers)
{
    Inputs in(6);
    for (int n = 0; n < cases; ++n) {
        const M4 a = in.Matrix4();
        const float degrees = in.Between(-720, 720);
        const float x = in.Value(), y = in.Value(), z = in.Value();
        const int order = in.Order();
        // Order 1 puts the new transform t on the right of a, any other order on the left. Matrix
        // products do not commute, so a swapped side shows up in the bits.
        const auto combined = [&](const M4& t) { return order == 1 ? DocProduct4(a, t) : DocProduct4(t, a); };
        const Matrix4f m = Make(a);
        ASSERT_TRUE(Same(Of(m.Translate(x, y, z, order)), combined({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1})));
        ASSERT_TRUE(
            Same(Of(m.Scale(Vector3f(x, y, z), order)), combined({x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1})));
        ASSERT_TRUE(Same(Of(m.RotateX(degrees, order)), combined(DocRotationX4(degrees))))
            << n << " " << order << " " << degrees;
        ASSERT_TRUE(Same(Of(m.RotateY(degrees, order)), combined(DocRotationY4(degrees))));
        ASSERT_TRUE(Same(Of(m.RotateZ(degrees, order)), combined(DocRotationZ4(degrees))));
        ASSERT_TRUE(Same(Of(m.Rotate(degrees, x, y, z, order)), combined(DocRotation4(degrees, x, y, z))));
        // After the six calls m must still hold a: appliers return their result and leave the
        // matrix they are called on alone.
        ASSERT_TRUE(Same(Of(m), a));
    }
}

TEST(DocumentedRecipes, Projections)
{
    Inputs in(7);
    for (int n = 0; n < cases; ++n) {
        // The four borders are independent, so right may lie below left and top below bottom; the
        // recipe has to match for mirrored volumes as well.
        const float left = in.Value(), right = in.Value(), bottom = in.Value(), top = in.Value();
        // far exceeds near by about 0.1 or more, which keeps the divisor far - near above zero.
        const float near = in.Between(0.01f, 10), far = near + in.Between(0.1f, 1000);
        // m starts with random values, so an element that Frustum failed to write would show up in
        // the comparison.
        Matrix4f m = Make(in.Matrix4());
        Frustum(m, left, right, bottom, top, near, far);
        ASSERT_TRUE(Same(Of(m), DocFrustum(left, right, bottom, top, near, far)));
        // The angle stays below 90, where the tangent is still finite and positive.
        const float angle = in.Between(0.1f, 89.9f), aspect = in.Between(0.2f, 5);
        Perspective(m, angle, aspect, near, far);
        ASSERT_TRUE(Same(Of(m), DocPerspective(angle, aspect, near, far))) << angle;
    }
}

TEST(DocumentedRecipes, Comparisons)
{
    Inputs in(8);
    for (int n = 0; n < cases; ++n) {
        const M4 a = in.Matrix4();
        M4 b = a;
        // Every element moved by less or more than the tolerance, or one alone.
        const int moved = in.Order();
        for (int i = 0; i < 16; ++i) {
            // When moved is 1 only element n % 16 changes, so over the cases each position gets
            // its turn as the only one that can decide the result.
            if (moved != 1 || i == n % 16) {
                // The shift reaches three times the tolerance. In large elements it vanishes:
                // above 512 floats are at least 2^-14, about 6.1e-5, apart, and a shift under half
                // of that rounds back to a[i].
                b[i] = a[i] + in.Between(-3e-5f, 3e-5f);
            }
        }
        bool every = true;
        for (int i = 0; i < 16; ++i) {
            every = every && DocNearlyEqual(a[i], b[i]);
        }
        ASSERT_EQ(Make(a) == Make(b), every);
        ASSERT_EQ(Make(a) != Make(b), !every);
    }
}

TEST(DocumentedRecipes, BitForBitIdentities)
{
    Inputs in(9);
    const Matrix4f identity;
    for (int n = 0; n < cases; ++n) {
        M4 a = in.Matrix4();
        const float s = in.Value(), degrees = in.Between(-720, 720);
        const float x = in.Value(), y = in.Value(), z = in.Value();
        const Matrix4f m = Make(a);
        // Each element is itself times 1 plus zeros, and adding zeros of either sign to a nonzero
        // value does not change it, however often the sum is rounded.
        ASSERT_TRUE(SameBits(m * identity, m));
        ASSERT_TRUE(SameBits(identity * m, m));
        Matrix4f assigned = m;
        assigned *= identity;
        ASSERT_TRUE(SameBits(assigned, m));
        ASSERT_TRUE(SameBits(identity.Translate(x, y, z, 0), Matrix4f::Translation(x, y, z)));
        ASSERT_TRUE(SameBits(identity.RotateY(degrees, 1), Matrix4f::RotationY(degrees)));
        ASSERT_TRUE(SameBits(s * m, m * s));
        ASSERT_TRUE(SameBits(-m, m * -1.0f));
        ASSERT_TRUE(SameBits(m.Transpose().Transpose(), m));
        const Vector4f v(x, y, z, s);
        ASSERT_TRUE(SameBits(v * m, m.Transpose() * v));
        // Dividing an axis component of 2 by its length 2 gives exactly 1, so both calls go on
        // with the same numbers.
        ASSERT_TRUE(SameBits(Matrix4f::Rotation(degrees, 0, 0, 2), Matrix4f::Rotation(degrees, 0, 0, 1)));
        ASSERT_TRUE(SameBits(Matrix4f::Rotation(degrees, 0, 0, 0), identity));
        ASSERT_TRUE(SameBits(Matrix4f::Rotation(degrees, 1e-30f, 0, 0), identity));
    }
}

TEST(DocumentedRecipes, IdentitiesThatHoldOnlyAsEqual)
{
    Inputs in(10);
    int axisElementDiffers = 0;
    for (int n = 0; n < cases; ++n) {
        const float degrees = in.Between(-720, 720);
        const Matrix4f aboutZ = Matrix4f::Rotation(degrees, 0, 0, 1);
        // The angle is negated because Rotation about a positive axis turns the opposite way to
        // RotationX, RotationY and RotationZ.
        const Matrix4f turnedBack = Matrix4f::RotationZ(-degrees);
        ASSERT_TRUE(aboutZ == turnedBack) << degrees;
        ASSERT_TRUE(aboutZ == Matrix4f::RotationZ(-degrees));
        ASSERT_TRUE(Matrix4f::Rotation(degrees, 1, 0, 0) == Matrix4f::RotationX(-degrees)) << degrees;
        ASSERT_TRUE(Matrix4f::Rotation(degrees, 0, 1, 0) == Matrix4f::RotationY(-degrees)) << degrees;
        for (int i = 0; i < 16; ++i) {
            // Element 10 lies on the axis. RotationZ stores 1 there, while Rotation computes (1 -
            // c) + c with 1 - c already rounded to float, which can miss 1 by one step.
            if (i != 10) {
                ASSERT_EQ(Bits(aboutZ[i]), Bits(turnedBack[i])) << degrees << " element " << i;
            }
        }
        axisElementDiffers += Bits(aboutZ[10]) != Bits(turnedBack[10]);

        // Products of elements up to 1 in size, rounded at different points.
        M4 a, b;
        for (int i = 0; i < 16; ++i) {
            a[i] = in.Between(-1, 1);
            b[i] = in.Between(-1, 1);
        }
        const Vector4f v(in.Between(-1, 1), in.Between(-1, 1), in.Between(-1, 1), in.Between(-1, 1));
        const Matrix4f ma = Make(a), mb = Make(b);
        Matrix4f assigned = ma;
        assigned *= mb;
        // The sums stay within 4 in size, where floats are at most 2^-22, about 2.4e-7, apart, so
        // a few extra roundings remain far below the tolerance of 1e-5.
        ASSERT_TRUE(ma * mb == assigned);
        // In a * b the left factor acts on the vector first, so the step by step form applies ma
        // before mb.
        const Vector4f left = (ma * mb) * v, right = mb * (ma * v);
        for (float difference : {left.x - right.x, left.y - right.y, left.z - right.z, left.w - right.w}) {
            ASSERT_LT(std::fabs(difference), 0.00001f);
        }
    }
    // Fails if the element agreed in every case, because the identity would then look bit for bit
    // and belong in the test above.
    EXPECT_GT(axisElementDiffers, 0) << "the element on the axis never differed";
    // The cosine is about -0.03, so 1 - c lies just above 1, where floats are 2^-23 apart, and
    // loses low bits of c. Adding c back gives the float just below 1.
    const float d = -268.24f;
    EXPECT_EQ(Matrix4f::Rotation(d, 0, 0, 1)[10], 0.99999994f);
    EXPECT_EQ(Matrix4f::RotationZ(-d)[10], 1.0f);
    // In float radians 90 degrees is slightly more than a right angle, with a cosine of about
    // -4.4e-8. 1 - c rounds to 1, and adding c then rounds to the float below 1.
    EXPECT_EQ(Matrix4f::Rotation(90, 1, 0, 0)[0], std::nextafter(1.0f, 0.0f));
}

}  // namespace
