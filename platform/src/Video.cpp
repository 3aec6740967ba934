// SDL's video subsystem, started on first use.
#include "Internal.h"

#include <cstring>

namespace platform_internal {
namespace {

bool OffscreenDriverRequested()
{
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested != nullptr && std::strstr(requested, "offscreen") != nullptr;
}

bool StartVideo()
{
    // Without this SDL turns SIGINT and SIGTERM into SDL_QUIT events, and
    // Ctrl+C would no longer end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::strcmp(driver, "offscreen") == 0 && !OffscreenDriverRequested()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
        WatchDisplayConnection();
    }
    return true;
}

}  // namespace

bool VideoAvailable()
{
    static const bool available = StartVideo();
    return available;
}

}  // namespace platform_internal
