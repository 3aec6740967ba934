/*
 * Registers a class under the window's name, then creates the window from it; a null result means
 * that the creation failed.
 */
#include "TestWindow.h"

HWND CreateTestWindow(HINSTANCE instance, const char* name, WNDPROC procedure, int size)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = name;
    RegisterClassExA(&windowClass);
    return CreateWindowExA(0, name, name, WS_POPUP | WS_VISIBLE, 0, 0, size, size, nullptr, nullptr, instance, nullptr);
}
