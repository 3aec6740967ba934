#include "ExactDeterminant.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orvane::detail {

namespace {

struct Pair {
    double high;
    double low;
};

// high + low == a + b exactly (Knuth), without overflow.
Pair TwoSum(double a, double b)
{
    const double high = a + b;
    const double bVirtual = high - a;
    const double aVirtual = high - bVirtual;
    return {high, (a - aVirtual) + (b - bVirtual)};
}

// high + low == a * b exactly (Dekker, Veltkamp's split), for products far
// from overflow and underflow, which products of up to four floats are.
Pair TwoProduct(double a, double b)
{
    const auto split = [](double x) {
        const double c = 134217729.0 * x;  // 2^27 + 1
        const double high = c - (c - x);
        return Pair{high, x - high};
    };
    const double product = a * b;
    const Pair sa = split(a), sb = split(b);
    const double error = ((sa.high * sb.high - product) + sa.high * sb.low + sa.low * sb.high) + sa.low * sb.low;
    return {product, error};
}

// A sum of doubles kept without rounding (Shewchuk's expansion): the
// components do not overlap, so the sum is 0 exactly when all of them are.
template <std::size_t capacity>
class ExactSum {
public:
    void Add(double x)
    {
        for (std::size_t i = 0; i < size; ++i) {
            const Pair sum = TwoSum(x, components[i]);
            components[i] = sum.low;
            x = sum.high;
        }
        components[size++] = x;
    }

    [[nodiscard]] bool IsZero() const
    {
        return std::all_of(components.begin(), components.begin() + static_cast<std::ptrdiff_t>(size),
                           [](double c) { return c == 0; });
    }

private:
    std::array<double, capacity> components{};
    std::size_t size = 0;
};

// sign * x0 * x1 * ... of the permutation expansion's terms, added exactly.
template <int n, std::size_t capacity, typename Element>
bool ExpansionIsZero(Element element)
{
    std::array<int, n> rows;
    for (int k = 0; k < n; ++k) {
        rows[static_cast<std::size_t>(k)] = k;
    }
    ExactSum<capacity> sum;
    do {
        int inversions = 0;
        for (int c = 0; c < n; ++c) {
            for (int d = c + 1; d < n; ++d) {
                inversions += rows[static_cast<std::size_t>(d)] < rows[static_cast<std::size_t>(c)] ? 1 : 0;
            }
        }
        const double sign = inversions % 2 == 0 ? 1.0 : -1.0;
        // The product of the first two elements is exact in double.
        const double first = sign * element(rows[0], 0) * element(rows[1], 1);
        if constexpr (n == 3) {
            const Pair p = TwoProduct(first, element(rows[2], 2));
            sum.Add(p.high);
            sum.Add(p.low);
        } else {
            const double second = element(rows[2], 2) * element(rows[n - 1], n - 1);
            const Pair p = TwoProduct(first, second);
            sum.Add(p.high);
            sum.Add(p.low);
        }
    } while (std::next_permutation(rows.begin(), rows.end()));
    return sum.IsZero();
}

}  // namespace

bool DeterminantIsExactlyZero(const Matrix3f& a) noexcept
{
    return ExpansionIsZero<3, 12>([&a](int row, int column) { return static_cast<double>(a(row, column)); });
}

bool DeterminantIsExactlyZero(const Matrix4f& a) noexcept
{
    return ExpansionIsZero<4, 48>([&a](int row, int column) { return static_cast<double>(a[4 * column + row]); });
}

}  // namespace orvane::detail
