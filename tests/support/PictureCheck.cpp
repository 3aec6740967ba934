// picture_check: checks of the demo's screenshots and rendered frames.
//
//   picture_check [--channel-tolerance N] final IMAGE [REFERENCE]
//   picture_check [--channel-tolerance N] source IMAGE [REFERENCE]
//       the regions that no angle of the cubes changes (PictureRegions.h)
//   picture_check [--channel-tolerance N] golden IMAGE GOLDEN DIFFERENCE
//       IMAGE against GOLDEN within the golden tolerance; writes the
//       amplified difference to DIFFERENCE (PNG)
//   picture_check [--channel-tolerance N] is IMAGE X Y R G B
//   picture_check [--channel-tolerance N] is-not IMAGE X Y R G B
//       pixel (X, Y), counted from the top left, is (is not) that colour
//   picture_check pixel IMAGE X Y      prints "R G B" of the pixel
//   picture_check same IMAGE IMAGE     the two are equal, pixel for pixel
//   picture_check ink IMAGE            prints the count of dark pixels
//
// Images are PNG or Netpbm (PPM). The tolerance defaults to the golden
// one (PictureTolerance.h); a screen with fewer bits a channel needs more.
// Exit code 0 when the check holds, 1 when it does not or the arguments or
// the pictures are wrong, with the reasons on standard error.
#include "Picture.h"
#include "PictureRegions.h"
#include "PictureTolerance.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "usage: picture_check [--channel-tolerance N] final|source IMAGE [REFERENCE]\n"
    "       picture_check [--channel-tolerance N] golden IMAGE GOLDEN DIFFERENCE\n"
    "       picture_check [--channel-tolerance N] is|is-not IMAGE X Y R G B\n"
    "       picture_check pixel IMAGE X Y\n"
    "       picture_check same IMAGE IMAGE\n"
    "       picture_check ink IMAGE\n";

int Usage()
{
    std::cerr << usage;
    return 1;
}

bool Number(const std::string& text, int& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || parsed < 0 || parsed > 65535) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool Load(const std::string& path, Image& image)
{
    std::string error;
    if (!ReadPicture(path, image, error)) {
        std::cerr << error << "\n";
        return false;
    }
    return true;
}

std::string Describe(Rgb c)
{
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

int Report(const std::vector<std::string>& failures)
{
    for (const std::string& failure : failures) {
        std::cerr << failure << "\n";
    }
    return failures.empty() ? 0 : 1;
}

int Regions(const std::string& check, const std::vector<std::string>& paths, int tolerance)
{
    std::vector<NamedPicture> pictures;
    for (const std::string& path : paths) {
        pictures.push_back({path, {}});
        if (!Load(path, pictures.back().image)) {
            return 1;
        }
    }
    return Report(check == "final" ? CheckFinalPicture(pictures, tolerance) : CheckSourcePass(pictures, tolerance));
}

int Golden(const std::string& imagePath, const std::string& goldenPath, const std::string& differencePath,
           int tolerance)
{
    Image image;
    Image golden;
    if (!Load(imagePath, image) || !Load(goldenPath, golden)) {
        return 1;
    }
    if (image.width != golden.width || image.height != golden.height) {
        std::cerr << imagePath << " is " << image.width << "x" << image.height << ", " << goldenPath << " is "
                  << golden.width << "x" << golden.height << "\n";
        return 1;
    }
    const ImageDifference difference = Compare(golden, image, tolerance);
    if (!WritePng(differencePath, difference.picture)) {
        std::cerr << "cannot write " << differencePath << "\n";
        return 1;
    }
    if (difference.differingPixels > picture_tolerance::differingPixelsAllowed) {
        std::cerr << imagePath << ": " << difference.differingPixels << " pixels differ from " << goldenPath
                  << " by more than " << tolerance << " (largest difference " << difference.largestChannelDifference
                  << "); difference in " << differencePath << "\n";
        return 1;
    }
    return 0;
}

// Pixel (x, y) from the top left, or false with the reason on standard error.
bool Probe(const std::string& path, const std::string& xText, const std::string& yText, Rgb& pixel)
{
    Image image;
    int x = 0;
    int y = 0;
    if (!Number(xText, x) || !Number(yText, y)) {
        Usage();
        return false;
    }
    if (!Load(path, image)) {
        return false;
    }
    if (x >= image.width || y >= image.height) {
        std::cerr << path << ": pixel (" << x << ", " << y << ") lies outside its " << image.width << "x"
                  << image.height << "\n";
        return false;
    }
    pixel = image.AtFromTop(x, y);
    return true;
}

int PixelIs(bool wanted, const std::vector<std::string>& arguments, int tolerance)
{
    Rgb expected{};
    Rgb got{};
    if (!Number(arguments[3], expected.r) || !Number(arguments[4], expected.g) || !Number(arguments[5], expected.b)) {
        return Usage();
    }
    if (!Probe(arguments[0], arguments[1], arguments[2], got)) {
        return 1;
    }
    if (Close(got, expected, tolerance) == wanted) {
        return 0;
    }
    std::cerr << arguments[0] << ": pixel (" << arguments[1] << ", " << arguments[2] << ") is (" << Describe(got)
              << "), " << (wanted ? "expected (" : "which it must not be (") << Describe(expected) << ") within "
              << tolerance << "\n";
    return 1;
}

int Same(const std::string& first, const std::string& second)
{
    Image a;
    Image b;
    if (!Load(first, a) || !Load(second, b)) {
        return 1;
    }
    return a.width == b.width && a.height == b.height && a.rgb == b.rgb ? 0 : 1;
}

// Pixels darker than half-way in Rec. 709 luma: the ink of a box's text and
// button.
int Ink(const std::string& path)
{
    Image image;
    if (!Load(path, image)) {
        return 1;
    }
    long dark = 0;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        const double luma = 0.2126 * image.rgb[i] + 0.7152 * image.rgb[i + 1] + 0.0722 * image.rgb[i + 2];
        dark += luma < 127.5 ? 1 : 0;
    }
    std::cout << dark << "\n";
    return 0;
}

int Run(std::vector<std::string> arguments)
{
    int tolerance = picture_tolerance::channelTolerance;
    if (arguments.size() >= 2 && arguments[0] == "--channel-tolerance") {
        if (!Number(arguments[1], tolerance)) {
            return Usage();
        }
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.empty()) {
        return Usage();
    }
    const std::string command = arguments[0];
    arguments.erase(arguments.begin());
    const std::size_t count = arguments.size();
    if ((command == "final" || command == "source") && (count == 1 || count == 2)) {
        return Regions(command, arguments, tolerance);
    }
    if (command == "golden" && count == 3) {
        return Golden(arguments[0], arguments[1], arguments[2], tolerance);
    }
    if ((command == "is" || command == "is-not") && count == 6) {
        return PixelIs(command == "is", arguments, tolerance);
    }
    if (command == "pixel" && count == 3) {
        Rgb pixel{};
        if (!Probe(arguments[0], arguments[1], arguments[2], pixel)) {
            return 1;
        }
        std::cout << Describe(pixel) << "\n";
        return 0;
    }
    if (command == "same" && count == 2) {
        return Same(arguments[0], arguments[1]);
    }
    if (command == "ink" && count == 1) {
        return Ink(arguments[0]);
    }
    return Usage();
}

}  // namespace

int main(int argc, char** argv)
{
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}
