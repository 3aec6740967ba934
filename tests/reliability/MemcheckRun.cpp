// The program for valgrind's memcheck: WinMain with InitGL, FRAMES frames
// (1,000 unless given) and Shutdown, ended by Escape as a user would.
#include "ProgramRun.h"

#include <PlatformTesting.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 1000;
    int drawn = 0;
    const int result = RunProgram(frames + 10, [&](HWND window, int frame) {
        drawn = frame;
        if (frame == frames) {
            platform_testing::PushKey(window, VK_ESCAPE, true, false);
        }
    });
    platform_testing::Reset();
    if (result != 1 || drawn < frames || !platform_testing::RecordedMessageBoxes().empty()) {
        std::fprintf(stderr, "the program did not run its %d frames (WinMain returned %d after %d)\n", frames, result,
                     drawn);
        return 1;
    }
    std::printf("%d frames drawn\n", drawn);
    return 0;
}
