#ifndef ORVANE_TESTS_SCENE_IMAGE_H
#define ORVANE_TESTS_SCENE_IMAGE_H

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
};

// Writes an uncompressed (stored-deflate) 8-bit RGB PNG; true on success.
bool WritePng(const std::string& path, const Image& image);
// Reads an 8-bit RGB PNG without interlacing (any deflate blocks and row
// filters). False, with the reason in error, for anything else.
bool ReadPng(const std::string& path, Image& image, std::string& error);

struct ImageDifference {
    int differingPixels = 0;  // pixels with some channel off by more than the tolerance
    int largestChannelDifference = 0;
    Image picture;  // per-pixel absolute difference, amplified for viewing
};
// Both images must have the same size.
ImageDifference Compare(const Image& expected, const Image& actual, int tolerance);

#endif
