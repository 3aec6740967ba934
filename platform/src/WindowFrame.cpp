// The frame a window manager draws around a native window. Win32 places a
// window by the corner of its outer rectangle, frame included; SDL places it
// by the corner of its client area. The two lie apart by the frame's left and
// top borders, as SDL reports them.
#include "Internal.h"

namespace platform_internal {
namespace {

SDL_Point FrameOffset(SDL_Window* native)
{
    // SDL learns the frame's borders from the window manager's events.
    SDL_PumpEvents();
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(native, &top, &left, nullptr, nullptr) != 0) {
        return SDL_Point{0, 0};
    }
    return SDL_Point{left, top};
}

}  // namespace

SDL_Point OuterCorner(SDL_Window* native)
{
    const SDL_Point offset = FrameOffset(native);
    SDL_Point client{0, 0};
    SDL_GetWindowPosition(native, &client.x, &client.y);
    return SDL_Point{client.x - offset.x, client.y - offset.y};
}

void PlaceOuterCorner(SDL_Window* native, int x, int y)
{
    const SDL_Point offset = FrameOffset(native);
    SDL_SetWindowPosition(native, x + offset.x, y + offset.y);
}

}  // namespace platform_internal
