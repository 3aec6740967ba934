// Frames on the desktop. SDL's swap shows a frame at once and the program
// has its thread to itself: nothing to do around it. On Wayland a window
// appears only with its first frame.
#include "../Backend.h"
#include "../Gl.h"
#include "../Video.h"

#include <epoxy/gl.h>

namespace platform_internal {

// The frame comes from a context of the layer's own, so no GL state of the
// program's changes.
void PresentFirstFrame(WindowRecord& record)
{
    if (!StartVideo().everyWindowIsOpenGl || record.native == nullptr || !record.visible || record.framePresented) {
        return;
    }
    record.framePresented = InShortLivedContext(record.native, [&] {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(record.native);
    });
}

void FinishFrame() {}

void AwaitNextFrame() {}

void YieldIfNoFrameSwapped() {}

}  // namespace platform_internal
