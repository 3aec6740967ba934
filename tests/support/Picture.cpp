/*
 * Reads, writes and compares RGB pictures held without row padding, bottom row first. ReadPicture
 * looks at a file's first bytes and hands its path to ReadPng or ReadNetpbm, which both turn the
 * top-down file over while filling the Image; WritePng turns it back. Compare and Close work on
 * pixels already in memory. The Netpbm path goes through a global message and libnetpbm's own
 * global handlers, so such reads must not overlap.
 */
#include "Picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <netpbm/ppm.h>
#include <png.h>

Rgb Image::At(int x, int y) const
{
    // x must be below width and y below height, neither negative. In a picture 4 wide, (1, 2)
    // starts at byte (2 * 4 + 1) * 3 = 27.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

namespace {

// A negative stride tells libpng that the first row in memory is the bottom one.
png_int_32 BottomUpStride(const Image& image)
{
    return -static_cast<png_int_32>(image.width * 3);
}

bool ReadPng(const std::string& path, Image& image, std::string& error)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        error = path + ": " + png.message;
        return false;
    }
    // Set between the two read calls: the header is known by now, and the format decides both the
    // conversion and what PNG_IMAGE_SIZE returns.
    png.format = PNG_FORMAT_RGB;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    // The zeros matter for a PNG with alpha: given no background colour, libpng composites onto
    // what the buffer holds, so transparent parts turn black.
    image.rgb.assign(PNG_IMAGE_SIZE(png), 0);
    if (png_image_finish_read(&png, nullptr, image.rgb.data(), BottomUpStride(image), nullptr) == 0) {
        error = path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

// A global because libnetpbm's message callback receives nothing but the text.
std::string netpbmMessage;

void KeepNetpbmMessage(const char* message)
{
    netpbmMessage = message;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool ReadNetpbm(const std::string& path, Image& image, std::string& error)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": cannot open";
        return false;
    }
    // libnetpbm reports a malformed file by jumping back here.
    std::jmp_buf failed;
    pm_setusererrormsgfn(KeepNetpbmMessage);
    // Without a jump buffer libnetpbm would end the process on an error.
    pm_setjmpbuf(&failed);
    int columns = 0;
    int rows = 0;
    pixval maximum = 0;
    pixel** pixels = nullptr;
    if (setjmp(failed) != 0) {
        // The buffer lives in this function's frame, so libnetpbm must forget it before the
        // return, here and after a successful read.
        pm_setjmpbuf(nullptr);
        error = path + ": " + netpbmMessage;
        return false;
    }
    pixels = ppm_readppm(file.get(), &columns, &rows, &maximum);
    pm_setjmpbuf(nullptr);

    image.width = columns;
    image.height = rows;
    image.rgb.assign(static_cast<std::size_t>(columns) * rows * 3, 0);
    const auto scale = [maximum](pixval value) {
        // Adding half the maximum rounds to the nearest value: 16 of 31 gives (4080 + 15) / 31 =
        // 132, where plain division would give 131.
        return static_cast<std::uint8_t>((value * 255u + maximum / 2) / maximum);
    };
    for (int row = 0; row < rows; ++row) {
        // Netpbm stores the top row first, so of 4 rows, row 0 goes to row 3 of the image.
        std::uint8_t* out = &image.rgb[static_cast<std::size_t>(rows - 1 - row) * columns * 3];
        for (int column = 0; column < columns; ++column) {
            const pixel p = pixels[row][column];
            *out++ = scale(PPM_GETR(p));
            *out++ = scale(PPM_GETG(p));
            *out++ = scale(PPM_GETB(p));
        }
    }
    ppm_freearray(pixels, rows);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const Image& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), BottomUpStride(image), nullptr) != 0;
}

bool ReadPicture(const std::string& path, Image& image, std::string& error)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = path + ": cannot open";
        return false;
    }
    png_byte signature[8] = {};
    const std::size_t read = std::fread(signature, 1, sizeof signature, file.get());
    // Closed here because the readers open the path again and start from its first byte.
    file.reset();
    // A file shorter than the signature cannot be a PNG; it goes to libnetpbm, which then reports
    // what is wrong with it.
    if (read == sizeof signature && png_sig_cmp(signature, 0, sizeof signature) == 0) {
        return ReadPng(path, image, error);
    }
    return ReadNetpbm(path, image, error);
}

bool Close(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

ImageDifference Compare(const Image& expected, const Image& actual, int tolerance)
{
    ImageDifference difference;
    difference.picture.width = actual.width;
    difference.picture.height = actual.height;
    difference.picture.rgb.assign(actual.rgb.size(), 0);
    for (std::size_t pixel = 0; pixel < actual.rgb.size(); pixel += 3) {
        bool differs = false;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const int d = std::abs(expected.rgb[pixel + channel] - actual.rgb[pixel + channel]);
            // Taken over every channel, including those within the tolerance, so it can be above 0
            // while differingPixels is 0.
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, d);
            differs = differs || d > tolerance;
            // Eightfold and capped: a difference of 3 shows as 24, and from 32 up as 255.
            difference.picture.rgb[pixel + channel] = static_cast<std::uint8_t>(std::min(255, d * 8));
        }
        // A pixel counts once, however many of its channels are off.
        difference.differingPixels += differs ? 1 : 0;
    }
    return difference;
}
