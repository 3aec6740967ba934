// The frame a window manager draws around a native window. Win32 places a
// window by the corner of its outer rectangle, frame included; SDL places it
// by the corner of its client area. The two lie apart by the frame's left and
// top borders.
#include "X11Window.h"

#include <X11/Xatom.h>

namespace platform_internal {
namespace {

constexpr Uint32 frameWaitMilliseconds = 200;

// The top-level X window that holds the native window: the frame a window
// manager put around it, or the window itself. Read from the server, it does
// not lag behind the window manager as SDL's events can. A window manager
// may destroy a frame while it is looked at: an error then.
bool FindTopLevel(const X11Window& native, ::Window& topLevel, XWindowAttributes& attributes)
{
    ::Window window = native.window;
    bool found = false;
    const bool clean = SucceedsWithoutProtocolErrors(native.display, [&] {
        for (;;) {
            ::Window root = 0;
            ::Window parent = 0;
            ::Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(native.display, window, &root, &parent, &children, &count) == 0) {
                break;
            }
            if (children != nullptr) {
                XFree(children);
            }
            if (parent == root) {
                found = XGetWindowAttributes(native.display, window, &attributes) != 0;
                break;
            }
            window = parent;
        }
    });
    topLevel = window;
    return found && clean;
}

// Whether the window manager's frame, as it last announced it, has borders.
bool AnnouncedBorders(const X11Window& native)
{
    const Atom extents = XInternAtom(native.display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool borders = false;
    if (XGetWindowProperty(native.display, native.window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 4) {
            const long* sizes = reinterpret_cast<const long*>(data);
            borders = sizes[0] != 0 || sizes[1] != 0 || sizes[2] != 0 || sizes[3] != 0;
        }
        XFree(data);
    }
    return borders;
}

// The frame's left and top borders, as SDL reports them; it learns them from
// the window manager's events.
SDL_Point FrameOffset(SDL_Window* native)
{
    SDL_PumpEvents();
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(native, &top, &left, nullptr, nullptr) != 0) {
        return SDL_Point{0, 0};
    }
    return SDL_Point{left, top};
}

}  // namespace

SDL_Point OuterCorner(SDL_Window* native)
{
    X11Window window{};
    ::Window topLevel = 0;
    XWindowAttributes attributes{};
    if (FindX11Window(native, window) && FindTopLevel(window, topLevel, attributes)) {
        return SDL_Point{attributes.x, attributes.y};
    }
    const SDL_Point offset = FrameOffset(native);
    SDL_Point corner{0, 0};
    SDL_GetWindowPosition(native, &corner.x, &corner.y);
    return SDL_Point{corner.x - offset.x, corner.y - offset.y};
}

// SDL moves its X window to the client area's corner less the borders SDL
// knows of, so the frame's corner lands where it was asked for even while
// those borders are not yet up to date. SDL follows the window while it moves,
// through its frame: a hidden window is first let go by the window manager,
// which destroys that frame.
void PlaceOuterCorner(SDL_Window* native, int x, int y)
{
    if ((SDL_GetWindowFlags(native) & SDL_WINDOW_SHOWN) == 0) {
        AwaitFrame(native);
    }
    const SDL_Point offset = FrameOffset(native);
    SDL_SetWindowPosition(native, x + offset.x, y + offset.y);
}

void AwaitFrame(SDL_Window* native)
{
    X11Window window{};
    ::Window topLevel = 0;
    XWindowAttributes attributes{};
    if (!FindX11Window(native, window)) {
        return;
    }
    const bool shown = (SDL_GetWindowFlags(native) & SDL_WINDOW_SHOWN) != 0;
    const bool bordered = (SDL_GetWindowFlags(native) & SDL_WINDOW_BORDERLESS) == 0;
    const auto drawn = [&] {
        if (!FindTopLevel(window, topLevel, attributes)) {
            return false;
        }
        const bool framed = topLevel != window.window;
        return shown ? !framed || AnnouncedBorders(window) == bordered : !framed;
    };
    const Uint32 start = SDL_GetTicks();
    while (!drawn() && SDL_GetTicks() - start < frameWaitMilliseconds) {
        SDL_Delay(5);
    }
    SDL_PumpEvents();
}

}  // namespace platform_internal
