// Window's display modes and message boxes, seen through the Linux layer's
// test controls (its display-mode table and its record of boxes).
#include "window/Window.h"

#include "ClassRegistration.h"
#include "WindowTesting.h"

#include <PlatformTesting.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Drives a Window through creation, resizing, resolution changes and switches between windowed and
// full screen, then checks what the platform layer recorded: message boxes, display changes, the
// current mode and the window's frame and place. Most tests install a mode table before they
// create the window, because the outcome depends on which modes are listed. That table and the
// records are shared by all tests, so they are reset before and after each one. Two parameterised
// suites run the search for a mode over tables of cases.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_testing::Reset();
        platform_testing::AnswerMessageBoxes(true);
    }
    void TearDown() override { platform_testing::Reset(); }

    bool Create(Window& window, const char* title, bool windowed, int x = 40, int y = 30, int width = 640,
                int height = 480)
    {
        return CreateTestWindow(window, DefWindowProcA, title, windowed, x, y, width, height);
    }

    // Destroyed with the fixture, which is after TearDown has run.
    Window window;
};

TEST_F(WindowTest, FailedCreationReturnsFalseAndLeavesTheClassRegistered)
{
    // Has to come before Create, since it is that creation which must fail.
    platform_testing::FailNextWindowCreation();

    EXPECT_FALSE(Create(window, "Failed", true));

    EXPECT_EQ(window.GetHandle(), nullptr);
    // The failure is told by the return value alone, with no box for the user.
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    EXPECT_TRUE(WindowClassIsRegistered());
}

// One mode table and one request. supported says whether the request must be carried out or
// answered with the box.
struct ResolutionCase {
    const char* name;
    std::vector<platform_testing::DisplayMode> modes;
    bool windowed;
    int width;
    int height;
    bool supported;
};

// GoogleTest finds this by its name and prints the case's name in messages in place of its raw
// bytes.
void PrintTo(const ResolutionCase& c, std::ostream* out)
{
    *out << c.name;
}

// The mode the display starts in, listed first in the tables: 1280x1024 at 24 bits and 60 Hz. A
// last member of false makes a mode fail its test.
const platform_testing::DisplayMode desktop = {1280, 1024, 24, 60, true};

class ChangeResolutionTest : public WindowTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ChangeResolutionTest, TakesTheFirstModeOfTheSizeAtTheCurrentDepthAndRate)
{
    const ResolutionCase& c = GetParam();
    // Index 0 makes the first mode, the desktop, the current one; its depth and rate are what a
    // match must have.
    platform_testing::UseDisplayModes(c.modes, 0);
    ASSERT_TRUE(Create(window, "Modes", c.windowed, 0, 0, 1280, 1024));

    window.ChangeResolution(c.width, c.height);

    // The device context taken to read the depth and rate is given back.
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(window.GetHandle()), 0);
    const auto& boxes = platform_testing::RecordedMessageBoxes();
    const platform_testing::DisplayMode current = platform_testing::CurrentDisplayMode();
    const std::vector<DWORD>& changes = platform_testing::RecordedDisplayChanges();
    if (!c.supported) {
        // An assertion and not an expectation, because boxes[0] is read next.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, window.GetHandle());
        EXPECT_EQ(boxes[0].text, "Resolution Not Supported!");
        EXPECT_EQ(boxes[0].caption, "Modes");
        EXPECT_FALSE(boxes[0].captionWasNull);
        EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONERROR));
        // A refused request leaves no display change behind, even where a listed mode was tried
        // and failed its test.
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(current.width, 1280);
        return;
    }
    EXPECT_TRUE(boxes.empty());
    // One change exactly, also where two listed modes would fit.
    ASSERT_EQ(changes.size(), 1u);
    if (c.windowed) {
        // Windowed: the mode is only recorded; the display stays.
        EXPECT_EQ(changes[0], static_cast<DWORD>(CDS_NORESET));
        EXPECT_EQ(current.width, 1280);
    } else {
        EXPECT_EQ(changes[0], static_cast<DWORD>(CDS_FULLSCREEN));
        // The display must really have switched, and at the desktop's depth and rate: with
        // crowdedModes, the 800x600 modes of 16 bits or 75 Hz would fail the checks below.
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

// The cases cover a match in both window states, equal twins, and modes that differ only in depth,
// only in rate or only by failing their test. A failing mode does not end the search: its passing
// twin later in the list is taken. One zero side is an ordinary unsupported size; only zero for
// both, tested further down, restores the default mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChangeResolutionTest,
    ::testing::Values(ResolutionCase{"FullScreenMatch", crowdedModes, false, 800, 600, true},
                      ResolutionCase{"WindowedMatch", crowdedModes, true, 800, 600, true},
                      ResolutionCase{"FirstOfTwoMatches",
                                     {desktop, {1024, 768, 24, 60, true}, {1024, 768, 24, 60, true}},
                                     false,
                                     1024,
                                     768,
                                     true},
                      ResolutionCase{"OnlyOtherDepth", {desktop, {800, 600, 16, 60, true}}, false, 800, 600, false},
                      ResolutionCase{"OnlyOtherRate", {desktop, {800, 600, 24, 75, true}}, false, 800, 600, false},
                      ResolutionCase{"OnlyFailingTest", {desktop, {800, 600, 24, 60, false}}, false, 800, 600, false},
                      ResolutionCase{"FailingTestThenAPassingTwin",
                                     {desktop, {800, 600, 24, 60, false}, {800, 600, 24, 60, true}},
                                     false,
                                     800,
                                     600,
                                     true},
                      ResolutionCase{"ZeroHeight", crowdedModes, false, 800, 0, false},
                      ResolutionCase{"ZeroWidth", crowdedModes, false, 0, 600, false},
                      ResolutionCase{"NotListed", crowdedModes, true, 1024, 768, false}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return info.param.name; });

