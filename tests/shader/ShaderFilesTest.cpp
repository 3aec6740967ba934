/*
 * Loads the shader files from ORVANE_SHADERS_DIR through ShaderProgram and checks them twice over:
 * the uniforms the linked programs report, and the pixels they draw. The drawing fixtures build on
 * one another, each SetUp running its base's first and each TearDown releasing its own objects
 * before its base's. A draw test binds a program, sets its uniforms, calls DrawQuad and reads
 * single pixels back. For the texture shader the expected values come from PulseBrightness, which
 * repeats the shader's formula on the CPU.
 */
#include "GlContext.h"
#include "shader/ShaderProgram.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

const std::string shadersDir = ORVANE_SHADERS_DIR;

// Asks the linked program itself, so a uniform that the source declares but the linker drops as
// unused does not appear.
std::map<std::string, GLenum> ActiveUniforms(GLuint program)
{
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::map<std::string, GLenum> uniforms;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        uniforms[name] = type;
    }
    return uniforms;
}

class ShaderFilesTest : public GlContextTest {};

// An 8x8 offscreen RGBA target, bound and cleared to black, on which a quad
// over the whole viewport is drawn with the current program.
class DrawTest : public ShaderFilesTest {
protected:
    void SetUp() override
    {
        ShaderFilesTest::SetUp();
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size, size);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown. The ids
        // start at 0, which the glDelete calls ignore.
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        glViewport(0, 0, size, size);
    }
    void TearDown() override
    {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &colorBuffer);
        ShaderFilesTest::TearDown();
    }

    static void DrawQuad()
    {
        // Strip order: lower left, lower right, upper left, upper right, with the texture
        // coordinates in the same order. Both arrays are static because GL keeps the pointers, and
        // the client states stay enabled after the return.
        static const float positions[] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
        static const float texCoords[] = {0, 0, 1, 0, 0, 1, 1, 1};
        // Alpha 0 marks a pixel that nothing has painted; the corner check in
        // BasicProgramPaintsColorThroughMatVP relies on it.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, positions);
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    // glReadPixels writes its four RGBA bytes straight into this struct, so the members must stay
    // in this order and be one byte each.
    struct Pixel {
        std::uint8_t r, g, b, a;
    };
    static Pixel ReadPixel(int x, int y)
    {
        Pixel pixel = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    }

    static constexpr int size = 8;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
};

// The limit of 1.5 allows about one 8-bit step of rounding: for an expected 51 it accepts 50, 51
// and 52.
void ExpectNear(int actual, double expected, const std::string& what)
{
    EXPECT_LE(std::abs(actual - expected), 1.5) << what << ": " << actual << " for " << expected;
}

// The brightness tex.fp gives the copied image for a value of inv, computed
// as the shader does, in single precision.
double PulseBrightness(float inv)
{
    const float cycles = inv / 9.0f;
    // One pulse spans 9 units of inv, and only the fraction of a cycle reaches the sine. An inv of
    // 2.25 gives phase 0.25 and brightness 0.85, 6.75 gives 0.75 and 1.0, and 36 gives 0 and
    // 0.925, the same as inv 0.
    const float phase = cycles - std::floor(cycles);
    return 1.0 - 0.15 * (0.5 + 0.5 * std::sin(6.2831853 * phase));
}

TEST_F(ShaderFilesTest, BasicProgramTakesColorAndMatVP)
{
    ShaderProgram basic;
    ASSERT_TRUE(basic.Load((shadersDir + "/basic.vp").c_str(), (shadersDir + "/basic.fp").c_str()));
    const std::map<std::string, GLenum> expected = {{"color", GL_FLOAT_VEC4}, {"matVP", GL_FLOAT_MAT4}};
    // Comparing whole maps also fails on an extra active uniform, not just on a missing or
    // mistyped one.
    EXPECT_EQ(ActiveUniforms(basic.program), expected);
    basic.Release();
}

TEST_F(ShaderFilesTest, TextureProgramTakesInvMatVPAndOneSampler)
{
    ShaderProgram texture;
    ASSERT_TRUE(texture.Load((shadersDir + "/tex.vp").c_str(), (shadersDir + "/tex.fp").c_str()));
    std::map<std::string, GLenum> uniforms = ActiveUniforms(texture.program);
    // For a missing name operator[] inserts type 0, which then fails the comparison.
    EXPECT_EQ(uniforms["inv"], static_cast<GLenum>(GL_FLOAT));
    EXPECT_EQ(uniforms["matVP"], static_cast<GLenum>(GL_FLOAT_MAT4));
    // The sampler's name is left open: it is whatever remains once the two known names are erased.
    // The size must be asserted first, or begin() could be dereferenced on an empty map.
    ASSERT_EQ(uniforms.size(), 3u);
    uniforms.erase("inv");
    uniforms.erase("matVP");
    EXPECT_EQ(uniforms.begin()->second, static_cast<GLenum>(GL_SAMPLER_2D));
    // Starts at -1 so that a query that writes nothing cannot pass for unit 0.
    GLint unit = -1;
    glGetUniformiv(texture.program, glGetUniformLocation(texture.program, uniforms.begin()->first.c_str()), &unit);
    EXPECT_EQ(unit, 0);
    texture.Release();
}

