// Window creation and destruction: WM_NCCREATE and WM_CREATE before
// CreateWindowExA returns, FALSE or -1 refusing the window, hidden until
// shown, WM_CLOSE destroying through DefWindowProcA.
#include "WindowFixture.h"

using Lifecycle = WindowFixture;

// The onCreate lambda fills seenInCreate while MakeWindow is still running, so matching it with
// the returned handle shows that WM_CREATE already carried the final one.
TEST_F(Lifecycle, WmCreateReachesTheProcedureWithTheNewHandleBeforeCreateReturns)
{
    HWND seenInCreate = nullptr;
    onCreate = [&](HWND window) {
        seenInCreate = window;
        EXPECT_TRUE(IsWindow(window));
        return LRESULT{0};
    };
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(seenInCreate, window);
    EXPECT_EQ(MessagesTo(window), (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
}

// A refused window is taken down without WM_DESTROY: only WM_NCDESTROY follows WM_CREATE in the
// log.
TEST_F(Lifecycle, MinusOneFromWmCreateDestroysTheWindowAndReturnsNull)
{
    HWND seenInCreate = nullptr;
    onCreate = [&](HWND window) {
        seenInCreate = window;
        return LRESULT{-1};
    };
    EXPECT_EQ(MakeWindow(), nullptr);
    EXPECT_FALSE(IsWindow(seenInCreate));
    EXPECT_EQ(MessagesTo(seenInCreate), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_NCDESTROY}));
    // Windows refuses to unregister a class that still has windows, so success here shows that the
    // refused one is really gone.
    EXPECT_TRUE(UnregisterClassA(className, GetModuleHandleA(nullptr)));
}

TEST_F(Lifecycle, UnknownClassGivesNoWindowAndNoMessage)
{
    EXPECT_EQ(CreateWindowExA(0, "No Such Class", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr),
              nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, FailedCreationRequestGivesNoWindowOnce)
{
    // The failure is armed for one request only. The empty log has to be checked before the second
    // MakeWindow, which succeeds and logs messages of its own.
    platform_testing::FailNextWindowCreation();
    EXPECT_EQ(MakeWindow(), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(MakeWindow(), nullptr);
}

TEST_F(Lifecycle, WindowStaysHiddenUntilShown)
{
    // The cast gives both list elements the same pointer type; a bare nullptr would leave the
    // element type of the braced list undeducible.
    for (const PIXELFORMATDESCRIPTOR* format : {static_cast<const PIXELFORMATDESCRIPTOR*>(nullptr), &programFormat}) {
        HWND window = MakeWindow(format);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE, 0);
        // ShowWindow returns whether the window was visible before, not whether the call worked:
        // FALSE on the first show, TRUE on the hide below.
        EXPECT_FALSE(ShowWindow(window, SW_SHOW));
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_NE(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE, 0);
        EXPECT_TRUE(ShowWindow(window, SW_HIDE));
        EXPECT_FALSE(IsWindowVisible(window));
    }
}

TEST_F(Lifecycle, CloseThroughDefWindowProcDestroysAndDeliversWmDestroy)
{
    HWND window = MakeWindow(&programFormat);
    ASSERT_NE(window, nullptr);
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(DefWindowProcA(window, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(window));
    // The first WM_ACTIVATE belongs to showing the window, the second to closing it, ahead of
    // WM_DESTROY. The dead handle still serves as the key into the log.
    EXPECT_EQ(MessagesTo(window), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATE, WM_SIZE,
                                                     WM_MOVE, WM_ACTIVATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_EQ(GetDC(window), nullptr);
}

// The nested DestroyWindow must return FALSE while the outer call carries on, which leaves a
// single WM_DESTROY and a single WM_NCDESTROY in the log.
TEST_F(Lifecycle, DestroyWindowFromWmDestroyDoesNotRecurse)
{
    HWND window = MakeWindow();
    onMessage = [](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_DESTROY) {
            EXPECT_FALSE(DestroyWindow(target));
        }
        return DefWindowProcA(target, message, wParam, lParam);
    };
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(MessagesTo(window), (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(Lifecycle, CaptionIsKeptAndReadBack)
{
    HWND window = MakeWindow();
    char text[8];
    // Eight bytes hold seven characters and the terminator, so the caption is cut to "Test Wi".
    // The return value counts characters without the terminator.
    EXPECT_EQ(GetWindowTextA(window, text, sizeof(text)), 7);
    EXPECT_STREQ(text, "Test Wi");
    EXPECT_TRUE(SetWindowTextA(window, "Renamed"));
    char whole[32];
    EXPECT_EQ(GetWindowTextA(window, whole, sizeof(whole)), 7);
    EXPECT_STREQ(whole, "Renamed");
    EXPECT_TRUE(UpdateWindow(window));
}
