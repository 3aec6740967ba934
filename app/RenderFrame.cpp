#include "app/App.h"
#include "app/Globals.h"

void RenderFrame()
{
    if (renderContext) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    HDC deviceContext = GetDC(mainWindow.GetHandle());
    SwapBuffers(deviceContext);
    ReleaseDC(mainWindow.GetHandle(), deviceContext);
}
