// The process of one message box: orvane-message-box beside the program's
// executable, started with posix_spawn in a process group of its own, with
// every signal at its default and none blocked, whatever the program
// inherited (SIGCHLD or SIGTERM ignored through exec), and with descriptors
// 0, 1, 2 and its answer pipe only, whatever the program's caller left open.
// Its answer comes on a pipe; how it exits never matters.
#include "../Backend.h"
#include "../Video.h"
#include "../../messagebox/BoxProtocol.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace platform_internal {

struct ShownBox {
    pid_t group;  // the box's process, leader of its group
    int answer;   // the pipe's read end
    std::string reply;
};

namespace {

using namespace message_box_protocol;

// Once the executable was replaced on disk, /proc/self/exe reads
// ".../orvane-demo (deleted)"; only its folder is taken, which a rename over
// the file leaves as it was.
std::string HelperPath()
{
    char executable[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    if (length <= 0) {
        return "";
    }
    std::string folder(executable, static_cast<size_t>(length));
    folder.erase(folder.rfind('/') + 1);
    return folder + programName;
}

// Descriptor 3 of the box is a copy of writeEnd: a pipe's end kept at 3
// itself would keep its close-on-exec flag.
bool MoveAboveAnswerDescriptor(int& descriptor)
{
    if (descriptor > answerDescriptor) {
        return true;
    }
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, answerDescriptor + 1);
    close(descriptor);
    descriptor = moved;
    return moved >= 0;
}

pid_t Spawn(const std::string& helper, int writeEnd, const char* text, const char* caption, UINT type)
{
    const std::string parent = std::to_string(getpid());
    const char* icon = (type & MB_ICONERROR) != 0 ? boxIconError : boxIconInformation;
    const char* arguments[] = {helper.c_str(), parent.c_str(), StartVideo().driver.c_str(), icon, caption,
                               text,           nullptr};
    static_assert(sizeof(arguments) / sizeof(arguments[0]) == argumentCount + 1, "");

    sigset_t signals;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    posix_spawnattr_setpgroup(&attributes, 0);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, answerDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions, answerDescriptor + 1);

    pid_t box = 0;
    const int failed = posix_spawn(&box, helper.c_str(), &actions, &attributes, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed == 0 ? box : 0;
}

// An error other than EINTR means there is nothing left to wait for: with
// SIGCHLD ignored the box was reaped as it ended.
bool Reaped(pid_t box, int options)
{
    for (;;) {
        const pid_t waited = waitpid(box, nullptr, options);
        if (waited == box || (waited < 0 && errno != EINTR)) {
            return true;
        }
        if (waited == 0) {
            return false;
        }
    }
}

}  // namespace

BoxHandle ShowBox(HWND, const char* text, const char* caption, UINT type)
{
    const std::string helper = HelperPath();
    if (helper.empty()) {
        return nullptr;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return nullptr;
    }
    if (!MoveAboveAnswerDescriptor(ends[1])) {
        close(ends[0]);
        return nullptr;
    }
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const pid_t group = Spawn(helper, ends[1], text, caption, type);
    close(ends[1]);
    if (group == 0) {
        close(ends[0]);
        return nullptr;
    }
    return BoxHandle(new ShownBox{group, ends[0], ""});
}

// An answer longer than the protocol's is garbage: the box is ended at once,
// and counts as never shown.
bool BoxIsUp(ShownBox& box)
{
    const size_t longestAnswer = std::strlen(okAnswer);
    char chunk[64];
    for (;;) {
        const ssize_t read = ::read(box.answer, chunk, sizeof chunk);
        if (read > 0) {
            box.reply.append(chunk, static_cast<size_t>(read));
            if (box.reply.size() > longestAnswer) {
                kill(-box.group, SIGKILL);
                box.reply.clear();
                return false;
            }
        } else if (read < 0 && errno == EINTR) {
            continue;
        } else {
            return read < 0 && errno == EAGAIN;
        }
    }
}

bool AnsweredOk(ShownBox& box)
{
    return box.reply == okAnswer;
}

// SIGKILL after half a second of SIGTERM for the box's whole group.
void BoxCloser::operator()(ShownBox* box) const
{
    using namespace std::chrono;
    kill(-box->group, SIGTERM);
    const auto deadline = steady_clock::now() + milliseconds(500);
    while (!Reaped(box->group, WNOHANG)) {
        if (steady_clock::now() >= deadline) {
            kill(-box->group, SIGKILL);
            Reaped(box->group, 0);
            break;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    close(box->answer);
    delete box;
}

// Waits a little for input, or for the box, between rounds of messages.
void WaitForBoxInput()
{
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_WaitEventTimeout(nullptr, 10);
    } else {
        SDL_Delay(10);
    }
}

}  // namespace platform_internal
