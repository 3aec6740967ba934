// X protocol errors while the layer runs on X: each kind reported once on
// standard error, naming the request, and the process goes on.
#include "WindowFixture.h"

#include <X11/Xlib.h>

#include <sstream>
#include <string>

namespace {

class ProtocolError : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The layer watches the connection once SDL's video runs.
        ASSERT_NE(MakeWindow(), nullptr);
        if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
            GTEST_SKIP() << "X protocol errors exist only on X";
        }
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
    }

    void TearDown() override
    {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
        WindowFixture::TearDown();
    }

    Display* display = nullptr;
};

int Lines(const std::string& text)
{
    std::istringstream in(text);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    return lines;
}

TEST_F(ProtocolError, EachKindIsReportedOnceWithItsRequestAndTheProcessGoesOn)
{
    // No window has id 1: every request on it is refused with BadWindow.
    const Window missing = 1;
    ::testing::internal::CaptureStderr();
    for (int repeat = 0; repeat < 3; ++repeat) {
        XMapWindow(display, missing);
        XSync(display, False);
    }
    const std::string afterMaps = ::testing::internal::GetCapturedStderr();
    ::testing::internal::CaptureStderr();
    XUnmapWindow(display, missing);
    XSync(display, False);
    const std::string afterUnmap = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(Lines(afterMaps), 1) << afterMaps;
    EXPECT_NE(afterMaps.find("X_MapWindow"), std::string::npos) << afterMaps;
    EXPECT_NE(afterMaps.find("BadWindow"), std::string::npos) << afterMaps;
    EXPECT_EQ(Lines(afterUnmap), 1) << afterUnmap;
    EXPECT_NE(afterUnmap.find("X_UnmapWindow"), std::string::npos) << afterUnmap;
}

}  // namespace
