// ShaderProgram on a context older than OpenGL 2.0 (the tests run with
// MESA_GL_VERSION_OVERRIDE below 2.0): Load and Build fail and every other
// member does nothing, without one call to a shader or buffer entry point
// and without a GL error.
#include "GlCallWatch.h"
#include "GlContext.h"
#include "shader/ShaderProgram.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Valid for OpenGL 2.0, so the sources themselves give no reason to fail.
const char* const vertexText = "#version 110\nvoid main()\n{\n    gl_Position = gl_Vertex;\n}\n";
const char* const fragmentText = "#version 110\nvoid main()\n{\n    gl_FragColor = vec4(1.0);\n}\n";

class OldContextTest : public GlContextTest {
protected:
    void SetUp() override
    {
        GlContextTest::SetUp();
        // epoxy_gl_version returns ten times the major version plus the minor one: 1.5 reads as 15
        // and 2.0 as 20.
        ASSERT_LT(epoxy_gl_version(), 20) << "the context must be older than OpenGL 2.0";
        CollectDebugErrors(debugErrors);
        // Starts last, so the calls made while setting up are not recorded. If the version
        // assertion returns early, the watch stays empty and TearDown skips its checks.
        watch.emplace();
    }

    void TearDown() override
    {
        if (watch) {
            // The calls have to be read while the watch exists; it is then ended before the base
            // class deletes the context.
            EXPECT_EQ(watch->Calls(), std::vector<std::string>{});
            watch.reset();
            EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
            EXPECT_EQ(debugErrors, std::vector<std::string>{});
        }
        GlContextTest::TearDown();
    }

    ShaderProgram shader;

private:
    std::optional<GlCallWatch> watch;
    // Outlives the context as CollectDebugErrors requires, since TearDown deletes the context
    // before the fixture's members go.
    std::vector<std::string> debugErrors;
};

TEST_F(OldContextTest, BuildFailsCreatingNothing)
{
    EXPECT_FALSE(shader.Build(vertexText, fragmentText));
    EXPECT_EQ(shader.program, 0u);
}

TEST_F(OldContextTest, LoadOfTheDemosBasicShaderFailsCreatingNothing)
{
    EXPECT_FALSE(shader.Load(ORVANE_SHADERS_DIR "/basic.vp", ORVANE_SHADERS_DIR "/basic.fp"));
    EXPECT_EQ(shader.program, 0u);
}

TEST_F(OldContextTest, EveryOtherMemberOfTheEmptyObjectDoesNothing)
{
    // Sized for the largest call, a 4x4 matrix of 16 floats. The test asserts little itself, as
    // TearDown checks that the calls below reached no watched entry point.
    const float floats[16] = {};
    const int ints[4] = {};
    shader.Bind();
    ShaderProgram::Unbind();
    shader.SetUniform1f("u", 1);
    shader.SetUniform2f("u", 1, 2);
    shader.SetUniform3f("u", 1, 2, 3);
    shader.SetUniform4f("u", 1, 2, 3, 4);
    shader.SetUniform1fv("u", floats, 1);
    shader.SetUniform2fv("u", floats, 1);
    shader.SetUniform3fv("u", floats, 1);
    shader.SetUniform4fv("u", floats, 1);
    shader.SetUniform1i("u", 1);
    shader.SetUniform2i("u", 1, 2);
    shader.SetUniform3i("u", 1, 2, 3);
    shader.SetUniform4i("u", 1, 2, 3, 4);
    shader.SetUniform1iv("u", ints, 1);
    shader.SetUniform2iv("u", ints, 1);
    shader.SetUniform3iv("u", ints, 1);
    shader.SetUniform4iv("u", ints, 1);
    shader.SetUniformMatrix3fv("m", floats, false);
    shader.SetUniformMatrix4fv("m", floats, true);
    shader.EnableAttribute("a");
    shader.DisableAttribute("a");
    shader.SetAttributePointer("a", floats, 4, GL_FLOAT, 0, false);
    shader.Release();
    EXPECT_EQ(shader.program, 0u);
}

}  // namespace
