// The layer's one state structure, the test controls beside it, and their
// reset.
#include "DisplayModes.h"
#include "State.h"
#include "TestControls.h"

namespace platform_internal {

// One function-local instance, built on the first call, holds the layer's state; a reset releases
// the SDL objects it lists before overwriting it in place, so references from Layer() stay valid.
LayerState& Layer()
{
    static LayerState state;
    return state;
}

TestControls& Controls()
{
    static TestControls controls;
    return controls;
}

void ResetLayer()
{
    LayerState& layer = Layer();
    RestoreChangedDisplayMode();
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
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
    // What the driver can do holds while its video runs; once SDL's video
    // was quit the next use starts it anew.
    const std::optional<VideoCapabilities> video =
        SDL_WasInit(SDL_INIT_VIDEO) != 0 ? layer.video : std::optional<VideoCapabilities>();
    layer = LayerState{};
    layer.handles = handles;
    layer.video = video;
    Controls() = TestControls{};
}

}  // namespace platform_internal
