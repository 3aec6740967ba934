// The end of the X connection while the program runs (the server killed, the
// session closed). Xlib calls the handler on the first failed request or
// read; it must not return. Xlib's own handler exits with 1, the code of a
// normal end, so the program's callers could not tell the two apart.
#include "Internal.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace platform_internal {
namespace {

int DisplayLost(Display* display)
{
    const char* name = display != nullptr ? DisplayString(display) : "";
    std::fprintf(stderr, "The X display %s went away (its server ended or the session closed); exiting with code %d.\n",
                 name, displayLostExitCode);
    std::fflush(stderr);
    // Nothing that needs the display may run any more: no exit handlers.
    _exit(displayLostExitCode);
}

}  // namespace

void EndProcessWhenDisplayIsLost()
{
    XSetIOErrorHandler(DisplayLost);
}

}  // namespace platform_internal
