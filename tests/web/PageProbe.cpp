// The test build's look at every finished frame, before it is swapped: every
// pending GL error drained and reported on standard error with the frame's
// number; the count of frames on the page (document.body.dataset.frames);
// frame 100, the golden images' frame, kept in the page as RGBA rows from the
// bottom up (Module.frame100) for the golden and outline comparisons.
#include <epoxy/gl.h>

#include <emscripten.h>

#include <cstdio>
#include <vector>

EM_JS(void, KeepFrame100, (const unsigned char* pixels, int bytes),
      { Module.frame100 = HEAPU8.slice(pixels, pixels + bytes); });
EM_JS(void, ShowFrameCount, (unsigned frame), { document.body.dataset.frames = String(frame); });

namespace platform_internal {

void InspectFinishedFrame()
{
    static unsigned frame = 0;
    ++frame;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        std::fprintf(stderr, "GL error 0x%04X in frame %u\n", error, frame);
    }
    if (frame == 100) {
        std::vector<unsigned char> pixels(1024 * 768 * 4);
        glReadPixels(0, 0, 1024, 768, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        KeepFrame100(pixels.data(), static_cast<int>(pixels.size()));
    }
    ShowFrameCount(frame);
}

}  // namespace platform_internal
