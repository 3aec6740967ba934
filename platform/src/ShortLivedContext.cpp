// A GL context of the layer's own, current on a native window for one job.
#include "Gl.h"

namespace platform_internal {

bool InShortLivedContext(SDL_Window* native, const std::function<void()>& job)
{
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    SDL_GLContext own = SDL_GL_CreateContext(native);
    if (own == nullptr) {
        return false;
    }
    job();
    SDL_GL_DeleteContext(own);
    if (previousContext != nullptr) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
    return true;
}

}  // namespace platform_internal
