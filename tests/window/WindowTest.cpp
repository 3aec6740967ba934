#include "window/Window.h"

#include "ClassRegistration.h"

#include <platform_testing.h>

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

// A window's outer rectangle as corner and size.
struct Placement {
    LONG x;
    LONG y;
    LONG width;
    LONG height;
};

bool operator==(const Placement& a, const Placement& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void PrintTo(const Placement& p, std::ostream* out)
{
    *out << p.width << "x" << p.height << " at (" << p.x << ", " << p.y << ")";
}

Placement PlacementOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}


class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_testing::Reset();
        platform_testing::AnswerMessageBoxes(true);
        createdByFirstProcedure.clear();
        callsOfSecondProcedure = 0;
    }
    void TearDown() override { platform_testing::Reset(); }

    bool Create(Window& window, const char* title, bool windowed, int x = 40, int y = 30, int width = 640,
                int height = 480)
    {
        return window.Create(GetModuleHandleA(nullptr), FirstProcedure, width, height, title, windowed, x, y,
                             IDC_ARROW, MAKEINTRESOURCEA(32641));
    }

    Window window;
};

TEST_F(WindowTest, CreateShowsAFramedWindowOfTheOuterSizeAtThePosition)
{
    ASSERT_TRUE(Create(window, "Framed", true, 40, 30, 640, 480));

    ASSERT_NE(window.GetHandle(), nullptr);
    ASSERT_EQ(createdByFirstProcedure.size(), 1u);
    EXPECT_EQ(createdByFirstProcedure[0], window.GetHandle());
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(GetWindowLongA(window.GetHandle(), GWL_STYLE) & ~WS_VISIBLE, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{40, 30, 640, 480}));
}

TEST_F(WindowTest, CreateNotWindowedMakesAPlainPopupWithoutChangingTheDisplay)
{
    platform_testing::UseDisplayModes({{1280, 1024, 24, 60, true}, {640, 480, 24, 60, true}}, 0);

    ASSERT_TRUE(Create(window, "Popup", false, 40, 30, 640, 480));

    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window.GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_POPUP);
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{40, 30, 640, 480}));
    EXPECT_TRUE(platform_testing::RecordedDisplayChanges().empty());
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
}

TEST_F(WindowTest, FailedCreationReturnsFalseAndLeavesTheClassRegistered)
{
    platform_testing::FailNextWindowCreation();

    EXPECT_FALSE(Create(window, "Failed", true));

    EXPECT_EQ(window.GetHandle(), nullptr);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    EXPECT_TRUE(WindowClassIsRegistered());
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

class WindowTitleTest : public WindowTest, public ::testing::WithParamInterface<TitleCase> {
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

TEST_F(WindowTest, SetTitleWithNullChangesNothing)
{
    ASSERT_TRUE(Create(window, "Kept", true));
    const char* buffer = window.GetTitle();

    window.SetTitle(nullptr);

    EXPECT_EQ(window.GetTitle(), buffer);
    EXPECT_STREQ(window.GetTitle(), "Kept");
    EXPECT_EQ(WindowText(window.GetHandle()), "Kept");
}

TEST_F(WindowTest, ResizeKeepsTheCornerAndLeavesTheScreenSize)
{
    platform_testing::UseDisplayModes({{1280, 1024, 24, 60, true}, {640, 480, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Resized", true, 120, 90, 640, 480));
    const Placement before = PlacementOf(window.GetHandle());

    window.Resize(500, 400);

    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{before.x, before.y, 500, 400}));
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));

    // Full screen still asks for the size given to Create; the way back
    // restores the new windowed size.
    window.SetWindowed(false);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 640);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().height, 480);
    window.SetWindowed(true);
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 500, 400}));
}

struct ResolutionCase {
    const char* name;
    std::vector<platform_testing::DisplayMode> modes;
    bool windowed;
    int width;
    int height;
    bool supported;
};

void PrintTo(const ResolutionCase& c, std::ostream* out)
{
    *out << c.name;
}

const platform_testing::DisplayMode desktop = {1280, 1024, 24, 60, true};

class ChangeResolutionTest : public WindowTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ChangeResolutionTest, TakesTheFirstModeOfTheSizeAtTheCurrentDepthAndRate)
{
    const ResolutionCase& c = GetParam();
    platform_testing::UseDisplayModes(c.modes, 0);
    ASSERT_TRUE(Create(window, "Modes", c.windowed, 0, 0, 1280, 1024));

    window.ChangeResolution(c.width, c.height);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    const platform_testing::DisplayMode current = platform_testing::CurrentDisplayMode();
    const std::vector<DWORD>& changes = platform_testing::RecordedDisplayChanges();
    if (!c.supported) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, window.GetHandle());
        EXPECT_EQ(boxes[0].text, "Resolution Not Supported!");
        EXPECT_EQ(boxes[0].caption, "Modes");
        EXPECT_FALSE(boxes[0].captionWasNull);
        EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(current.width, 1280);
        return;
    }
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(changes.size(), 1u);
    if (c.windowed) {
        // Windowed: the mode is only recorded; the display stays.
        EXPECT_EQ(changes[0], static_cast<DWORD>(CDS_NORESET));
        EXPECT_EQ(current.width, 1280);
    } else {
        EXPECT_EQ(changes[0], static_cast<DWORD>(CDS_FULLSCREEN));
        EXPECT_EQ(current.width, c.width);
        EXPECT_EQ(current.height, c.height);
        EXPECT_EQ(current.bitsPerPixel, 24);
        EXPECT_EQ(current.refreshRate, 60);
    }
}

