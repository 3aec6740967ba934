#ifndef ORVANE_TESTS_SHADER_GLCONTEXT_H
#define ORVANE_TESTS_SHADER_GLCONTEXT_H

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

// A GL context on a hidden window, current for the test, made as the demo's
// is: no version or profile asked, so the driver's own, down to OpenGL 2.0
// (MESA_GL_VERSION_OVERRIDE=2.0) or below.
class GlContextTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shader and program names up to and including upTo that are alive.
    static std::vector<GLuint> LiveObjects(GLuint upTo);
    // A fresh shader name: created names lie between two probes.
    static GLuint Probe();

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

#endif
