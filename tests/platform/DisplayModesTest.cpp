// Display modes: enumeration, CDS_TEST, CDS_NORESET, CDS_FULLSCREEN and the
// way back, over a mode table and over the real display.
#include "WindowFixture.h"

#include <SDL.h>

namespace {

using platform_testing::DisplayMode;

// Checks what the display calls return and which mode they leave behind, with a shown 640 by 480
// window open so that mode changes can be seen against its rectangle and its device context. Tests
// that need fixed answers install records through UseDisplayModes before their first display call;
// the Real tests install none and compare with SDL instead. Request builds the records passed to
// ChangeDisplaySettingsA, and DeviceCaps reads the same state by the separate GetDeviceCaps route.
// After a change, the tests look at the current mode and at the list of recorded flags, which
// tells an applied or stored request from a mere test.
class DisplayModes : public WindowFixture {
protected:
    // The base SetUp has to run before MakeWindow. The ASSERT ends SetUp on a null window, and
    // GoogleTest then skips the test body, so the tests can use the window unchecked.
    void SetUp() override
    {
        WindowFixture::SetUp();
        window = MakeWindow(&programFormat, 640, 480);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
    }

    // Sets dmFields to the four members it fills, since Win32 ignores members whose flag is
    // absent. The rest stays zero through the braces, and dmSize must hold the structure's size
    // for the call to accept it.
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

    // Takes and gives back a device context on each call, so a value read after a mode change
    // comes from a fresh query and nothing stays outstanding.
    static int DeviceCaps(HWND window, int index)
    {
        HDC deviceContext = GetDC(window);
        const int value = GetDeviceCaps(deviceContext, index);
        ReleaseDC(window, deviceContext);
        return value;
    }

    HWND window = nullptr;
};

// The last member is passesTest: 800x600 at 32 bits and 60 Hz is listed but refuses to be set. The
// three 800x600 records differ in depth, refresh rate or that flag, so a match on size alone would
// give wrong results. Index 4, passed to UseDisplayModes beside this table, makes 1024x768 the
// default.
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
        // Stops the test before table[index] could read past the end if the enumeration ran on too
        // long.
        ASSERT_LT(index, table.size());
        EXPECT_EQ(mode.dmPelsWidth, static_cast<DWORD>(table[index].width));
        EXPECT_EQ(mode.dmPelsHeight, static_cast<DWORD>(table[index].height));
        EXPECT_EQ(mode.dmBitsPerPel, static_cast<DWORD>(table[index].bitsPerPixel));
        EXPECT_EQ(mode.dmDisplayFrequency, static_cast<DWORD>(table[index].refreshRate));
        // The same structure is passed to the next call, so its size member must survive being
        // filled in.
        EXPECT_EQ(mode.dmSize, sizeof(mode));
        ++index;
    }
    // Catches an enumeration that stops early, which the loop alone would let pass.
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
    // A listed mode that refuses gives FAILED, with or without CDS_TEST; numbers that match no
    // record, such as height 0 or 1280x1024, give BADMODE. The first two rows differ only in
    // refresh rate, 75 against 60, and get opposite results.
    const Case cases[] = {
        {Request(800, 600, 32, 75), CDS_TEST, DISP_CHANGE_SUCCESSFUL},
        {Request(800, 600, 32, 60), CDS_TEST, DISP_CHANGE_FAILED},
        {Request(800, 600, 32, 60), CDS_FULLSCREEN, DISP_CHANGE_FAILED},
        {Request(800, 0, 32, 60), CDS_TEST, DISP_CHANGE_BADMODE},
        {Request(1280, 1024, 32, 60), CDS_FULLSCREEN, DISP_CHANGE_BADMODE},
        {Request(640, 480, 32, 60), CDS_NORESET, DISP_CHANGE_SUCCESSFUL},
    };
    for (const Case& test : cases) {
        // ChangeDisplaySettingsA takes a non-const pointer, so each case passes a copy of its
        // const request.
        DEVMODEA request = test.request;
        EXPECT_EQ(ChangeDisplaySettingsA(&request, test.flags), test.result) << request.dmPelsWidth;
        // None of the cases may switch the mode: the successful ones only test or, with
        // CDS_NORESET, leave the display as it is.
        EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1024);
    }
    // Of six calls one is recorded. Tests leave no entry even when they succeed, and neither do
    // refused switches.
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
    // A null mode with flags 0 goes back to the default record, index 4, so the width returns from
    // 800 to 1024. This call is recorded too, as the 0 in the list below.
    EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, 1024);
    EXPECT_EQ(platform_testing::RecordedDisplayChanges(), (std::vector<DWORD>{CDS_FULLSCREEN, 0}));
    RECT rect{};
    GetWindowRect(window, &rect);
    // The window keeps the width it was created with through both changes.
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
    // Compares size and depth but not refresh rate, so a listed record with another rate still
    // counts as the current mode.
    bool listed = false;
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    for (DWORD index = 0; EnumDisplaySettingsA(nullptr, index, &mode); ++index) {
        listed = listed || (mode.dmPelsWidth == current.dmPelsWidth && mode.dmPelsHeight == current.dmPelsHeight &&
                            mode.dmBitsPerPel == current.dmBitsPerPel);
    }
    EXPECT_TRUE(listed);
}

