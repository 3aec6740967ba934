// In the browser no window manager frames the canvas: its outer corner is its
// client area's, and there is nothing to wait for.
#include "../Backend.h"

namespace platform_internal {

SDL_Point OuterCorner(SDL_Window* native)
{
    SDL_Point corner{0, 0};
    SDL_GetWindowPosition(native, &corner.x, &corner.y);
    return corner;
}

void PlaceOuterCorner(SDL_Window* native, int x, int y)
{
    SDL_SetWindowPosition(native, x, y);
}

void AwaitFrame(SDL_Window*) {}

}  // namespace platform_internal
