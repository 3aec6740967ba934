// The X window under a native SDL window, the X connection watched, and X
// requests watched for the protocol errors they cause (DisplayConnection.cpp).
#pragma once

#include "../Backend.h"

#include <X11/Xlib.h>

#include <string>

namespace platform_internal {

// Once the X display is open: losing it ends the process with a message on
// standard error and this exit code; a request the server refuses is
// reported there, each kind of error once, and the process goes on.
constexpr int displayLostExitCode = 2;
void WatchDisplayConnection();

struct X11Window {
    Display* display;
    ::Window window;
};

// False when SDL does not show the native window through X.
bool FindX11Window(SDL_Window* native, X11Window& found);

// The native window of the layer's that an error is about, or 0: the one it
// names, or for a GLX request that names none (a swap's BadCurrentWindow)
// the current context's (LostWindows.cpp).
::Window WindowOfError(const XErrorEvent& error);
// Writes a report of an X error on standard error, once for each kind.
void ReportOnce(const ProtocolErrorKind& kind, const std::string& report);

// Runs call with the protocol errors it causes on display caught instead of
// reported: false if there was one.
bool SucceedsWithoutProtocolErrors(Display* display, const std::function<void()>& call);

// Says on standard error that the display ("X display :1") went away and
// ends the process with displayLostExitCode, without exit handlers. Of the
// threads that find the loss the first says it; the others wait for the end
// (ConnectionWatch.cpp).
[[noreturn]] void EndForLostDisplay(const std::string& display);

}  // namespace platform_internal
