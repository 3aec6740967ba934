// Window on real windows through Win32 calls alone, so that the same tests
// run on the Linux layer and on any other implementation of Win32.
#include "window/Window.h"

#include "ClassRegistration.h"
#include "WindowTesting.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<HWND> createdByFirstProcedure;
int callsOfSecondProcedure = 0;

LRESULT CALLBACK FirstProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        createdByFirstProcedure.push_back(window);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SecondProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++callsOfSecondProcedure;
    return DefWindowProcA(window, message, wParam, lParam);
}

std::string WindowText(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The frame bits of the style. Win32 adds others of its own to top-level
// windows (WS_CLIPSIBLINGS always), which Window does not choose.
DWORD FrameStyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & (WS_OVERLAPPEDWINDOW | WS_POPUP);
}

// The system's cursor display counter, left as it was.
int CursorDisplayCounter()
{
    ShowCursor(FALSE);
    return ShowCursor(TRUE);
}

class WindowWin32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        createdByFirstProcedure.clear();
        callsOfSecondProcedure = 0;
    }
    // Every window of the class goes, and the class with them.
    void TearDown() override
    {
        for (HWND created : createdByFirstProcedure) {
            if (IsWindow(created)) {
                DestroyWindow(created);
            }
        }
        UnregisterClassA("Window Class", GetModuleHandleA(nullptr));
    }

    bool Create(Window& window, const char* title, bool windowed, int x = 40, int y = 30, int width = 640,
                int height = 480)
    {
        return CreateTestWindow(window, FirstProcedure, title, windowed, x, y, width, height);
    }

    Window window;
};

TEST_F(WindowWin32Test, CreateShowsAFramedWindowOfTheOuterSizeAtThePosition)
{
    ASSERT_TRUE(Create(window, "Framed", true, 40, 30, 640, 480));

    ASSERT_NE(window.GetHandle(), nullptr);
    ASSERT_EQ(createdByFirstProcedure.size(), 1u);
    EXPECT_EQ(createdByFirstProcedure[0], window.GetHandle());
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(FrameStyleOf(window.GetHandle()), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    ExpectPlacement(window.GetHandle(), Placement{40, 30, 640, 480});
}

TEST_F(WindowWin32Test, CreateNotWindowedMakesAPlainPopupWithoutChangingTheDisplay)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    ASSERT_TRUE(Create(window, "Popup", false, 40, 30, 640, 480));

    EXPECT_EQ(FrameStyleOf(window.GetHandle()), static_cast<DWORD>(WS_POPUP));
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screenHeight);
    ExpectPlacement(window.GetHandle(), Placement{40, 30, 640, 480});
}

struct TitleCase {
    const char* name;
    size_t length;
    size_t kept;
};

void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowTitleTest : public WindowWin32Test, public ::testing::WithParamInterface<TitleCase> {
protected:
    static std::string TitleOf(size_t length)
    {
        std::string title;
        for (size_t i = 0; i < length; ++i) {
            title += static_cast<char>('A' + i % 26);
        }
        return title;
    }
};

TEST_P(WindowTitleTest, CreateKeepsAtMost127Characters)
{
    const std::string title = TitleOf(GetParam().length);

    ASSERT_TRUE(Create(window, title.c_str(), true));

    const std::string expected = title.substr(0, GetParam().kept);
    EXPECT_EQ(std::string(window.GetTitle()), expected);
    EXPECT_EQ(WindowText(window.GetHandle()), expected);
}

TEST_P(WindowTitleTest, SetTitleKeepsAtMost127Characters)
{
    ASSERT_TRUE(Create(window, "Before", true));
    const std::string title = TitleOf(GetParam().length);

    window.SetTitle(title.c_str());

    const std::string expected = title.substr(0, GetParam().kept);
    EXPECT_EQ(std::string(window.GetTitle()), expected);
    EXPECT_EQ(WindowText(window.GetHandle()), expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, WindowTitleTest,
                         ::testing::Values(TitleCase{"Empty", 0, 0}, TitleCase{"Short", 12, 12},
                                           TitleCase{"Exactly127", 127, 127}, TitleCase{"Of128", 128, 127},
                                           TitleCase{"Of200", 200, 127}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST_F(WindowWin32Test, SetTitleWithNullChangesNothing)
{
    ASSERT_TRUE(Create(window, "Kept", true));
    const char* buffer = window.GetTitle();

    window.SetTitle(nullptr);

    EXPECT_EQ(window.GetTitle(), buffer);
    EXPECT_STREQ(window.GetTitle(), "Kept");
    EXPECT_EQ(WindowText(window.GetHandle()), "Kept");
}

TEST_F(WindowWin32Test, ResizeKeepsTheCornerAndShowsTheWindow)
{
    ASSERT_TRUE(Create(window, "Resized", true, 120, 90, 640, 480));
    ShowWindow(window.GetHandle(), SW_HIDE);

    window.Resize(500, 400);

    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    ExpectPlacement(window.GetHandle(), Placement{120, 90, 500, 400});
}

TEST_F(WindowWin32Test, SecondCreateUsesTheClassRegisteredFirst)
{
    ASSERT_TRUE(Create(window, "First", true));
    Window second;

    ASSERT_TRUE(CreateTestWindow(second, SecondProcedure, "Second", true, 0, 0, 320, 240));

    EXPECT_NE(second.GetHandle(), window.GetHandle());
    ASSERT_EQ(createdByFirstProcedure.size(), 2u);
    EXPECT_EQ(createdByFirstProcedure[1], second.GetHandle());
    EXPECT_EQ(callsOfSecondProcedure, 0);
    EXPECT_EQ(WindowText(second.GetHandle()), "Second");
}

TEST_F(WindowWin32Test, UnregisterIsRefusedWhileTheWindowExists)
{
    ASSERT_TRUE(Create(window, "Registered", true));

    window.Unregister();

    EXPECT_TRUE(WindowClassIsRegistered());
    EXPECT_TRUE(IsWindow(window.GetHandle()));

    DestroyWindow(window.GetHandle());
    window.Unregister();
    EXPECT_FALSE(WindowClassIsRegistered());
}

struct CursorCase {
    const char* name;
    std::vector<bool> calls;
    int counter;
};

void PrintTo(const CursorCase& c, std::ostream* out)
{
    *out << c.name;
}

class CursorTest : public WindowWin32Test, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, EachCallMovesTheDisplayCounterByOne)
{
    ASSERT_TRUE(Create(window, "Cursor", true));
    const int start = CursorDisplayCounter();

    for (bool visible : GetParam().calls) {
        window.SetCursorVisible(visible);
    }

    EXPECT_EQ(CursorDisplayCounter() - start, GetParam().counter);
}

INSTANTIATE_TEST_SUITE_P(Calls, CursorTest,
                         ::testing::Values(CursorCase{"HideOnce", {false}, -1},
                                           CursorCase{"HideTwiceShowOnce", {false, false, true}, -1},
                                           CursorCase{"HideTwiceShowTwice", {false, false, true, true}, 0},
                                           CursorCase{"ShowTwice", {true, true}, 2}),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

}  // namespace
