// frame_bench --mode ours|floor|floor+lookups|floor+lookups+matrices
//             [--frames N] [--warm-up N] [--samples FILE]
//             [--memory-at F1,F2,...] [--stamp-first-swap 1 (floor modes)]
// Run from the folder that holds the shader files, with a DISPLAY.
#include "BenchClock.h"
#include "FrameBench.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

// Scans the whole list, so a frame number given twice prints two lines and an unlisted one prints
// nothing.
void ReportMemoryAt(const FrameBenchOptions& options, int frame)
{
    for (int at : options.memoryAt) {
        if (at == frame) {
            const bench::Memory memory = bench::ReadMemory();
            std::printf("memory frame=%d peak_rss_kib=%ld rss_kib=%ld\n", frame, memory.peakKiB, memory.currentKiB);
            // Flushed at once so the line is out even if the run ends abruptly later.
            std::fflush(stdout);
        }
    }
}

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: frame_bench --mode ours|floor|floor+lookups|floor+lookups+matrices [--frames N] [--warm-up N] "
                 "[--samples FILE] "
                 "[--memory-at F1,F2,...] [--stamp-first-swap 1]\n");
    return 2;
}

// Accepts 0 to 100000000, so callers that need at least one frame reject zero themselves. Empty
// text and trailing characters ("12x") fail, and value is written only on success. A number too
// large for long saturates in strtol and then exceeds the upper bound.
bool PositiveNumber(const std::string& text, int& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || parsed < 0 || parsed > 100000000) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    FrameBenchOptions options;
    std::string mode;
    // Arguments are taken as name and value pairs; a last name without a value is not visited here
    // and is caught by the parity check below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--mode") {
            mode = value;
        } else if (name == "--frames") {
            if (!PositiveNumber(value, options.measured) || options.measured == 0) {
                return Usage();
            }
        } else if (name == "--warm-up") {
            if (!PositiveNumber(value, options.warmUp) || options.warmUp == 0) {
                return Usage();
            }
        } else if (name == "--samples") {
            options.samplesPath = value;
        } else if (name == "--stamp-first-swap") {
            options.stampFirstSwap = value == "1";
        } else if (name == "--memory-at") {
            std::istringstream list(value);
            std::string item;
            // An empty item, as in "5,,9", fails the number check and ends in the usage text.
            while (std::getline(list, item, ',')) {
                int frame = 0;
                if (!PositiveNumber(item, frame)) {
                    return Usage();
                }
                options.memoryAt.push_back(frame);
            }
        } else {
            return Usage();
        }
    }
    // argv[0] plus whole pairs makes argc odd, so an even count means a name lacks its value.
    if (argc % 2 == 0) {
        return Usage();
    }
    // "ours" combined with the first-swap stamp matches no floor mode either, so it falls through
    // to Usage.
    if (mode == "ours" && !options.stampFirstSwap) {
        return RunOurs(options);
    }
    // The matrices variant also sets the lookup flag, which is why testing that flag below covers
    // both extended floor modes.
    options.lookUpEachCall = mode == "floor+lookups" || mode == "floor+lookups+matrices";
    options.matricesEachFrame = mode == "floor+lookups+matrices";
    if (mode == "floor" || options.lookUpEachCall) {
        return RunFloor(options);
    }
    return Usage();
}
