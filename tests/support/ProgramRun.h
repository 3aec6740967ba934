#ifndef ORVANE_TESTS_SUPPORT_PROGRAMRUN_H
#define ORVANE_TESTS_SUPPORT_PROGRAMRUN_H

#include <windows.h>

#include <functional>

// Runs the whole program, WinMain in this process, standing in for the user
// through the Win32 layer's test controls. onFrame runs inside every
// SwapBuffers, before the swap, with the frame's number (from 1);
// onDispatch sees every message DispatchMessageA delivers. Message boxes
// are answered at once. Returns WinMain's result.
int RunProgram(const std::function<void(HWND window, int frame)>& onFrame,
               const std::function<void(const MSG& message)>& onDispatch = nullptr);

// Current resident set size of this process in KiB.
long ResidentKiB();

#endif
