// The first display's mode through XRandR, apart from SDL: SDL switches a
// mode with the mode list it read at start, so a mode the server has removed
// since leaves the output without any mode, and SDL cannot set one again
// because the output has lost its CRTC. The output and CRTC SDL shows the
// first display on are the screen's primary output and its CRTC.
#include "X11Window.h"

#include <X11/extensions/Xrandr.h>

#include <memory>

namespace platform_internal {
namespace {

struct Resources {
    Display* display;
    ::Window root;
    std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> screen{nullptr, XRRFreeScreenResources};
};

bool ReadResources(Display* display, Resources& found)
{
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || !XRRQueryExtension(display, &eventBase, &errorBase)) {
        return false;
    }
    found.display = display;
    found.root = DefaultRootWindow(display);
    found.screen.reset(XRRGetScreenResourcesCurrent(display, found.root));
    return found.screen != nullptr;
}

// The primary output's CRTC, or the first CRTC in use where none is primary;
// 0 when the output has none.
RRCrtc FirstCrtc(const Resources& resources)
{
    const RROutput primary = XRRGetOutputPrimary(resources.display, resources.root);
    for (int index = 0; index < resources.screen->noutput; ++index) {
        const RROutput output = resources.screen->outputs[index];
        std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> info{
            XRRGetOutputInfo(resources.display, resources.screen.get(), output), XRRFreeOutputInfo};
        if (info != nullptr && (primary != 0 ? output == primary : info->crtc != 0)) {
            return info->crtc;
        }
    }
    return 0;
}

using CrtcInfo = std::unique_ptr<XRRCrtcInfo, decltype(&XRRFreeCrtcInfo)>;

CrtcInfo ReadCrtc(const Resources& resources, RRCrtc crtc)
{
    return CrtcInfo{crtc != 0 ? XRRGetCrtcInfo(resources.display, resources.screen.get(), crtc) : nullptr,
                    XRRFreeCrtcInfo};
}

Display* ConnectionOf(SDL_Window* native)
{
    X11Window window{};
    return FindX11Window(native, window) ? window.display : nullptr;
}

}  // namespace

void RecordShownMode(SDL_Window* native)
{
    ShownDisplayMode& shown = Layer().displayModes.shown;
    Resources resources{};
    if (shown.recorded || !ReadResources(ConnectionOf(native), resources)) {
        return;
    }
    const RRCrtc crtc = FirstCrtc(resources);
    const CrtcInfo info = ReadCrtc(resources, crtc);
    if (info == nullptr || info->mode == 0) {
        return;
    }
    const int screen = DefaultScreen(resources.display);
    shown = ShownDisplayMode{true,
                             resources.display,
                             crtc,
                             info->mode,
                             info->x,
                             info->y,
                             info->rotation,
                             {info->outputs, info->outputs + info->noutput},
                             DisplayWidth(resources.display, screen),
                             DisplayHeight(resources.display, screen),
                             DisplayWidthMM(resources.display, screen),
                             DisplayHeightMM(resources.display, screen)};
}

// The CRTC is let go first, so that the screen may shrink to the kept size.
bool PutBackShownMode()
{
    const ShownDisplayMode& shown = Layer().displayModes.shown;
    Resources resources{};
    if (!shown.recorded || !ReadResources(static_cast<Display*>(shown.connection), resources)) {
        return true;
    }
    const CrtcInfo info = ReadCrtc(resources, shown.crtc);
    if (info != nullptr && info->mode == shown.mode && info->x == shown.x && info->y == shown.y) {
        return true;
    }
    std::vector<RROutput> outputs(shown.outputs.begin(), shown.outputs.end());
    return SucceedsWithoutProtocolErrors(resources.display, [&] {
        XRRSetCrtcConfig(resources.display, resources.screen.get(), shown.crtc, CurrentTime, 0, 0, None, RR_Rotate_0,
                         nullptr, 0);
        XRRSetScreenSize(resources.display, resources.root, shown.screenWidth, shown.screenHeight, shown.screenWidthMm,
                         shown.screenHeightMm);
        XRRSetCrtcConfig(resources.display, resources.screen.get(), shown.crtc, CurrentTime, shown.x, shown.y,
                         shown.mode, shown.rotation, outputs.data(), static_cast<int>(outputs.size()));
    });
}

}  // namespace platform_internal
