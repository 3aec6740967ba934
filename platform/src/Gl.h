// GL contexts and the device contexts they draw through.
#ifndef ORVANE_PLATFORM_GL_H
#define ORVANE_PLATFORM_GL_H

#include <windows.h>

#include <SDL.h>

#include <functional>

namespace platform_internal {

// The native window the current context draws to, if any.
SDL_Window* CurrentContextWindow();
// Runs job with a new context current on native, then deletes it and makes
// the context before current again; false when no context could be made.
bool InShortLivedContext(SDL_Window* native, const std::function<void()>& job);

// Device contexts carry their window's handle value; the screen's has none.
HWND WindowOfDeviceContext(HDC deviceContext);
// Taken with GetDC and not yet given back with ReleaseDC.
int OutstandingDeviceContexts(HWND window);

}  // namespace platform_internal

#endif
