// libFuzzer target: the math library on arbitrary float bit patterns,
// checked against the exact rounding rules where the rule itself is a cheap
// oracle. Any difference aborts with the operation, the element and both
// bit patterns. Every input is checked on every Matrix4f product kernel path
// the processor offers, the batch transforms included. The vector
// operations, inverses and view matrices are checked against their recipes
// as the tests write them (tests/math/VectorRecipes.h), and SameBits, the
// hash and printing against what they promise.
#include "LibraryNames.h"
#include "VectorRecipes.h"

#include <orvane/math/Printing.h>
#include <orvane/math/SameBits.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// Reads floats from the input bit pattern by bit pattern; past its end, zeros.
class FloatSource {
public:
    // Borrows the input and keeps no copy, so the bytes must outlive the reader.
    FloatSource(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    // Takes four bytes in memory order and advances by four even when some lie past the end. With
    // six bytes of input, the second float is made of bytes 4 and 5 followed by two zero bytes,
    // and later calls give +0.
    float Next()
    {
        std::uint8_t bytes[4] = {};
        for (std::uint8_t& byte : bytes) {
            byte = offset < size ? data[offset] : 0;
            ++offset;
        }
        float value = 0;
        // Copying the bytes lets any pattern through, including NaNs, infinities and subnormals,
        // where converting an integer's value would not.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    // Past the end this gives 0 and leaves offset where it is, whereas Next keeps moving it.
    int NextByte() { return offset < size ? data[offset++] : 0; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset = 0;
};

std::uint32_t Bits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The same float: equal bit patterns, or both NaN (a NaN's payload is the
// hardware's choice, not a rounding rule).
bool Same(float actual, float expected)
{
    // Comparing bits keeps -0 (0x80000000) and +0 (0x00000000) apart, which a plain == would call
    // equal. The second half is needed because two NaNs may carry different bits.
    return Bits(actual) == Bits(expected) || (std::isnan(actual) && std::isnan(expected));
}

// Aborting is what makes libFuzzer treat the input as a failure. The message names the active
// kernel path because the same input runs once per path, and a difference may belong to one of
// them alone.
void Check(const char* operation, int element, float actual, float expected)
{
    if (!Same(actual, expected)) {
        std::fprintf(stderr, "%s on the %s kernels, element %d: got %a (0x%08x), the rule gives %a (0x%08x)\n",
                     operation, NameOf(ActiveProductKernelPath()), element, static_cast<double>(actual), Bits(actual),
                     static_cast<double>(expected), Bits(expected));
        std::abort();
    }
}

void CheckTrue(const char* what, bool holds)
{
    if (!holds) {
        std::fprintf(stderr, "%s does not hold\n", what);
        std::abort();
    }
}

// The element count is deduced from the expected array, so that array's length must match the
// matrix: 16 for Matrix4f, 9 for Matrix3f.
template <typename Matrix, int count>
void CheckMatrix(const char* operation, const Matrix& actual, const float (&expected)[count])
{
    for (int i = 0; i < count; ++i) {
        Check(operation, i, actual[i], expected[i]);
    }
}

// Stricter than CheckMatrix: it compares raw bits, so even a NaN whose payload changed counts as a
// change to the operand.
template <typename Matrix, int count>
void CheckUnchanged(const char* operation, const Matrix& operand, const float (&before)[count])
{
    for (int i = 0; i < count; ++i) {
        if (Bits(operand[i]) != Bits(before[i])) {
            std::fprintf(stderr, "%s changed its operand at element %d\n", operation, i);
            std::abort();
        }
    }
}

float Radians(float degrees)
{
    // The multiplication is done and rounded in float. The rotation checks start from this rounded
    // angle, so doing it in double would shift their sines and cosines.
    return degrees * 0.017453292f;
}

// (a * b)[4i + j]: double products, rounded to float after each addition.
float ProductElement(const float* a, const float* b, int i, int j)
{
    // Starting from +0 matters for signs: +0 plus four products of -0 stays +0. Rounding at each
    // step matters for values: with products 1, 2^-24, 2^-24 and 0, both small terms are lost to
    // ties and the result is 1, while ProductAssignElement gives 1 + 2^-23.
    float sum = 0;
    for (int k = 0; k < 4; ++k) {
        sum = static_cast<float>(sum + static_cast<double>(a[4 * i + k]) * b[4 * k + j]);
    }
    return sum;
}

// The four-term sum of the same products in double, rounded once; it does
// not start from 0, so four products of -0 give -0.
float ProductAssignElement(const float* a, const float* b, int i, int j)
{
    // Seeding the sum with the first product keeps its sign when all the products are zero. The
    // additions stay in double, so the cast at the end is the one rounding to float.
    double sum = static_cast<double>(a[4 * i]) * b[j];
    for (int k = 1; k < 4; ++k) {
        sum += static_cast<double>(a[4 * i + k]) * b[4 * k + j];
    }
    return static_cast<float>(sum);
}

// (a * v)[i]: the four double products summed left to right, rounded once.
float MatrixTimesVectorElement(const float* a, const Vector4f& v, int i)
{
    // Element i of each group of four is weighted by one component of v, so a[12] to a[15] are
    // scaled by v.w. The additions must keep this order, since regrouping can change the double
    // sum and so the rounded float.
    return static_cast<float>(static_cast<double>(v.x) * a[i] + static_cast<double>(v.y) * a[4 + i] +
                              static_cast<double>(v.z) * a[8 + i] + static_cast<double>(v.w) * a[12 + i]);
}

// (v * a)[i]: v dotted with column i of a, the same way.
float VectorTimesMatrixElement(const float* a, const Vector4f& v, int i)
{
    return static_cast<float>(static_cast<double>(v.x) * a[4 * i] + static_cast<double>(v.y) * a[4 * i + 1] +
                              static_cast<double>(v.z) * a[4 * i + 2] + static_cast<double>(v.w) * a[4 * i + 3]);
}

// The tolerance is absolute and strict. A NaN on either side fails it, and so do two equal
// infinities, because their difference is NaN.
bool NearlyEqualRule(float a, float b)
{
    const float difference = a - b;
    return std::fabs(difference) < 0.00001f;
}

// Takes 37 floats from the input: two matrices, a scalar and a vector. Changing the number or
// order of these reads shifts the meaning of everything read after them, saved inputs included.
// The plain arrays a and b stay untouched and serve as the reference for both the results and the
// operands.
void CheckMatrix4f(FloatSource& input)
{
    float a[16];
    float b[16];
    for (float& value : a) {
        value = input.Next();
    }
    for (float& value : b) {
        value = input.Next();
    }
    const float s = input.Next();
    // A braced list evaluates its elements left to right, so the four reads land in v in input
    // order.
    const float v[4] = {input.Next(), input.Next(), input.Next(), input.Next()};
    const Matrix4f ma(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12], a[13], a[14],
                      a[15]);
    const Matrix4f mb(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14],
                      b[15]);
    const Vector4f vector(v[0], v[1], v[2], v[3]);

    float expected[16];
    for (int i = 0; i < 16; ++i) {
        expected[i] = a[i] + b[i];
    }
    CheckMatrix("Matrix4f a + b", ma + mb, expected);
    // Each compound operator starts from a fresh copy of ma. For += both the returned value and
    // the receiver are compared, as either could be wrong alone.
    Matrix4f compound = ma;
    CheckMatrix("Matrix4f a += b (result)", compound += mb, expected);
    CheckMatrix("Matrix4f a += b (receiver)", compound, expected);
    for (int i = 0; i < 16; ++i) {
        expected[i] = a[i] - b[i];
    }
    CheckMatrix("Matrix4f a - b", ma - mb, expected);
    compound = ma;
    compound -= mb;
    CheckMatrix("Matrix4f a -= b", compound, expected);
    for (int i = 0; i < 16; ++i) {
        expected[i] = a[i] * s;
    }
    CheckMatrix("Matrix4f a * s", ma * s, expected);
    CheckMatrix("Matrix4f s * a", s * ma, expected);
    compound = ma;
    compound *= s;
    CheckMatrix("Matrix4f a *= s", compound, expected);
    for (int i = 0; i < 16; ++i) {
        expected[i] = a[i] * -1.0f;
    }
    CheckMatrix("Matrix4f -a", -ma, expected);
    for (int i = 0; i < 16; ++i) {
        // The rule is one division per element. Multiplying by 1 / s would round twice and could
        // differ in the last bit. A zero s is kept as input, so infinities and NaNs must match as
        // well.
        expected[i] = a[i] / s;
    }
    CheckMatrix("Matrix4f a / s", ma / s, expected);
    compound = ma;
    compound /= s;
    CheckMatrix("Matrix4f a /= s", compound, expected);
    for (int i = 0; i < 16; ++i) {
        expected[i] = s / a[i];
    }
    CheckMatrix("Matrix4f s / a", s / ma, expected);

    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            expected[4 * i + j] = ProductElement(a, b, i, j);
        }
    }
    CheckMatrix("Matrix4f a * b", ma * mb, expected);
    // a * b and a *= b follow different rounding rules, so the expectations are computed again and
    // the two results may differ in their last bits.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            expected[4 * i + j] = ProductAssignElement(a, b, i, j);
        }
    }
    compound = ma;
    compound *= mb;
    CheckMatrix("Matrix4f a *= b", compound, expected);
    // Here the receiver is also the right operand, so a kernel that stored results before it had
    // read all its inputs would use overwritten elements. The expectation comes from the array a,
    // which the product cannot touch.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            expected[4 * i + j] = ProductAssignElement(a, a, i, j);
        }
    }
    compound = ma;
    compound *= compound;
    CheckMatrix("Matrix4f a *= a", compound, expected);
    CheckUnchanged("Matrix4f a * b", ma, a);
    CheckUnchanged("Matrix4f a * b", mb, b);

    // The batch: v, then the columns of b as vectors, out of place and in place.
    Vector4f batch[5] = {vector};
    // n = 1 takes b[0] to b[3] and n = 4 takes b[12] to b[15]. Five vectors is no multiple of two
    // or four, so a kernel working in such blocks would also have a leftover to handle.
    for (int n = 1; n < 5; ++n) {
        batch[n] = Vector4f(b[4 * n - 4], b[4 * n - 3], b[4 * n - 2], b[4 * n - 1]);
    }
    Vector4f transformed[5], transformedRows[5], inPlace[5];
    Transform(ma, batch, transformed, 5);
    TransformRows(ma, batch, transformedRows, 5);
    // Transform must agree with ma * v and TransformRows with v * ma, bit for bit, so the single
    // and batch forms share one expectation. Batch elements are numbered 4n + i: element 14 is
    // component 2 of vector 3.
    for (int n = 0; n < 5; ++n) {
        const Vector4f product = ma * batch[n];
        const Vector4f transposedProduct = batch[n] * ma;
        for (int i = 0; i < 4; ++i) {
            const float column = MatrixTimesVectorElement(a, batch[n], i);
            Check("Matrix4f a * v", i, product[i], column);
            Check("Transform", 4 * n + i, transformed[n][i], column);
            const float row = VectorTimesMatrixElement(a, batch[n], i);
            Check("Vector4f v * a", i, transposedProduct[i], row);
            Check("TransformRows", 4 * n + i, transformedRows[n][i], row);
        }
    }
    // In-place runs are compared with the out-of-place results, which have just passed against the
    // rule. The input is copied again before TransformRows because Transform has overwritten it.
    std::memcpy(inPlace, batch, sizeof batch);
    Transform(ma, inPlace, inPlace, 5);
    for (int n = 0; n < 5; ++n) {
        for (int i = 0; i < 4; ++i) {
            Check("Transform in place", 4 * n + i, inPlace[n][i], transformed[n][i]);
        }
    }
    std::memcpy(inPlace, batch, sizeof batch);
    TransformRows(ma, inPlace, inPlace, 5);
    for (int n = 0; n < 5; ++n) {
        for (int i = 0; i < 4; ++i) {
            Check("TransformRows in place", 4 * n + i, inPlace[n][i], transformedRows[n][i]);
        }
    }

    const Matrix4f transposed = ma.Transpose();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            Check("Matrix4f Transpose", 4 * i + j, transposed[4 * i + j], a[4 * j + i]);
        }
    }

    bool allNear = true;
    for (int i = 0; i < 16; ++i) {
        // The scalar comparison is checked before allNear is combined, so a pair that is far apart
        // does not stop later pairs from being checked. One NaN or infinity shared by both
        // matrices is enough to make == false and != true.
        const bool near = NearlyEqualRule(a[i], b[i]);
        CheckTrue("NearlyEqual against its rule", NearlyEqual(a[i], b[i]) == near);
        allNear = allNear && near;
    }
    CheckTrue("Matrix4f == is every pair nearly equal", (ma == mb) == allNear);
    CheckTrue("Matrix4f != is the negation of ==", (ma != mb) == !allNear);
}

