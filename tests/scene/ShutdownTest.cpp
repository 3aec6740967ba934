// Shutdown and the shader objects: every GL object the scene made is gone
// (or, while still in use, flagged for deletion) when Shutdown makes no
// context current, and the context is deleted after it.
#include "SceneTesting.h"

#include "platform/testing/PlatformTesting.h"

#include <vector>

namespace {

// The shader objects attached to a program.
std::vector<GLuint> ShadersOf(GLuint program)
{
    GLuint shaders[8] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 8, &count, shaders);
    return std::vector<GLuint>(shaders, shaders + count);
}

bool ShaderDeleted(GLuint shader)
{
    GLint flagged = GL_FALSE;
    if (glIsShader(shader)) {
        glGetShaderiv(shader, GL_DELETE_STATUS, &flagged);
        return flagged == GL_TRUE;
    }
    return true;
}

bool ProgramDeleted(GLuint program)
{
    GLint flagged = GL_FALSE;
    if (glIsProgram(program)) {
        glGetProgramiv(program, GL_DELETE_STATUS, &flagged);
        return flagged == GL_TRUE;
    }
    return true;
}

class ShutdownTest : public SceneTest {};

}  // namespace

// Build leaves its shaders attached but already deleted, so they go with
// the program.
TEST_F(ShutdownTest, ShadersOfBothProgramsAreDeletedOnceBuilt)
{
    for (GLuint program : {basicShader.program, textureShader.program}) {
        const std::vector<GLuint> shaders = ShadersOf(program);
        ASSERT_EQ(shaders.size(), 2u);
        for (GLuint shader : shaders) {
            EXPECT_TRUE(ShaderDeleted(shader)) << "shader " << shader << " of program " << program;
        }
    }
}

TEST_F(ShutdownTest, ReleasesTheBuffersTheTextureBothProgramsTheirShadersAndTheContext)
{
    RenderFrames(2);
    const std::vector<GLuint> buffers = {cubeVertexBuffer, cubeTexCoordBuffer, outlineVertexBuffer, outlineIndexBuffer};
    const std::vector<GLuint> programs = {basicShader.program, textureShader.program};
    std::vector<GLuint> shaders = ShadersOf(basicShader.program);
    for (GLuint shader : ShadersOf(textureShader.program)) {
        shaders.push_back(shader);
    }
    const HGLRC context = renderContext;
    bool checked = false;
    platform_testing::OnMakeCurrent([&](HDC, HGLRC next) {
        if (next != nullptr || wglGetCurrentContext() != context) {
            return;
        }
        checked = true;
        for (GLuint buffer : buffers) {
            EXPECT_FALSE(glIsBuffer(buffer)) << "buffer " << buffer;
        }
        EXPECT_FALSE(glIsTexture(targetTexture));
        for (GLuint program : programs) {
            EXPECT_TRUE(ProgramDeleted(program)) << "program " << program;
        }
        for (GLuint shader : shaders) {
            EXPECT_TRUE(ShaderDeleted(shader)) << "shader " << shader;
        }
    });

    Shutdown();

    EXPECT_TRUE(checked);
    EXPECT_EQ(basicShader.program, 0u);
    EXPECT_EQ(textureShader.program, 0u);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(wglDeleteContext(context));
}
