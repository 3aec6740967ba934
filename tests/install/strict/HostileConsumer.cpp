// A consumer that makes life hard for a header library: the macros
// windows.h defines, a global class of the same name as one of the
// library's, the whole of std pulled in, and every public header included
// and used. strict_consumer.sh compiles it under every warning worth having.
#define min(a, b) (((a) < (b)) ? (a) : (b))
// A header that writes std::max(x, y) no longer parses while this is defined, since the macro
// replaces the name wherever a parenthesis follows it.
#define max(a, b) (((a) > (b)) ? (a) : (b))
#define near
#define far

#include <cmath>
#include <cstddef>

using namespace std;

// Declared ahead of the library's headers, so they must compile with another Vector3f already in
// the global namespace.
struct Vector3f {
    int notTheLibrarys;
};

#include <orvane/math/BatchTransform.h>
#include <orvane/math/FloatingPointEnvironment.h>
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix3f.h>
#include <orvane/math/Matrix4f.h>
#include <orvane/math/MatrixInverse.h>
#include <orvane/math/MatrixVectorProducts.h>
#include <orvane/math/Printing.h>
#include <orvane/math/SameBits.h>
#include <orvane/math/Vector2f.h>
#include <orvane/math/Vector3f.h>
#include <orvane/math/Vector4f.h>
#include <orvane/math/VectorOperations.h>
#include <orvane/math/Version.h>
#include <orvane/math/ViewMatrices.h>

#include <ostream>
#include <unordered_set>

// Declared before it is defined because -Wmissing-declarations warns about an external function
// without an earlier prototype.
float UseEverything(const Vector3f& own);

float UseEverything(const Vector3f& own)
{
    const orvane::Matrix4f m = orvane::Matrix4f::Translation(1.0f, 2.0f, 3.0f);
    orvane::Vector4f v(1.0f, 2.0f, 3.0f, 1.0f);
    const orvane::Vector4f column = m * v;
    // This changes v, so the next line applies m to it a second time.
    v *= m;
    const orvane::Vector4f row = v * m;
    orvane::Vector4f batch[2] = {column, row};
    // Source and destination are the same array here and in the next call, so each call overwrites
    // its own input.
    orvane::Transform(m, batch, batch, 2);
    orvane::TransformRows(m, batch, batch, 2);

    const orvane::Matrix3f a = orvane::Matrix3f::RotationZ(30.0f) * orvane::Matrix3f::Scaling(2.0f, 3.0f);
    orvane::Vector3f u(1.0f, 0.0f, 0.0f);
    const orvane::Vector3f w = a * u;
    u *= a;
    const orvane::Vector2f p(min(u[0], w[1]), max(u[1], w[0]));

    orvane::Matrix4f frustum;
    orvane::Frustum(frustum, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 10.0f);
    const bool same = orvane::NearlyEqual(frustum[0], orvane::DegreesToRadians(p.x)) && a == a &&
                      orvane::FloatingPointEnvironmentIsExact();
    // The member serves as an index into a four-component vector, so it must be 0 to 3.
    return batch[1][static_cast<int>(own.notTheLibrarys)] + p.y + (same ? 1.0f : 0.0f);
}

float UseTheVectorOperations(std::ostream& log);

float UseTheVectorOperations(std::ostream& log)
{
    using namespace orvane;
    // The orvane:: stays despite the using directive: a plain Vector3f would be ambiguous with the
    // global struct.
    constexpr orvane::Vector3f a(1.0f, 2.0f, 3.0f);
    // Works out as -1.75 * a, that is (-1.75, -3.5, -5.25), so the dot product below is -24.5.
    constexpr orvane::Vector3f b = -a * 2.0f + 0.5f * a - a / 4.0f;
    static_assert(Dot(a, b) < 0.0f, "folds at compile time");
    // b is parallel to a, so the cross product is zero; the four steps below turn it into (4.125,
    // 8.25, 12.375), which has a length to normalize by.
    orvane::Vector3f c = Cross(a, b);
    c += a;
    c -= b;
    c *= 3.0f;
    c /= 2.0f;
    const orvane::Vector4f point(Normalize(c), 1.0f);
    const orvane::Matrix4f view = LookAt(orvane::Vector3f(point), a, b) * Ortho(-1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 9.0f);
    const std::optional<orvane::Matrix4f> inverse = Inverse(view);
    const std::optional<orvane::Matrix3f> normals = NormalMatrix(view);
    // BitsEqual replaces the default operator== for keys; keys it calls equal must also hash
    // equal.
    std::unordered_set<orvane::Matrix4f, std::hash<orvane::Matrix4f>, BitsEqual> seen{view};
    log << view << UpperLeft(view) << point << orvane::Vector2f(1.0f, 2.0f) << Lerp(a, b, 0.5f);
    const bool known = SameBits(view, *seen.begin()) && inverse.has_value() && normals.has_value() &&
                       SameBits(orvane::Vector2f(), orvane::Vector2f());
    return Length(c) + Distance(a, b) + LengthSquared(a) + Determinant(view) + Determinant(*normals) +
           (known ? 1.0f : 0.0f);
}