// Sine and cosine are taken in double from the float angle and then rounded to float; the float
// overloads could give other last bits. Infinite or NaN degrees give NaN entries, which Same
// accepts when both sides have them.
void CheckRotations4f(float degrees, const Matrix4f& receiver, int order)
{
    const float radians = Radians(degrees);
    const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    const float x[16] = {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
    const float y[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
    const float z[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    CheckMatrix("Matrix4f RotationX", Matrix4f::RotationX(degrees), x);
    CheckMatrix("Matrix4f RotationY", Matrix4f::RotationY(degrees), y);
    CheckMatrix("Matrix4f RotationZ", Matrix4f::RotationZ(degrees), z);

    // The appliers are the builder and the product, in the order asked for.
    const Matrix4f rotation = Matrix4f::RotationY(degrees);
    // An order of 1 puts the receiver on the left; 0 and 2 both put the rotation there. The
    // expectation uses the library's own product, so this relies on CheckMatrix4f having checked
    // that product first on the same kernel path.
    const Matrix4f combined = order == 1 ? receiver * rotation : rotation * receiver;
    float expected[16];
    for (int i = 0; i < 16; ++i) {
        expected[i] = combined[i];
    }
    CheckMatrix("Matrix4f RotateY", receiver.RotateY(degrees, order), expected);
}

// The nine floats are stored column by column: row 1, column 2 is m[7].
float Entry3(const float* m, int row, int column)
{
    return m[row + 3 * column];
}

// Takes 21 floats: two matrices and a vector. Unlike Matrix4f, A * B and A *= B share one rule
// here, the double sum rounded once, so one expected array serves both.
void CheckMatrix3f(FloatSource& input)
{
    float a[9];
    float b[9];
    for (float& value : a) {
        value = input.Next();
    }
    for (float& value : b) {
        value = input.Next();
    }
    const float v[3] = {input.Next(), input.Next(), input.Next()};
    const Matrix3f ma(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    const Matrix3f mb(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]);
    const Vector3f vector(v[0], v[1], v[2]);

    float expected[9];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const double sum = static_cast<double>(Entry3(a, r, 0)) * Entry3(b, 0, c) +
                               static_cast<double>(Entry3(a, r, 1)) * Entry3(b, 1, c) +
                               static_cast<double>(Entry3(a, r, 2)) * Entry3(b, 2, c);
            expected[r + 3 * c] = static_cast<float>(sum);
        }
    }
    CheckMatrix("Matrix3f A * B", ma * mb, expected);
    Matrix3f compound = ma;
    compound *= mb;
    CheckMatrix("Matrix3f A *= B", compound, expected);
    CheckUnchanged("Matrix3f A * B", ma, a);

    const Vector3f product = ma * vector;
    const Vector3f transposedProduct = vector * ma;
    // A * v dots v with column j, the elements a[3j] to a[3j + 2], and v * A dots it with row j.
    // This is the reverse of the Matrix4f rules above, so code moved between the two types has to
    // swap sides.
    for (int j = 0; j < 3; ++j) {
        const double column = static_cast<double>(Entry3(a, 0, j)) * v[0] +
                              static_cast<double>(Entry3(a, 1, j)) * v[1] + static_cast<double>(Entry3(a, 2, j)) * v[2];
        Check("Matrix3f A * v", j, product[j], static_cast<float>(column));
        const double row = static_cast<double>(Entry3(a, j, 0)) * v[0] + static_cast<double>(Entry3(a, j, 1)) * v[1] +
                           static_cast<double>(Entry3(a, j, 2)) * v[2];
        Check("Vector3f v * A", j, transposedProduct[j], static_cast<float>(row));
    }

    for (int i = 0; i < 9; ++i) {
        expected[i] = a[i] - b[i];
    }
    CheckMatrix("Matrix3f A - B", ma - mb, expected);
    for (int i = 0; i < 9; ++i) {
        expected[i] = a[i] * -1.0f;
    }
    CheckMatrix("Matrix3f -A", -ma, expected);

    const Matrix3f transposed = ma.Transpose();
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            Check("Matrix3f Transpose", r + 3 * c, transposed(r, c), Entry3(a, c, r));
        }
    }

    bool allNear = true;
    for (int i = 0; i < 9; ++i) {
        allNear = allNear && NearlyEqualRule(a[i], b[i]);
    }
    CheckTrue("Matrix3f == is every pair nearly equal", (ma == mb) == allNear);
    CheckTrue("Matrix3f != is the negation of ==", (ma != mb) == !allNear);
}

