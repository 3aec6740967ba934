// SDL's offscreen driver, asked for with SDL_VIDEODRIVER=offscreen and no X
// display (set before SDL first looks): windows and GL contexts work, message
// boxes go to standard error.
#include "WindowFixture.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

namespace {

class Offscreen : public WindowFixture {
protected:
    void SetUp() override
    {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowFixture::SetUp();
    }
};

}  // namespace

TEST_F(Offscreen, WindowAndContextAreCreated)
{
    HWND window = MakeWindow(&programFormat);
    ASSERT_NE(window, nullptr);
    HDC deviceContext = GetDC(window);
    HGLRC context = wglCreateContext(deviceContext);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(deviceContext, context));
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_TRUE(SwapBuffers(deviceContext));
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
}

TEST_F(Offscreen, MessageBoxFallsBackToStandardError)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "OPENGL DID NOT INIT", "Orvane Demo!", MB_OK), IDOK);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Orvane Demo!: OPENGL DID NOT INIT\n"), std::string::npos) << errors;
}
