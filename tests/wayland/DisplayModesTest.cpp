// Window's display modes on a Wayland compositor's real mode list. The
// compositor never changes its output's mode; SDL lists the output's own
// mode and smaller ones it emulates, and the layer reports exactly those.
#include "window/Window.h"

#include <PlatformTesting.h>
#include <SDL.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

struct Size {
    int width;
    int height;
};

// Asks for index 0, 1, 2 and so on until the call fails, so the sizes keep the layer's order and a
// size listed twice stays twice.
std::vector<Size> ListedSizes()
{
    std::vector<Size> sizes;
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &mode); ++index) {
        sizes.push_back({static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)});
    }
    return sizes;
}

class WaylandDisplayModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ChangeResolution can open an error box, and nobody is there to click it.
        platform_testing::AnswerMessageBoxes(true);
        ASSERT_TRUE(window.Create(GetModuleHandleA(nullptr), Procedure, 640, 480, "Modes", true, CW_USEDEFAULT,
                                  CW_USEDEFAULT, IDC_ARROW, MAKEINTRESOURCEA(32641)));
    }

    void TearDown() override
    {
        // A null mode brings back the default display mode, so a test that stopped halfway does
        // not pass its mode on to the next one.
        ChangeDisplaySettingsA(nullptr, 0);
        DestroyWindow(window.GetHandle());
        // Win32 does not unregister a class that still has a window, so the window is destroyed
        // first.
        window.Unregister();
        platform_testing::Reset();
    }

    Window window;
};

TEST_F(WaylandDisplayModes, TheModesListedAreSdlsInItsOrder)
{
    std::vector<Size> offered;
    for (int index = 0; index < SDL_GetNumDisplayModes(0); ++index) {
        SDL_DisplayMode mode = {};
        ASSERT_EQ(SDL_GetDisplayMode(0, index, &mode), 0);
        offered.push_back({mode.w, mode.h});
    }
    const std::vector<Size> listed = ListedSizes();

    // Equal lengths are asserted first because the loop below indexes both lists with the same i.
    ASSERT_EQ(listed.size(), offered.size());
    ASSERT_GE(listed.size(), 2u) << "the output's mode and at least one that SDL emulates";
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].width, offered[i].width) << "mode " << i;
        EXPECT_EQ(listed[i].height, offered[i].height) << "mode " << i;
    }
}

TEST_F(WaylandDisplayModes, AnEmulatedSizeIsRecordedWindowedAndTakenFullScreen)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The last listed mode serves as the smaller one. The assertion ends the test if it is as wide
    // as the screen, since a switch could not be told from no switch then.
    const Size smaller = ListedSizes().back();
    ASSERT_LT(smaller.width, screenWidth);

    // The window is still windowed here, so the new size is only remembered: the screen metrics
    // keep their values until SetWindowed(false) applies it, and SetWindowed(true) brings the old
    // ones back.
    window.ChangeResolution(smaller.width, smaller.height);

    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenWidth);
    window.SetWindowed(false);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), smaller.width);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), smaller.height);
    RECT rect = {};
    GetWindowRect(window.GetHandle(), &rect);
    EXPECT_EQ(rect.right - rect.left, smaller.width);
    EXPECT_EQ(rect.bottom - rect.top, smaller.height);
    window.SetWindowed(true);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screenHeight);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

// SDL refusing the full screen a switch needs: the switch fails, and the
// mode before stays.
TEST_F(WaylandDisplayModes, ASwitchWhoseFullScreenSdlRefusesFails)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const Size smaller = ListedSizes().back();
    ASSERT_LT(smaller.width, screenWidth);
    SetWindowPos(window.GetHandle(), nullptr, 0, 0, smaller.width, smaller.height, SWP_NOZORDER | SWP_SHOWWINDOW);
    // Set before both calls below. CDS_TEST only asks whether the mode would be accepted and
    // switches nothing, so it still succeeds; CDS_FULLSCREEN needs SDL's full screen and fails.
    platform_testing::RefuseFullScreen();
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = static_cast<DWORD>(smaller.width);
    mode.dmPelsHeight = static_cast<DWORD>(smaller.height);

    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_FAILED);

    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenWidth);
    // A failed switch must not be recorded as a display change either.
    EXPECT_TRUE(platform_testing::RecordedDisplayChanges().empty());
}

// Takes the window, set-up and tear-down from the fixture above and adds the size to ask for as
// the parameter.
class UnlistedSizeTest : public WaylandDisplayModes, public ::testing::WithParamInterface<Size> {};

TEST_P(UnlistedSizeTest, ShowsResolutionNotSupportedAndChangesNothing)
{
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);

    window.ChangeResolution(GetParam().width, GetParam().height);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    // Asserted, not expected, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Resolution Not Supported!");
    EXPECT_EQ(boxes[0].caption, "Modes");
    EXPECT_EQ(boxes[0].type & MB_ICONERROR, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenWidth);
    EXPECT_TRUE(platform_testing::RecordedDisplayChanges().empty());
}

// The sizes miss the list in different ways: 801x600 has an odd width, 800x0 has no height. The
// lambda names each case after its size, as in "801x600"; GoogleTest accepts only letters, digits
// and underscores there, so an "x" joins the numbers.
INSTANTIATE_TEST_SUITE_P(Sizes, UnlistedSizeTest, ::testing::Values(Size{801, 600}, Size{800, 0}, Size{4096, 2160}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