TEST_F(DrawTest, BasicProgramPaintsColorThroughMatVP)
{
    ShaderProgram basic;
    ASSERT_TRUE(basic.Load((shadersDir + "/basic.vp").c_str(), (shadersDir + "/basic.fp").c_str()));
    basic.Bind();
    // Halves x and y, so the quad covers pixels 2 to 5 of the 8 each way: (4, 4) lies inside and
    // (0, 0) outside. A diagonal matrix reads the same by rows or by columns.
    const float halfSize[16] = {0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    basic.SetUniformMatrix4fv("matVP", halfSize, false);
    basic.SetUniform4f("color", 0.2f, 0.4f, 0.6f, 1.0f);

    DrawQuad();

    const Pixel centre = ReadPixel(size / 2, size / 2);
    ExpectNear(centre.r, 0.2 * 255, "red");
    ExpectNear(centre.g, 0.4 * 255, "green");
    ExpectNear(centre.b, 0.6 * 255, "blue");
    EXPECT_EQ(centre.a, 255);
    EXPECT_EQ(ReadPixel(0, 0).a, 0) << "the corner lies outside the halved quad";
    basic.Release();
}

class TextureDrawTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        ASSERT_TRUE(shader.Load((shadersDir + "/tex.vp").c_str(), (shadersDir + "/tex.fp").c_str()));
        // DrawQuad uses whichever program is current, so this one stays bound for the whole test.
        shader.Bind();
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        shader.SetUniformMatrix4fv("matVP", identity, false);
        // Left texel and right texel, so the coordinates must come through.
        const std::uint8_t texels[] = {200, 100, 40, 255, 20, 255, 60, 128};
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default minifying filter needs mipmaps, and only level 0 is uploaded. Nearest
        // filtering also keeps the texels unblended: columns 0 to 3 show the left one, 4 to 7 the
        // right.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    }
    void TearDown() override
    {
        glDeleteTextures(1, &texture);
        shader.Release();
        DrawTest::TearDown();
    }

    ShaderProgram shader;
    GLuint texture = 0;
};

TEST_F(TextureDrawTest, ShowsTheTextureDimmedByAtMostFifteenPercentFollowingInv)
{
    // From full brightness through the darkest point to values that long runs reach.
    for (float inv : {6.75f, 0.0f, 2.25f, 36.0f, 12345.67f, 100000.0f, 838860.8f}) {
        shader.SetUniform1f("inv", inv);
        DrawQuad();
        const double brightness = PulseBrightness(inv);
        // Checks the expectation itself, so that a slip in PulseBrightness cannot widen what the
        // test accepts.
        ASSERT_GE(brightness, 0.85 - 1e-6);
        ASSERT_LE(brightness, 1.0 + 1e-6);
        const std::string what = "inv " + std::to_string(inv);
        const Pixel left = ReadPixel(1, size / 2);
        ExpectNear(left.r, 200 * brightness, what + " left red");
        ExpectNear(left.g, 100 * brightness, what + " left green");
        ExpectNear(left.b, 40 * brightness, what + " left blue");
        EXPECT_EQ(left.a, 255) << what;
        const Pixel right = ReadPixel(size - 2, size / 2);
        ExpectNear(right.g, 255 * brightness, what + " right green");
        // The texel's alpha of 128 must come through unchanged: the pulse dims colour only.
        EXPECT_EQ(right.a, 128) << what;
    }
    // Shows that the values in the loop really include both the darkest and the brightest point.
    EXPECT_LE(PulseBrightness(2.25f), 0.85 + 1e-6);
    EXPECT_GE(PulseBrightness(6.75f), 1.0 - 1e-6);
}

TEST_F(TextureDrawTest, PulseStaysSmoothAtTheLargestAngles)
{
    // The angle as the frames advance it, from where single precision runs out.
    float angle = 8388000.0f;
    int previous = -1;
    for (int frame = 0; frame < 200; ++frame) {
        // Floats of this size are 0.5 apart, so adding 0.4 really advances the angle by 0.5. From
        // 8388608 on they are 1 apart and the sum would round back to the old angle; 200 frames
        // end at 8388100, short of that.
        angle += 0.4f;
        shader.SetUniform1f("inv", angle * 0.1f);
        DrawQuad();
        const int green = ReadPixel(size - 2, size / 2).g;
        if (previous >= 0) {
            // inv moves by at most 0.0625 a frame here, which by PulseBrightness changes green by
            // less than one level; 2 leaves room for rounding.
            EXPECT_LE(std::abs(green - previous), 2) << "frame " << frame;
        }
        previous = green;
    }
}

}  // namespace
