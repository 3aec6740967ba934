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

// The layer takes the browser's turns itself. SDL would also yield, with
// emscripten_sleep in its swap and its framebuffer's update, from inside its
// own functions, which Asyncify does not instrument (cmake/Web.cmake): so it
// is told not to before anything starts it.
const bool sdlYieldsNever = SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");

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
// opaque: alpha becomes 1 where blending left less. The state read back is
// the translation's copy of what was set (platform/webgl): WebGL's getters
// would wait for the GPU process.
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
