// The Win32 layer's one state structure: window classes, window records, the
// message queue, GL contexts, display modes and the browser's frame counts.
// Everything runs on the one thread that uses the layer; nothing here is
// locked.
#ifndef ORVANE_PLATFORM_STATE_H
#define ORVANE_PLATFORM_STATE_H

#include "Video.h"

#include <windows.h>

#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace platform_internal {

struct WindowClass {
    std::string name;
    HINSTANCE instance;
    WNDPROC procedure;
    HCURSOR cursor;
    HICON icon;
    ATOM atom;
    int windows = 0;  // of this class; only a class without any unregisters
};

// A window as the program sees it. The native SDL window exists from the end
// of CreateWindowExA on (earlier when WM_CREATE sets a pixel format); it is
// replaced once, by an OpenGL one, when the pixel format is set.
struct WindowRecord {
    HWND handle;
    WindowClass* windowClass;
    std::string title;
    LONG style;
    // Set while the frame still shows frameStyle: Win32 computes the
    // frame anew only at SetWindowPos with SWP_FRAMECHANGED or a new size.
    bool frameChangePending;
    LONG frameStyle;
    bool defaultPosition;
    int x;
    int y;
    int width;
    int height;
    bool visible;
    bool needsPaint;     // shown since DefWindowProcA last validated it
    bool placementSent;  // the first WM_SIZE and WM_MOVE went out
    bool disabled;       // owner of a message box: its input is discarded
    bool topmost;
    bool destroying;
    int pixelFormat;  // 0: none set
    bool surfaceMeasured;
    PIXELFORMATDESCRIPTOR surface;  // what the GL surface has, once measured
    SDL_Window* native;
    bool fullscreen;      // SDL shows the display mode through this window
    bool framePresented;  // the native window has shown a frame
};

// Display modes, in Win32 terms.
struct DisplayModeInfo {
    int width;
    int height;
    int bitsPerPixel;
    int refreshRate;
};
struct DisplayModeEntry {
    DisplayModeInfo info;
    bool passesTest;
};
struct DisplayModeRecord {
    DisplayModeEntry entry;
    SDL_DisplayMode native;  // zero for a table's modes
};
// What the display showed before the layer first changed its mode, for the
// backend to put back where SDL cannot (on X, the output's XRandR CRTC).
struct ShownDisplayMode {
    bool recorded = false;
    void* connection = nullptr;  // the window system's, which SDL keeps open
    unsigned long crtc = 0;
    unsigned long mode = 0;
    int x = 0;
    int y = 0;
    unsigned short rotation = 0;
    std::vector<unsigned long> outputs;
    int screenWidth = 0;
    int screenHeight = 0;
    int screenWidthMm = 0;
    int screenHeightMm = 0;
};
struct DisplayModeList {
    bool loaded = false;
    bool table = false;  // the test controls' table instead of SDL's modes
    std::vector<DisplayModeRecord> list;
    size_t defaultIndex = 0;
    size_t current = 0;
    std::vector<DWORD> changes;  // the flags of every successful change
    // The record EnumDisplaySettingsA filled last, and what it put there:
    // ChangeDisplaySettingsA answers for that very mode while it is unchanged.
    const DEVMODEA* enumeratedRecord = nullptr;
    DEVMODEA enumeratedFields{};
    size_t enumeratedIndex = 0;
    ShownDisplayMode shown;
};

// Handle values are never reused, so a handle kept after its object is gone
// stays invalid instead of naming a newer one; a reset keeps counting.
struct HandleCounters {
    ATOM nextAtom = 0xC000;
    uintptr_t nextWindowHandle = 0x10000;
    uintptr_t nextContextHandle = 0x20000;
};

// What the keyboard's modifiers are doing, for the system-key rules.
struct KeyboardState {
    bool altHeld = false;
    bool controlHeld = false;
    // No other key went down since Alt did: its release is then a system key.
    bool altAlone = false;
};

// X protocol errors: each kind (error code, the request's major and minor
// code) reported once, and the count caught while a call is watched for them.
using ProtocolErrorKind = std::tuple<int, int, int>;
struct ProtocolErrors {
    std::set<ProtocolErrorKind> reported;
    int caught = 0;
    // Native windows of the layer's that another program destroyed, by the
    // window system's id: the errors their later use causes are expected.
    std::set<unsigned long> lostWindows;
    // Reports of errors on a native window of the layer's, held until it is
    // known whether the window is still there.
    struct HeldReport {
        unsigned long window;
        ProtocolErrorKind kind;
        std::string text;
    };
    std::vector<HeldReport> heldReports;
    // GLX's major request code, a fact of the server's, once learnt.
    int glxRequest = 0;
};

// Frames swapped in the browser, in all and as PeekMessageA saw them last.
struct PageTurns {
    unsigned swappedFrames = 0;
    unsigned swappedFramesAtLastPeek = 0;
};

// Everything the layer keeps between calls.
struct LayerState {
    std::vector<std::unique_ptr<WindowClass>> windowClasses;
    std::map<uintptr_t, WindowRecord> windowRecords;
    // The windows from the top of the z-order down, top-most ones first. A new
    // window goes on top of the windows that are not top-most.
    std::vector<HWND> zOrder;
    // Native windows retired while a GL context was current on them.
    std::vector<SDL_Window*> retiredNativeWindows;
    HWND activeWindow = nullptr;

    std::deque<MSG> messageQueue;
    bool quitPending = false;
    int quitCode = 0;
    KeyboardState keyboard;

    std::map<uintptr_t, SDL_GLContext> contexts;
    HGLRC currentContext = nullptr;
    // Current when another program destroyed their window: a driver may not
    // survive deleting them (zink frees the killed swapchain twice), so they
    // go with the process.
    std::set<HGLRC> contextsKeptToTheEnd;
    std::vector<PIXELFORMATDESCRIPTOR> chosenFormats;  // pixel format n is entry n - 1
    ProtocolErrors protocolErrors;
    // Device contexts taken with GetDC and not given back, by window (null:
    // the screen).
    std::map<HWND, int> outstandingDeviceContexts;

    DisplayModeList displayModes;
    int cursorCounter = 0;  // shown while it is 0 or more
    HandleCounters handles;
    PageTurns pageTurns;
    // Set once SDL's video runs (StartVideo).
    std::optional<VideoCapabilities> video;
};

// The one instance, created on first use.
LayerState& Layer();
// Destroys every native window and GL context, puts the display back in its
// default mode and the state and the test controls back as they were at
// start; handles keep counting, and SDL's video, once running, stays so.
void ResetLayer();

}  // namespace platform_internal

#endif
