// Style, placement, z-order, screen size and the cursor counter.
#include "WindowFixture.h"

#include <SDL_syswm.h>

#include <cstring>

// Xlib's macros (None, Bool) must follow GoogleTest's headers.
#include <X11/Xlib.h>

namespace {

// The outer corner as the X server has it: that of the top-level window that
// holds the native window, the frame where a window manager put one around it.
bool TopLevelCorner(SDL_Window* native, POINT& corner)
{
    SDL_SysWMinfo info{};
    // SDL reads the version from the structure before filling it in, so it must be set ahead of
    // the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(native, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    ::Window window = info.info.x11.window;
    // Waits until the server has handled the requests sent so far, so that the queries below see
    // the latest move. False keeps queued events in place.
    XSync(display, False);
    for (;;) {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        // Climbs one parent per round until the parent is the root. Without a frame the first
        // round already stops, at the native window itself.
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
            return false;
        }
        // Xlib allocates the child list on each query and leaves it to the caller to free, even
        // though only the parent is wanted here.
        XFree(children);
        if (parent == root) {
            break;
        }
        window = parent;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    // Attributes are relative to the parent, which is the root by now, so these are screen
    // coordinates.
    corner = POINT{attributes.x, attributes.y};
    return true;
}

class Placement : public WindowFixture {
protected:
    // Gives the tests a visible 300 by 200 window with a pixel format. The base set-up has to come
    // first. A failed assertion here makes GoogleTest skip the test body.
    void SetUp() override
    {
        WindowFixture::SetUp();
        window = MakeWindow(&programFormat, 300, 200);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
    }

    // Uses EXPECT because ASSERT cannot return from a function with a result; after a failed query
    // the caller gets the rectangle as the call left it, zeros to begin with.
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
    // Created directly rather than with MakeWindow, which has no parameter for a position. The
    // chosen corner is not fixed; only the 100 pixel width and staying on the screen are checked.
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
    // Expected values are edges, not sizes. With SWP_NOSIZE the corner moves to (40, 50) and the
    // old 300 by 200 stays, giving 340 and 250; with SWP_NOMOVE the corner stays at (10, 20) and
    // 100 by 60 gives 110 and 80.
    const Case cases[] = {
        {0, {40, 50, 140, 110}},
        {SWP_NOMOVE, {10, 20, 110, 80}},
        {SWP_NOSIZE, {40, 50, 340, 250}},
        {SWP_NOMOVE | SWP_NOSIZE, {10, 20, 310, 220}},
    };
    for (const Case& test : cases) {
        // Puts the window back to the same rectangle before each case, since the previous case may
        // have moved or resized it.
        SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER);
        EXPECT_TRUE(SetWindowPos(window, HWND_TOP, 40, 50, 100, 60, test.flags));
        const RECT rect = Rect();
        EXPECT_EQ(rect.left, test.expected.left) << test.flags;
        EXPECT_EQ(rect.top, test.expected.top) << test.flags;
        EXPECT_EQ(rect.right, test.expected.right) << test.flags;
        EXPECT_EQ(rect.bottom, test.expected.bottom) << test.flags;
    }
}

