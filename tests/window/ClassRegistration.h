// The class "Window Class" of the program's module, registered by a test
// before Window::Create registers it, and seen the only way Win32 shows it.
#ifndef ORVANE_TESTS_WINDOW_CLASS_REGISTRATION_H
#define ORVANE_TESTS_WINDOW_CLASS_REGISTRATION_H

#include <windows.h>

// Registers the class with procedure and nothing else; a later Create then
// uses it as it is. Returns false when the class was registered already.
inline bool RegisterWindowClass(WNDPROC procedure)
{
    WNDCLASSEX windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Window Class";
    return RegisterClassExA(&windowClass) != 0;
}

// Registering the class again is refused while it is registered. A
// registration that succeeds is undone at once.
inline bool WindowClassIsRegistered()
{
    if (!RegisterWindowClass(DefWindowProcA)) {
        return true;
    }
    UnregisterClassA("Window Class", GetModuleHandleA(nullptr));
    return false;
}

#endif
