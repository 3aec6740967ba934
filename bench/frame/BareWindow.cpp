/*
 * Opens and closes the plain SDL2 window the benchmarks draw into. Opening goes in a fixed order:
 * SDL's video part, the GL attributes, the window, then its context, which SDL makes current on
 * creation. Closing goes the other way.
 */
#include "BareWindow.h"

#include "app/SceneConstants.h"

#include <cstdio>

bool OpenBareWindow(const char* title, BareWindow& bare)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    // SDL uses these when it makes the window and context, so they have to be set first.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, scene::depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, scene::stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    bare.window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, scene::windowWidth,
                                   scene::windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    // Without a window the context stays null too, so the one test below covers both failures.
    bare.context = bare.window != nullptr ? SDL_GL_CreateContext(bare.window) : nullptr;
    if (bare.context == nullptr) {
        std::fprintf(stderr, "no GL context: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

void CloseBareWindow(BareWindow& bare)
{
    SDL_GL_DeleteContext(bare.context);
    SDL_DestroyWindow(bare.window);
    SDL_Quit();
    bare = BareWindow();
}
