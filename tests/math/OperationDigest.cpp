// Prints one line per operation of the library: its name and a 64-bit
// FNV-1a digest of the bits of its results on the seeded cases of
// SeededInputs.h. Every processor must print the same lines as x86-64:
// tools/cross-math.sh compares them. A NaN counts as one pattern, whatever
// its payload and sign, which IEEE 754 leaves to the hardware.
//
// Usage: math_operation_digest [number of cases, default 100000]

#include "LibraryNames.h"
#include "SeededInputs.h"
#include "VectorResults.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

// Keeps one running hash per operation name and folds each result into it in the order of the
// calls. main draws the cases from fixed seeds, hands each one to the operation functions, which
// feed their results to Add, and prints the table once at the end. The digests depend on the
// number of cases, on the order of the random draws and on the order of the Add calls that share a
// name, so a change to any of these changes the output. VectorOperations may overwrite a and b, so
// it has to run last in each case.
class Digests {
public:
    template <typename Value>
    void Add(std::string_view operation, const Value& value)
    {
        // std::less<> lets the map compare its string keys with a string_view, so a std::string is
        // built only the first time a name appears.
        auto found = digests.find(operation);
        if (found == digests.end()) {
            // The FNV-1a offset basis, the state of a digest before its first byte.
            found = digests.emplace(std::string(operation), 14695981039346656037ull).first;
        }
        // The overload follows the type: float and bool have their own, and anything else goes to
        // the template, which needs operator[] on the value.
        Mix(found->second, value);
    }

    void Print() const
    {
        for (const auto& [operation, digest] : digests) {
            std::printf("%-28s %016llx\n", operation.c_str(), static_cast<unsigned long long>(digest));
        }
    }

private:
    static void Mix(std::uint64_t& digest, float value)
    {
        // Only NaNs are merged. The two zeros keep their different bits, so a wrong sign of zero
        // changes the digest.
        const std::uint32_t bits = std::isnan(value) ? 0x7fc00000u : Bits(value);
        // Takes the bytes lowest first by shifting, not by reading memory, so the byte order of
        // the processor has no effect: 1.0f is 0x3f800000 and goes in as 00, 00, 80, 3f. The
        // product wraps modulo 2^64, as FNV-1a requires.
        for (int shift = 0; shift < 32; shift += 8) {
            digest = (digest ^ ((bits >> shift) & 0xffu)) * 1099511628211ull;
        }
    }
    static void Mix(std::uint64_t& digest, bool value) { Mix(digest, value ? 1.0f : 0.0f); }
    template <typename Elements>
    static void Mix(std::uint64_t& digest, const Elements& elements)
    {
        // The number of elements comes from the size of the object, 64 / 4 = 16 for sixteen
        // floats. A type passed here must therefore hold nothing but its floats; padding would
        // send the index past the last element.
        for (int i = 0; i < static_cast<int>(sizeof elements / sizeof(float)); ++i) {
            Mix(digest, elements[i]);
        }
    }

    // Sorted by name, so the printed lines come out in the same order whatever the order of the
    // Add calls.
    std::map<std::string, std::uint64_t, std::less<>> digests;
};

// e must point to 16 floats; they are passed on in storage order.
Matrix4f Matrix4(const float* e)
{
    return Matrix4f(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10], e[11], e[12], e[13], e[14],
                    e[15]);
}

