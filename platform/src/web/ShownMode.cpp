// The page's canvas has the one mode it is shown in: there is nothing past
// SDL's own record to keep or put back.
#include "../Backend.h"

namespace platform_internal {

void RecordShownMode(SDL_Window*) {}

bool PutBackShownMode()
{
    return true;
}

}  // namespace platform_internal
