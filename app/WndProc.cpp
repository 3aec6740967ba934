/*
 * Handles the window's messages on the thread that draws: WinMain dispatches one and then renders,
 * so a flag flipped here shows in that same iteration's frame.
 */
#include "app/App.h"
#include "app/Globals.h"

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        case WM_CREATE: {
            // mainWindow does not hold the handle yet: use the one this message carries.
            HDC deviceContext = GetDC(window);
            // Has to happen before InitGL, because wglCreateContext needs a pixel format on the
            // window, and that format can be set only once.
            const int format = ChoosePixelFormat(deviceContext, &pixelFormatDescriptor);
            SetPixelFormat(deviceContext, format, &pixelFormatDescriptor);
            ReleaseDC(window, deviceContext);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                PostQuitMessage(0);
            } else if (wParam == VK_SPACE) {
                sourcePassOnly = !sourcePassOnly;
            }
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
