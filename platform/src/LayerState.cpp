// The layer's one state structure, and its reset.
#include "Internal.h"

namespace platform_internal {

// One function-local instance, built on the first call, holds the layer's state; a reset releases
// the SDL objects it lists before overwriting it in place, so references from Layer() stay valid.
LayerState& Layer()
{
    static LayerState state;
    return state;
}

void ResetLayer()
{
    LayerState& layer = Layer();
    RestoreChangedDisplayMode();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        // No context may stay current while the contexts and their windows are destroyed below.
        SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
        SDL_ShowCursor(SDL_ENABLE);
    }
    for (const auto& entry : layer.contexts) {
        SDL_GL_DeleteContext(entry.second);
    }
    for (const auto& entry : layer.windowRecords) {
        if (entry.second.native != nullptr) {
            SDL_DestroyWindow(entry.second.native);
        }
    }
    for (SDL_Window* native : layer.retiredNativeWindows) {
        SDL_DestroyWindow(native);
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    const HandleCounters handles = layer.handles;
    layer = LayerState{};
    layer.handles = handles;
}

}  // namespace platform_internal
