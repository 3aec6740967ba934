// Test-only controls of the Win32 layer. The program never includes this
// header; tests use it to stand in for the user and the machine.
#ifndef ORVANE_PLATFORM_TESTING_H
#define ORVANE_PLATFORM_TESTING_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace platform_testing {

struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;  // what the box showed: "Error" for a null caption
    bool captionWasNull;
    UINT type;
};

// While answering is on, MessageBoxA shows nothing: it records the box and
// returns IDOK at once. Off (the default), boxes are real SDL boxes.
void AnswerMessageBoxes(bool answer);
const std::vector<MessageBoxRecord>& RecordedMessageBoxes();
void ClearRecordedMessageBoxes();

// Queues an SDL keyboard event for the window, as the keyboard would:
// PeekMessageA later delivers it as WM_KEYDOWN or WM_KEYUP with virtualKey.
void PushKey(HWND window, int virtualKey, bool down, bool repeat);
// Queues the press of the window's close button (WM_CLOSE).
void PushCloseRequest(HWND window);

// The next CreateWindowExA returns null without creating anything.
void FailNextWindowCreation();

struct DisplayMode {
    int width;
    int height;
    int bitsPerPixel;
    int refreshRate;
    bool passesTest;  // what ChangeDisplaySettingsA(CDS_TEST) answers
};

// Replaces the display's mode list: EnumDisplaySettingsA lists these in
// order, GetDeviceCaps reports the current one, and ChangeDisplaySettingsA
// switches among them without touching the real display. The mode at
// defaultIndex is current at first and is what a null mode restores.
void UseDisplayModes(const std::vector<DisplayMode>& modes, int defaultIndex);
DisplayMode CurrentDisplayMode();
// Every successful ChangeDisplaySettingsA call, CDS_TEST excluded: its flags.
const std::vector<DWORD>& RecordedDisplayChanges();
// From now on GetDeviceCaps reports this colour depth and refresh rate,
// whatever the current mode lists, as some Windows drivers do (0 or 1: the
// hardware's default rate). UseDisplayModes keeps it; Reset ends it.
void ReportDeviceCaps(int bitsPerPixel, int refreshRate);

// Device contexts of the window taken with GetDC and not given back.
int OutstandingDeviceContexts(HWND window);
// The style the window's frame shows: the one of the last SetWindowPos that
// computed the frame (SWP_FRAMECHANGED or a new size), or of creation.
LONG FrameStyle(HWND window);

int CursorDisplayCounter();

// Called inside SwapBuffers before the buffers are swapped, with the device
// context's window; the back buffer can still be read there. Called also
// when that window is gone, with its stale handle.
void OnSwapBuffers(std::function<void(HWND)> hook);
// Called by DispatchMessageA before the window procedure runs.
void OnDispatchMessage(std::function<void(const MSG&)> hook);
// Called by wglMakeCurrent with its arguments while the previous context is
// still current.
void OnMakeCurrent(std::function<void(HDC, HGLRC)> hook);

// From now on wglMakeCurrent takes version for the GL_VERSION of every
// context it makes current, as a driver with broken version strings would
// give it (null: the context's own again). Reset ends it.
void AnswerGlVersion(const char* version);

// Destroys every window, class and GL context the layer holds, drops every
// pending message and restores the display and every control above, so that
// the next test starts as a fresh process would (handle values excepted).
void Reset();

}  // namespace platform_testing

#endif
