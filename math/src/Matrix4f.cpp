#include "orvane/math/Matrix4f.h"

#include "orvane/math/MathUtil.h"
#include "ProductKernels.h"

namespace orvane {
namespace {

// Each operation computes its result into a store of its own, one per
// thread, that starts as the identity, and hands out a copy. Operands are
// only read until every element has been computed, so a receiver may also
// be the other operand (a *= a squares a). The stores live here, not in the
// header, so that a program and a shared library never hold two of them.
enum class Operation {
    Sum,
    SumAssign,
    Difference,
    DifferenceAssign,
    ScalarProduct,
    ScalarFirstProduct,
    ScalarProductAssign,
    Quotient,
    ScalarFirstQuotient,
    QuotientAssign,
    Product,
    ProductAssign,
    Transpose
};

template <Operation operation>
Matrix4f& StoreOf()
{
    thread_local Matrix4f store;
    return store;
}

template <Operation operation, typename Rule>
Matrix4f ElementWise(const Matrix4f& a, Rule rule)
{
    Matrix4f r;
    for (int i = 0; i < 16; ++i) {
        r[i] = rule(a[i], i);
    }
    StoreOf<operation>() = r;
    return r;
}

}  // namespace

Matrix4f Matrix4f::operator+(const Matrix4f& b) const noexcept
{
    return ElementWise<Operation::Sum>(*this, [&b](float e, int i) { return e + b[i]; });
}

Matrix4f Matrix4f::operator+=(const Matrix4f& b) noexcept
{
    *this = ElementWise<Operation::SumAssign>(*this, [&b](float e, int i) { return e + b[i]; });
    return *this;
}

Matrix4f Matrix4f::operator-(const Matrix4f& b) const noexcept
{
    return ElementWise<Operation::Difference>(*this, [&b](float e, int i) { return e - b[i]; });
}

Matrix4f Matrix4f::operator-=(const Matrix4f& b) noexcept
{
    *this = ElementWise<Operation::DifferenceAssign>(*this, [&b](float e, int i) { return e - b[i]; });
    return *this;
}

Matrix4f Matrix4f::operator-() const noexcept
{
    return *this * -1.0f;
}

Matrix4f Matrix4f::operator*(float s) const noexcept
{
    return ElementWise<Operation::ScalarProduct>(*this, [s](float e, int) { return e * s; });
}

Matrix4f operator*(float s, const Matrix4f& a) noexcept
{
    return ElementWise<Operation::ScalarFirstProduct>(a, [s](float e, int) { return e * s; });
}

Matrix4f Matrix4f::operator*=(float s) noexcept
{
    *this = ElementWise<Operation::ScalarProductAssign>(*this, [s](float e, int) { return e * s; });
    return *this;
}

Matrix4f Matrix4f::operator/(float s) const noexcept
{
    return ElementWise<Operation::Quotient>(*this, [s](float e, int) { return e / s; });
}

Matrix4f operator/(float s, const Matrix4f& a) noexcept
{
    return ElementWise<Operation::ScalarFirstQuotient>(a, [s](float e, int) { return s / e; });
}

Matrix4f Matrix4f::operator/=(float s) noexcept
{
    *this = ElementWise<Operation::QuotientAssign>(*this, [s](float e, int) { return e / s; });
    return *this;
}

// The kernels compute straight into the store, which is never an operand.

Matrix4f Matrix4f::operator*(const Matrix4f& b) const noexcept
{
    Matrix4f& store = StoreOf<Operation::Product>();
    detail::ActiveProductKernels().product(elements, b.elements, store.elements);
    return store;
}

Matrix4f Matrix4f::operator*=(const Matrix4f& b) noexcept
{
    Matrix4f& store = StoreOf<Operation::ProductAssign>();
    detail::ActiveProductKernels().productAssign(elements, b.elements, store.elements);
    *this = store;
    return *this;
}

Matrix4f Matrix4f::Transpose() const noexcept
{
    Matrix4f r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.elements[4 * i + j] = elements[4 * j + i];
        }
    }
    StoreOf<Operation::Transpose>() = r;
    return r;
}

bool Matrix4f::operator==(const Matrix4f& b) const noexcept
{
    for (int i = 0; i < 16; ++i) {
        if (!NearlyEqual(elements[i], b.elements[i])) {
            return false;
        }
    }
    return true;
}

bool Matrix4f::operator!=(const Matrix4f& b) const noexcept
{
    return !(*this == b);
}

}  // namespace orvane
