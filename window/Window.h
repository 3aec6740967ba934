#ifndef ORVANE_WINDOW_WINDOW_H
#define ORVANE_WINDOW_WINDOW_H

#include <windows.h>

// The program's one top-level window: class registration, creation,
// windowed/full-screen switching, display mode, caption and cursor.
// Every member runs on the thread that created the window. Destruction
// releases nothing: the window, its class and any display mode stay.
class Window {
public:
    Window();

    // Registers the class "Window Class" with windowProc, creates the window
    // (WM_CREATE reaches windowProc before this returns) and shows it.
    // width and height are the outer size. windowed false makes a plain
    // popup; the display mode stays. A class already registered under the
    // name is used as it is. Titles longer than 127 characters are cut; a
    // null title is an empty one. Returns false when no window was created.
    bool Create(HINSTANCE instance, WNDPROC windowProc, int width, int height, const char* title, bool windowed, int x,
                int y, LPCSTR cursorName, LPCSTR iconName);
    // Unregisters the class; refused silently while its window exists.
    void Unregister();
    // Keeps the top-left corner, sets the outer size and the windowed size,
    // and raises the window to the top of the z-order.
    void Resize(int width, int height);
    // true: framed window at (0, 0), default display mode.
    // false: top-most popup covering the screen at the stored screen size.
    void SetWindowed(bool windowed);
    // Takes the first listed mode of this size at the current depth and
    // refresh rate; (0, 0) restores the default mode. Shows
    // "Resolution Not Supported!" when no mode fits.
    void ChangeResolution(int width, int height);
    // null changes nothing; the title may be GetTitle() itself.
    void SetTitle(const char* title);
    // Raises (true) or lowers (false) the system's cursor display counter.
    void SetCursorVisible(bool visible);

    HWND GetHandle() const;
    const char* GetTitle() const;

private:
    HINSTANCE instance;
    HWND handle;
    int width;
    int height;
    int screenWidth;
    int screenHeight;
    bool windowed;
    char title[128];
    WNDPROC windowProc;
};

#endif
