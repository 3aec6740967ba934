/*
 * Writes vectors as parenthesised tuples and matrices as bracketed lists of column tuples. The
 * operators pass their floats to Tuple, matrices by way of Columns, and it formats them in a
 * stream of its own. Of the caller's number formatting only the hexadecimal choice therefore
 * carries over; its precision does not.
 */
#include <orvane/math/Printing.h>

#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>

namespace orvane {

namespace {

bool AsksForHexadecimal(const std::ostream& out)
{
    // Hexadecimal is both bits set together, so the whole field is compared: fixed or scientific
    // alone does not count.
    return (out.flags() & std::ios_base::floatfield) == (std::ios_base::fixed | std::ios_base::scientific);
}

// Not every C library writes the sign of a NaN, so these are spelt here.
const char* NonFinite(float value)
{
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    return std::signbit(value) ? "-inf" : "inf";
}

// "(f0, f1, ...)" for count floats, whatever the stream's own locale.
std::string Tuple(const std::ostream& out, const float* floats, int count)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (AsksForHexadecimal(out)) {
        text << std::hexfloat;
    } else {
        // Nine significant digits are enough to read any finite float back unchanged: 0.1f gives
        // 0.100000001.
        text.precision(9);
    }
    text << '(';
    for (int i = 0; i < count; ++i) {
        text << (i == 0 ? "" : ", ");
        if (std::isfinite(floats[i])) {
            text << floats[i];
        } else {
            text << NonFinite(floats[i]);
        }
    }
    text << ')';
    return text.str();
}

std::ostream& Columns(std::ostream& out, const float* elements, int size)
{
    std::string text = "[";
    for (int column = 0; column < size; ++column) {
        // Elements are stored column by column: for size 3, column 1 starts at element 3.
        text += (column == 0 ? "" : ", ") + Tuple(out, elements + size * column, size);
    }
    return out << text << ']';
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Vector2f& v)
{
    const float floats[] = {v.x, v.y};
    return out << Tuple(out, floats, 2);
}

std::ostream& operator<<(std::ostream& out, const Vector3f& v)
{
    const float floats[] = {v.x, v.y, v.z};
    return out << Tuple(out, floats, 3);
}

std::ostream& operator<<(std::ostream& out, const Vector4f& v)
{
    const float floats[] = {v.x, v.y, v.z, v.w};
    return out << Tuple(out, floats, 4);
}

std::ostream& operator<<(std::ostream& out, const Matrix3f& m)
{
    return Columns(out, m.Data(), 3);
}

std::ostream& operator<<(std::ostream& out, const Matrix4f& m)
{
    return Columns(out, m.Data(), 4);
}

}  // namespace orvane
