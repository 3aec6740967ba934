// Compares the library with GLM on seeded random inputs.
//
// Conventions, ours onto GLM's (both store column-major, element (r, c) at
// 4c + r, so the sixteen floats map one to one):
// - our a * b applies a first; it is GLM's b * a.
// - our a * v is GLM's m * v; our v * a is GLM's v * m.
// - the axis rotations RotationX/Y/Z(d) are glm::rotate by +d about the axis;
//   Rotation(d, axis) turns the other way and is glm::rotate by -d.
// - Perspective's angle is the half vertical field of view: it is
//   glm::perspectiveRH_NO(2 * angle, ...); Frustum is glm::frustumRH_NO.
// - Ortho is glm::orthoRH_NO and LookAt glm::lookAtRH; NormalMatrix is
//   glm::inverseTranspose of the upper-left 3x3.
// GLM computes in float with other roundings, so agreement is within a few
// ulp relative to the size of the values involved.

#include "LibraryNames.h"
#include "RandomMatrices.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

glm::mat4 ToGlm(const Matrix4f& m)
{
    return glm::make_mat4(m.Data());
}

glm::vec4 ToGlm(const Vector4f& v)
{
    return glm::vec4(v.x, v.y, v.z, v.w);
}

glm::vec3 ToGlm(const Vector3f& v)
{
    return glm::vec3(v.x, v.y, v.z);
}

