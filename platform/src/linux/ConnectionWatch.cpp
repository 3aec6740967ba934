// The end of the display's connection, seen even while the program's own
// thread is blocked: a GL driver can wait in a swap on a dead connection for
// many seconds before Xlib or SDL hear of it. A thread of the layer's own
// waits on the connection's descriptor for its hang-up alone (it never
// reads, so it takes nothing from Xlib's or the compositor's queue), then
// reports and ends the process as Xlib's handler for the loss does.
#include "X11Window.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>

struct wl_display;
extern "C" int wl_display_get_fd(wl_display* display);

namespace platform_internal {
namespace {

struct Connection {
    int descriptor;
    std::string description;  // "X display :1", "Wayland display wayland-0"
};

bool FindConnection(SDL_Window* native, Connection& found)
{
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(native, &info) == SDL_FALSE) {
        return false;
    }
    if (info.subsystem == SDL_SYSWM_X11) {
        found = {ConnectionNumber(info.info.x11.display),
                 std::string("X display ") + DisplayString(info.info.x11.display)};
        return true;
    }
    if (info.subsystem == SDL_SYSWM_WAYLAND) {
        const char* name = SDL_getenv("WAYLAND_DISPLAY");
        found = {wl_display_get_fd(info.info.wl.display),
                 std::string("Wayland display ") + (name != nullptr ? name : "wayland-0")};
        return true;
    }
    return false;
}

void AwaitHangUp(const Connection& connection)
{
    pollfd watched{connection.descriptor, POLLRDHUP, 0};
    for (;;) {
        if (poll(&watched, 1, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if ((watched.revents & POLLNVAL) != 0) {
            return;  // no longer a descriptor: nothing left to watch
        }
        if ((watched.revents & (POLLHUP | POLLERR | POLLRDHUP)) != 0) {
            break;
        }
    }
    EndForLostDisplay(connection.description);
}

}  // namespace

void EndForLostDisplay(const std::string& display)
{
    static std::atomic_flag said = ATOMIC_FLAG_INIT;
    if (said.test_and_set()) {
        // The other finder ends the process once it has said so.
        for (;;) {
            pause();
        }
    }
    std::fprintf(stderr, "The %s went away (its server ended or the session closed); exiting with code %d.\n",
                 display.c_str(), displayLostExitCode);
    std::fflush(stderr);
    _exit(displayLostExitCode);
}

void WatchConnectionEnd(SDL_Window* native)
{
    // One connection per process: SDL's video, once started, stays, and a
    // reset of the layer's state does not end it.
    static bool watching = false;
    Connection connection{};
    if (watching || native == nullptr || !FindConnection(native, connection)) {
        return;
    }
    watching = true;
    // Signals stay with the program's own thread.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    std::thread(AwaitHangUp, connection).detach();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace platform_internal
