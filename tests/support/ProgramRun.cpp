/*
 * Runs WinMain inside the test process from reset state, with hooks on buffer swaps and message
 * dispatch, and reads the process's memory use from procfs.
 */
#include "ProgramRun.h"

#include "ApplicationGlobals.h"

#include <PlatformTesting.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

int RunProgram(int frameBudget, const std::function<void(HWND window, int frame)>& onFrame,
               const std::function<void(const MSG& message)>& onDispatch)
{
    platform_testing::Reset();
    ResetApplicationGlobals();
    platform_testing::AnswerMessageBoxes(true);
    int frame = 0;
    platform_testing::OnSwapBuffers([&](HWND window) {
        // Equality makes the failure and the quit happen once: with a budget of 10, at frame 11.
        // Frames drawn before the quit takes effect still reach onFrame.
        if (++frame == frameBudget + 1) {
            ADD_FAILURE() << "frame " << frame << ": the program still runs past its budget of " << frameBudget
                          << " frames; it is ended with a quit";
            PostQuitMessage(0);
        }
        onFrame(window, frame);
    });
    if (onDispatch) {
        platform_testing::OnDispatchMessage(onDispatch);
    }
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW);
    // The swap hook holds references to this call's locals and parameters, so it must not outlive
    // the call.
    platform_testing::OnSwapBuffers(nullptr);
    platform_testing::OnDispatchMessage(nullptr);
    return result;
}

long ResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        long value = 0;
        // A line such as "VmRSS: 5120 kB" yields 5120; lines without a number in second place fail
        // the extraction and are passed over.
        if (fields >> key >> value && key == "VmRSS:") {
            return value;
        }
    }
    return 0;
}
