#ifndef ORVANE_TESTS_SUPPORT_PICTURE_TOLERANCE_H
#define ORVANE_TESTS_SUPPORT_PICTURE_TOLERANCE_H

// How far two renderings of the same picture may differ: a pixel agrees when
// every channel is within channelTolerance; a picture or a region agrees when
// at most differingPixelsAllowed of its pixels do not, where smoothed edges
// are rasterised slightly apart.
namespace picture_tolerance {

constexpr int channelTolerance = 6;
constexpr int differingPixelsAllowed = 400;

}  // namespace picture_tolerance

#endif
