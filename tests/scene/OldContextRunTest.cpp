// The whole program on a context older than OpenGL 2.0 (the test runs with
// MESA_GL_VERSION_OVERRIDE below 2.0), every shader file present: both set-up
// boxes, frames until Escape, exit code 1, and from set-up to Shutdown not
// one call to a shader or buffer entry point and no GL error.
#include "GlCallWatch.h"
#include "ProgramRun.h"

#include "platform/testing/PlatformTesting.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(OldContextRun, ShowsBothBoxesAndRunsUntilEscapeWithoutAShaderOrBufferCall)
{
    int version = 0;
    int frames = 0;
    std::vector<GLenum> errors;
    std::vector<std::string> debugErrors;
    std::optional<GlCallWatch> watch(std::in_place);

    const int exitCode = RunProgram(15, [&](HWND window, int frame) {
        frames = frame;
        errors.push_back(glGetError());
        if (frame == 1) {
            version = epoxy_gl_version();
            // From here on through Shutdown, while the context lives.
            CollectDebugErrors(debugErrors);
        }
        if (frame == 5) {
            platform_testing::PushKey(window, VK_ESCAPE, true, false);
        }
    });
    const std::vector<std::string> calls = watch->Calls();
    watch.reset();
    const auto boxes = platform_testing::RecordedMessageBoxes();
    platform_testing::Reset();

    ASSERT_GT(version, 0);
    ASSERT_LT(version, 20) << "the context must be older than OpenGL 2.0";
    EXPECT_EQ(exitCode, 1);
    EXPECT_GE(frames, 5);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "BASIC SHADER DID NOT LOAD");
    EXPECT_EQ(boxes[1].text, "OPENGL DID NOT INIT");
    for (const auto& box : boxes) {
        EXPECT_EQ(box.caption, "Orvane Demo!");
    }
    EXPECT_EQ(calls, std::vector<std::string>{});
    EXPECT_EQ(errors, std::vector<GLenum>(static_cast<std::size_t>(frames), GL_NO_ERROR));
    EXPECT_EQ(debugErrors, std::vector<std::string>{});
}

}  // namespace
