#ifndef ORVANE_APP_APP_H
#define ORVANE_APP_APP_H

#include <windows.h>

// Sets the pixel format on WM_CREATE, quits on WM_DESTROY and Escape, and
// flips sourcePassOnly on every space-bar key-down.
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the context, matrices, shader programs, buffers and texture.
// Stops at the first failure, showing a box for a shader that did not load.
bool InitGL();

// Draws and presents one frame.
void RenderFrame();

// Deletes the GL objects and the rendering context.
void Shutdown();

#endif
