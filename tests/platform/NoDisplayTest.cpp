// Without any display: no window, and message boxes go to standard error.
// The environment is cleared before SDL first looks at it.
#include "WindowFixture.h"

#include <cstdlib>

namespace {

class NoDisplay : public WindowFixture {
protected:
    void SetUp() override
    {
        // SDL_VIDEODRIVER goes too, since it would force a driver whatever the displays. The
        // change lasts for the rest of the process, not just this test.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
            unsetenv(name);
        }
        WindowFixture::SetUp();
    }
};

}  // namespace

TEST_F(NoDisplay, CreateWindowGivesNullWithoutDeliveringWmCreate)
{
    EXPECT_EQ(MakeWindow(), nullptr);
    // Procedure logs every message it gets, so an empty log means that not even WM_NCCREATE was
    // sent.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(UnregisterClassA(className, GetModuleHandleA(nullptr)));
}

TEST_F(NoDisplay, MessageBoxWritesItsTextToStandardErrorAndAnswersOk)
{
    ::testing::internal::CaptureStderr();
    // With a null caption the title falls back to "Error", which gives the "Error: " prefix
    // checked below.
    EXPECT_EQ(MessageBoxA(nullptr, "WINDOW DID NOT INIT", nullptr, MB_OK), IDOK);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Error: WINDOW DID NOT INIT\n"), std::string::npos) << errors;
}

TEST_F(NoDisplay, PostedMessagesStillFlow)
{
    PostQuitMessage(3);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
    DEVMODEA mode{};
    // With no display there is no current mode to report, and the screen width is 0 rather than a
    // made-up size.
    EXPECT_FALSE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 0);
}
