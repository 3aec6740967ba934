#include "X11CloseRequest.h"

#include <X11/Xlib.h>
#include <X11/Xmu/WinUtil.h>
#include <X11/Xutil.h>

#include <cstring>

namespace test_support {
namespace {

// Other clients of the same server may destroy their windows while the
// tree is walked; a vanished window is skipped instead of ending the process.
int IgnoreVanishedWindow(Display*, XErrorEvent*)
{
    return 0;
}

bool Named(Display* display, Window window, const char* name)
{
    char* windowName = nullptr;
    if (XFetchName(display, window, &windowName) == 0 || windowName == nullptr) {
        return false;
    }
    const bool same = std::strcmp(windowName, name) == 0;
    XFree(windowName);
    return same;
}

void SendDeleteWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

int RequestCloseOfWindowsNamed(const char* name)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 0;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    int sent = 0;
    const XErrorHandler previousHandler = XSetErrorHandler(IgnoreVanishedWindow);
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int index = 0; index < count; ++index) {
            // A window manager puts each client window inside a frame of its own.
            const Window client = XmuClientWindow(display, children[index]);
            if (Named(display, client, name)) {
                SendDeleteWindow(display, client);
                ++sent;
            }
        }
        XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return sent;
}

}  // namespace test_support
