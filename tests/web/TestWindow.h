// The one window of a web test program: a shown popup of the given size at
// the page's canvas, its class named as the window, with the given procedure.
#ifndef ORVANE_TESTS_WEB_TEST_WINDOW_H
#define ORVANE_TESTS_WEB_TEST_WINDOW_H

#include <windows.h>

HWND CreateTestWindow(HINSTANCE instance, const char* name, WNDPROC procedure, int size);

#endif
