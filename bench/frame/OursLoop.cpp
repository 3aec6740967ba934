/*
 * Runs the program's own WinMain to its end while a callback on each buffer swap counts frames,
 * records times and reports memory. After the frame to be checksummed the callback pushes Escape,
 * which asks the loop to end, and results are reported only if the run then proves complete.
 */
#include "BenchClock.h"
#include "FrameBench.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/SceneConstants.h"

#include <PlatformTesting.h>

#include <cstdio>

int RunOurs(const FrameBenchOptions& options)
{
    bench::FrameRecorder recorder(options.warmUp, options.measured);
    // Frames count from 1, so the defaults give 200 + 2000 + 1 = 2201.
    const int checksumFrame = options.warmUp + options.measured + 1;
    int frame = 0;
    std::uint32_t checksum = 0;
    platform_testing::AnswerMessageBoxes(true);
    platform_testing::OnSwapBuffers([&](HWND window) {
        ++frame;
        recorder.Mark(frame);
        ReportMemoryAt(options, frame);
        if (frame == checksumFrame) {
            checksum = bench::BackBufferChecksum(scene::windowWidth, scene::windowHeight);
            platform_testing::PushKey(window, VK_ESCAPE, true, false);
        }
    });
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW);
    // The callback refers to locals of this function, so it is removed before they go out of
    // scope.
    platform_testing::OnSwapBuffers(nullptr);

    for (const auto& box : platform_testing::RecordedMessageBoxes()) {
        std::fprintf(stderr, "the program showed \"%s\"\n", box.text.c_str());
    }
    if (result != 1 || !platform_testing::RecordedMessageBoxes().empty() || frame < checksumFrame) {
        std::fprintf(stderr, "the program did not run its frames (WinMain returned %d after %d frames)\n", result,
                     frame);
        return 1;
    }
    bench::Report("ours", recorder, options.samplesPath, checksum);
    return 0;
}
