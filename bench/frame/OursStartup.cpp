// The program's start-up up to its first swapped frame: the window, InitGL
// and one iteration of WinMain's loop, then the wall-clock time (monotonic
// nanoseconds) on standard output. The rest of the run is Escape's.
#include "BenchClock.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/SceneConstants.h"

#include <cinttypes>
#include <cstdio>

int main()
{
    if (!mainWindow.Create(GetModuleHandleA(nullptr), WndProc, scene::windowWidth, scene::windowHeight,
                           scene::windowTitle, true, CW_USEDEFAULT, CW_USEDEFAULT, IDC_ARROW,
                           MAKEINTRESOURCEA(scene::iconResourceId)) ||
        !InitGL()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    MSG message = {};
    if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    RenderFrame();
    std::printf("%" PRId64 "\n", bench::WallNanoseconds());
    std::fflush(stdout);
    Shutdown();
    mainWindow.Unregister();
    return 0;
}
