#include "app/App.h"
#include "app/Globals.h"

namespace {

// Name 0 is no object: it is skipped, so that a set-up that never created a
// buffer (on a context without buffer objects, say) makes no buffer call.
void DeleteBuffer(const GLuint& buffer)
{
    if (buffer != 0) {
        glDeleteBuffers(1, &buffer);
    }
}

}  // namespace

void Shutdown()
{
    // Without a current context (a set-up that failed early) no GL object
    // exists and GL may not be called.
    if (wglGetCurrentContext()) {
        DeleteBuffer(outlineIndexBuffer);
        DeleteBuffer(outlineVertexBuffer);
        DeleteBuffer(cubeTexCoordBuffer);
        if (targetTexture != 0) {
            glDeleteTextures(1, &targetTexture);
        }
        DeleteBuffer(cubeVertexBuffer);
        basicShader.Release();
        textureShader.Release();
    }

    HDC deviceContext = GetDC(mainWindow.GetHandle());
    wglMakeCurrent(deviceContext, nullptr);
    ReleaseDC(mainWindow.GetHandle(), deviceContext);
    wglDeleteContext(renderContext);
}
