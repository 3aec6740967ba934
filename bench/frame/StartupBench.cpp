// startup_bench ROUNDS OURS BARE [OTHER...]
// Each program is one command line (words split on spaces). Starts them in
// turn, rotating which goes first, and times each from just before its
// process is spawned to the moment it reports its first swapped frame.
// Prints every round, the median of each program and each median / BARE's.
#include "BenchClock.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Handed to each child unchanged, so the programs see the same environment as this one.
extern char** environ;

namespace {

// Milliseconds from spawn to the child's reported time; negative on failure.
double TimeToFirstFrame(const std::string& command)
{
    // Splits on whitespace only; quotes have no meaning, so a path containing spaces cannot be
    // passed.
    std::istringstream words(command);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) {
        parts.push_back(word);
    }
    // These pointers refer into the strings of parts, which must stay unmodified until the spawn.
    // The closing null is what ends an argument vector.
    std::vector<char*> arguments;
    for (std::string& part : parts) {
        arguments.push_back(part.data());
    }
    arguments.push_back(nullptr);

    int channel[2];
    // The empty command is tested first, so no pipe is opened for it.
    if (parts.empty() || pipe(channel) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end.
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    pid_t child = 0;
    // Taken after the pipe and file actions are ready, so their setup is not counted. The child
    // must print a time from the same clock.
    const std::int64_t spawned = bench::WallNanoseconds();
    const int failed = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // end of file.
    close(channel[1]);
    std::string output;
    char buffer[64];
    ssize_t got = 0;
    // Reads to end of file before waiting, so a child that prints a lot cannot block on a full
    // pipe.
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    // A failed spawn leaves no child, so the short circuit skips waitpid.
    if (failed != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        output.empty()) {
        return -1;
    }
    // Nanoseconds to milliseconds: a stamp 5250000 ns after the spawn gives 5.25.
    return static_cast<double>(std::strtoll(output.c_str(), nullptr, 10) - spawned) / 1e6;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty. An even count
// averages the middle two: 1, 3, 4, 8 gives 3.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_bench ROUNDS OURS BARE [OTHER...]\n");
        return 2;
    }
    // Text that is not a number reads as 0 and becomes one round.
    const int rounds = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> commands(argv + 2, argv + argc);
    std::vector<std::vector<double>> times(commands.size());
    for (int round = 0; round < rounds; ++round) {
        std::printf("round %d", round + 1);
        for (std::size_t turn = 0; turn < commands.size(); ++turn) {
            // With three programs the first round runs 0, 1, 2 and the second 1, 2, 0, so no
            // program keeps the same place in the order.
            const std::size_t which = (turn + static_cast<std::size_t>(round)) % commands.size();
            const double ms = TimeToFirstFrame(commands[which]);
            if (ms < 0) {
                std::fprintf(stderr, "\n%s failed to start\n", commands[which].c_str());
                return 1;
            }
            times[which].push_back(ms);
        }
        for (std::size_t which = 0; which < commands.size(); ++which) {
            // Each program gained exactly one time this round, so the last entry is this round's,
            // printed in command order whatever the running order was.
            std::printf(" [%zu]=%.2fms", which, times[which].back());
        }
        std::printf("\n");
    }
    // Index 1 is BARE; the argument check above guarantees that it exists.
    const double bare = Median(times[1]);
    for (std::size_t which = 0; which < commands.size(); ++which) {
        const double median = Median(times[which]);
        std::printf("startup [%zu] %s: median %.2f ms over %d rounds, %.3f x bare\n", which, commands[which].c_str(),
                    median, rounds, median / bare);
    }
    return 0;
}
