// The pixel format and GL context of a window in the browser: what
// DescribePixelFormat reports is what the page's WebGL context has, read
// through SDL's lookups of GL functions by name, and wglMakeCurrent, which
// reads the context's GL_VERSION the same way, succeeds. Runs in the browser;
// prints "ok NAME" or "not ok NAME: why" and exits with the number of failures.
#include "TestWindow.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

int Report(const char* name, const std::string& why)
{
    std::printf("%s %s%s%s\n", why.empty() ? "ok" : "not ok", name, why.empty() ? "" : ": ", why.c_str());
    return why.empty() ? 0 : 1;
}

std::string Bits(const PIXELFORMATDESCRIPTOR& format)
{
    return "red " + std::to_string(format.cRedBits) + ", green " + std::to_string(format.cGreenBits) + ", blue " +
           std::to_string(format.cBlueBits) + ", alpha " + std::to_string(format.cAlphaBits) + ", depth " +
           std::to_string(format.cDepthBits);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    int failures = 0;
    HWND window = CreateTestWindow(instance, "Pixel format", DefWindowProcA, 64);
    HDC deviceContext = GetDC(window);
    PIXELFORMATDESCRIPTOR requested{};
    requested.nSize = sizeof(requested);
    requested.nVersion = 1;
    requested.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    requested.iPixelType = PFD_TYPE_RGBA;
    requested.cColorBits = 24;
    requested.cAlphaBits = 8;
    requested.cDepthBits = 16;
    const int chosen = ChoosePixelFormat(deviceContext, &requested);
    const bool set = chosen != 0 && SetPixelFormat(deviceContext, chosen, &requested) != FALSE;
    failures += Report("a pixel format is chosen and set", set ? "" : "format " + std::to_string(chosen));

    PIXELFORMATDESCRIPTOR described{};
    DescribePixelFormat(deviceContext, chosen, sizeof(described), &described);
    const bool measured = described.cRedBits == 8 && described.cGreenBits == 8 && described.cBlueBits == 8 &&
                          described.cAlphaBits == 8 && described.cDepthBits >= 16;
    failures += Report("DescribePixelFormat reports the canvas's 8 bits a channel and its depth buffer",
                       measured ? "" : Bits(described));

    HGLRC context = wglCreateContext(deviceContext);
    failures += Report("wglMakeCurrent makes the window's context current",
                       context != nullptr && wglMakeCurrent(deviceContext, context) != FALSE ? "" : "failed");
    wglMakeCurrent(nullptr, nullptr);
    if (context != nullptr) {
        wglDeleteContext(context);
    }
    ReleaseDC(window, deviceContext);
    DestroyWindow(window);
    return failures;
}
