// Errors of the X connection while the program runs.
//
// The end of the connection (the server killed, the session closed): Xlib
// calls the I/O handler on the first failed request or read; it must not
// return. Xlib's own handler exits with 1, the code of a normal end, so the
// program's callers could not tell the two apart.
//
// A refused request (a protocol error): Xlib's own handler, and SDL's, which
// hands on to it, end the process. A GL driver meets such errors where the
// program can do nothing about them (a swap on a window the server no longer
// has, a context the server will not make), so they are reported instead, each
// kind once, and the program goes on. Errors on a window that another program
// destroyed are expected and not reported.
#include "X11Window.h"

#include <SDL_syswm.h>

#include <cstdio>
#include <string>

namespace platform_internal {
namespace {

// Requests of the core protocol have major codes below this; the others
// belong to extensions.
constexpr int firstExtensionRequest = 128;

int DisplayLost(Display* display)
{
    // Nothing that needs the display may run any more.
    EndForLostDisplay(std::string("X display ") + (display != nullptr ? DisplayString(display) : ""));
}

// Only Xlib's local tables are read: a handler must not talk to the server.
std::string RequestName(Display* display, const XErrorEvent& error)
{
    const std::string major = std::to_string(error.request_code);
    if (error.request_code >= firstExtensionRequest) {
        return "extension request " + major + "." + std::to_string(error.minor_code);
    }
    char name[128] = "";
    XGetErrorDatabaseText(display, "XRequest", major.c_str(), "", name, sizeof(name));
    return name[0] != '\0' ? std::string(name) + " (request " + major + ")" : "request " + major;
}

// An error on a native window of the layer's waits until it is known whether
// another program destroyed that window (LostWindows.cpp).
int ReportProtocolError(Display* display, XErrorEvent* error)
{
    ProtocolErrors& errors = Layer().protocolErrors;
    const ProtocolErrorKind kind{error->error_code, error->request_code, error->minor_code};
    if (errors.lostWindows.count(error->resourceid) != 0 || errors.reported.count(kind) != 0) {
        return 0;
    }
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof(text));
    const std::string report = "The X server refused " + RequestName(display, *error) + ": " + text +
                               ". The program goes on; this error is not reported again.";
    const ::Window window = WindowOfError(*error);
    if (window != 0) {
        errors.heldReports.push_back(ProtocolErrors::HeldReport{window, kind, report});
    } else {
        ReportOnce(kind, report);
    }
    return 0;
}

int CatchProtocolError(Display*, XErrorEvent*)
{
    ++Layer().protocolErrors.caught;
    return 0;
}

}  // namespace

void ReportOnce(const ProtocolErrorKind& kind, const std::string& report)
{
    if (Layer().protocolErrors.reported.insert(kind).second) {
        std::fprintf(stderr, "%s\n", report.c_str());
        std::fflush(stderr);
    }
}

// The window-system events tell of windows that other programs destroy.
void WatchDisplayConnection()
{
    XSetIOErrorHandler(DisplayLost);
    XSetErrorHandler(ReportProtocolError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool FindX11Window(SDL_Window* native, X11Window& found)
{
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (native == nullptr || SDL_GetWindowWMInfo(native, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    found = X11Window{info.info.x11.display, info.info.x11.window};
    return true;
}

bool SucceedsWithoutProtocolErrors(SDL_Window* window, const std::function<void()>& call)
{
    X11Window native{};
    if (!FindX11Window(window, native)) {
        call();
        return true;
    }
    return SucceedsWithoutProtocolErrors(native.display, call);
}

bool SucceedsWithoutProtocolErrors(Display* display, const std::function<void()>& call)
{
    // Requests still queued from before are answered under the handler in place.
    XSync(display, False);
    Layer().protocolErrors.caught = 0;
    const XErrorHandler previous = XSetErrorHandler(CatchProtocolError);
    call();
    XSync(display, False);
    XSetErrorHandler(previous);
    return Layer().protocolErrors.caught == 0;
}

}  // namespace platform_internal
