// SDL's video subsystem, started on first use, and what its driver can do.
#include "Backend.h"
#include "State.h"
#include "Video.h"

#include <cstdio>
#include <cstring>

namespace platform_internal {
namespace {

bool DriverRequested(const char* name)
{
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested != nullptr && std::strstr(requested, name) != nullptr;
}

// SDL's offscreen and dummy drivers show nothing: a box there is never seen.
VideoCapabilities StartSdlVideo()
{
    // Without this SDL turns SIGINT and SIGTERM into SDL_QUIT events, and
    // Ctrl+C would no longer end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    VideoCapabilities video{};
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL could not start its video: %s\n", SDL_GetError());
        return video;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string driver = current != nullptr ? current : "";
    if (driver == "offscreen" && !DriverRequested("offscreen")) {
        std::fprintf(stderr,
                     "SDL found no display (neither X nor Wayland) and fell back to a driver that shows nothing.\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return video;
    }
    video.available = true;
    video.driver = driver;
    video.showsMessageBoxes = driver != "offscreen" && driver != "dummy";
    CompleteVideoCapabilities(video);
    return video;
}

}  // namespace

const VideoCapabilities& StartVideo()
{
    std::optional<VideoCapabilities>& video = Layer().video;
    if (!video) {
        video = StartSdlVideo();
    }
    return *video;
}

}  // namespace platform_internal
