// A program of its own that uses the installed math library: products of
// fixed matrices must come out bit for bit as worked out by hand from the
// library's rounding rules. operator* rounds to float after every addition,
// operator*= rounds the double sum once; they differ at elements 0, 4, 6 and
// 11 (element 0: 1e8 + 1 rounds back to 1e8 in float, so only the last 1 is
// left, where the double sum keeps both). a.RotateZ(30, 1) is a *
// RotationZ(30) with sine and cosine taken in double; a * v, the transform
// of a point, sums its four products in double and rounds once.
//
// Like any program it has names of its own, a Vector3f and a
// DegreesToRadians, beside the library's in namespace orvane. It also checks
// that the floating-point environment is the one the library relies on,
// which linking with -ffast-math would have changed. Exit code 0 when all
// agree.
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix4f.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

// The program's own, with the signatures the library's have in its namespace.
struct Vector3f {
    float x, y, z;
};

float DegreesToRadians(float degrees)
{
    return static_cast<float>(degrees * 3.14159265358979323846 / 180);
}

namespace {

std::uint32_t Bits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

template <typename Value, int count>
int Mismatches(const char* name, const Value& got, const std::uint32_t (&want)[count])
{
    int mismatches = 0;
    for (int i = 0; i < count; ++i) {
        if (Bits(got[i]) != want[i]) {
            std::printf("%s[%d]: 0x%08x, expected 0x%08x\n", name, i, static_cast<unsigned>(Bits(got[i])),
                        static_cast<unsigned>(want[i]));
            ++mismatches;
        }
    }
    return mismatches;
}

}  // namespace

int main()
{
    using orvane::Matrix4f;
    const Matrix4f a(1, 1, 1, 1, 0.1f, 0.2f, 0.3f, 0.4f, -2.5f, 1e-3f, 7, 3, 1e8f, -1, 1e-8f, 0);
    const Matrix4f b(1e8f, 0.5f, 3, 0.25f, 1, -1, 0.7f, 2, -1e8f, 0.125f, -3, 1e-4f, 1, 1, 1, 1);
    const std::uint32_t product[16] = {0x3f800000, 0x3f200000, 0x3fd9999a, 0x405001a3, 0xcb989681, 0x3e933333,
                                       0xbd75c298, 0x3f53352b, 0xce627f66, 0x4027ef9e, 0xc1cbfe91, 0x40182c3c,
                                       0x5a0e1bca, 0x4c3ebc20, 0x4d8f0d18, 0x4bbebc1f};
    const std::uint32_t productAssigned[16] = {0x40000000, 0x3f200000, 0x3fd9999a, 0x405001a3, 0xcb989680, 0x3e933333,
                                               0xbd75c296, 0x3f53352b, 0xce627f66, 0x4027ef9e, 0xc1cbfe91, 0x40182c3d,
                                               0x5a0e1bca, 0x4c3ebc20, 0x4d8f0d18, 0x4bbebc1f};
    const std::uint32_t rotated[16] = {0x3ebb67ae, 0x3faed9ec, 0x3f800000, 0x3f800000, 0xbc5b8108, 0x3e648fdf,
                                       0x3e99999a, 0x3ecccccd, 0xc00a9897, 0xbf9fe39f, 0x40e00000, 0x40400000,
                                       0x4ca52e65, 0x4c3ebc20, 0x322bcc77, 0x00000000};
    const std::uint32_t transformed[4] = {0x4cbebc21, 0xbe778034, 0xc12cf5c3, 0xc06b851f};

    const Vector3f point = {0.1f, 3.3f, -1.7f};
    const orvane::Vector4f v(point.x, point.y, point.z, 1);

    Matrix4f assigned = a;
    assigned *= b;
    int mismatches = Mismatches("a * b", a * b, product) + Mismatches("a *= b", assigned, productAssigned) +
                     Mismatches("a.RotateZ(30, 1)", a.RotateZ(30, 1), rotated) +
                     Mismatches("a * v", a * v, transformed);
    if (!orvane::FloatingPointEnvironmentIsExact()) {
        std::printf("the floating-point environment is not the one the library relies on\n");
        ++mismatches;
    }
    if (mismatches == 0) {
        std::printf("the products agree bit for bit\n");
    }
    return mismatches == 0 ? 0 : 1;
}
