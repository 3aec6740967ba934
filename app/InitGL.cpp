#include "app/App.h"
#include "app/Globals.h"

bool InitGL()
{
    HDC deviceContext = GetDC(mainWindow.GetHandle());
    renderContext = wglCreateContext(deviceContext);
    if (!renderContext) {
        return false;
    }
    if (!wglMakeCurrent(deviceContext, renderContext)) {
        return false;
    }
    glClearColor(0, 0, 1, 1);
    return true;
}
