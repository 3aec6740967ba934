// The reference for start-up: a bare SDL2 window with a GL context of the
// program's pixel format, one cleared frame swapped, then the wall-clock
// time (monotonic nanoseconds) on standard output.
#include "BareWindow.h"
#include "BenchClock.h"

#include <epoxy/gl.h>

#include <cinttypes>
#include <cstdio>

int main(int, char**)
{
    BareWindow bare;
    if (!OpenBareWindow("Bare", bare)) {
        return 1;
    }
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(bare.window);
    std::printf("%" PRId64 "\n", bench::WallNanoseconds());
    std::fflush(stdout);
    CloseBareWindow(bare);
    return 0;
}
