/*
 * Checks pictures only where the cube's angle cannot change the outcome, or where a minimum share
 * holds at every angle. CheckFinalPicture and CheckSourcePass count pixels with CountWhere, using
 * one predicate for the region and one for the match, and pass the counts to a Check, which
 * collects failure texts; an empty result means that everything held. A second picture is checked
 * like the first and also compared with it by CompareWhere. The list must hold at least one
 * picture, and coordinates count from the bottom left, as in Image::At.
 */
#include "PictureRegions.h"

#include "PictureTolerance.h"
#include "app/SceneConstants.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr Rgb grey{128, 128, 128};
constexpr Rgb blue{0, 0, 255};

// The cube is centred in the viewport. Its outline's bounding sphere (radius
// 1.01 * sqrt(3)) projects to under 210 pixels, its inscribed sphere (radius
// 1) to over 105, at every angle.
constexpr double cubeCentreX = scene::windowWidth / 2.0;
constexpr double cubeCentreY = scene::windowHeight / 2.0;
// Both radii keep clear of the projected sizes above: 260 against 210 outside, 80 against 105
// inside. Pixels between them belong to neither region, since there the angle decides what is
// seen.
constexpr double outsideCubeRadius = 260;
constexpr double insideCubeRadius = 80;
// Strip around the source corner that neither check looks at: green is counted below textureSize,
// blue only from textureSize + 2 on.
constexpr int sourceMargin = 2;
// Share of the source corner that the green cube covers at least.
constexpr double sourceGreenShare = 0.05;
// Shares of the disc around the centre that show the copied image's blue
// background and green cube at least. At every angle of the 900-frame turn
// llvmpipe shows over 50% and over 1.6%.
constexpr double copiedBlueShare = 0.2;
constexpr double copiedGreenShare = 0.005;

using Region = std::function<bool(int x, int y)>;

// Gathers failures instead of stopping at the first, so one run reports everything that is wrong.
struct Check {
    std::vector<std::string> failures;

    void Share(const std::string& name, int wrong, int total)
    {
        // An empty region fails, because a picture too small to reach it would otherwise pass with
        // nothing checked.
        if (total == 0 || wrong > picture_tolerance::differingPixelsAllowed) {
            failures.push_back(name + ": " + std::to_string(wrong) + " of " + std::to_string(total) +
                               " pixels disagree");
        }
    }

    void AtLeast(const std::string& name, int count, int total, double share)
    {
        // Reaching the share exactly is enough: 0.05 of 1000 pixels asks for 50. An empty region
        // passes here; for the disc in CheckFinalPicture, Share already reports it.
        if (count < share * total) {
            failures.push_back(name + ": only " + std::to_string(count) + " of " + std::to_string(total) + " pixels");
        }
    }
};

struct Area {
    int width;
    int height;
};

// The smallest width and height among the pictures. As rows count from the bottom, pictures of
// different heights are lined up at their lower left corners.
Area CommonArea(const std::vector<NamedPicture>& pictures)
{
    Area area{pictures[0].image.width, pictures[0].image.height};
    for (const NamedPicture& picture : pictures) {
        area.width = std::min(area.width, picture.image.width);
        area.height = std::min(area.height, picture.image.height);
    }
    return area;
}

double DistanceFromCentre(int x, int y)
{
    // Measures from the pixel's middle, half a pixel in from its lower left corner.
    return std::hypot(x + 0.5 - cubeCentreX, y + 0.5 - cubeCentreY);
}

// The source pass's colours, also as the textured cube shows them: dimmed by
// up to 15% (tex.fp) and on a screen of 5 or 6 bits a channel.
bool Green(Rgb pixel)
{
    return pixel.g >= 150 && pixel.r <= 60 && pixel.b <= 60;
}

bool Blue(Rgb pixel)
{
    // Full blue dimmed by 15% is still about 217, well above 150. A blend of blue and green at an
    // edge can fail both tests and then counts as neither.
    return pixel.b >= 150 && pixel.r <= 60 && pixel.g <= 60;
}

bool InSourceCorner(int x, int y)
{
    return x < scene::textureSize + sourceMargin && y < scene::textureSize + sourceMargin;
}

// Pixels of the region in the picture, and those among them that match.
struct Count {
    int inRegion = 0;
    int matching = 0;
};

