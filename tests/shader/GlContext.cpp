#include "GlContext.h"

void GlContextTest::SetUp()
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_ResetAttributes();
    window = SDL_CreateWindow("shader tests", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
}

void GlContextTest::TearDown()
{
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    // SDL stays initialised: quitting it unloads the GL driver, whose
    // remaining allocations LeakSanitizer then reports from an unknown module.
}

std::vector<GLuint> GlContextTest::LiveObjects(GLuint upTo)
{
    std::vector<GLuint> live;
    for (GLuint name = 1; name <= upTo; ++name) {
        if (glIsShader(name) || glIsProgram(name)) {
            live.push_back(name);
        }
    }
    return live;
}

GLuint GlContextTest::Probe()
{
    return glCreateShader(GL_VERTEX_SHADER);
}
