// Whether the class "Window Class" is registered in the program's module,
// seen the only way Win32 shows it: registering it again is refused. A
// registration that succeeds is undone at once.
#ifndef ORVANE_TESTS_WINDOW_CLASS_REGISTRATION_H
#define ORVANE_TESTS_WINDOW_CLASS_REGISTRATION_H

#include <windows.h>

inline bool WindowClassIsRegistered()
{
    WNDCLASSEX probe = {};
    probe.cbSize = sizeof probe;
    probe.lpfnWndProc = DefWindowProcA;
    probe.hInstance = GetModuleHandleA(nullptr);
    probe.lpszClassName = "Window Class";
    if (RegisterClassExA(&probe) == 0) {
        return true;
    }
    UnregisterClassA("Window Class", GetModuleHandleA(nullptr));
    return false;
}

#endif