Count CountWhere(Area area, const Region& region, const std::function<bool(int x, int y)>& matches)
{
    Count count;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            // The region is asked first, so the match runs only for pixels inside it.
            if (region(x, y)) {
                ++count.inRegion;
                count.matching += matches(x, y) ? 1 : 0;
            }
        }
    }
    return count;
}

void CompareWhere(const std::vector<NamedPicture>& pictures, Check& check, const std::string& name, Area area,
                  const Region& region, int channelTolerance)
{
    // A single picture has no reference to be held against, which is not a failure.
    if (pictures.size() < 2) {
        return;
    }
    const NamedPicture& first = pictures[0];
    const NamedPicture& second = pictures[1];
    // The predicate picks the pixels that disagree, so the matching count is the number of wrong
    // ones that Share expects.
    const Count count = CountWhere(area, region, [&](int x, int y) {
        return !Close(first.image.At(x, y), second.image.At(x, y), channelTolerance);
    });
    check.Share(name + ", " + first.name + " against " + second.name, count.matching, count.inRegion);
}

}  // namespace

std::vector<std::string> CheckFinalPicture(const std::vector<NamedPicture>& pictures, int channelTolerance)
{
    Check check;
    const Area area = CommonArea(pictures);
    const Region outside = [](int x, int y) { return DistanceFromCentre(x, y) > outsideCubeRadius; };
    const Region inside = [](int x, int y) { return DistanceFromCentre(x, y) < insideCubeRadius; };
    for (const NamedPicture& picture : pictures) {
        const auto isGrey = [&](int x, int y) { return Close(picture.image.At(x, y), grey, channelTolerance); };
        const Count notGrey = CountWhere(area, outside, [&](int x, int y) { return !isGrey(x, y); });
        // The cube covers this disc at every angle, so here grey is the error: it would be
        // background showing through.
        const Count greyInside = CountWhere(area, inside, isGrey);
        check.Share(picture.name + ": grey background around the cube", notGrey.matching, notGrey.inRegion);
        check.Share(picture.name + ": cube over the centre", greyInside.matching, greyInside.inRegion);
        // Uses the broad colour tests, which channelTolerance does not affect, because the copied
        // image is dimmed by a varying amount.
        const Count blues = CountWhere(area, inside, [&](int x, int y) { return Blue(picture.image.At(x, y)); });
        const Count greens = CountWhere(area, inside, [&](int x, int y) { return Green(picture.image.At(x, y)); });
        check.AtLeast(picture.name + ": copied blue background on the cube", blues.matching, blues.inRegion,
                      copiedBlueShare);
        check.AtLeast(picture.name + ": copied green cube on the cube", greens.matching, greens.inRegion,
                      copiedGreenShare);
    }
    // Only the surroundings are compared, as the two pictures may show the cube at different
    // angles.
    CompareWhere(pictures, check, "background around the cube", area, outside, channelTolerance);
    return check.failures;
}

std::vector<std::string> CheckSourcePass(const std::vector<NamedPicture>& pictures, int channelTolerance)
{
    Check check;
    const Area area = CommonArea(pictures);
    const Region outside = [](int x, int y) { return !InSourceCorner(x, y); };
    // Not cut down to the common area, so each picture must be at least textureSize wide and high.
    // The region below accepts every pixel of it, which makes the green share a share of the whole
    // corner.
    const Area corner{scene::textureSize, scene::textureSize};
    for (const NamedPicture& picture : pictures) {
        // The background is compared with pure blue within the tolerance, not with the broader
        // Blue test, as nothing has dimmed it in this pass.
        const Count notBlue = CountWhere(
            area, outside, [&](int x, int y) { return !Close(picture.image.At(x, y), blue, channelTolerance); });
        const Count greens = CountWhere(
            corner, [](int, int) { return true; }, [&](int x, int y) { return Green(picture.image.At(x, y)); });
        check.Share(picture.name + ": blue background outside the source corner", notBlue.matching, notBlue.inRegion);
        check.AtLeast(picture.name + ": green cube in the source corner", greens.matching, greens.inRegion,
                      sourceGreenShare);
    }
    CompareWhere(pictures, check, "background outside the source corner", area, outside, channelTolerance);
    return check.failures;
}
