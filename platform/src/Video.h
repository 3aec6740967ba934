// SDL's video subsystem and what its driver can do (Video.cpp).
#ifndef ORVANE_PLATFORM_VIDEO_H
#define ORVANE_PLATFORM_VIDEO_H

#include <string>

namespace platform_internal {

struct VideoCapabilities {
    std::string driver;  // SDL's name for it
    // A real display, or the offscreen driver asked for. False also for
    // SDL's silent fall-back to the offscreen driver.
    bool available;
    bool showsMessageBoxes;  // not the offscreen or dummy driver
    // Wayland: a window shows only what a buffer gives it, so every native
    // window is an OpenGL one, and none appears before its first frame.
    bool everyWindowIsOpenGl;
};

// Starts SDL's video on first use, the one place that does, and tells what
// its driver can do; later calls answer from the layer's state.
const VideoCapabilities& StartVideo();

}  // namespace platform_internal

#endif
