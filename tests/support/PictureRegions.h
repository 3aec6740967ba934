#ifndef ORVANE_TESTS_SUPPORT_PICTURE_REGIONS_H
#define ORVANE_TESTS_SUPPORT_PICTURE_REGIONS_H

#include "Picture.h"

#include <string>
#include <vector>

// Checks of a screenshot of the demo that hold whatever the angle of the
// spinning cubes, so that two runs that never show the same frame compare:
//
// final   the grey background outside the disc that the cube with its
//         outline can reach, and the disc around the centre that the cube
//         always covers: never grey, and showing the copied source pass,
//         its blue and its green (not black, not one flat colour);
// source  the blue background outside the lower-left 256x256 corner, and the
//         green cube inside that corner.
//
// Pictures are aligned at their lower-left corner, the origin of the GL
// viewport: a window whose client area is smaller than the viewport (Windows
// takes the requested size as the outer size) shows its bottom-left part.
// With a reference, the same regions of the two must agree as well. A pixel
// agrees within channelTolerance, a region when at most
// picture_tolerance::differingPixelsAllowed of its pixels do not.
struct NamedPicture {
    std::string name;
    Image image;
};

// One message a failed check.
std::vector<std::string> CheckFinalPicture(const std::vector<NamedPicture>& pictures, int channelTolerance);
std::vector<std::string> CheckSourcePass(const std::vector<NamedPicture>& pictures, int channelTolerance);

#endif