// |a - b| within ulps of the float spacing at scale.
::testing::AssertionResult Close(const float* ours, const float* theirs, int count, float scale, int ulps = 4)
{
    const float allowed = ulps * std::numeric_limits<float>::epsilon() * scale;
    for (int i = 0; i < count; ++i) {
        if (!(std::fabs(ours[i] - theirs[i]) <= allowed)) {
            return ::testing::AssertionFailure() << "element " << i << ": ours " << ours[i] << ", GLM's " << theirs[i]
                                                 << ", allowed difference " << allowed;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Close(const Matrix4f& ours, const glm::mat4& theirs, float scale, int ulps = 4)
{
    return Close(ours.Data(), glm::value_ptr(theirs), 16, scale, ulps);
}

::testing::AssertionResult Close(const Vector4f& ours, const glm::vec4& theirs, float scale)
{
    const float o[4] = {ours.x, ours.y, ours.z, ours.w};
    return Close(o, glm::value_ptr(theirs), 4, scale);
}

// The largest sum of absolute products that goes into one element.
float ProductScale(const Matrix4f& a, const Matrix4f& b)
{
    float largest = 0;
    for (int i = 0; i < 16; ++i) {
        largest = std::fmax(largest, std::fabs(a[i]));
    }
    float largestB = 0;
    for (int i = 0; i < 16; ++i) {
        largestB = std::fmax(largestB, std::fabs(b[i]));
    }
    return 4 * largest * largestB;
}

class GlmDifferential : public ::testing::Test {
protected:
    RandomMatrices random{41};
};

TEST_F(GlmDifferential, TranslationsAndScalings)
{
    for (int n = 0; n < 200; ++n) {
        const float x = random.Value(), y = random.Value(), z = random.Value();
        EXPECT_TRUE(Close(Matrix4f::Translation(x, y, z), glm::translate(glm::mat4(1), glm::vec3(x, y, z)), 1, 0));
        EXPECT_TRUE(Close(Matrix4f::Scaling(x, y, z), glm::scale(glm::mat4(1), glm::vec3(x, y, z)), 1, 0));
    }
}

TEST_F(GlmDifferential, AxisAndArbitraryAxisRotations)
{
    for (int n = 0; n < 200; ++n) {
        const float degrees = random.Value(-360, 360);
        const float radians = glm::radians(degrees);
        EXPECT_TRUE(Close(Matrix4f::RotationX(degrees), glm::rotate(glm::mat4(1), radians, glm::vec3(1, 0, 0)), 1));
        EXPECT_TRUE(Close(Matrix4f::RotationY(degrees), glm::rotate(glm::mat4(1), radians, glm::vec3(0, 1, 0)), 1));
        EXPECT_TRUE(Close(Matrix4f::RotationZ(degrees), glm::rotate(glm::mat4(1), radians, glm::vec3(0, 0, 1)), 1));
        const float x = random.Value(), y = random.Value(), z = random.Value();
        EXPECT_TRUE(
            Close(Matrix4f::Rotation(degrees, x, y, z), glm::rotate(glm::mat4(1), -radians, glm::vec3(x, y, z)), 1, 8));

        const Matrix3f ours = Matrix3f::Rotation(degrees, x, y, z);
        const glm::mat3 theirs(glm::rotate(glm::mat4(1), -radians, glm::vec3(x, y, z)));
        EXPECT_TRUE(Close(ours.Data(), glm::value_ptr(theirs), 9, 1, 8));
    }
}

TEST_F(GlmDifferential, ProductsAndTranspose)
{
    for (int n = 0; n < 200; ++n) {
        const Matrix4f a = random.Matrix4();
        const Matrix4f b = random.Matrix4();
        const Vector4f v = random.Vector4();
        const float scale = ProductScale(a, b);
        EXPECT_TRUE(Close(a * b, ToGlm(b) * ToGlm(a), scale));
        Matrix4f compound = a;
        compound *= b;
        EXPECT_TRUE(Close(compound, ToGlm(b) * ToGlm(a), scale));
        EXPECT_TRUE(Close(a * v, ToGlm(a) * ToGlm(v), scale));
        EXPECT_TRUE(Close(v * a, ToGlm(v) * ToGlm(a), scale));
        EXPECT_TRUE(Close(a.Transpose(), glm::transpose(ToGlm(a)), 1, 0));

        const Matrix3f a3 = random.Matrix3();
        const Matrix3f b3 = random.Matrix3();
        const glm::mat3 product3 = glm::make_mat3(a3.Data()) * glm::make_mat3(b3.Data());
        EXPECT_TRUE(Close((a3 * b3).Data(), glm::value_ptr(product3), 9, 300));
    }
}

TEST_F(GlmDifferential, FrustumAndPerspective)
{
    for (int n = 0; n < 200; ++n) {
        const float left = random.Value(-10, -0.5f), right = random.Value(0.5f, 10);
        const float bottom = random.Value(-10, -0.5f), top = random.Value(0.5f, 10);
        const float near = random.Value(0.1f, 5), far = near + random.Value(1, 1000);
        Matrix4f m;
        Frustum(m, left, right, bottom, top, near, far);
        const glm::mat4 frustum = glm::frustumRH_NO(left, right, bottom, top, near, far);
        EXPECT_TRUE(Close(m, frustum, std::fmax(std::fabs(frustum[3][2]), 20.0f)));

        const float angle = random.Value(5, 80);
        const float aspect = random.Value(0.5f, 2);
        Perspective(m, angle, aspect, near, far);
        const glm::mat4 perspective = glm::perspectiveRH_NO(glm::radians(2 * angle), aspect, near, far);
        EXPECT_TRUE(Close(m, perspective, std::fmax(std::fabs(perspective[3][2]), std::fabs(perspective[1][1]))));
    }
}

TEST_F(GlmDifferential, VectorMeasures)
{
    for (int n = 0; n < 200; ++n) {
        const Vector3f a = random.Vector3(), b = random.Vector3();
        const float t = random.Value(0, 1);
        const float cross[3] = {Cross(a, b).x, Cross(a, b).y, Cross(a, b).z};
        EXPECT_TRUE(Close(cross, glm::value_ptr(glm::cross(ToGlm(a), ToGlm(b))), 3, 200));
        const float measures[] = {Dot(a, b), Length(a), Distance(a, b), Normalize(a).y, Lerp(a, b, t).z};
        const float theirs[] = {glm::dot(ToGlm(a), ToGlm(b)), glm::length(ToGlm(a)), glm::distance(ToGlm(a), ToGlm(b)),
                                glm::normalize(ToGlm(a)).y, glm::mix(ToGlm(a), ToGlm(b), t).z};
        EXPECT_TRUE(Close(measures, theirs, 5, 300));
    }
}

TEST_F(GlmDifferential, InverseAndNormalMatrix)
{
    for (int n = 0; n < 200; ++n) {
        const Matrix4f model = Matrix4f::Rotation(random.Value(-180, 180), random.Value(), random.Value(), 1)
                                   .Scale(random.Value(0.5f, 2), random.Value(0.5f, 2), random.Value(0.5f, 2), 1)
                                   .Translate(random.Vector3(), 1);
        EXPECT_TRUE(Close(*Inverse(model), glm::inverse(ToGlm(model)), 20, 8));
        const glm::mat3 normals = glm::inverseTranspose(glm::mat3(ToGlm(model)));
        EXPECT_TRUE(Close(NormalMatrix(model)->Data(), glm::value_ptr(normals), 9, 2, 8));
        EXPECT_NEAR(Determinant(model), glm::determinant(ToGlm(model)), 1e-4f * std::fabs(Determinant(model)));
    }
}

TEST_F(GlmDifferential, OrthoAndLookAt)
{
    for (int n = 0; n < 200; ++n) {
        const float left = random.Value(-10, -0.5f), right = random.Value(0.5f, 10);
        const float bottom = random.Value(-10, -0.5f), top = random.Value(0.5f, 10);
        const float zNear = random.Value(-5, 5), zFar = zNear + random.Value(1, 1000);
        EXPECT_TRUE(Close(Ortho(left, right, bottom, top, zNear, zFar),
                          glm::orthoRH_NO(left, right, bottom, top, zNear, zFar), 20));

        const Vector3f eye = random.Vector3(), centre = random.Vector3(), up(random.Value(), 1, random.Value());
        EXPECT_TRUE(Close(LookAt(eye, centre, up), glm::lookAtRH(ToGlm(eye), ToGlm(centre), ToGlm(up)), 40));
    }
}

}  // namespace
