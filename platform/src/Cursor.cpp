// ShowCursor with Win32's display counter.
#include "Internal.h"

namespace platform_internal {
namespace {

int cursorCounter = 0;

}  // namespace

int CursorCounter()
{
    return cursorCounter;
}

}  // namespace platform_internal

using namespace platform_internal;

int ShowCursor(BOOL show)
{
    cursorCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_ShowCursor(cursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    }
    return cursorCounter;
}
