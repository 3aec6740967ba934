/*
 * Registers a window class for each test, creates windows of it and records every message they
 * receive. The class's procedure is a static callback, so the log and the two handlers are static
 * too and SetUp must reset them for each test. A message is logged first, then goes to the handler
 * a test has set, or else to the default treatment. TearDown destroys the recorded windows,
 * removes the class and resets the platform layer.
 */
#include "WindowFixture.h"

#include <algorithm>

std::vector<LoggedMessage> WindowFixture::log;
std::function<LRESULT(HWND)> WindowFixture::onCreate;
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> WindowFixture::onMessage;

namespace {

// Carries the format from MakeWindow to Procedure, because WM_CREATE arrives while CreateWindowExA
// is still running. It is null outside that call.
const PIXELFORMATDESCRIPTOR* createFormat = nullptr;

}  // namespace

void WindowFixture::SetUp()
{
    log.clear();
    onCreate = nullptr;
    onMessage = nullptr;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
}

void WindowFixture::TearDown()
{
    // A test's handler may refer to locals that no longer exist, and destroying the windows sends
    // messages.
    onMessage = nullptr;
    for (HWND window : made) {
        DestroyWindow(window);
    }
    UnregisterClassA(className, GetModuleHandleA(nullptr));
    platform_testing::Reset();
}

HWND WindowFixture::MakeWindow(const PIXELFORMATDESCRIPTOR* glFormat, int width, int height)
{
    createFormat = glFormat;
    HWND window = CreateWindowExA(0, className, "Test Window", WS_OVERLAPPEDWINDOW, 10, 20, width, height, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    createFormat = nullptr;
    made.push_back(window);
    return window;
}

std::vector<UINT> WindowFixture::MessagesTo(HWND window) const
{
    std::vector<UINT> messages;
    for (const LoggedMessage& logged : log) {
        if (logged.window == window) {
            messages.push_back(logged.message);
        }
    }
    return messages;
}

std::vector<SDL_Window*> WindowFixture::NativeWindows()
{
    std::vector<SDL_Window*> windows;
    // Looks up SDL's numeric ids 1 to 255; a window with a higher id would not be listed.
    for (Uint32 id = 1; id < 256; ++id) {
        if (SDL_Window* native = SDL_GetWindowFromID(id)) {
            windows.push_back(native);
        }
    }
    return windows;
}

PIXELFORMATDESCRIPTOR WindowFixture::ProgramPixelFormat()
{
    PIXELFORMATDESCRIPTOR format{};
    format.nSize = sizeof(format);
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 32;
    format.cDepthBits = 16;
    format.cStencilBits = 8;
    format.iLayerType = PFD_MAIN_PLANE;
    return format;
}

LRESULT CALLBACK WindowFixture::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    log.push_back({window, message, wParam});
    // WM_CREATE goes to onCreate and not to onMessage. The pixel format is set first, so onCreate
    // can already create a GL context.
    if (message == WM_CREATE) {
        if (createFormat != nullptr) {
            HDC deviceContext = GetDC(window);
            SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, createFormat), createFormat);
            ReleaseDC(window, deviceContext);
        }
        return onCreate ? onCreate(window) : 0;
    }
    if (onMessage) {
        return onMessage(window, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
