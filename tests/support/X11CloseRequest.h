// Closing a window the way a user does: the WM_DELETE_WINDOW client message
// its close button would send.
#ifndef ORVANE_TESTS_SUPPORT_X11_CLOSE_REQUEST_H
#define ORVANE_TESTS_SUPPORT_X11_CLOSE_REQUEST_H

namespace test_support {

// Sends WM_DELETE_WINDOW to every top-level window named name on $DISPLAY,
// or, where a window manager framed it, to the client window in the frame.
// Returns how many windows it was sent to (0 when none or no display).
int RequestCloseOfWindowsNamed(const char* name);

}  // namespace test_support

#endif
