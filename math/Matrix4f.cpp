#include "math/Matrix4f.h"

#include "math/MathUtil.h"

// Each operation computes its result into a store of its own, one per
// thread, that starts as the identity, and hands out a copy. Operands are
// only read until every element has been computed, so a receiver may also
// be the other operand (a *= a squares a).
namespace {

template <typename Operation>
Matrix4f& MatrixStore()
{
    thread_local Matrix4f store;
    return store;
}

struct Sum;
struct SumAssign;
struct Difference;
struct DifferenceAssign;
struct ScalarProduct;
struct ScalarFirstProduct;
struct ScalarProductAssign;
struct Quotient;
struct ScalarFirstQuotient;
struct QuotientAssign;
struct Product;
struct ProductAssign;
struct TransposeResult;

Vector4f& VectorProductStore()
{
    thread_local Vector4f store;
    return store;
}

template <typename Operation, typename Rule>
Matrix4f ElementWise(const Matrix4f& a, Rule rule)
{
    Matrix4f& r = MatrixStore<Operation>();
    for (int i = 0; i < 16; ++i) {
        r[i] = rule(a[i], i);
    }
    return r;
}

double Wide(float value)
{
    return static_cast<double>(value);
}

// One element of a * b, rounded to float after each addition.
float ProductElementRoundedEachStep(const float* a, const float* b, int i, int j)
{
    float element = 0.0f;
    for (int k = 0; k < 4; ++k) {
        element = static_cast<float>(Wide(element) + Wide(a[4 * i + k]) * Wide(b[4 * k + j]));
    }
    return element;
}

// One element of a * b, the double sum rounded to float once.
float ProductElementRoundedOnce(const float* a, const float* b, int i, int j)
{
    return static_cast<float>(Wide(a[4 * i]) * Wide(b[j]) + Wide(a[4 * i + 1]) * Wide(b[4 + j])
                              + Wide(a[4 * i + 2]) * Wide(b[8 + j])
                              + Wide(a[4 * i + 3]) * Wide(b[12 + j]));
}

} // namespace

Matrix4f Matrix4f::operator+(const Matrix4f& b) const
{
    return ElementWise<Sum>(*this, [&b](float e, int i) { return e + b[i]; });
}

Matrix4f Matrix4f::operator+=(const Matrix4f& b)
{
    *this = ElementWise<SumAssign>(*this, [&b](float e, int i) { return e + b[i]; });
    return *this;
}

Matrix4f Matrix4f::operator-(const Matrix4f& b) const
{
    return ElementWise<Difference>(*this, [&b](float e, int i) { return e - b[i]; });
}

Matrix4f Matrix4f::operator-=(const Matrix4f& b)
{
    *this = ElementWise<DifferenceAssign>(*this, [&b](float e, int i) { return e - b[i]; });
    return *this;
}

Matrix4f Matrix4f::operator-() const
{
    return *this * -1.0f;
}

Matrix4f Matrix4f::operator*(float s) const
{
    return ElementWise<ScalarProduct>(*this, [s](float e, int) { return e * s; });
}

Matrix4f operator*(float s, const Matrix4f& a)
{
    return ElementWise<ScalarFirstProduct>(a, [s](float e, int) { return e * s; });
}

Matrix4f Matrix4f::operator*=(float s)
{
    *this = ElementWise<ScalarProductAssign>(*this, [s](float e, int) { return e * s; });
    return *this;
}

Matrix4f Matrix4f::operator/(float s) const
{
    return ElementWise<Quotient>(*this, [s](float e, int) { return e / s; });
}

Matrix4f operator/(float s, const Matrix4f& a)
{
    return ElementWise<ScalarFirstQuotient>(a, [s](float e, int) { return s / e; });
}

Matrix4f Matrix4f::operator/=(float s)
{
    *this = ElementWise<QuotientAssign>(*this, [s](float e, int) { return e / s; });
    return *this;
}

Matrix4f Matrix4f::operator*(const Matrix4f& b) const
{
    Matrix4f& r = MatrixStore<Product>();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[4 * i + j] = ProductElementRoundedEachStep(elements, b.elements, i, j);
        }
    }
    return r;
}

Matrix4f Matrix4f::operator*=(const Matrix4f& b)
{
    Matrix4f& r = MatrixStore<ProductAssign>();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[4 * i + j] = ProductElementRoundedOnce(elements, b.elements, i, j);
        }
    }
    *this = r;
    return *this;
}

Vector4f Matrix4f::operator*(const Vector4f& v) const
{
    Vector4f& r = VectorProductStore();
    for (int i = 0; i < 4; ++i) {
        r[i] = static_cast<float>(Wide(v.x) * Wide(elements[i]) + Wide(v.y) * Wide(elements[4 + i])
                                  + Wide(v.z) * Wide(elements[8 + i])
                                  + Wide(v.w) * Wide(elements[12 + i]));
    }
    return r;
}

bool Matrix4f::operator==(const Matrix4f& b) const
{
    for (int i = 0; i < 16; ++i) {
        if (!NearlyEqual(elements[i], b.elements[i])) {
            return false;
        }
    }
    return true;
}

bool Matrix4f::operator!=(const Matrix4f& b) const
{
    return !(*this == b);
}

Matrix4f Matrix4f::Transpose() const
{
    Matrix4f& r = MatrixStore<TransposeResult>();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r[4 * i + j] = elements[4 * j + i];
        }
    }
    return r;
}

Vector4f Vector4f::operator*(const Matrix4f& a) const
{
    return a.Transpose() * *this;
}

Vector4f Vector4f::operator*=(const Matrix4f& a)
{
    *this = a.Transpose() * *this;
    return *this;
}
