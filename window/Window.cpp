/*
 * Wraps one Win32 window: Create registers the class, makes the window and stores its handle, on
 * which the later calls act. The sizes are kept in two pairs: width and height for the framed
 * window, screenWidth and screenHeight for the display mode used in full screen. SetWindowed
 * switches between them, changing the display mode before the window's style and position. The
 * caption is kept in a fixed buffer that is filled first and then handed to Win32.
 */
#include "window/Window.h"

#include <cstring>

namespace {

const char* const className = "Window Class";
// Must equal the size of Window's title array, since CopyTitle accepts only an array of exactly
// this length.
const int titleCapacity = 128;

// Copies at most 127 characters and always terminates the buffer; the title
// may be the buffer itself or a part of it.
void CopyTitle(char (&buffer)[titleCapacity], const char* title)
{
    const size_t length = strnlen(title, titleCapacity - 1);
    std::memmove(buffer, title, length);
    buffer[length] = '\0';
}

}  // namespace

Window::Window()
    : instance(nullptr),
      handle(nullptr),
      width(0),
      height(0),
      screenWidth(0),
      screenHeight(0),
      windowed(false),
      title(),
      windowProc(nullptr)
{
}

bool Window::Create(HINSTANCE instance, WNDPROC windowProc, int width, int height, const char* title, bool windowed,
                    int x, int y, LPCSTR cursorName, LPCSTR iconName)
{
    this->instance = instance;
    this->windowed = windowed;
    this->width = screenWidth = width;
    this->height = screenHeight = height;
    this->windowProc = windowProc;
    // Copied before the window is made, because CreateWindowExA takes the caption from this
    // buffer.
    CopyTitle(this->title, title ? title : "");

    WNDCLASSEX windowClass = {};
    windowClass.cbSize = sizeof(WNDCLASSEX);
    windowClass.style = 0;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, cursorName);
    windowClass.hIcon = LoadIconA(instance, iconName);
    // Win32 expects a system colour plus one here, so that colour 0 is not mistaken for a null
    // brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass);

    handle = CreateWindowExA(0, className, this->title, windowed ? WS_OVERLAPPEDWINDOW : WS_POPUP, x, y, width, height,
                             nullptr, nullptr, instance, nullptr);
    if (!handle) {
        return false;
    }
    ShowWindow(handle, SW_SHOW);
    UpdateWindow(handle);
    return true;
}

void Window::Unregister()
{
    UnregisterClassA(className, instance);
}

void Window::Resize(int width, int height)
{
    RECT outer = {};
    GetWindowRect(handle, &outer);
    SetWindowPos(handle, HWND_TOP, outer.left, outer.top, width, height, SWP_SHOWWINDOW);
    this->width = width;
    this->height = height;
}

void Window::SetWindowed(bool windowed)
{
    // Stored before ChangeResolution runs, which reads it to choose its flags.
    this->windowed = windowed;
    if (windowed) {
        ChangeResolution(0, 0);
        SetWindowLongA(handle, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPEDWINDOW));
        // The new style lacks WS_VISIBLE, so SWP_SHOWWINDOW shows the window again;
        // SWP_FRAMECHANGED makes the system apply the new frame.
        SetWindowPos(handle, HWND_NOTOPMOST, 0, 0, width, height, SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    } else {
        ChangeResolution(screenWidth, screenHeight);
        SetWindowLongA(handle, GWL_STYLE, static_cast<LONG>(WS_POPUP));
        SetWindowPos(handle, HWND_TOPMOST, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE);
        // The metrics are read after the mode change, so the popup covers the screen even if no
        // mode fitted.
        SetWindowPos(handle, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
    }
}

void Window::ChangeResolution(int width, int height)
{
    if (width == 0 && height == 0) {
        ChangeDisplaySettingsA(nullptr, 0);
        return;
    }

    DEVMODEA mode = {};
    mode.dmSize = sizeof(DEVMODEA);
    mode.dmDriverExtra = 0;

    HDC deviceContext = GetDC(handle);
    const DWORD bitsPerPixel = static_cast<DWORD>(GetDeviceCaps(deviceContext, BITSPIXEL));
    const DWORD refreshRate = static_cast<DWORD>(GetDeviceCaps(deviceContext, VREFRESH));
    ReleaseDC(handle, deviceContext);

    for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &mode); ++index) {
        // Size, depth and refresh rate must all match, and CDS_TEST asks whether the mode would
        // work without switching to it.
        if (mode.dmPelsWidth == static_cast<DWORD>(width) && mode.dmPelsHeight == static_cast<DWORD>(height) &&
            mode.dmBitsPerPel == bitsPerPixel && mode.dmDisplayFrequency == refreshRate &&
            ChangeDisplaySettingsA(&mode, CDS_TEST) == DISP_CHANGE_SUCCESSFUL) {
            ChangeDisplaySettingsA(&mode, windowed ? CDS_NORESET : CDS_FULLSCREEN);
            screenWidth = width;
            screenHeight = height;
            return;
        }
    }
    MessageBoxA(handle, "Resolution Not Supported!", title, MB_ICONERROR);
}

void Window::SetTitle(const char* title)
{
    if (!title) {
        return;
    }
    CopyTitle(this->title, title);
    SetWindowTextA(handle, this->title);
}

void Window::SetCursorVisible(bool visible)
{
    ShowCursor(visible);
}

HWND Window::GetHandle() const
{
    return handle;
}

const char* Window::GetTitle() const
{
    return title;
}
