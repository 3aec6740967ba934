/*
 * Element-by-element arithmetic and tolerant comparison for 4x4 matrices. Each arithmetic operator
 * hands a rule to ElementWise, which applies it to all sixteen elements, saves the result in that
 * operation's store and returns it; unary minus goes through the scalar product. Compound forms
 * then assign the result to the receiver.
 */
#include "math/Matrix4f.h"

#include "math/MathUtil.h"

template <Matrix4f::Operation operation, typename Rule>
Matrix4f Matrix4f::ElementWise(const Matrix4f& a, Rule rule)
{
    // Built in a local, so the store changes only after the rule has read its operands.
    Matrix4f r;
    for (int i = 0; i < 16; ++i) {
        r.elements[i] = rule(a.elements[i], i);
    }
    StoreOf<operation>() = r;
    return r;
}

Matrix4f Matrix4f::operator+(const Matrix4f& b) const
{
    return ElementWise<Operation::Sum>(*this, [&b](float e, int i) { return e + b[i]; });
}

// The receiver changes only once all sixteen sums exist, so m += m doubles each element.
Matrix4f Matrix4f::operator+=(const Matrix4f& b)
{
    *this = ElementWise<Operation::SumAssign>(*this, [&b](float e, int i) { return e + b[i]; });
    return *this;
}

Matrix4f Matrix4f::operator-(const Matrix4f& b) const
{
    return ElementWise<Operation::Difference>(*this, [&b](float e, int i) { return e - b[i]; });
}

Matrix4f Matrix4f::operator-=(const Matrix4f& b)
{
    *this = ElementWise<Operation::DifferenceAssign>(*this, [&b](float e, int i) { return e - b[i]; });
    return *this;
}

Matrix4f Matrix4f::operator-() const
{
    // Multiplying turns 0 into -0, which 0 - e would not.
    return *this * -1.0f;
}

Matrix4f Matrix4f::operator*(float s) const
{
    return ElementWise<Operation::ScalarProduct>(*this, [s](float e, int) { return e * s; });
}

Matrix4f operator*(float s, const Matrix4f& a)
{
    return Matrix4f::ElementWise<Matrix4f::Operation::ScalarFirstProduct>(a, [s](float e, int) { return e * s; });
}

Matrix4f Matrix4f::operator*=(float s)
{
    *this = ElementWise<Operation::ScalarProductAssign>(*this, [s](float e, int) { return e * s; });
    return *this;
}

Matrix4f Matrix4f::operator/(float s) const
{
    return ElementWise<Operation::Quotient>(*this, [s](float e, int) { return e / s; });
}

Matrix4f operator/(float s, const Matrix4f& a)
{
    // With s = 2, an element 4 becomes 0.5 and an element +0 becomes infinity.
    return Matrix4f::ElementWise<Matrix4f::Operation::ScalarFirstQuotient>(a, [s](float e, int) { return s / e; });
}

Matrix4f Matrix4f::operator/=(float s)
{
    *this = ElementWise<Operation::QuotientAssign>(*this, [s](float e, int) { return e / s; });
    return *this;
}

bool Matrix4f::operator==(const Matrix4f& b) const
{
    for (int i = 0; i < 16; ++i) {
        // Infinity minus infinity is NaN, so a matrix holding an infinity or NaN differs even from
        // itself.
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
