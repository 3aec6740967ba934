// State shared by the parts of the Win32 layer: window classes, window
// records, the message queue, GL contexts and the test controls. Everything
// runs on the one thread that uses the layer; nothing here is locked.
#ifndef ORVANE_PLATFORM_INTERNAL_H
#define ORVANE_PLATFORM_INTERNAL_H

#include <windows.h>

#include <SDL.h>

#include <deque>
#include <functional>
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

struct MessageHooks {
    std::function<void(HWND)> swapBuffers;
    std::function<void(const MSG&)> dispatchMessage;
    std::function<void(HDC, HGLRC)> makeCurrent;
    // Set: MessageBoxA shows nothing and returns IDOK.
    std::function<void(HWND owner, const char* text, const char* shownCaption, bool captionWasNull, UINT type)>
        answerMessageBox;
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
    // Set: GetDeviceCaps reports these in place of the current mode's.
    bool deviceCapsGiven = false;
    DisplayModeInfo deviceCaps{};
    // The test controls stand for a driver that refuses every mode, or only
    // full screen.
    bool sdlRefusesModes = false;
    bool sdlRefusesFullScreen = false;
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
    bool windowCreationFails = false;
    HWND activeWindow = nullptr;

    std::deque<MSG> messageQueue;
    bool quitPending = false;
    int quitCode = 0;
    MessageHooks hooks;
    KeyboardState keyboard;

    std::map<uintptr_t, SDL_GLContext> contexts;
    HGLRC currentContext = nullptr;
    std::vector<PIXELFORMATDESCRIPTOR> chosenFormats;  // pixel format n is entry n - 1
    // Set: what wglMakeCurrent takes for the context's GL_VERSION (a test control).
    std::optional<std::string> glVersionAnswer;
    ProtocolErrors protocolErrors;
    // Device contexts taken with GetDC and not given back, by window (null:
    // the screen).
    std::map<HWND, int> outstandingDeviceContexts;

    DisplayModeList displayModes;
    int cursorCounter = 0;  // shown while it is 0 or more
    HandleCounters handles;
};

// The one instance, created on first use.
LayerState& Layer();
// Every member the same (LayerComparison.cpp).
bool SameLayerState(const LayerState& a, const LayerState& b);
// Destroys every native window and GL context, puts the display back in its
// default mode and the state back as it was at start; handles keep counting.
void ResetLayer();

// What SDL's video driver can do, found once when video first starts.
struct VideoCapabilities {
    std::string driver;  // SDL's name for it
    // A real display, or the offscreen driver asked for. False also for
    // SDL's silent fall-back to the offscreen driver.
    bool available;
    bool showsMessageBoxes;  // not the offscreen or dummy driver
    // Wayland: a window shows only what a buffer gives it, so every native
    // window is an OpenGL one, and none appears before its first frame.
    bool everyWindowIsOpenGl;
};
const VideoCapabilities& Video();
// Once the X display is open: losing it ends the process with a message on
// standard error and this exit code; a request the server refuses is
// reported there, each kind of error once, and the process goes on.
constexpr int displayLostExitCode = 2;
void WatchDisplayConnection();
// From the first native window on, the end of the display's connection (X or
// Wayland) ends the process the same way, even while a GL driver blocks.
void WatchConnectionEnd(SDL_Window* native);
// Runs call with the X protocol errors it causes on the window's display
// caught instead of reported: false if there was one. Off X it only runs call.
bool SucceedsWithoutProtocolErrors(SDL_Window* window, const std::function<void()>& call);

// Windows and classes.
WindowClass* FindWindowClass(LPCSTR name, HINSTANCE instance);
WindowRecord* FindWindowRecord(HWND window);
WindowRecord* FindWindowRecordByNativeId(Uint32 windowId);
// Calls the window's procedure; 0 when the window is gone.
LRESULT SendToProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Lists a new window everywhere the layer keeps windows, and takes a
// destroyed one out of every such place: the z-order, the device-context
// counts, the active window, the queue and its class's count.
void LinkWindow(const WindowRecord& record);
void UnlinkWindow(HWND window);
// Puts the top-most windows first in the z-order, each group in its order.
void KeepTopMostFirst();
// Shows or hides without WM_SHOWWINDOW, as SetWindowPos does; a window
// that becomes visible needs painting, a hidden one loses activation.
void ChangeVisibility(HWND window, bool visible);
// Makes the window the active one: WM_ACTIVATE(WA_INACTIVE) to the one
// before, then WM_ACTIVATE(WA_ACTIVE) to it.
void Activate(HWND window);
// WM_MOVE and WM_SIZE with the client area's corner and size.
void SendMove(HWND window);
void SendSize(HWND window);

