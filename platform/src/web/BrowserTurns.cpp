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
// hidden.
// JavaScript inside, which clang-format would break.
// clang-format off
EM_ASYNC_JS(void, NextAnimationFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });
// clang-format on

// The page composites the canvas with its alpha, while a desktop window is
// opaque: alpha becomes 1 where blending left less.
void MakeFrameOpaque()
{
    GLboolean mask[4];
    GLfloat clear[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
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