// Every mode near 800x600 but the last differs from it in size or from the
// desktop in depth or rate; only the last one may be taken.
const std::vector<platform_testing::DisplayMode> crowdedModes = {
    desktop,
    {800, 600, 16, 60, true},
    {800, 600, 24, 75, true},
    {800, 601, 24, 60, true},
    {801, 600, 24, 60, true},
    {800, 600, 24, 60, true},
};

INSTANTIATE_TEST_SUITE_P(
    Modes, ChangeResolutionTest,
    ::testing::Values(
        ResolutionCase{"FullScreenMatch", crowdedModes, false, 800, 600, true},
        ResolutionCase{"WindowedMatch", crowdedModes, true, 800, 600, true},
        ResolutionCase{"FirstOfTwoMatches", {desktop, {1024, 768, 24, 60, true}, {1024, 768, 24, 60, true}},
                       false, 1024, 768, true},
        ResolutionCase{"OnlyOtherDepth", {desktop, {800, 600, 16, 60, true}}, false, 800, 600, false},
        ResolutionCase{"OnlyOtherRate", {desktop, {800, 600, 24, 75, true}}, false, 800, 600, false},
        ResolutionCase{"OnlyFailingTest", {desktop, {800, 600, 24, 60, false}}, false, 800, 600, false},
        ResolutionCase{"ZeroHeight", crowdedModes, false, 800, 0, false},
        ResolutionCase{"ZeroWidth", crowdedModes, false, 0, 600, false},
        ResolutionCase{"NotListed", crowdedModes, true, 1024, 768, false}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return info.param.name; });

TEST_F(WindowTest, UnsupportedResolutionKeepsTheScreenSize)
{
    platform_testing::UseDisplayModes({desktop, {640, 480, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Kept size", true, 0, 0, 640, 480));

    window.ChangeResolution(800, 600);
    window.SetWindowed(false);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 640);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().height, 480);
}

TEST_F(WindowTest, WindowedResolutionTakesEffectWithTheNextFullScreen)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Later", true, 0, 0, 1024, 768));

    window.ChangeResolution(800, 600);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
    window.SetWindowed(false);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().height, 600);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

TEST_F(WindowTest, ZeroResolutionRestoresTheDefaultModeAndKeepsTheScreenSize)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Restore", false, 0, 0, 800, 600));
    window.ChangeResolution(800, 600);
    ASSERT_EQ(platform_testing::CurrentDisplayMode().width, 800);

    window.ChangeResolution(0, 0);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
    EXPECT_EQ(platform_testing::RecordedDisplayChanges().back(), 0u);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    window.SetWindowed(false);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
}

TEST_F(WindowTest, FullScreenIsAPopupCoveringTheScreenAtTheNewMode)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Full", true, 100, 100, 800, 600));

    window.SetWindowed(false);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window.GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_POPUP);
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(PlacementOf(window.GetHandle()),
              (Placement{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
}

TEST_F(WindowTest, FullScreenAtAnUnsupportedSizeStillCoversTheCurrentScreen)
{
    platform_testing::UseDisplayModes({desktop}, 0);
    ASSERT_TRUE(Create(window, "Unsupported", true, 100, 100, 800, 600));

    window.SetWindowed(false);

    ASSERT_EQ(platform_testing::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(platform_testing::RecordedMessageBoxes()[0].text, "Resolution Not Supported!");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window.GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_POPUP);
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 1280, 1024}));
}

TEST_F(WindowTest, BackToWindowedIsAFramedWindowAtTheScreenCornerInTheDefaultMode)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Back", true, 100, 100, 800, 600));
    window.SetWindowed(false);

    window.SetWindowed(true);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
    EXPECT_EQ(GetWindowLongA(window.GetHandle(), GWL_STYLE) & ~WS_VISIBLE, WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 800, 600}));
}

TEST_F(WindowTest, SecondCreateUsesTheClassRegisteredFirst)
{
    ASSERT_TRUE(Create(window, "First", true));
    Window second;

    ASSERT_TRUE(second.Create(GetModuleHandleA(nullptr), SecondProcedure, 320, 240, "Second", true, 0, 0,
                              IDC_ARROW, MAKEINTRESOURCEA(32641)));

    EXPECT_NE(second.GetHandle(), window.GetHandle());
    ASSERT_EQ(createdByFirstProcedure.size(), 2u);
    EXPECT_EQ(createdByFirstProcedure[1], second.GetHandle());
    EXPECT_EQ(callsOfSecondProcedure, 0);
    EXPECT_EQ(WindowText(second.GetHandle()), "Second");
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

TEST_F(WindowTest, UnregisterIsRefusedWhileTheWindowExists)
{
    ASSERT_TRUE(Create(window, "Registered", true));

    window.Unregister();

    EXPECT_TRUE(WindowClassIsRegistered());
    EXPECT_TRUE(IsWindow(window.GetHandle()));
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());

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

class CursorTest : public WindowTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, EachCallMovesTheDisplayCounterByOne)
{
    ASSERT_TRUE(Create(window, "Cursor", true));
    const int start = platform_testing::CursorDisplayCounter();

    for (bool visible : GetParam().calls) {
        window.SetCursorVisible(visible);
    }

    EXPECT_EQ(platform_testing::CursorDisplayCounter() - start, GetParam().counter);
}

INSTANTIATE_TEST_SUITE_P(Calls, CursorTest,
                         ::testing::Values(CursorCase{"HideOnce", {false}, -1},
                                           CursorCase{"HideTwiceShowOnce", {false, false, true}, -1},
                                           CursorCase{"HideTwiceShowTwice", {false, false, true, true}, 0},
                                           CursorCase{"ShowTwice", {true, true}, 2}),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

}  // namespace
