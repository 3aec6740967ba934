// Display modes: enumeration, CDS_TEST, CDS_NORESET, CDS_FULLSCREEN and the
// way back, over a mode table and over the real display.
#include "WindowFixture.h"

#include <SDL.h>

namespace {

using platform_testing::DisplayMode;

class DisplayModes : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        window = MakeWindow(&programFormat, 640, 480);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
    }

    static DEVMODEA Request(DWORD width, DWORD height, DWORD bits, DWORD refresh)
    {
        DEVMODEA mode{};
        mode.dmSize = sizeof(mode);
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
        mode.dmPelsWidth = width;
        mode.dmPelsHeight = height;
        mode.dmBitsPerPel = bits;
        mode.dmDisplayFrequency = refresh;
        return mode;
    }

    static int DeviceCaps(HWND window, int index)
    {
        HDC deviceContext = GetDC(window);
        const int value = GetDeviceCaps(deviceContext, index);
        ReleaseDC(window, deviceContext);
        return value;
    }

    HWND window = nullptr;
};

const std::vector<DisplayMode> table = {
    {640, 480, 32, 60, true},  {800, 600, 16, 60, true},  {800, 600, 32, 75, true},
    {800, 600, 32, 60, false}, {1024, 768, 32, 60, true},
};

}  // namespace

TEST_F(DisplayModes, TableIsListedInOrderAndTheDefaultIsCurrent)
{
    platform_testing::UseDisplayModes(table, 4);
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    DWORD index = 0;
    while (EnumDisplaySettingsA(nullptr, index, &mode)) {
        ASSERT_LT(index, table.size());
        EXPECT_EQ(mode.dmPelsWidth, static_cast<DWORD>(table[index].width));
        EXPECT_EQ(mode.dmPelsHeight, static_cast<DWORD>(table[index].height));
        EXPECT_EQ(mode.dmBitsPerPel, static_cast<DWORD>(table[index].bitsPerPixel));
        EXPECT_EQ(mode.dmDisplayFrequency, static_cast<DWORD>(table[index].refreshRate));
        EXPECT_EQ(mode.dmSize, sizeof(mode));
        ++index;
    }
    EXPECT_EQ(index, table.size());
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 1024u);
    EXPECT_EQ(DeviceCaps(window, BITSPIXEL), 32);
    EXPECT_EQ(DeviceCaps(window, VREFRESH), 60);
}

TEST_F(DisplayModes, ChangeResultsFollowTheTable)
{
    platform_testing::UseDisplayModes(table, 4);
    struct Case {
        DEVMODEA request;
        DWORD flags;
        LONG result;
    };
    const Case cases[] = {
        {Request(800, 600, 32, 75), CDS_TEST, DISP_CHANGE_SUCCESSFUL},
        {Request(800, 600, 32, 60), CDS_TEST, DISP_CHANGE_FAILED},
        {Request(800, 600, 32, 60), CDS_FULLSCREEN, DISP_CHANGE_FAILED},
        {Request(800, 0, 32, 60), CDS_TEST, DISP_CHANGE_BADMODE},
        {Request(1280, 1024, 32, 60), CDS_FULLSCREEN, DISP_CHANGE_BADMODE},
        {Request(640, 480, 32, 60), CDS_NORESET, DISP_CHANGE_SUCCESSFUL},
    };
    for (const Case& test : cases) {
        DEVMODEA request = test.request;
        EXPECT_EQ(ChangeDisplaySettingsA(&request, test.flags), test.result) << request.dmPelsWidth;
        EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1024);
    }
    EXPECT_EQ(platform_testing::RecordedDisplayChanges(), (std::vector<DWORD>{CDS_NORESET}));
}

TEST_F(DisplayModes, FullScreenSwitchesTheTableModeAndNullRestoresTheDefault)
{
    platform_testing::UseDisplayModes(table, 4);
    DEVMODEA request = Request(800, 600, 32, 75);
    ASSERT_EQ(ChangeDisplaySettingsA(&request, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(DeviceCaps(window, VREFRESH), 75);
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1024);
    EXPECT_EQ(platform_testing::RecordedDisplayChanges(), (std::vector<DWORD>{CDS_FULLSCREEN, 0}));
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 640);
}

TEST_F(DisplayModes, RealDisplayListsItsCurrentMode)
{
    DEVMODEA current{};
    current.dmSize = sizeof(current);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(current.dmPelsWidth, static_cast<DWORD>(desktop.w));
    EXPECT_EQ(current.dmPelsHeight, static_cast<DWORD>(desktop.h));
    EXPECT_EQ(current.dmBitsPerPel, 32u);
    EXPECT_EQ(static_cast<int>(current.dmBitsPerPel), DeviceCaps(window, BITSPIXEL));
    EXPECT_EQ(static_cast<int>(current.dmDisplayFrequency), DeviceCaps(window, VREFRESH));
    bool listed = false;
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &mode); ++index) {
        listed = listed || (mode.dmPelsWidth == current.dmPelsWidth && mode.dmPelsHeight == current.dmPelsHeight &&
                            mode.dmBitsPerPel == current.dmBitsPerPel);
    }
    EXPECT_TRUE(listed);
}

TEST_F(DisplayModes, RealFullScreenCoversTheScreenAndTheWayBackRestoresTheWindowedSize)
{
    DEVMODEA current{};
    current.dmSize = sizeof(current);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    ASSERT_EQ(ChangeDisplaySettingsA(&current, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    ASSERT_EQ(ChangeDisplaySettingsA(&current, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, static_cast<LONG>(current.dmPelsWidth));
    EXPECT_EQ(rect.bottom, static_cast<LONG>(current.dmPelsHeight));
    SetWindowPos(window, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);

    ASSERT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    SDL_PumpEvents();
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 640);
    EXPECT_EQ(rect.bottom - rect.top, 480);
}
