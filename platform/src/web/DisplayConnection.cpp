// In the browser the program has no display connection: none to lose (the
// page ends with the program or the program with the page), no X protocol
// errors to watch for and no window that another program could destroy.
#include "../Backend.h"

namespace platform_internal {

void WatchConnectionEnd(SDL_Window*) {}

void NoteNativeEvent(const SDL_Event&) {}

HWND TakeLostWindow()
{
    return nullptr;
}

void DestroyLostNativeWindow(SDL_Window* native)
{
    SDL_DestroyWindow(native);
}

bool SucceedsWithoutProtocolErrors(SDL_Window*, const std::function<void()>& call)
{
    call();
    return true;
}

}  // namespace platform_internal
