#ifndef ORVANE_TESTS_SHADER_GLCONTEXT_H
#define ORVANE_TESTS_SHADER_GLCONTEXT_H

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <vector>

// A compatibility-profile GL context on a hidden window, current for the test;
// or a legacy context, made without attributes as the demo's is, which an
// older driver (or Mesa told so) can give below OpenGL 2.0.
class GlContextTest : public ::testing::Test {
protected:
    explicit GlContextTest(bool legacy = false) : legacy(legacy) {}
    void SetUp() override;
    void TearDown() override;

    // Shader and program names up to and including upTo that are alive.
    static std::vector<GLuint> LiveObjects(GLuint upTo);
    // A fresh shader name: created names lie between two probes.
    static GLuint Probe();

private:
    bool legacy;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

#endif
