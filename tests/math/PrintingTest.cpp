// operator<<: the printed floats read back to the same bits, in %.9g and in
// hexadecimal, whatever the stream's locale.
#include <orvane/math/Printing.h>

#include "LibraryNames.h"
#include "ExactFloat.h"
#include "SeededInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks printing by a round trip: Printed turns a value into text, ReadBack splits the text at
// brackets, commas and spaces and parses the numbers, and the tests compare bits with the input.
// Seeded matrices cover the round trip in both number formats, while fixed strings pin down the
// layout and a hostile locale shows that it has no influence.
template <typename T>
std::string Printed(const T& value, bool hexadecimal = false)
{
    std::ostringstream out;
    if (hexadecimal) {
        out << std::hexfloat;
    }
    out << value;
    return out.str();
}

// The numbers of a printed value, read back with strtof.
std::vector<float> ReadBack(const std::string& text)
{
    std::vector<float> floats;
    const char* at = text.c_str();
    while (*at != '\0') {
        if (*at == '(' || *at == ')' || *at == '[' || *at == ']' || *at == ',' || *at == ' ') {
            ++at;
            continue;
        }
        char* end = nullptr;
        // strtof also accepts hexadecimal floats, inf and nan with a sign, so one parser serves
        // both formats. It leaves end at the first character it did not use.
        floats.push_back(std::strtof(at, &end));
        // Nothing was consumed, so going on would loop for ever at the same character.
        if (end == at) {
            ADD_FAILURE() << "not a number at \"" << at << "\" in " << text;
            break;
        }
        at = end;
    }
    return floats;
}

TEST(Printing, ReadsBackToTheSameBits)
{
    seeded::Inputs inputs(20270110);
    float a[16], b[16], v[4];
    for (int c = 0; c < 5000; ++c) {
        inputs.Next(a, b, v);
        const Matrix4f m = FromArray(std::array<float, 16>{a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
                                                           a[10], a[11], a[12], a[13], a[14], a[15]});
        for (bool hexadecimal : {false, true}) {
            const std::vector<float> back = ReadBack(Printed(m, hexadecimal));
            // Must stop the test on a mismatch, because the loop below indexes back up to 15.
            ASSERT_EQ(back.size(), 16u) << Printed(m, hexadecimal);
            for (int i = 0; i < 16; ++i) {
                // The text of a NaN carries its sign but not its payload, so only those two
                // properties can be compared.
                if (std::isnan(a[i])) {
                    ASSERT_TRUE(std::isnan(back[static_cast<std::size_t>(i)]));
                    ASSERT_EQ(std::signbit(a[i]), std::signbit(back[static_cast<std::size_t>(i)]));
                } else {
                    // Comparing bits rather than values also catches a lost minus sign on zero.
                    ASSERT_EQ(Bits(back[static_cast<std::size_t>(i)]), Bits(a[i]))
                        << "element " << i << " of " << Printed(m, hexadecimal);
                }
            }
        }
    }
}

TEST(Printing, ShowsEachTypeAsItsElementsInStorageOrder)
{
    EXPECT_EQ(Printed(Vector2f(1.5f, -0.0f)), "(1.5, -0)");
    // Nine significant digits identify any float. 1e-45f is stored as the smallest subnormal,
    // 2^-149, hence 1.40129846e-45.
    EXPECT_EQ(Printed(Vector3f(0.1f, 1e-45f, 3e38f)), "(0.100000001, 1.40129846e-45, 3.00000001e+38)");
    EXPECT_EQ(Printed(Vector4f(1, 2, 3, 4), true), "(0x1p+0, 0x1p+1, 0x1.8p+1, 0x1p+2)");
    // The translation comes out in the last group because elements are stored column by column.
    EXPECT_EQ(Printed(Matrix3f::Translation(2, 3)), "[(1, 0, 0), (0, 1, 0), (2, 3, 1)]");
    EXPECT_EQ(Printed(Matrix4f::Translation(5, 6, 7)), "[(1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (5, 6, 7, 1)]");
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Printed(Vector3f(inf, -inf, std::numeric_limits<float>::quiet_NaN())), "(inf, -inf, nan)");
}

// A decimal comma and digit grouping in the stream's locale change nothing.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three, which would turn 1234567 into
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Printing, IgnoresTheStreamsLocale)
{
    std::ostringstream out;
    // The locale owns the facet and deletes it with its last copy, so there is no delete here.
    out.imbue(std::locale(std::locale::classic(), new CommaDecimals));
    out << Vector3f(1234567, 0.5f, 2);
    EXPECT_EQ(out.str(), "(1234567, 0.5, 2)");
}

}  // namespace