// Recomputes the axis-angle matrix step by step with the same roundings: squares summed in double,
// rounded to float, then the square root rounded again. Each intermediate type is part of the
// rule, so widening or narrowing one can change the last bit of the result.
void CheckRotation3f(float degrees, float x, float y, float z)
{
    const float radians = Radians(degrees);
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    const float q =
        static_cast<float>(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z);
    const float length = static_cast<float>(std::sqrt(static_cast<double>(q)));
    const Matrix3f actual = Matrix3f::Rotation(degrees, x, y, z);
    // Tests the rounded length, so a tiny axis counts as zero too: for (1e-30, 0, 0) the square,
    // 1e-60, becomes 0 as a float and the identity is expected. A huge axis goes the other way:
    // its length becomes infinite, finite components divide to zero, and c is left on the
    // diagonal. A NaN length is not equal to 0 and carries on to NaN entries.
    if (length == 0) {
        const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        CheckMatrix("Matrix3f Rotation about a zero axis", actual, identity);
        return;
    }
    x = x / length;
    y = y / length;
    z = z / length;
    const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, yz = y * z, zx = z * x;
    const float xs = x * s, ys = y * s, zs = z * s, t = 1 - c;
    // The product of two floats is exact in double, so rounding happens in the addition and again
    // in the cast to float.
    auto entry = [](float factor, float term, double plus) {
        return static_cast<float>(static_cast<double>(factor) * term + plus);
    };
    // Listed column by column. For 90 degrees about z, expected[3] is about 1 and expected[1]
    // about -1. As A * v dots v with columns, (1, 0, 0) goes to about (0, 1, 0), the same turn
    // RotationZ gives through Matrix4f's a * v.
    const float expected[9] = {
        entry(t, xx, c),
        entry(t, xy, -static_cast<double>(zs)),
        entry(t, zx, ys),
        entry(t, xy, zs),
        entry(t, yy, c),
        entry(t, yz, -static_cast<double>(xs)),
        entry(t, zx, -static_cast<double>(ys)),
        entry(t, yz, xs),
        entry(t, zz, c),
    };
    CheckMatrix("Matrix3f Rotation", actual, expected);
}

