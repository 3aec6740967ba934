#ifndef ORVANE_BENCH_FRAME_FRAMEBENCH_H
#define ORVANE_BENCH_FRAME_FRAMEBENCH_H

#include <string>
#include <vector>

// One run of the frame benchmark: warmUp frames untimed, then measured
// frames timed, then one more frame whose picture is checksummed.
struct FrameBenchOptions {
    int warmUp = 200;
    int measured = 2000;
    std::string samplesPath;
    // Frame numbers after which peak and current RSS are printed.
    std::vector<int> memoryAt;
    // Print the wall-clock time after the first swap and stop there.
    bool stampFirstSwap = false;
    // Floor variants that take back one part of the program's own work at a
    // time, to tell what each costs: every uniform location looked up by
    // name at each call, and the frame's matrices computed in the frame.
    bool lookUpEachCall = false;
    bool matricesEachFrame = false;
};

// The program itself: WinMain's loop with InitGL and RenderFrame, the frame
// timed inside SwapBuffers. Returns the process exit status.
int RunOurs(const FrameBenchOptions& options);

// The same GL command stream straight on SDL2, with nothing of the program:
// uniform locations taken once, every matrix computed before the first frame
// (unless the options take that work back).
int RunFloor(const FrameBenchOptions& options);

// Prints the memory line for frame when options ask for it.
void ReportMemoryAt(const FrameBenchOptions& options, int frame);

#endif
