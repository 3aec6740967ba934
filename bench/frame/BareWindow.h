#ifndef ORVANE_BENCH_FRAME_BAREWINDOW_H
#define ORVANE_BENCH_FRAME_BAREWINDOW_H

#include <SDL.h>

// A shown 1024x768 SDL2 window with a current GL context of the program's
// pixel format (8-bit RGB, 16-bit depth, 8-bit stencil, double-buffered),
// made with nothing of the program's own.
struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// False, with the reason on standard error, when SDL or the context fails.
bool OpenBareWindow(const char* title, BareWindow& bare);
void CloseBareWindow(BareWindow& bare);

#endif
