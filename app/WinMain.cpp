#include "app/App.h"
#include "app/Globals.h"
#include "app/SceneConstants.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (!mainWindow.Create(instance, WndProc, scene::windowWidth, scene::windowHeight, scene::windowTitle, true,
                           CW_USEDEFAULT, CW_USEDEFAULT, IDC_ARROW, MAKEINTRESOURCEA(scene::iconResourceId))) {
        MessageBoxA(nullptr, "WINDOW DID NOT INIT", nullptr, MB_OK);
        return -1;
    }

    if (!InitGL()) {
        MessageBoxA(mainWindow.GetHandle(), "OPENGL DID NOT INIT", mainWindow.GetTitle(), MB_OK);
    }

    // At most one message per iteration and a frame on every one, the
    // iteration that takes WM_QUIT included.
    MSG message = {};
    while (message.message != WM_QUIT) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        RenderFrame();
    }

    Shutdown();
    mainWindow.Unregister();
    return 1;
}
