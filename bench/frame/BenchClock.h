#ifndef ORVANE_BENCH_FRAME_BENCHCLOCK_H
#define ORVANE_BENCH_FRAME_BENCHCLOCK_H

#include <cstdint>
#include <string>
#include <vector>

// Clocks and counters read by the frame benchmarks.
namespace bench {

// Monotonic wall clock, nanoseconds; comparable across processes.
std::int64_t WallNanoseconds();
// CPU time of the whole process (every thread, the driver's included).
std::int64_t ProcessCpuNanoseconds();
// CPU time of the calling thread.
std::int64_t ThreadCpuNanoseconds();

// Peak and current resident set size in KiB (VmHWM, VmRSS).
struct Memory {
    long peakKiB;
    long currentKiB;
};
Memory ReadMemory();

// Times each frame at the same point of the frame (just before the swap)
// and sums CPU time over the measured frames. Frames before warmUp are not
// measured.
class FrameRecorder {
public:
    FrameRecorder(int warmUp, int measured);

    // Called once per frame, before its swap; frame counts from 1.
    void Mark(int frame);
    bool Done(int frame) const { return frame >= warmUp + measured; }

    const std::vector<double>& FrameMicroseconds() const { return frameMicroseconds; }
    double ProcessCpuMicrosecondsPerFrame() const;
    double ThreadCpuMicrosecondsPerFrame() const;
    double WallMicrosecondsPerFrame() const;

private:
    int warmUp;
    int measured;
    std::int64_t previousWall = 0;
    std::int64_t startWall = 0;
    std::int64_t endWall = 0;
    std::int64_t startProcessCpu = 0;
    std::int64_t endProcessCpu = 0;
    std::int64_t startThreadCpu = 0;
    std::int64_t endThreadCpu = 0;
    std::vector<double> frameMicroseconds;
};

// Prints the run's summary line and, when samplesPath is not empty, writes
// one frame time in microseconds per line there.
void Report(const std::string& mode, const FrameRecorder& recorder, const std::string& samplesPath,
            std::uint32_t pictureChecksum);

// FNV-1a over the RGB back buffer of the given size, read before the swap.
std::uint32_t BackBufferChecksum(int width, int height);

}  // namespace bench

#endif