// listedRate goes into the mode table and reportedRate is what the device context answers, so the
// two sides can be made to disagree.
struct RefreshCase {
    const char* name;
    int listedRate;
    int reportedRate;
    bool supported;
};

void PrintTo(const RefreshCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefreshRateTest : public WindowTest, public ::testing::WithParamInterface<RefreshCase> {};

// The rate GetDeviceCaps reports is compared exactly with the listed one:
// where a driver says 0 or 1 (the hardware's default) on one side only, no
// mode fits and the user sees "Resolution Not Supported!".
TEST_P(RefreshRateTest, ModeFitsOnlyWhenTheReportedRateEqualsTheListedOne)
{
    const RefreshCase& c = GetParam();
    // Both modes get the same listed rate, so when it does not fit, neither 800x600 nor the
    // window's own 1280x1024 can be taken.
    platform_testing::UseDisplayModes({{1280, 1024, 32, c.listedRate, true}, {800, 600, 32, c.listedRate, true}}, 0);
    platform_testing::ReportDeviceCaps(32, c.reportedRate);
    ASSERT_TRUE(Create(window, "Rates", true, 0, 0, 1280, 1024));
    // The window is still windowed, so a fitting mode shows on the display only after the switch
    // below.
    window.ChangeResolution(800, 600);

    window.SetWindowed(false);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    if (c.supported) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
        return;
    }
    // One box from ChangeResolution and one from SetWindowed, which searches again for the size
    // given to Create and fails on the same rate.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Resolution Not Supported!");
    EXPECT_EQ(boxes[1].text, "Resolution Not Supported!");
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
    // Full screen goes on without a mode change, so the window covers the display as it is.
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 1280, 1024}));
}