template <std::size_t n>
void CheckFloats(const char* operation, const recipe::V<n>& actual, const recipe::V<n>& expected)
{
    for (std::size_t k = 0; k < n; ++k) {
        Check(operation, static_cast<int>(k), actual[k], expected[k]);
    }
}

// The two overloads turn library vectors into recipe arrays, so one template can check both vector
// sizes.
recipe::V<3> Floats(const Vector3f& v)
{
    return {v.x, v.y, v.z};
}

recipe::V<4> Floats(const Vector4f& v)
{
    return {v.x, v.y, v.z, v.w};
}

// va and a must hold the same values, as must vb and b: the first of each pair goes through the
// library, the second through the recipe. The five arithmetic results all report under type, and s
// serves as scale factor, divisor and Lerp parameter.
template <typename Vector, std::size_t n>
void CheckVectorMeasures(const char* type, const Vector& va, const Vector& vb, const recipe::V<n>& a,
                         const recipe::V<n>& b, float s)
{
    recipe::V<n> sum{}, difference{}, product{}, quotient{}, negation{};
    for (std::size_t k = 0; k < n; ++k) {
        sum[k] = a[k] + b[k];
        difference[k] = a[k] - b[k];
        product[k] = a[k] * s;
        quotient[k] = a[k] / s;
        negation[k] = -a[k];
    }
    CheckFloats(type, Floats(va + vb), sum);
    CheckFloats(type, Floats(va - vb), difference);
    CheckFloats(type, Floats(s * va), product);
    CheckFloats(type, Floats(va / s), quotient);
    CheckFloats(type, Floats(-va), negation);
    Check("Dot", 0, Dot(va, vb), recipe::Dot(a, b));
    Check("Length", 0, Length(va), recipe::Length(a));
    // The expected distance is the length of the difference already rounded to float, not of one
    // kept in double.
    Check("Distance", 0, Distance(va, vb), recipe::Length(difference));
    CheckFloats("Normalize", Floats(Normalize(va)), recipe::Normalize(a));
    CheckFloats("Lerp", Floats(Lerp(va, vb, s)), recipe::Lerp(a, b, s));
}

