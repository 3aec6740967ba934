// The program's turns with the browser. Under Asyncify a wait here unwinds
// the program's stack back to the browser's event loop and resumes it after.
#include "../Internal.h"
#include "GlTranslation.h"

#include <emscripten.h>

namespace platform_internal {
namespace {

unsigned swappedFrames = 0;
unsigned swappedFramesAtLastPeek = 0;

// requestAnimationFrame: the display's rate, and nothing while the page is
// hidden. The program resumes inside the frame's callback, and may end there:
// its exit() unwinds with emscripten's ExitStatus, which ends here, the end
// already reported to the page (Module.onExit), instead of escaping as an
// uncaught error. An import of Asyncify's list (cmake/Web.cmake).
// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(void, NextAnimationFrame, (), {
    Asyncify.handleSleep(wakeUp => requestAnimationFrame(() => {
        try {
            wakeUp();
        } catch (error) {
            if (!(error instanceof ExitStatus)) {
                throw error;
            }
        }
    }));
});
// clang-format on

// The page composites the canvas with its alpha, while a desktop window is
// opaque: alpha becomes 1 where blending left less.
void MakeFrameOpaque()
{
    // What the program set, from the translation's copy: reading it back
    // from WebGL would wait for the GPU process every frame.
    const web_gl::TranslationState& state = web_gl::State();
    const bool scissor = web_gl::Enabled(GL_SCISSOR_TEST);
    if (scissor) {
        emscripten_glDisable(GL_SCISSOR_TEST);
    }
    emscripten_glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    emscripten_glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    emscripten_glColorMask(state.colorMask[0], state.colorMask[1], state.colorMask[2], state.colorMask[3]);
    emscripten_glClearColor(state.clearColor[0], state.clearColor[1], state.clearColor[2], state.clearColor[3]);
    if (scissor) {
        emscripten_glEnable(GL_SCISSOR_TEST);
    }
}

}  // namespace

void FinishFrameForPage()
{
    // The layer takes the browser's frame itself, after the swap.
    static const bool sdlYieldOff = SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    (void)sdlYieldOff;
    MakeFrameOpaque();
    web_gl::InspectFinishedFrame();
}

void WaitForNextBrowserFrame()
{
    ++swappedFrames;
    NextAnimationFrame();
}

void YieldToBrowserIfNoFrameSwapped()
{
    if (swappedFrames == swappedFramesAtLastPeek) {
        NextAnimationFrame();
    }
    swappedFramesAtLastPeek = swappedFrames;
}

}  // namespace platform_internal
