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
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>

extern char** environ;

namespace platform_internal {

// The answer so far, within the protocol's longest: upAnswer, then okAnswer.
constexpr size_t longestReply = std::char_traits<char>::length(message_box_protocol::upAnswer) +
                                std::char_traits<char>::length(message_box_protocol::okAnswer);

struct ShownBox {
    pid_t group;  // the box's process, leader of its group
    int answer;   // the pipe's read end
    std::chrono::steady_clock::time_point confirmBy;
    char reply[longestReply + 1];
    size_t replyLength;
};

namespace {

using namespace message_box_protocol;

// Once the executable was replaced on disk, /proc/self/exe reads
// ".../orvane-demo (deleted)"; only its folder is taken, which a rename over
// the file leaves as it was. False when the path does not fit in helper.
bool HelperPath(char (&helper)[PATH_MAX])
{
    const ssize_t length = readlink("/proc/self/exe", helper, sizeof(helper) - 1);
    if (length <= 0) {
        return false;
    }
    helper[length] = '\0';
    char* folderEnd = std::strrchr(helper, '/') + 1;
    const size_t room = sizeof(helper) - static_cast<size_t>(folderEnd - helper);
    return std::snprintf(folderEnd, room, "%s", programName) < static_cast<int>(room);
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

// Nothing here allocates but the file actions, whose failure is a box that
// could not start.
pid_t Spawn(const char* helper, int writeEnd, const char* text, const char* caption, UINT type)
{
    char parent[24];
    std::snprintf(parent, sizeof parent, "%ld", static_cast<long>(getpid()));
    const char* icon = (type & MB_ICONERROR) != 0 ? boxIconError : boxIconInformation;
    const char* arguments[] = {helper, parent, StartVideo().driver.c_str(), icon, caption, text, nullptr};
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
    pid_t box = 0;
    const int failed = posix_spawn_file_actions_adddup2(&actions, writeEnd, answerDescriptor) != 0 ||
                       posix_spawn_file_actions_addclosefrom_np(&actions, answerDescriptor + 1) != 0 ||
                       posix_spawn(&box, helper, &actions, &attributes, const_cast<char**>(arguments), environ) != 0;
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

// Once a box is to be shown, nothing allocates but its record and the
// spawn's file actions; when either fails, no box is shown.
BoxHandle ShowBox(HWND, const char* text, const char* caption, UINT type)
{
    char helper[PATH_MAX];
    std::unique_ptr<ShownBox> box(HelperPath(helper) ? new (std::nothrow) ShownBox{} : nullptr);
    int ends[2];
    if (!box || pipe2(ends, O_CLOEXEC) != 0) {
        return nullptr;
    }
    if (!MoveAboveAnswerDescriptor(ends[1])) {
        close(ends[0]);
        return nullptr;
    }
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    box->group = Spawn(helper, ends[1], text, caption, type);
    close(ends[1]);
    if (box->group == 0) {
        close(ends[0]);
        return nullptr;
    }
    box->answer = ends[0];
    box->confirmBy = std::chrono::steady_clock::now() + std::chrono::seconds(confirmSeconds);
    return BoxHandle(box.release());
}

// An answer other than the protocol's is garbage, and a box not confirmed in
// time never came: either box is ended at once, and counts as never shown.
bool BoxIsUp(ShownBox& box)
{
    char fullAnswer[longestReply + 1];
    std::snprintf(fullAnswer, sizeof fullAnswer, "%s%s", upAnswer, okAnswer);
    for (;;) {
        const ssize_t read = ::read(box.answer, box.reply + box.replyLength, longestReply + 1 - box.replyLength);
        if (read > 0) {
            box.replyLength += static_cast<size_t>(read);
            if (box.replyLength > longestReply || std::memcmp(box.reply, fullAnswer, box.replyLength) != 0) {
                break;
            }
        } else if (read < 0 && errno == EINTR) {
            continue;
        } else if (read < 0 && errno == EAGAIN) {
            if (BoxConfirmed(box) || std::chrono::steady_clock::now() < box.confirmBy) {
                return true;
            }
            break;
        } else {
            return false;
        }
    }
    kill(-box.group, SIGKILL);
    box.replyLength = 0;
    return false;
}

bool BoxConfirmed(ShownBox& box)
{
    return box.replyLength >= std::strlen(upAnswer);
}

bool AnsweredOk(ShownBox& box)
{
    return box.replyLength == longestReply;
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