template <typename Matrix, std::size_t n>
void CheckInverse(const char* operation, const std::optional<Matrix>& actual,
                  const std::optional<std::array<float, n>>& expected)
{
    // Presence is compared first and a mismatch aborts, so the loop can read expected whenever
    // actual has a value. When both are empty the loop does not run.
    CheckTrue(operation, actual.has_value() == expected.has_value());
    for (std::size_t i = 0; actual && i < n; ++i) {
        Check(operation, static_cast<int>(i), (*actual)[static_cast<int>(i)], (*expected)[i]);
    }
}

// Printed, every float reads back to its bits (a NaN to a NaN of its sign).
template <typename Value>
void CheckPrinting(const Value& value, const float* floats, int count)
{
    // Both notations must survive the round trip: the default one depends on enough decimal digits
    // being written, hexfloat on the stream's flag being respected.
    for (bool hexadecimal : {false, true}) {
        std::ostringstream out;
        if (hexadecimal) {
            out << std::hexfloat;
        }
        out << value;
        const std::string text = out.str();
        const char* at = text.c_str();
        for (int i = 0; i < count; ++i) {
            // Skips the brackets, commas and spaces between numbers. Line breaks need no case
            // because strtof skips leading white space itself. New punctuation in the printed form
            // would have to be added here, or strtof would stop at it.
            while (*at == '(' || *at == '[' || *at == ',' || *at == ' ' || *at == ')') {
                ++at;
            }
            char* end = nullptr;
            const float back = std::strtof(at, &end);
            CheckTrue("printing writes a number for every float", end != at);
            // Text does not carry a NaN's payload, so its sign is all that is compared. Other
            // values are compared as bits, which also requires -0 to keep its minus sign.
            const bool same = std::isnan(floats[i]) ? std::isnan(back) && std::signbit(back) == std::signbit(floats[i])
                                                    : Bits(back) == Bits(floats[i]);
            if (!same) {
                std::fprintf(stderr, "printed as %s, float %d reads back as 0x%08x instead of 0x%08x\n", text.c_str(),
                             i, Bits(back), Bits(floats[i]));
                std::abort();
            }
            // Resumes just after the number read, so the floats must be printed in the same order
            // as the array holds them.
            at = end;
        }
    }
}

