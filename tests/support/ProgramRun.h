#ifndef ORVANE_TESTS_SUPPORT_PROGRAMRUN_H
#define ORVANE_TESTS_SUPPORT_PROGRAMRUN_H

#include <windows.h>

#include <functional>

// Runs the whole program, WinMain in this process, standing in for the user
// through the Win32 layer's test controls. onFrame runs inside every
// SwapBuffers, before the swap, with the frame's number (from 1);
// onDispatch sees every message DispatchMessageA delivers. Message boxes
// are answered at once. A program still drawing after frameBudget frames
// (its Escape lost, say) fails the test with that frame's number and is
// ended with a quit. Returns WinMain's result.
int RunProgram(int frameBudget, const std::function<void(HWND window, int frame)>& onFrame,
               const std::function<void(const MSG& message)>& onDispatch = nullptr);

// Current resident set size of this process in KiB.
long ResidentKiB();

#endif
