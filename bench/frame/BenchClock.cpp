/*
 * Times a benchmark run and sums it up. A FrameRecorder takes one Mark per frame, in rising order,
 * since a sample is the time since the Mark before it; the marks at both ends of the measured
 * stretch also store the CPU clocks that the per-frame averages come from. Report reads the
 * recorder once the run is over and prints the picture's checksum beside the times. ReadMemory
 * stands apart from this and parses Linux's /proc.
 */
#include "BenchClock.h"

#include <epoxy/gl.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bench {
namespace {

std::int64_t Read(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    // Widened before the multiplication: in 32 bits, three seconds' worth of nanoseconds would
    // already overflow.
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Sorts its own copy, so Report can still write the samples in frame order. An even count averages
// the middle two: 1, 2, 4, 9 gives 3.
double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

std::int64_t WallNanoseconds()
{
    return Read(CLOCK_MONOTONIC);
}
std::int64_t ProcessCpuNanoseconds()
{
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}
std::int64_t ThreadCpuNanoseconds()
{
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

Memory ReadMemory()
{
    Memory memory{0, 0};
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long value = 0;
        // A line such as "VmRSS: 5120 kB" splits into the key with its colon and 5120. If the file
        // cannot be read, both figures stay 0.
        fields >> key >> value;
        if (key == "VmHWM:") {
            memory.peakKiB = value;
        } else if (key == "VmRSS:") {
            memory.currentKiB = value;
        }
    }
    return memory;
}

// The samples are written into storage filled in advance, so that its pages
// are resident from the start and recording adds nothing to the RSS.
FrameRecorder::FrameRecorder(int warmUp, int measured)
    : warmUp(warmUp), measured(measured), frameMicroseconds(static_cast<std::size_t>(measured), 0.0)
{
}

// With warmUp 2 and measured 3, frame 2 takes the start stamps, frames 3 to 5 fill samples 0 to 2,
// and frame 5 also takes the end stamps. As frames count from 1, warmUp must be at least 1 for the
// start to be taken.
void FrameRecorder::Mark(int frame)
{
    const std::int64_t now = WallNanoseconds();
    if (frame == warmUp) {
        // Under callgrind --collect-atstart=no only the measured frames count.
        CALLGRIND_TOGGLE_COLLECT;
        startWall = now;
        startProcessCpu = ProcessCpuNanoseconds();
        startThreadCpu = ThreadCpuNanoseconds();
    } else if (frame > warmUp && frame <= warmUp + measured) {
        frameMicroseconds[static_cast<std::size_t>(frame - warmUp - 1)] =
            static_cast<double>(now - previousWall) / 1000.0;
        if (frame == warmUp + measured) {
            CALLGRIND_TOGGLE_COLLECT;
            endWall = now;
            endProcessCpu = ProcessCpuNanoseconds();
            endThreadCpu = ThreadCpuNanoseconds();
        }
    }
    // Warm-up frames store this too, which gives the first measured frame its starting point.
    previousWall = now;
}

double FrameRecorder::ProcessCpuMicrosecondsPerFrame() const
{
    return static_cast<double>(endProcessCpu - startProcessCpu) / 1000.0 / measured;
}

double FrameRecorder::ThreadCpuMicrosecondsPerFrame() const
{
    return static_cast<double>(endThreadCpu - startThreadCpu) / 1000.0 / measured;
}

double FrameRecorder::WallMicrosecondsPerFrame() const
{
    return static_cast<double>(endWall - startWall) / 1000.0 / measured;
}

void Report(const std::string& mode, const FrameRecorder& recorder, const std::string& samplesPath,
            std::uint32_t pictureChecksum)
{
    const double median = Median(recorder.FrameMicroseconds());
    const double mean = recorder.WallMicrosecondsPerFrame();
    std::printf(
        "mode=%s frames=%zu median_frame_us=%.2f mean_frame_us=%.2f fps=%.1f "
        "process_cpu_us_per_frame=%.2f main_thread_cpu_us_per_frame=%.2f picture=%08x\n",
        mode.c_str(), recorder.FrameMicroseconds().size(), median, mean, mean > 0 ? 1e6 / mean : 0.0,
        recorder.ProcessCpuMicrosecondsPerFrame(), recorder.ThreadCpuMicrosecondsPerFrame(), pictureChecksum);
    if (!samplesPath.empty()) {
        std::FILE* samples = std::fopen(samplesPath.c_str(), "w");
        if (samples == nullptr) {
            std::fprintf(stderr, "cannot write %s\n", samplesPath.c_str());
            return;
        }
        for (double sample : recorder.FrameMicroseconds()) {
            std::fprintf(samples, "%.3f\n", sample);
        }
        std::fclose(samples);
    }
}

std::uint32_t BackBufferChecksum(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    // The default alignment of 4 pads rows whose byte length is not a multiple of 4, and the
    // buffer has no room for padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : pixels) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

}  // namespace bench