// Takes 25 floats: two vectors, a scalar and a matrix. The three-component checks reuse the first
// three floats of each vector, and m supplies the inverses, the projection and the up vector, so
// changing one element of m can affect several checks.
void CheckVectorsAndInverses(FloatSource& input)
{
    recipe::V<4> a{}, b{};
    for (float& value : a) {
        value = input.Next();
    }
    for (float& value : b) {
        value = input.Next();
    }
    const float s = input.Next();
    const Vector4f a4(a[0], a[1], a[2], a[3]), b4(b[0], b[1], b[2], b[3]);
    const recipe::V<3> a3{a[0], a[1], a[2]}, b3{b[0], b[1], b[2]};
    const Vector3f va(a4), vb(b4);
    CheckVectorMeasures("Vector4f arithmetic", a4, b4, a, b, s);
    CheckVectorMeasures("Vector3f arithmetic", va, vb, a3, b3, s);
    CheckFloats("Cross", Floats(Cross(va, vb)), recipe::Cross(a3, b3));

    recipe::M4 m{};
    for (float& value : m) {
        value = input.Next();
    }
    const Matrix4f matrix(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14],
                          m[15]);
    const recipe::Inverted4 inverted = recipe::Invert4(m);
    Check("Matrix4f Determinant", 0, Determinant(matrix), static_cast<float>(inverted.determinant));
    CheckInverse("Matrix4f Inverse", Inverse(matrix), inverted.inverse);
    // Leaves out m[3], m[7] and m[11], the fourth element of each stored column, and the whole
    // last column.
    const recipe::M3 upper{m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
    const recipe::Inverted3 inverted3 = recipe::Invert3(upper);
    Check("Matrix3f Determinant", 0, Determinant(UpperLeft(matrix)), static_cast<float>(inverted3.determinant));
    CheckInverse("Matrix3f Inverse", Inverse(UpperLeft(matrix)), inverted3.inverse);
    // Compares existence alone; the elements of the normal matrix are not checked here.
    CheckTrue("NormalMatrix exists where the inverse does",
              NormalMatrix(matrix).has_value() == inverted3.inverse.has_value());

    // The arguments are not filtered, so degenerate ranges such as m[0] equal to m[1] reach both
    // the library and the recipe, which must then agree on infinities and NaNs too.
    const Matrix4f ortho = Ortho(m[0], m[1], m[2], m[3], m[4], m[5]);
    const recipe::M4 expectedOrtho = recipe::Ortho(m[0], m[1], m[2], m[3], m[4], m[5]);
    const Matrix4f view = LookAt(va, vb, Vector3f(m[6], m[7], m[8]));
    const recipe::M4 expectedView = recipe::LookAt(a3, b3, {m[6], m[7], m[8]});
    for (int i = 0; i < 16; ++i) {
        Check("Ortho", i, ortho[i], expectedOrtho[static_cast<std::size_t>(i)]);
        Check("LookAt", i, view[i], expectedView[static_cast<std::size_t>(i)]);
    }

    Matrix4f copy = matrix;
    // This must hold even for a matrix containing NaNs, where == is false for a copy of itself.
    CheckTrue("SameBits holds for a copy", orvane::SameBits(copy, matrix) && orvane::SameBits(Vector4f(a4), a4));
    CheckTrue("SameBits values hash alike", std::hash<Matrix4f>()(copy) == std::hash<Matrix4f>()(matrix));
    // The low four bits of s choose the element: 0.1f is 0x3dcccccd, so element 13 is negated.
    // Even a zero element must then be told apart, although == treats 0 and -0 as equal.
    copy[static_cast<int>(Bits(s) % 16)] = -copy[static_cast<int>(Bits(s) % 16)];
    CheckTrue("SameBits tells a negated element apart", !orvane::SameBits(copy, matrix));
    CheckPrinting(matrix, m.data(), 16);
    CheckPrinting(a4, a.data(), 4);
}

}  // namespace

