// ORVANE_LONG_RUN_FRAMES frames of the whole program (100,000 in the builds
// without a sanitizer): no GL error, the angle exactly as the repeated float
// addition predicts, no growth in memory.
#include "ProgramRun.h"

#include "app/Globals.h"

#include <PlatformTesting.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int frameCount = ORVANE_LONG_RUN_FRAMES;

// AddressSanitizer keeps freed blocks resident in its quarantine (up to
// 256 MiB), so resident memory there measures the quarantine, not the
// program; that build's leak checker covers it instead.
#if defined(__SANITIZE_ADDRESS__)
const bool addressSanitizerHoldsFreedMemory = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool addressSanitizerHoldsFreedMemory = true;
#else
const bool addressSanitizerHoldsFreedMemory = false;
#endif
#else
const bool addressSanitizerHoldsFreedMemory = false;
#endif

std::vector<std::string> debugErrors;

void GLAPIENTRY RecordDebugMessage(GLenum, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message, const void*)
{
    if (type == GL_DEBUG_TYPE_ERROR && debugErrors.size() < 20) {
        debugErrors.emplace_back(message);
    }
}

std::uint32_t Bits(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float InvOfTextureShader()
{
    float inv = -1;
    glGetUniformfv(textureShader.program, glGetUniformLocation(textureShader.program, "inv"), &inv);
    return inv;
}

}  // namespace

TEST(LongRun, ManyFramesWithoutAGlErrorAndWithTheAngleNeverWrapped)
{
    float predictedAngle = 0;
    int framesWithAnError = 0;
    GLenum firstError = GL_NO_ERROR;
    int firstErrorFrame = 0;
    int angleMismatches = 0;
    int invMismatches = 0;
    long residentAtFrame1000 = 0;
    long residentAtEnd = 0;

    const int result = RunProgram(frameCount + 10, [&](HWND window, int frame) {
        if (frame == 1) {
            glEnable(GL_DEBUG_OUTPUT);
            glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
            glDebugMessageCallback(RecordDebugMessage, nullptr);
        }
        predictedAngle = predictedAngle + 0.4f;
        if (Bits(rotationAngle) != Bits(predictedAngle) && angleMismatches++ == 0) {
            ADD_FAILURE() << "frame " << frame << ": rotationAngle " << rotationAngle << ", predicted "
                          << predictedAngle;
        }
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR && framesWithAnError++ == 0) {
            firstError = error;
            firstErrorFrame = frame;
        }
        if (frame % 1000 == 0 || frame == frameCount) {
            const float inv = InvOfTextureShader();
            if (Bits(inv) != Bits(predictedAngle * 0.1f) && invMismatches++ == 0) {
                ADD_FAILURE() << "frame " << frame << ": inv " << inv << ", predicted " << predictedAngle * 0.1f;
            }
        }
        if (frame == 1000) {
            residentAtFrame1000 = ResidentKiB();
        }
        if (frame == frameCount) {
            residentAtEnd = ResidentKiB();
            platform_testing::PushKey(window, VK_ESCAPE, true, false);
        }
    });

    EXPECT_EQ(result, 1);
    EXPECT_EQ(framesWithAnError, 0) << "first GL error 0x" << std::hex << firstError << std::dec << " at frame "
                                    << firstErrorFrame;
    for (const std::string& message : debugErrors) {
        ADD_FAILURE() << "GL debug output: " << message;
    }
    EXPECT_EQ(angleMismatches, 0);
    EXPECT_EQ(invMismatches, 0);

    // Escape's frame and the quit message's frame follow the last one.
    float afterRun = 0;
    for (int frame = 0; frame < frameCount + 2; ++frame) {
        afterRun = afterRun + 0.4f;
    }
    EXPECT_EQ(Bits(rotationAngle), Bits(afterRun));
    // Never reduced modulo 360: about 0.4 degrees a frame (40,000 after
    // 100,000 frames), coarsened by the float sum.
    EXPECT_GT(rotationAngle, 0.39f * frameCount);
    EXPECT_LT(rotationAngle, 0.41f * frameCount);
    EXPECT_NE(rotationAngle, 0.4f * (frameCount + 2)) << "the float sum coarsens; a product would not";

    RecordProperty("rss_kib_at_frame_1000", std::to_string(residentAtFrame1000));
    RecordProperty("rss_kib_at_last_frame", std::to_string(residentAtEnd));
    if (!addressSanitizerHoldsFreedMemory) {
        EXPECT_LT(residentAtEnd - residentAtFrame1000, 16 * 1024) << "resident memory grew over the run";
    }
}
