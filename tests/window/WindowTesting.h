// Shared by the tests of Window: its creation with the test's defaults, a
// window's outer rectangle as corner and size, as GetWindowRect reports it,
// its top-most state and its place in the z-order.
#ifndef ORVANE_TESTS_WINDOW_WINDOW_TESTING_H
#define ORVANE_TESTS_WINDOW_WINDOW_TESTING_H

#include "window/Window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>

struct Placement {
    LONG x;
    LONG y;
    LONG width;
    LONG height;
};

inline bool operator==(const Placement& a, const Placement& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

inline void PrintTo(const Placement& p, std::ostream* out)
{
    *out << p.width << "x" << p.height << " at (" << p.x << ", " << p.y << ")";
}

inline Placement PlacementOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline bool TopMost(HWND window)
{
    return (static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)) & WS_EX_TOPMOST) != 0;
}

// Whether upper comes before lower going down the z-order.
inline bool Above(HWND upper, HWND lower)
{
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next != nullptr; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == lower) {
            return true;
        }
    }
    return false;
}

// True where SDL drives a Wayland compositor: asked for, or the only display.
inline bool OnWayland()
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (driver != nullptr && std::strstr(driver, "wayland") != nullptr) ||
           ((x11 == nullptr || *x11 == '\0') && wayland != nullptr && *wayland != '\0');
}

// The outer size always; the corner only where a program can place its
// windows. On Wayland the compositor places them and never tells the client
// where: the test is then marked skipped, its other assertions still count.
inline void ExpectPlacement(HWND window, const Placement& expected)
{
    const Placement actual = PlacementOf(window);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
    if (OnWayland()) {
        GTEST_SKIP() << "window position not checked: Wayland clients do not position their windows";
    }
    EXPECT_EQ(actual, expected);
}

// Create in this module with the arrow cursor and the default icon.
inline bool CreateTestWindow(Window& window, WNDPROC procedure, const char* title, bool windowed, int x = 40,
                             int y = 30, int width = 640, int height = 480)
{
    return window.Create(GetModuleHandleA(nullptr), procedure, width, height, title, windowed, x, y, IDC_ARROW,
                         MAKEINTRESOURCEA(32641));
}

#endif