// Under a window manager the outer corner is the frame's, as on Win32; the
// client area keeps the size that was set. Without one, nothing differs.
TEST_F(Placement, OuterCornerIsTheFramesWithOrWithoutAWindowManager)
{
    const std::vector<SDL_Window*> natives = NativeWindows();
    // The fixture's window must be the only SDL window, or front() could be a different one.
    ASSERT_EQ(natives.size(), 1u);
    struct Case {
        LONG style;
        RECT set;
    };
    // The borderless case stands between two framed ones, so the frame is both taken away and put
    // back.
    const Case cases[] = {
        {static_cast<LONG>(WS_OVERLAPPEDWINDOW), {40, 50, 240, 150}},
        {static_cast<LONG>(WS_POPUP), {30, 60, 130, 140}},
        {static_cast<LONG>(WS_OVERLAPPEDWINDOW), {70, 80, 370, 280}},
    };
    for (const Case& test : cases) {
        // SetWindowLongA replaces the whole style word, so WS_VISIBLE has to be passed along for a
        // shown window.
        SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(static_cast<DWORD>(test.style) | WS_VISIBLE));
        // SWP_FRAMECHANGED makes the frame follow the style just set; size arguments are
        // differences of edges, such as 240 - 40 = 200 wide in the first case.
        SetWindowPos(window, nullptr, test.set.left, test.set.top, test.set.right - test.set.left,
                     test.set.bottom - test.set.top, SWP_NOZORDER | SWP_FRAMECHANGED);
        const RECT rect = Rect();
        EXPECT_EQ(rect.left, test.set.left) << test.style;
        EXPECT_EQ(rect.top, test.set.top) << test.style;
        EXPECT_EQ(rect.right, test.set.right) << test.style;
        EXPECT_EQ(rect.bottom, test.set.bottom) << test.style;
        // Wayland gives a client no say in where its window goes.
        if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
            // Asks the X server itself, so the check does not rest on the rectangle that
            // GetWindowRect reports.
            POINT corner{};
            ASSERT_TRUE(TopLevelCorner(natives.front(), corner));
            EXPECT_EQ(corner.x, test.set.left) << test.style;
            EXPECT_EQ(corner.y, test.set.top) << test.style;
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(natives.front(), &width, &height);
        EXPECT_EQ(width, test.set.right - test.set.left) << test.style;
        EXPECT_EQ(height, test.set.bottom - test.set.top) << test.style;
    }
}

// Setting a pixel format replaces the native window by an OpenGL one, in the
// same place.
TEST_F(Placement, PixelFormatKeepsThePlacement)
{
    HWND plain = MakeWindow(nullptr, 200, 100);
    ShowWindow(plain, SW_SHOW);
    SetWindowPos(plain, nullptr, 60, 70, 200, 100, SWP_NOZORDER);
    HDC deviceContext = GetDC(plain);
    // The format comes only after the window has been shown and moved, unlike MakeWindow with a
    // format, which sets it during WM_CREATE. The rectangle must survive: 60 + 200 = 260 and 70 +
    // 100 = 170.
    ASSERT_TRUE(SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &programFormat), &programFormat));
    ReleaseDC(plain, deviceContext);
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(plain, &rect));
    EXPECT_EQ(rect.left, 60);
    EXPECT_EQ(rect.top, 70);
    EXPECT_EQ(rect.right, 260);
    EXPECT_EQ(rect.bottom, 170);
}

TEST_F(Placement, SwpShowWindowShowsAHiddenWindow)
{
    ShowWindow(window, SW_HIDE);
    // Changing the z-order alone must leave a hidden window hidden. The zero position and size are
    // ignored because of SWP_NOMOVE and SWP_NOSIZE.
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
    // These flags leave position, size and z-order alone, so a call with them gives no cause to
    // compute the frame unless SWP_FRAMECHANGED is added.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW;
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));

    // The return value is the previous style word, so the swap and the old value are checked in
    // one call.
    EXPECT_EQ(SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE)),
              static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE), static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    // SWP_NOSIZE is absent, but the rectangle is the one the window already has. An unchanged size
    // does not count as a new one, so the old frame stays.
    SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_FALSE(borderless());
    SetWindowPos(window, nullptr, 0, 0, 0, 0, keep | SWP_FRAMECHANGED);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_POPUP));
    EXPECT_TRUE(borderless());

    // Several style changes in a row end on the framed style, yet the frame stays WS_POPUP, the
    // style it was last computed from.
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    SetWindowPos(window, nullptr, 0, 0, 0, 0, keep);
    EXPECT_EQ(frame(), static_cast<DWORD>(WS_POPUP));
    // Growing from 300 by 200 to 400 by 300 is enough to compute the frame anew, without
    // SWP_FRAMECHANGED.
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
    // SWP_NOZORDER makes the call ignore HWND_NOTOPMOST, so the window stays on top until the same
    // handle is passed without that flag.
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(onTop());
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(onTop());
}

TEST_F(Placement, ScreenSizeIsTheCurrentDisplayMode)
{
    // The last argument is the index of the current mode: 1 picks 1024 by 768, the second entry.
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
    // ShowCursor returns the counter after the change. Two hides bring it to -2, so one show gives
    // -1 and the cursor stays hidden; only the second show, reaching 0, brings it back.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(ShowCursor(TRUE), 1);
    EXPECT_EQ(platform_testing::CursorDisplayCounter(), 1);
}