Matrix3f Matrix3(const float* e)
{
    return Matrix3f(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
}

void Matrix4Operations(Digests& d, const float* a, const float* b, const float* v)
{
    const Matrix4f m = Matrix4(a), n = Matrix4(b);
    const Vector4f u(v[0], v[1], v[2], v[3]);
    const float s = v[0], degrees = v[1];
    // A copy that can be changed, because m is needed intact by the operations that follow.
    Matrix4f c = m;
    d.Add("Matrix4f a+b", m + n);
    d.Add("Matrix4f a+=b", c += n);
    d.Add("Matrix4f a-b", m - n);
    d.Add("Matrix4f -a", -m);
    d.Add("Matrix4f a*s", m * s);
    d.Add("Matrix4f a/s", m / s);
    d.Add("Matrix4f s*a", s * m);
    d.Add("Matrix4f s/a", s / m);
    d.Add("Matrix4f a*b", m * n);
    // c holds m + n since the += above; without this reset the product would start from the sum.
    c = m;
    d.Add("Matrix4f a*=b", c *= n);
    d.Add("Matrix4f a*v", m * u);
    d.Add("Matrix4f v*a", u * m);
    Vector4f w = u;
    d.Add("Matrix4f v*=a", w *= m);
    d.Add("Matrix4f a==b", m == n);
    d.Add("Matrix4f Transpose", m.Transpose());
    d.Add("Matrix4f Translation", Matrix4f::Translation(v[0], v[1], v[2]));
    d.Add("Matrix4f Scaling", Matrix4f::Scaling(v[0], v[1], v[2]));
    d.Add("Matrix4f RotationX", Matrix4f::RotationX(degrees));
    d.Add("Matrix4f RotationY", Matrix4f::RotationY(degrees));
    d.Add("Matrix4f RotationZ", Matrix4f::RotationZ(degrees));
    d.Add("Matrix4f Rotation", Matrix4f::Rotation(degrees, v[0], v[2], v[3]));
    // Each order gets a name of its own, so a difference in the output shows which order it came
    // from.
    for (int order : {0, 1}) {
        const bool first = order == 1;
        d.Add(first ? "Matrix4f Translate order 1" : "Matrix4f Translate order 0",
              m.Translate(v[0], v[1], v[2], order));
        d.Add(first ? "Matrix4f Scale order 1" : "Matrix4f Scale order 0", m.Scale(v[0], v[1], v[2], order));
        d.Add(first ? "Matrix4f RotateX order 1" : "Matrix4f RotateX order 0", m.RotateX(degrees, order));
        d.Add(first ? "Matrix4f RotateY order 1" : "Matrix4f RotateY order 0", m.RotateY(degrees, order));
        d.Add(first ? "Matrix4f RotateZ order 1" : "Matrix4f RotateZ order 0", m.RotateZ(degrees, order));
        d.Add(first ? "Matrix4f Rotate order 1" : "Matrix4f Rotate order 0",
              m.Rotate(degrees, v[0], v[2], v[3], order));
    }
    Matrix4f projection;
    // The same matrix goes through both calls with no reset in between, so Perspective is handed
    // what Frustum left in it.
    Frustum(projection, a[0], a[1], a[2], a[3], a[4], a[5]);
    d.Add("Frustum", projection);
    Perspective(projection, a[6], a[7], a[8], a[9]);
    d.Add("Perspective", projection);
    Vector4f batch[2] = {u, Vector4f(b[0], b[1], b[2], b[3])};
    // Source and destination are the same array, which exercises the call in place. TransformRows
    // below then starts from the vectors written here, not from u, so the two calls cannot be
    // swapped without changing both digests.
    Transform(m, batch, batch, 2);
    d.Add("Transform", batch[0]);
    d.Add("Transform", batch[1]);
    TransformRows(m, batch, batch, 2);
    d.Add("TransformRows", batch[0]);
    d.Add("TransformRows", batch[1]);
}

void Matrix3Operations(Digests& d, const float* a, const float* b, const float* v)
{
    const Matrix3f m = Matrix3(a), n = Matrix3(b);
    const Vector3f u(v[0], v[1], v[2]);
    // The scalar is v[3] here, where Matrix4Operations takes v[0]; the angle is v[1] in both.
    const float s = v[3], degrees = v[1];
    d.Add("Matrix3f a+b", m + n);
    d.Add("Matrix3f a-b", m - n);
    d.Add("Matrix3f -a", -m);
    d.Add("Matrix3f a*s", m * s);
    d.Add("Matrix3f a/s", m / s);
    d.Add("Matrix3f s*a", s * m);
    d.Add("Matrix3f s/a", s / m);
    d.Add("Matrix3f a*b", m * n);
    Matrix3f c = m;
    d.Add("Matrix3f a*=b", c *= n);
    d.Add("Matrix3f a*v", m * u);
    d.Add("Matrix3f v*a", u * m);
    Vector3f w = u;
    d.Add("Matrix3f v*=a", w *= m);
    d.Add("Matrix3f a==b", m == n);
    d.Add("Matrix3f Transpose", m.Transpose());
    d.Add("Matrix3f Translation", Matrix3f::Translation(v[0], v[1]));
    d.Add("Matrix3f Scaling", Matrix3f::Scaling(v[0], v[1]));
    d.Add("Matrix3f RotationX", Matrix3f::RotationX(degrees));
    d.Add("Matrix3f RotationY", Matrix3f::RotationY(degrees));
    d.Add("Matrix3f RotationZ", Matrix3f::RotationZ(degrees));
    d.Add("Matrix3f Rotation", Matrix3f::Rotation(degrees, v[0], v[2], v[3]));
    for (int order : {0, 1}) {
        const bool first = order == 1;
        d.Add(first ? "Matrix3f Translate order 1" : "Matrix3f Translate order 0", m.Translate(v[0], v[1], order));
        d.Add(first ? "Matrix3f Scale order 1" : "Matrix3f Scale order 0", m.Scale(Vector2f(v[0], v[1]), order));
        d.Add(first ? "Matrix3f RotateX order 1" : "Matrix3f RotateX order 0", m.RotateX(degrees, order));
        d.Add(first ? "Matrix3f RotateY order 1" : "Matrix3f RotateY order 0", m.RotateY(degrees, order));
        d.Add(first ? "Matrix3f RotateZ order 1" : "Matrix3f RotateZ order 0", m.RotateZ(degrees, order));
        d.Add(first ? "Matrix3f Rotate order 1" : "Matrix3f Rotate order 0",
              m.Rotate(degrees, v[0], v[2], v[3], order));
    }
}

// The vector operations, inverses and view matrices; every fourth case a dot
// product on a float midpoint (VectorResults.h). A missing inverse counts as
// false.
void VectorOperations(Digests& d, std::mt19937_64& engine, long n, float* a, float* b, const float* v)
{
    // Holds for n = 3, 7, 11 and so on. The call rewrites a and b, so it must come before the
    // operands below are read from them.
    if (n % 4 == 3) {
        seeded::PlaceNearTie(engine, a, b);
    }
    const Vector3f p(a[0], a[1], a[2]), q(b[0], b[1], b[2]), up(v[0], v[1], v[2]);
    const Vector4f p4(a[4], a[5], a[6], a[7]), q4(b[4], b[5], b[6], b[7]);
    const Vector2f p2(a[8], a[9]), q2(b[8], b[9]);
    const float s = v[3];
    d.Add("Vector3f a+b", p + q);
    d.Add("Vector4f a-b", p4 - q4);
    // The two components go in one after the other under one name, which gives the digest the
    // template would give for a pair of floats.
    d.Add("Vector2f -a", (-p2).x);
    d.Add("Vector2f -a", (-p2).y);
    d.Add("Vector3f a*s", p * s);
    d.Add("Vector4f a/s", q4 / s);
    d.Add("Dot Vector3f", Dot(p, q));
    d.Add("Dot Vector4f", Dot(p4, q4));
    d.Add("Dot Vector2f", Dot(p2, q2));
    d.Add("Length Vector3f", Length(p));
    d.Add("Length Vector4f", Length(p4));
    d.Add("Distance Vector2f", Distance(p2, q2));
    d.Add("Normalize Vector3f", Normalize(p));
    d.Add("Normalize Vector4f", Normalize(p4));
    d.Add("Lerp Vector3f", Lerp(p, q, s));
    d.Add("Cross", Cross(p, q));
    // The matrices reuse the arrays that also supply the vectors, so in every fourth case they
    // contain the near-tie values too.
    const Matrix4f m = Matrix4(a);
    const Matrix3f m3 = Matrix3(b);
    d.Add("Determinant Matrix4f", Determinant(m));
    d.Add("Determinant Matrix3f", Determinant(m3));
    const std::optional<Matrix4f> inverse = Inverse(m);
    const std::optional<Matrix3f> inverse3 = Inverse(m3), normals = NormalMatrix(m);
    // Whether an inverse exists is digested as well as its elements. Otherwise a missing one,
    // replaced by the identity, would look the same as an inverse that is the identity.
    d.Add("Inverse Matrix4f", inverse.has_value());
    d.Add("Inverse Matrix4f", inverse.value_or(Matrix4f()));
    d.Add("Inverse Matrix3f", inverse3.has_value());
    d.Add("Inverse Matrix3f", inverse3.value_or(Matrix3f()));
    d.Add("NormalMatrix", normals.has_value());
    d.Add("NormalMatrix", normals.value_or(Matrix3f()));
    d.Add("Ortho", Ortho(a[0], a[1], a[2], a[3], a[4], a[5]));
    d.Add("LookAt", LookAt(p, q, up));
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is not a number gives 0; then no case runs and nothing is printed.
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    seeded::Inputs inputs(20270103);
    Digests digests;
    // A separate engine for the near-tie dot products, so their draws do not shift the sequence
    // that inputs produces.
    std::mt19937_64 engine(20270112);
    float a[16], b[16], v[4];
    for (long n = 0; n < count; ++n) {
        // Fills all 36 floats afresh, so what VectorOperations wrote to a and b does not reach the
        // next case.
        inputs.Next(a, b, v);
        Matrix4Operations(digests, a, b, v);
        Matrix3Operations(digests, a, b, v);
        digests.Add("NearlyEqual", NearlyEqual(v[0], v[1]));
        digests.Add("DegreesToRadians", DegreesToRadians(v[2]));
        VectorOperations(digests, engine, n, a, b, v);
    }
    digests.Print();
    return 0;
}
