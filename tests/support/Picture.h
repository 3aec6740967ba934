#ifndef ORVANE_TESTS_SUPPORT_PICTURE_H
#define ORVANE_TESTS_SUPPORT_PICTURE_H

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    int r;
    int g;
    int b;
};

// An 8-bit RGB picture in GL's row order: row 0 is the bottom row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Rgb At(int x, int y) const;
    // Counted from the top left, as in a screenshot.
    Rgb AtFromTop(int x, int y) const { return At(x, height - 1 - y); }
};

// Writes an 8-bit RGB PNG (libpng); true on success.
bool WritePng(const std::string& path, const Image& image);
// Reads a PNG (libpng) or a Netpbm picture such as a PPM (libnetpbm),
// converted to 8-bit RGB. False, with the reason in error, if it cannot.
bool ReadPicture(const std::string& path, Image& image, std::string& error);

// Every channel of a within tolerance of b's.
bool Close(Rgb a, Rgb b, int tolerance);

struct ImageDifference {
    int differingPixels = 0;  // pixels with some channel off by more than the tolerance
    int largestChannelDifference = 0;
    Image picture;  // per-pixel absolute difference, amplified for viewing
};
// Both images must have the same size.
ImageDifference Compare(const Image& expected, const Image& actual, int tolerance);

#endif