// Equal rates fit even when both are 0. The two default values are not treated as the same: 0
// against 1 fails like 0 against 60.
INSTANTIATE_TEST_SUITE_P(Rates, RefreshRateTest,
                         ::testing::Values(RefreshCase{"Both60", 60, 60, true}, RefreshCase{"BothDefault0", 0, 0, true},
                                           RefreshCase{"ListedDefault0", 0, 60, false},
                                           RefreshCase{"ListedDefault1", 1, 60, false},
                                           RefreshCase{"ReportedDefault1", 60, 1, false},
                                           RefreshCase{"Default0Against1", 0, 1, false}),
                         [](const ::testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

// The window already has the screen's size, so only SWP_FRAMECHANGED can
// make the frame follow the new style.
TEST_F(WindowTest, FullScreenIsATopMostPopupAndWindowedAFramedWindowThatIsNot)
{
    platform_testing::UseDisplayModes({desktop}, 0);
    // Size and place equal the screen's from the start, so the switch moves and resizes nothing.
    ASSERT_TRUE(Create(window, "Frames", true, 0, 0, 1280, 1024));
    const HWND handle = window.GetHandle();

    window.SetWindowed(false);
    EXPECT_TRUE(TopMost(handle));
    // The style of the frame as it is drawn, which could still be the old one after the window's
    // style has changed.
    EXPECT_EQ(static_cast<DWORD>(platform_testing::FrameStyle(handle)), static_cast<DWORD>(WS_POPUP));
    EXPECT_TRUE(IsWindowVisible(handle));
    EXPECT_EQ(PlacementOf(handle), (Placement{0, 0, 1280, 1024}));

    window.SetWindowed(true);
    EXPECT_FALSE(TopMost(handle));
    EXPECT_EQ(static_cast<DWORD>(platform_testing::FrameStyle(handle)), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(IsWindowVisible(handle));
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

TEST_F(WindowTest, ResizeLeavesTheScreenSize)
{
    platform_testing::UseDisplayModes({desktop, {640, 480, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Resized", true, 120, 90, 640, 480));

    // 500x400 is not a listed mode. If it had replaced the screen size, the switch to full screen
    // would be refused and the display would stay at 1280.
    window.Resize(500, 400);

    // Full screen still asks for the size given to Create; the way back
    // restores the new windowed size.
    window.SetWindowed(false);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 640);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().height, 480);
    window.SetWindowed(true);
    // The window comes back at the screen's corner and not at the 120, 90 it was created at.
    ExpectPlacement(window.GetHandle(), Placement{0, 0, 500, 400});
}

TEST_F(WindowTest, UnsupportedResolutionKeepsTheScreenSize)
{
    platform_testing::UseDisplayModes({desktop, {640, 480, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Kept size", true, 0, 0, 640, 480));

    // 800x600 is not in the table and is refused; had it been stored all the same, the next line
    // would ask for it and fail.
    window.ChangeResolution(800, 600);
    window.SetWindowed(false);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 640);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().height, 480);
}

// The real display's own mode, which SDL refuses: "Resolution Not Supported!".
TEST_F(WindowTest, ResolutionThatSdlRefusesShowsItsBox)
{
    ASSERT_TRUE(Create(window, "Refused", true));
    // Comes after Create, so the window exists and only the change of resolution is refused.
    platform_testing::RefuseDisplayModes();

    window.ChangeResolution(platform_testing::CurrentDisplayMode().width,
                            platform_testing::CurrentDisplayMode().height);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Resolution Not Supported!");
    // The refused mode must not be recorded as a change.
    EXPECT_TRUE(platform_testing::RecordedDisplayChanges().empty());
}

TEST_F(WindowTest, WindowedResolutionTakesEffectWithTheNextFullScreen)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    // 1024x768 is not listed, so full screen can only succeed below with the size that
    // ChangeResolution stored.
    ASSERT_TRUE(Create(window, "Later", true, 0, 0, 1024, 768));

    window.ChangeResolution(800, 600);
    // Still the desktop's width, because a windowed change leaves the display alone.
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
    // Without this switch to 800 the restoring below would prove nothing, so the test stops here
    // if it did not happen.
    ASSERT_EQ(platform_testing::CurrentDisplayMode().width, 800);

    window.ChangeResolution(0, 0);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
    // Flags of 0 mark the change that goes back to the default mode, unlike CDS_FULLSCREEN or
    // CDS_NORESET.
    EXPECT_EQ(platform_testing::RecordedDisplayChanges().back(), 0u);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    // The zeros were not stored as a size: full screen still asks for 800x600.
    window.SetWindowed(false);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
}

TEST_F(WindowTest, FullScreenIsAPopupCoveringTheScreenAtTheNewMode)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Full", true, 100, 100, 800, 600));

    window.SetWindowed(false);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
    // WS_VISIBLE is part of the stored style, so it is masked out here and visibility is checked
    // on its own.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window.GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_POPUP);
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    // The metrics are read after the switch, so they describe the new mode. The check of 800 below
    // keeps this from passing with the old screen size on both sides.
    EXPECT_EQ(PlacementOf(window.GetHandle()),
              (Placement{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
}

TEST_F(WindowTest, FullScreenAtAnUnsupportedSizeStillCoversTheCurrentScreen)
{
    // With the desktop as the only mode, the window's 800x600 cannot be found.
    platform_testing::UseDisplayModes({desktop}, 0);
    ASSERT_TRUE(Create(window, "Unsupported", true, 100, 100, 800, 600));

    window.SetWindowed(false);

    ASSERT_EQ(platform_testing::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(platform_testing::RecordedMessageBoxes()[0].text, "Resolution Not Supported!");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window.GetHandle(), GWL_STYLE)) & ~WS_VISIBLE, WS_POPUP);
    // The window takes the size of the screen as it is, 1280x1024, and not the 800x600 that was
    // refused.
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 1280, 1024}));
}

TEST_F(WindowTest, BackToWindowedIsAFramedWindowAtTheScreenCornerInTheDefaultMode)
{
    platform_testing::UseDisplayModes({desktop, {800, 600, 24, 60, true}}, 0);
    ASSERT_TRUE(Create(window, "Back", true, 100, 100, 800, 600));
    // Puts the display at 800x600 first, so that the way back has a mode to undo.
    window.SetWindowed(false);

    window.SetWindowed(true);

    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1280);
    EXPECT_EQ(GetWindowLongA(window.GetHandle(), GWL_STYLE) & ~WS_VISIBLE, WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    // The size is the one given to Create, but the corner is 0, 0 and not the original 100, 100.
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 800, 600}));
}

}  // namespace
