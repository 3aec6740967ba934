// platform_testing::Reset leaves the layer as a fresh process finds it: its
// whole state as newly made, and SDL's side of it gone.
#include "WindowFixture.h"

namespace {

using ResetTest = WindowFixture;

TEST_F(ResetTest, LeavesNoWindowClassContextMessageOrControlBehind)
{
    HWND window = MakeWindow(&programFormat);
    ASSERT_NE(window, nullptr);
    HDC deviceContext = GetDC(window);
    HGLRC context = wglCreateContext(deviceContext);
    ASSERT_TRUE(wglMakeCurrent(deviceContext, context));
    platform_testing::PushKey(window, VK_MENU, true, false);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_REMOVE)) << "Alt is not held";
    PostMessageA(window, WM_CLOSE, 0, 0);
    PostQuitMessage(3);
    ShowCursor(FALSE);
    platform_testing::AnswerMessageBoxes(true);
    MessageBoxA(window, "text", "caption", MB_OK);
    platform_testing::UseDisplayModes({{640, 480, 32, 60, true}}, 0);
    platform_testing::FailNextWindowCreation();

    platform_testing::Reset();

    EXPECT_TRUE(platform_testing::LayerIsAsNew());
    EXPECT_TRUE(NativeWindows().empty());
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) << "message " << message.message;
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    EXPECT_NE(platform_testing::CurrentDisplayMode().width, 640);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    EXPECT_NE(RegisterClassExA(&windowClass), 0) << "the class outlived the reset";
    HWND next = CreateWindowExA(0, className, "Next", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(next, nullptr) << "a window creation failure outlived the reset";
    EXPECT_NE(next, window) << "a handle was reused";
    DestroyWindow(next);
    made.clear();
}

// A destroyed window leaves every list of the layer as it goes, before
// anything reads them: with its class unregistered, the state is as new.
TEST_F(ResetTest, DestroyingTheLastWindowAndItsClassLeavesTheStateAsNew)
{
    HWND window = MakeWindow();
    ShowWindow(window, SW_SHOW);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_NE(GetDC(window), nullptr);
    PostMessageA(window, WM_USER, 0, 0);

    DestroyWindow(window);
    made.clear();
    UnregisterClassA(className, GetModuleHandleA(nullptr));

    EXPECT_TRUE(platform_testing::LayerIsAsNew());
}

}  // namespace
