// State shared by the parts of the Win32 layer: window classes, window
// records, the message queue, GL contexts and the test controls. Everything
// runs on the one thread that uses the layer; nothing here is locked.
#ifndef ORVANE_PLATFORM_INTERNAL_H
#define ORVANE_PLATFORM_INTERNAL_H

#include <windows.h>

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform_internal {

struct WindowClass {
    std::string name;
    HINSTANCE instance;
    WNDPROC procedure;
    HCURSOR cursor;
    HICON icon;
    ATOM atom;
};

// A window as the program sees it. The native SDL window exists from the end
// of CreateWindowExA on (earlier when WM_CREATE sets a pixel format); it is
// replaced once, by an OpenGL one, when the pixel format is set.
struct WindowRecord {
    HWND handle;
    const WindowClass* windowClass;
    std::string title;
    LONG style;
    bool defaultPosition;
    int x;
    int y;
    int width;
    int height;
    bool visible;
    bool topmost;
    bool destroying;
    int pixelFormat;  // 0: none set
    bool surfaceMeasured;
    PIXELFORMATDESCRIPTOR surface;  // what the GL surface has, once measured
    SDL_Window* native;
    bool fullscreen;  // the display mode was applied to this window
    int windowedWidth;
    int windowedHeight;
};

struct MessageHooks {
    std::function<void(HWND)> swapBuffers;
    std::function<void(const MSG&)> dispatchMessage;
    // Set: MessageBoxA shows nothing and returns IDOK.
    std::function<void(HWND owner, const char* text, const char* shownCaption, bool captionWasNull, UINT type)>
        answerMessageBox;
};

// Video: SDL's video subsystem on a real display. False when SDL cannot open
// one, including its silent fall-back to the offscreen driver when that
// driver was not asked for.
bool VideoAvailable();
// Once the X display is open: losing it ends the process with a message on
// standard error and this exit code.
constexpr int displayLostExitCode = 2;
void EndProcessWhenDisplayIsLost();

// Windows and classes.
const WindowClass* FindWindowClass(LPCSTR name, HINSTANCE instance);
WindowRecord* FindWindowRecord(HWND window);
WindowRecord* FindWindowRecordByNativeId(Uint32 windowId);
std::map<uintptr_t, WindowRecord>& WindowRecords();

// Native windows.
bool CreateNativeWindow(WindowRecord& record, const PIXELFORMATDESCRIPTOR* glFormat);
void ReleaseNativeWindow(WindowRecord& record);
void ApplyBorder(WindowRecord& record);
// Destroys the native windows retired while a GL context was current on them,
// once no context is current on them any more.
void DestroyRetiredNativeWindows();

// The message queue.
void DropMessagesFor(HWND window);
MessageHooks& Hooks();

// The keyboard: Win32 virtual-key codes for SDL key codes and back; 0 where
// there is none.
int VirtualKeyFromSdl(SDL_Keycode key);
SDL_Keycode SdlKeyFromVirtualKey(int virtualKey);

// GL contexts: the native window the current context draws to, if any.
SDL_Window* CurrentContextWindow();

// Display modes, in Win32 terms.
struct DisplayModeInfo {
    int width;
    int height;
    int bitsPerPixel;
    int refreshRate;
};
bool CurrentDisplayModeInfo(DisplayModeInfo& mode);
struct DisplayModeEntry {
    DisplayModeInfo info;
    bool passesTest;
};
// A table in place of SDL's modes; the real display is then never changed.
void UseDisplayModeTable(const std::vector<DisplayModeEntry>& modes, size_t defaultIndex);
bool CurrentDisplayModeEntry(DisplayModeEntry& mode);
const std::vector<DWORD>& DisplayChanges();
void UseRealDisplayModes();
// Win32 undoes a program's temporary display change when it ends; so does
// the entry point, with this.
void RestoreChangedDisplayMode();

// Device contexts carry their window's handle value; the screen's has none.
HWND WindowOfDeviceContext(HDC deviceContext);

// The cursor's display counter: shown while it is 0 or more.
int CursorCounter();

// Test controls.
void SetWindowCreationFailure(bool fail);

}  // namespace platform_internal

#endif
