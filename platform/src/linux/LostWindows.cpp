// Native windows that another program destroyed (xdotool windowclose, a
// window manager's kill): X tells with a DestroyNotify on the window, which
// SDL hands on as a window-system event, or with the first error of a
// request on it (BadWindow, BadDrawable, GLX's BadCurrentWindow of a swap),
// whichever comes first. An error is held until a request of the layer's own
// shows whether the window is still there: reported if it is, dropped if not.
#include "X11Window.h"

#include "../Gl.h"
#include "../Window.h"

#include <SDL_syswm.h>

namespace platform_internal {
namespace {

// The window of the layer whose native window is the X window id, or null.
WindowRecord* RecordOfX11Window(::Window id)
{
    for (auto& entry : Layer().windowRecords) {
        X11Window native{};
        if (FindX11Window(entry.second.native, native) && native.window == id) {
            return &entry.second;
        }
    }
    return nullptr;
}

bool StillThere(const X11Window& native)
{
    XWindowAttributes attributes{};
    return SucceedsWithoutProtocolErrors(native.display,
                                         [&] { XGetWindowAttributes(native.display, native.window, &attributes); });
}

// Learnt from the server once there is a native window.
void LearnGlxRequest(ProtocolErrors& errors)
{
    X11Window native{};
    if (errors.glxRequest != 0 || Layer().windowRecords.empty() ||
        !FindX11Window(Layer().windowRecords.begin()->second.native, native)) {
        return;
    }
    int request = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(native.display, "GLX", &request, &firstEvent, &firstError)) {
        errors.glxRequest = request;
    }
}

// Held reports are given out, or dropped for a window found gone.
void SettleHeldReports()
{
    ProtocolErrors& errors = Layer().protocolErrors;
    LearnGlxRequest(errors);
    std::vector<ProtocolErrors::HeldReport> held;
    held.swap(errors.heldReports);
    for (const ProtocolErrors::HeldReport& report : held) {
        WindowRecord* record = RecordOfX11Window(report.window);
        X11Window native{};
        if (errors.lostWindows.count(report.window) == 0 && record != nullptr &&
            FindX11Window(record->native, native) && !StillThere(native)) {
            errors.lostWindows.insert(report.window);
        }
        if (errors.lostWindows.count(report.window) == 0) {
            ReportOnce(report.kind, report.text);
        }
    }
}

}  // namespace

::Window WindowOfError(const XErrorEvent& error)
{
    if (RecordOfX11Window(error.resourceid) != nullptr) {
        return error.resourceid;
    }
    X11Window current{};
    const int glx = Layer().protocolErrors.glxRequest;
    if (glx != 0 && error.request_code == glx && FindX11Window(CurrentContextWindow(), current)) {
        return current.window;
    }
    return 0;
}

void NoteNativeEvent(const SDL_Event& event)
{
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return;
    }
    const XEvent& x11 = event.syswm.msg->msg.x11.event;
    // A window selecting its own structure events hears of its children too.
    if (x11.type == DestroyNotify && x11.xdestroywindow.window == x11.xdestroywindow.event &&
        RecordOfX11Window(x11.xdestroywindow.window) != nullptr) {
        Layer().protocolErrors.lostWindows.insert(x11.xdestroywindow.window);
    }
}

// SDL hides a window before it destroys it and, for a window it takes for
// mapped, waits for the UnmapNotify of its own unmapping, which a window no
// longer there never gets: one put in Xlib's queue ends that wait at once
// (SDL ignores it for a window it no longer has).
void DestroyLostNativeWindow(SDL_Window* native)
{
    X11Window lost{};
    if (FindX11Window(native, lost)) {
        XEvent unmapped{};
        unmapped.xunmap.type = UnmapNotify;
        unmapped.xunmap.display = lost.display;
        unmapped.xunmap.event = lost.window;
        unmapped.xunmap.window = lost.window;
        XPutBackEvent(lost.display, &unmapped);
    }
    SDL_DestroyWindow(native);
}

HWND TakeLostWindow()
{
    SettleHeldReports();
    for (unsigned long id : Layer().protocolErrors.lostWindows) {
        WindowRecord* record = RecordOfX11Window(id);
        if (record != nullptr && !record->destroying) {
            return record->handle;
        }
    }
    return nullptr;
}

}  // namespace platform_internal