// Native windows.
bool CreateNativeWindow(WindowRecord& record, const PIXELFORMATDESCRIPTOR* glFormat);
void ReleaseNativeWindow(WindowRecord& record);
// The style the window's frame was last computed from, and computing it anew.
LONG FrameStyle(const WindowRecord& record);
void ApplyBorder(WindowRecord& record);
// The corner of a native window's outer rectangle, that of the frame a
// window manager draws around it (a window without a frame has none), and
// putting it there.
SDL_Point OuterCorner(SDL_Window* native);
void PlaceOuterCorner(SDL_Window* native, int x, int y);
// Waits a while at most until a window manager that frames the native window
// has done what was asked of it last: drawn the frame or none, or, for a
// hidden window, let it go.
void AwaitFrame(SDL_Window* native);
// Where a window appears only with its first frame (Wayland), a shown one
// that never drew gets a frame of the layer's own, in black.
void PresentFirstFrame(WindowRecord& record);
// Runs job with a new context current on native, then deletes it and makes
// the context before current again; false when no context could be made.
bool InShortLivedContext(SDL_Window* native, const std::function<void()>& job);
// Destroys the native windows retired while a GL context was current on them,
// once no context is current on them any more.
void DestroyRetiredNativeWindows();

// The message queue.
void DropMessagesFor(HWND window);

// The keyboard: Win32 virtual-key codes for SDL key codes and back; 0 where
// there is none.
int VirtualKeyFromSdl(SDL_Keycode key);
SDL_Keycode SdlKeyFromVirtualKey(int virtualKey);
struct KeyMessage {
    UINT message;  // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP
    bool altDown;  // the context bit
};
// The message of a key going down or up, from the Alt and Ctrl keys seen so
// far: Alt combinations and F10 are system keys, as is Alt itself unless
// another key came between its press and its release, or Ctrl is held.
KeyMessage KeyboardMessage(int virtualKey, bool down);

// GL contexts: the native window the current context draws to, if any.
SDL_Window* CurrentContextWindow();

bool CurrentDisplayModeInfo(DisplayModeInfo& mode);
// A table in place of SDL's modes; the real display is then never changed.
void UseDisplayModeTable(const std::vector<DisplayModeEntry>& modes, size_t defaultIndex);
bool CurrentDisplayModeEntry(DisplayModeEntry& mode);
// Takes the window into SDL's full screen or out of it, as its placement and
// the current mode ask (see DisplayModes.cpp); false when SDL refused.
bool FollowDisplayMode(WindowRecord& record);
// From now on SDL is taken to refuse every mode and full screen, or only
// full screen.
void RefuseDisplayModes();
void RefuseFullScreen();
// GetDeviceCaps's colour depth and refresh rate: the current mode's, unless
// the test controls gave others.
bool CurrentDeviceCaps(DisplayModeInfo& mode);
void ReportDeviceCaps(int bitsPerPixel, int refreshRate);
// Win32 undoes a program's temporary display change when it ends; so does
// the entry point, with this.
void RestoreChangedDisplayMode();

// Win32's modal loop around a message box: the owner is disabled, so its
// input is discarded, and the thread's messages are dispatched while boxIsUp
// says so, idle running whenever none is pending (empty: nothing). A WM_QUIT
// ends the loop; the box must then close, and the caller posts it again.
struct ModalOutcome {
    bool quit;
    WPARAM quitCode;
};
ModalOutcome RunModalLoop(HWND owner, const std::function<bool()>& boxIsUp, const std::function<void()>& idle);

// The browser's page (src/web/BrowserTurns.cpp). The program runs on the
// page's one thread, so it must give the browser turns: SwapBuffers finishes
// the frame as the page shows it and then waits for the browser's next frame;
// PeekMessageA yields when no frame was swapped since its last call, so that
// a loop that stops drawing still lets the page run. The desktop needs none.
#ifdef __EMSCRIPTEN__
void FinishFrameForPage();
void WaitForNextBrowserFrame();
void YieldToBrowserIfNoFrameSwapped();
#else
inline void FinishFrameForPage() {}
inline void WaitForNextBrowserFrame() {}
inline void YieldToBrowserIfNoFrameSwapped() {}
#endif

// Device contexts carry their window's handle value; the screen's has none.
HWND WindowOfDeviceContext(HDC deviceContext);
// Taken with GetDC and not yet given back with ReleaseDC.
int OutstandingDeviceContexts(HWND window);

}  // namespace platform_internal

#endif
