// In the browser the program has no display connection: none to lose (the
// page ends with the program or the program with the page) and no X protocol
// errors to watch for.
#include "../Backend.h"

namespace platform_internal {

void WatchConnectionEnd(SDL_Window*) {}

bool SucceedsWithoutProtocolErrors(SDL_Window*, const std::function<void()>& call)
{
    call();
    return true;
}

}  // namespace platform_internal
