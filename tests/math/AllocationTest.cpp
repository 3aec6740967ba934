// Counts heap allocations while every math operation runs; there must be none.

#include "LibraryNames.h"
#include "CountingAllocator.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of named math operations twice each and fails when the global allocation count
// moves during a call. Each row is a lambda without captures, so it converts to the plain function
// pointer held here, and its results end in a volatile, through a Keep overload or directly, so
// that the work stays observable. The operands are constants shared by the rows. The test first
// proves that the counter counts at all; a counter stuck at zero would otherwise pass every row.
struct Operation {
    const char* name;
    void (*run)();
};

// volatile sinks keep every result alive.
volatile float sink;

void Keep(const Matrix4f& m)
{
    sink = m[5];
}
void Keep(const Matrix3f& m)
{
    sink = m[4];
}
void Keep(const Vector4f& v)
{
    sink = v.w;
}
void Keep(const Vector3f& v)
{
    sink = v.z;
}

const Matrix4f a4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
const Matrix4f b4 = Matrix4f::RotationY(10);
const Matrix3f a3(1, 2, 3, 4, 5, 6, 7, 8, 9);
const Matrix3f b3 = Matrix3f::RotationX(10);
const Vector4f v4(1, 2, 3, 1);
const Vector3f v3(1, 2, 1);

// clang-format off: one row per case
const Operation operations[] = {
    {"Matrix4f +", [] { Keep(a4 + b4); }},
    {"Matrix4f +=",
     [] {
         // Compound operators write to their left operand, and a4 is const and shared with the
         // other rows, so they work on a local copy.
         Matrix4f m = a4;
         Keep(m += b4);
     }},
    {"Matrix4f -", [] { Keep(a4 - b4); }},
    {"Matrix4f -=",
     [] {
         Matrix4f m = a4;
         Keep(m -= b4);
     }},
    {"Matrix4f unary -", [] { Keep(-a4); }},
    {"Matrix4f * s", [] { Keep(a4 * 2.0f); }},
    {"s * Matrix4f", [] { Keep(2.0f * a4); }},
    {"Matrix4f *= s",
     [] {
         Matrix4f m = a4;
         Keep(m *= 2.0f);
     }},
    {"Matrix4f / s", [] { Keep(a4 / 2.0f); }},
    {"s / Matrix4f", [] { Keep(2.0f / a4); }},
    {"Matrix4f /= s",
     [] {
         Matrix4f m = a4;
         Keep(m /= 2.0f);
     }},
    {"Matrix4f * Matrix4f", [] { Keep(a4 * b4); }},
    {"Matrix4f *= Matrix4f",
     [] {
         Matrix4f m = a4;
         Keep(m *= b4);
     }},
    {"Matrix4f * Vector4f", [] { Keep(a4 * v4); }},
    {"Vector4f * Matrix4f", [] { Keep(v4 * a4); }},
    {"Vector4f *= Matrix4f",
     [] {
         Vector4f v = v4;
         Keep(v *= a4);
     }},
    {"Matrix4f ==, !=", [] { sink = (a4 == b4) + (a4 != b4); }},
    {"Matrix4f Transpose", [] { Keep(a4.Transpose()); }},
    {"Matrix4f builders",
     [] {
         Keep(Matrix4f::Translation(1, 2, 3));
         Keep(Matrix4f::Scaling(1, 2, 3));
         Keep(Matrix4f::RotationX(5));
         Keep(Matrix4f::RotationY(5));
         Keep(Matrix4f::RotationZ(5));
         Keep(Matrix4f::Rotation(5, 1, 2, 3));
     }},
    {"Matrix4f appliers",
     [] {
         // Both values of the last argument appear among these calls because it picks the side of
         // the product: 1 gives a * t, 0 gives t * a.
         Keep(a4.Translate(1, 2, 3, 1));
         Keep(a4.Translate(Vector3f(1, 2, 3), 0));
         Keep(a4.Scale(1, 2, 3, 1));
         Keep(a4.Scale(Vector3f(1, 2, 3), 0));
         Keep(a4.RotateX(5, 1));
         Keep(a4.RotateY(5, 0));
         Keep(a4.RotateZ(5, 1));
         Keep(a4.Rotate(5, 1, 2, 3, 0));
     }},
    {"Frustum, Perspective",
     [] {
         Matrix4f m;
         // Frustum and Perspective deliver their result through the first argument, so m is kept
         // after each call.
         Frustum(m, -1, 1, -1, 1, 1, 10);
         Keep(m);
         Perspective(m, 45, 1, 1, 10);
         Keep(m);
     }},
    {"Matrix3f element-wise",
     [] {
         Matrix3f m = a3;
         Keep(a3 + b3);
         Keep(a3 - b3);
         Keep(-a3);
         Keep(a3 * 2.0f);
         Keep(2.0f * a3);
         Keep(a3 / 2.0f);
         Keep(2.0f / a3);
         Keep(m += b3);
         Keep(m -= b3);
         Keep(m *= 2.0f);
         Keep(m /= 2.0f);
     }},
    {"Matrix3f products",
     [] {
         Matrix3f m = a3;
         Vector3f v = v3;
         Keep(a3 * b3);
         Keep(m *= b3);
         Keep(a3 * v3);
         Keep(v3 * a3);
         Keep(v *= a3);
         Keep(a3.Transpose());
         sink = (a3 == b3) + (a3 != b3);
     }},
    {"Matrix3f builders and appliers",
     [] {
         Keep(Matrix3f::Translation(1, 2));
         Keep(Matrix3f::Scaling(1, 2));
         Keep(Matrix3f::RotationX(5));
         Keep(Matrix3f::RotationY(5));
         Keep(Matrix3f::RotationZ(5));
         Keep(Matrix3f::Rotation(5, 1, 2, 3));
         Keep(a3.Translate(1, 2, 1));
         Keep(a3.Translate(Vector2f(1, 2), 0));
         Keep(a3.Scale(1, 2, 1));
         Keep(a3.Scale(Vector2f(1, 2), 0));
         Keep(a3.RotateX(5, 1));
         Keep(a3.RotateY(5, 0));
         Keep(a3.RotateZ(5, 1));
         Keep(a3.Rotate(5, 1, 2, 3, 0));
     }},
};
// clang-format on

TEST(MathAllocation, NoOperationAllocates)
{
    // The volatile pointer keeps this new and delete pair from being optimised away, which would
    // leave the count at zero.
    void* volatile probe = ::operator new(1);
    ::operator delete(probe);
    // A fatal assertion, because the comparisons below prove nothing when the counter stands
    // still.
    ASSERT_GT(AllocationCount(), 0) << "the counting operator new is not in use";
    for (const Operation& operation : operations) {
        // The first call creates this thread's result stores.
        for (int call = 0; call < 2; ++call) {
            // Only the difference across the call counts: other code in the binary, the test
            // framework included, may allocate between two runs.
            const long before = AllocationCount();
            operation.run();
            // A failing row does not stop the loop, so one run reports every operation that
            // allocates, and whether on its first or its repeated call.
            EXPECT_EQ(AllocationCount(), before) << operation.name << ", call " << call;
        }
    }
}

}  // namespace