// Runs once before the first input and merely reports which paths will be covered. The selection
// itself happens again for each input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (ProductKernelPath path : allProductKernelPaths) {
        std::printf("math_fuzzer: %s product kernels %s\n", NameOf(path),
                    CpuOffers(path) ? "checked" : "skipped: this processor cannot run them");
    }
    return 0;
}

// The layout is one byte for order, then floats: degrees at byte 1, the axis at byte 5 and the
// matrix checks from byte 17. A full input is 349 bytes; a shorter one is filled with zeros, so
// even an empty input is valid and takes the zero-axis branch.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (ProductKernelPath path : allProductKernelPaths) {
        // Selecting a path changes state shared by the library's products, so it must come before
        // the checks. A false result skips the path.
        if (!UseProductKernels(path)) {
            continue;
        }
        // A new reader per path starts at byte 0 again, so all paths see the same values.
        FloatSource input(data, size);
        const int order = input.NextByte() % 3;
        const float degrees = input.Next();
        const Vector4f axis(input.Next(), input.Next(), input.Next(), 0);
        CheckMatrix4f(input);
        CheckMatrix3f(input);
        // Built from values already read, so it uses up no input and leaves the position for the
        // checks that follow unchanged.
        const Matrix4f receiver(axis.x, axis.y, axis.z, 1, degrees, 0, 1, 0, 0, axis.z, 1, 0, axis.x, 0, 0, 1);
        CheckRotations4f(degrees, receiver, order);
        CheckRotation3f(degrees, axis.x, axis.y, axis.z);
        CheckVectorsAndInverses(input);
    }
    return 0;
}
