#include "app/App.h"
#include "app/Globals.h"

void Shutdown()
{
    // Without a current context (a set-up that failed early) no GL object
    // exists and GL may not be called.
    if (wglGetCurrentContext()) {
        glDeleteBuffers(1, &outlineIndexBuffer);
        glDeleteBuffers(1, &outlineVertexBuffer);
        glDeleteBuffers(1, &cubeTexCoordBuffer);
        glDeleteTextures(1, &targetTexture);
        glDeleteBuffers(1, &cubeVertexBuffer);
        basicShader.Release();
        textureShader.Release();
    }

    HDC deviceContext = GetDC(mainWindow.GetHandle());
    wglMakeCurrent(deviceContext, nullptr);
    ReleaseDC(mainWindow.GetHandle(), deviceContext);
    wglDeleteContext(renderContext);
}
