// Rules of Win32 that the program relies on, through Win32 calls alone, so
// that the same tests run on the Linux layer and under Wine.
#include "../window/WindowTesting.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const className = "Rules Class";

// This fixture has its own class and uses DefWindowProcA directly, without the hooks of the
// platform layer, which Wine does not have.
class Win32Rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSEX windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
    }
    void TearDown() override
    {
        // Windows go first, because a class cannot be unregistered while a window of it exists.
        for (HWND window : made) {
            DestroyWindow(window);
        }
        UnregisterClassA(className, GetModuleHandleA(nullptr));
    }

    // The window is recorded for TearDown. At 320 by 240, windows placed at (40, 30) and (80, 60)
    // overlap.
    HWND MakeShownWindow(int x = 40, int y = 30)
    {
        HWND window = CreateWindowExA(0, className, "Rules", WS_OVERLAPPEDWINDOW, x, y, 320, 240, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
        EXPECT_NE(window, nullptr);
        made.push_back(window);
        ShowWindow(window, SW_SHOW);
        return window;
    }

    std::vector<HWND> made;
};

}  // namespace

TEST_F(Win32Rules, QuitIsTakenWhateverTheFilterRange)
{
    PostQuitMessage(3);
    MSG message = {};

    // WM_QUIT lies outside the range WM_KEYDOWN to WM_KEYUP, yet the peek must return it and use
    // it up.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));

    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Win32Rules, StyleWithoutWsVisibleHidesTheWindowUntilItIsShownAgain)
{
    HWND window = MakeShownWindow();
    ASSERT_TRUE(IsWindowVisible(window));

    // SetWindowLongA replaces the whole style word, and WS_VISIBLE is one of its bits, so a style
    // without it marks the window as hidden.
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP));
    EXPECT_FALSE(IsWindowVisible(window));
    // SWP_FRAMECHANGED applies the new style to the frame but does not show the window; the
    // SWP_SHOWWINDOW call after it does.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_FALSE(IsWindowVisible(window));
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(IsWindowVisible(window));

    // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE either, so the window counts as hidden again
    // until ShowWindow.
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPEDWINDOW));
    EXPECT_FALSE(IsWindowVisible(window));
    ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(window));

    // With the bit carried along in the new style, no separate call to show the window is needed.
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Win32Rules, TopMostIsSetAndClearedOnlyByItsInsertAfterHandles)
{
    HWND window = MakeShownWindow();
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    EXPECT_FALSE(TopMost(window));

    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, keep);
    EXPECT_TRUE(TopMost(window));
    // HWND_TOP raises a window within its own group, so a top-most window stays top-most.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_TRUE(TopMost(window));
    // SWP_NOZORDER makes the call ignore the insert-after handle, so HWND_NOTOPMOST has no effect
    // here; the same call without that flag clears the state.
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, keep | SWP_NOZORDER);
    EXPECT_TRUE(TopMost(window));
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    EXPECT_FALSE(TopMost(window));
}

TEST_F(Win32Rules, HwndTopOrActivationRaisesAndNoZOrderWithoutActivationKeepsTheOrder)
{
    HWND first = MakeShownWindow(40, 30);
    HWND second = MakeShownWindow(80, 60);
    // The window shown last starts on top; the steps below build on this order.
    ASSERT_TRUE(Above(second, first));
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

    // With neither a z-order change nor activation allowed, the call must leave the order alone.
    SetWindowPos(first, nullptr, 0, 0, 0, 0, keep | SWP_NOZORDER);
    EXPECT_TRUE(Above(second, first));
    SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_TRUE(Above(first, second));
    // Activation moves the window to the top of its group all the same.
    SetWindowPos(second, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(Above(second, first));
    SetWindowPos(second, HWND_TOPMOST, 0, 0, 0, 0, keep);
    SetWindowPos(first, HWND_TOP, 0, 0, 0, 0, keep);
    // HWND_TOP brings first only to the top of the ordinary windows, and second is now in the
    // top-most group above them.
    EXPECT_TRUE(Above(second, first));
}

// The predefined cursors and icons belong to the system, not to the program's module, so the same
// id must fail when a module is given.
TEST_F(Win32Rules, SystemCursorsAndIconsComeOnlyWithANullModule)
{
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    EXPECT_EQ(LoadCursorA(GetModuleHandleA(nullptr), IDC_ARROW), nullptr);
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), IDI_APPLICATION), nullptr);
}
