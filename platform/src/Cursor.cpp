// ShowCursor with Win32's display counter.
#include "State.h"

using namespace platform_internal;

int ShowCursor(BOOL show)
{
    // The counter moves even before video runs; the cursor shows while it is zero or more.
    Layer().cursorCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(Layer().cursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
    return Layer().cursorCounter;
}
