/*
 * Computes the expected matrices one float at a time through operator[], then compares them bit
 * for bit with the results of the whole-matrix operators. It serves matrix classes of different
 * sizes, so the caller passes count, which must equal the number of elements.
 */
#pragma once

// The element-wise operations of both matrix classes: each element of the
// result is the single float operation on the elements at that index.

#include "ExactFloat.h"

#include <gtest/gtest.h>

template <typename Matrix, int count>
void ExpectElementWiseIsOneFloatOperation(const Matrix& a, const Matrix& b, float s)
{
    Matrix sum, difference, product, quotient, scalarFirstQuotient, negated;
    for (int i = 0; i < count; ++i) {
        sum[i] = a[i] + b[i];
        difference[i] = a[i] - b[i];
        product[i] = a[i] * s;
        quotient[i] = a[i] / s;
        scalarFirstQuotient[i] = s / a[i];
        // Multiplying by -1 turns 0.0 into -0.0, whereas 0 - a[i] would give +0.0 and fail the bit
        // comparison.
        negated[i] = a[i] * -1.0f;
    }
    EXPECT_TRUE(SameBits(a + b, sum));
    EXPECT_TRUE(SameBits(a - b, difference));
    EXPECT_TRUE(SameBits(a * s, product));
    EXPECT_TRUE(SameBits(s * a, product));
    EXPECT_TRUE(SameBits(a / s, quotient));
    EXPECT_TRUE(SameBits(s / a, scalarFirstQuotient));
    EXPECT_TRUE(SameBits(-a, negated));

    Matrix inPlaceSum = a, inPlaceDifference = a, inPlaceProduct = a, inPlaceQuotient = a;
    // These check the value each compound operator returns; the four after them check the object
    // it changed.
    EXPECT_TRUE(SameBits(inPlaceSum += b, sum));
    EXPECT_TRUE(SameBits(inPlaceDifference -= b, difference));
    EXPECT_TRUE(SameBits(inPlaceProduct *= s, product));
    EXPECT_TRUE(SameBits(inPlaceQuotient /= s, quotient));
    EXPECT_TRUE(SameBits(inPlaceSum, sum));
    EXPECT_TRUE(SameBits(inPlaceDifference, difference));
    EXPECT_TRUE(SameBits(inPlaceProduct, product));
    EXPECT_TRUE(SameBits(inPlaceQuotient, quotient));
}