// A display change changes the mode only: the window keeps its place and
// size until the program moves it, and keeps them on the way back.
TEST_F(DisplayModes, RealFullScreenChangesTheModeOnlyAndTheWindowStaysWhereTheProgramPutsIt)
{
    // Gives left, top, width and height in one vector, so a single comparison covers both position
    // and size. RECT holds right and bottom edges, hence the subtractions.
    const auto placement = [&] {
        RECT rect{};
        GetWindowRect(window, &rect);
        return std::vector<LONG>{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    };
    const std::vector<SDL_Window*> natives = NativeWindows();
    ASSERT_EQ(natives.size(), 1u);
    DEVMODEA current{};
    current.dmSize = sizeof(current);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    // The current mode is used because the display is already in it; asking for another could fail
    // on displays that lack it.
    ASSERT_EQ(ChangeDisplaySettingsA(&current, CDS_TEST), DISP_CHANGE_SUCCESSFUL);

    ASSERT_EQ(ChangeDisplaySettingsA(&current, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(placement(), (std::vector<LONG>{10, 20, 640, 480}));
    // The SDL window must not become full screen itself, or SDL would take over its position and
    // size.
    EXPECT_EQ(SDL_GetWindowFlags(natives.front()) & SDL_WINDOW_FULLSCREEN, 0u);
    // Read after the switch, so the window is sized to the mode now in force.
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER);
    EXPECT_EQ(placement(), (std::vector<LONG>{0, 0, width, height}));

    ASSERT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
    // Lets SDL handle events still waiting from the change, so that a late move or resize would
    // show in the next check.
    SDL_PumpEvents();
    EXPECT_EQ(placement(), (std::vector<LONG>{0, 0, width, height}));
    SetWindowPos(window, nullptr, 30, 40, 320, 240, SWP_NOZORDER);
    EXPECT_EQ(placement(), (std::vector<LONG>{30, 40, 320, 240}));
}

// A mode SDL refuses fails its test and its switch, and the mode stays.
TEST_F(DisplayModes, RealModeThatSdlRefusesFailsItsTestAndItsSwitch)
{
    DEVMODEA current{};
    current.dmSize = sizeof(current);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    // Comes after the current mode has been read, so the request is one the real display lists and
    // the refusal is the sole reason for failing.
    platform_testing::RefuseDisplayModes();

    EXPECT_EQ(ChangeDisplaySettingsA(&current, CDS_TEST), DISP_CHANGE_FAILED);
    EXPECT_EQ(ChangeDisplaySettingsA(&current, CDS_FULLSCREEN), DISP_CHANGE_FAILED);
    EXPECT_TRUE(platform_testing::RecordedDisplayChanges().empty());
    EXPECT_EQ(platform_testing::CurrentDisplayMode().width, static_cast<int>(current.dmPelsWidth));
}

// Two records with the same numbers: each enumerated record is tested and
// set as itself, as a driver tells its modes apart by more than four numbers.
TEST_F(DisplayModes, ChangeAnswersForTheVeryRecordThatWasEnumerated)
{
    // Records 1 and 2 differ only in passesTest. The 0 makes the 1024x768 record current.
    platform_testing::UseDisplayModes({{1024, 768, 32, 60, true}, {800, 600, 32, 60, false}, {800, 600, 32, 60, true}},
                                      0);
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, 1, &mode));
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), DISP_CHANGE_FAILED);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, 2, &mode));
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
    // The width would be 800 for either twin; only the flag shows that record 2 was set and not
    // record 1.
    EXPECT_EQ(platform_testing::CurrentDisplayMode().passesTest, true);

    // A record written by hand names the first mode with its numbers.
    DEVMODEA request = Request(800, 600, 32, 60);
    EXPECT_EQ(ChangeDisplaySettingsA(&request, CDS_TEST), DISP_CHANGE_FAILED);
}

// Some drivers report a refresh rate of 0 or 1 (the hardware's default) in
// GetDeviceCaps or in the records, independently of each other.
TEST_F(DisplayModes, DeviceCapsCanDifferFromTheCurrentRecord)
{
    platform_testing::UseDisplayModes({{1024, 768, 32, 0, true}, {800, 600, 32, 1, true}}, 0);
    EXPECT_EQ(DeviceCaps(window, VREFRESH), 0);
    // From here GetDeviceCaps reports 32 bits and 1 Hz, while the current record keeps its rate of
    // 0, as checked below.
    platform_testing::ReportDeviceCaps(32, 1);
    EXPECT_EQ(DeviceCaps(window, VREFRESH), 1);
    EXPECT_EQ(DeviceCaps(window, BITSPIXEL), 32);
    DEVMODEA current{};
    current.dmSize = sizeof(current);
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
    EXPECT_EQ(current.dmDisplayFrequency, 0u);
    // Set before the new table on purpose: the 16 bits still reported afterwards, against 32 in
    // the record, show that installing modes does not reset the reported values.
    platform_testing::ReportDeviceCaps(16, 60);
    platform_testing::UseDisplayModes({{1024, 768, 32, 60, true}}, 0);
    EXPECT_EQ(DeviceCaps(window, BITSPIXEL), 16);
    EXPECT_EQ(DeviceCaps(window, VREFRESH), 60);
}
