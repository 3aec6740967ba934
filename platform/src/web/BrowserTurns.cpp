// Frames in the browser: the program runs on the page's one thread, so it
// must give the browser turns. SwapBuffers finishes the frame as the page
// shows it and then waits for the browser's next frame; PeekMessageA yields
// when no frame was swapped since its last call, so that a loop that stops
// drawing still lets the page run. Under Asyncify a wait here unwinds the
// program's stack back to the browser's event loop and resumes it after.
#include "../Backend.h"

#include <emscripten.h>
#include <epoxy/gl.h>

namespace platform_internal {

// Before a swap, the frame complete: nothing in the program; the test build
// links a look of its own at every frame (tests/web/PageProbe.cpp).
void InspectFinishedFrame();
__attribute__((weak)) void InspectFinishedFrame() {}

namespace {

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

// The canvas is never framed, and shows its first frame when it has one.
void PresentFirstFrame(WindowRecord&) {}

void FinishFrame()
{
    // The layer takes the browser's frame itself, after the swap.
    static const bool sdlYieldOff = SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    (void)sdlYieldOff;
    MakeFrameOpaque();
    InspectFinishedFrame();
}

void AwaitNextFrame()
{
    ++Layer().pageTurns.swappedFrames;
    NextAnimationFrame();
}

void YieldIfNoFrameSwapped()
{
    PageTurns& turns = Layer().pageTurns;
    if (turns.swappedFrames == turns.swappedFramesAtLastPeek) {
        NextAnimationFrame();
    }
    turns.swappedFramesAtLastPeek = turns.swappedFrames;
}

}  // namespace platform_internal
