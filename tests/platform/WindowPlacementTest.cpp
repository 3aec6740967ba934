// Style, placement, z-order, screen size and the cursor counter.
#include "WindowFixture.h"

namespace {

class Placement : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window = MakeWindow(&programFormat, 300, 200);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
    }

    RECT Rect() const
    {
        RECT rect{};
        EXPECT_TRUE(GetWindowRect(window, &rect));
        return rect;
    }

    HWND window = nullptr;
};

}  // namespace

TEST_F(Placement, OuterRectangleIsThePositionAndSizeGiven)
{
    const RECT rect = Rect();
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 300);
    EXPECT_EQ(rect.bottom - rect.top, 200);
}

TEST_F(Placement, DefaultPositionIsChosenOnScreen)
{
    HWND placed = CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 100, 50, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    made.push_back(placed);
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(placed, &rect));
    EXPECT_GE(rect.left, 0);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(rect.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(rect.right - rect.left, 100);
}

TEST_F(Placement, SetWindowPosHonoursNoMoveAndNoSize)
{
    struct Case {
        UINT flags;
        RECT expected;
    };
    const Case cases[] = {
        {0, {40, 50, 140, 110}},
        {SWP_NOMOVE, {10, 20, 110, 80}},
        {SWP_NOSIZE, {40, 50, 340, 250}},
        {SWP_NOMOVE | SWP_NOSIZE, {10, 20, 310, 220}},
    };
    for (const Case& test : cases) {
        SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER);
        EXPECT_TRUE(SetWindowPos(window, HWND_TOP, 40, 50, 100, 60, test.flags));
        const RECT rect = Rect();
        EXPECT_EQ(rect.left, test.expected.left) << test.flags;
        EXPECT_EQ(rect.top, test.expected.top) << test.flags;
        EXPECT_EQ(rect.right, test.expected.right) << test.flags;
        EXPECT_EQ(rect.bottom, test.expected.bottom) << test.flags;
    }
}

TEST_F(Placement, SwpShowWindowShowsAHiddenWindow)
{
    ShowWindow(window, SW_HIDE);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(IsWindowVisible(window));
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    EXPECT_TRUE(IsWindowVisible(window));
}

// The frame keeps the style it was computed from until SetWindowPos computes
// it anew: with SWP_FRAMECHANGED, or with a new size.
TEST_F(Placement, StyleWordIsReplacedAndTheFrameFollowsOnlyWhenSetWindowPosComputesIt)
{
    const std::vector<SDL_Window*> natives = NativeWindows();
    ASSERT_EQ(natives.size(), 1u);
    const auto borderless = [&] { return (SDL_GetWindowFlags(natives.front()) & SDL_WINDOW_BORDERLESS) != 0; };
    const auto frame = [&] { return static_cast<DWORD>(platform_testing::FrameStyle(window)); };
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW;
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));

    EXPECT_EQ(SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE)),
              static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE), static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_FALSE(borderless());
    SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_FRAMECHANGED);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_POPUP));
    EXPECT_TRUE(borderless());

    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    SetWindowPos(window, nullptr, 0, 0, 0, 0, keep);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_POPUP));
    SetWindowPos(window, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_FALSE(borderless());
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Placement, TopMostFollowsTheInsertAfterHandle)
{
    const std::vector<SDL_Window*> natives = NativeWindows();
    ASSERT_EQ(natives.size(), 1u);
    const auto onTop = [&] { return (SDL_GetWindowFlags(natives.front()) & SDL_WINDOW_ALWAYS_ON_TOP) != 0; };
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(onTop());
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(onTop());
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(onTop());
}

TEST_F(Placement, ScreenSizeIsTheCurrentDisplayMode)
{
    platform_testing::UseDisplayModes({{800, 600, 32, 60, true}, {1024, 768, 32, 60, true}}, 1);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

TEST_F(Placement, ScreenSizeOfTheRealDisplay)
{
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), desktop.w);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), desktop.h);
}

TEST_F(Placement, CursorIsShownWhileTheDisplayCounterIsZeroOrMore)
{
    EXPECT_EQ(platform_testing::CursorDisplayCounter(), 0);
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(ShowCursor(TRUE), 1);
    EXPECT_EQ(platform_testing::CursorDisplayCounter(), 1);
}
