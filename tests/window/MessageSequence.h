// Messages as a window procedure meets them, recorded by name, for the tests
// that compare sequences on every implementation of Win32. Only the messages
// that the Linux layer knows are recorded: Win32 sends many more (non-client
// painting, WM_WINDOWPOSCHANGING, WM_GETMINMAXINFO, input-method messages),
// which the program passes to DefWindowProcA unseen.
#ifndef ORVANE_TESTS_WINDOW_MESSAGE_SEQUENCE_H
#define ORVANE_TESTS_WINDOW_MESSAGE_SEQUENCE_H

#include <windows.h>

#include <string>
#include <vector>

// The name of a recorded message, with the argument that tells its kind:
// "WM_SHOWWINDOW 1", "WM_ACTIVATE 0"; empty for a message not recorded.
inline std::string RecordedName(UINT message, WPARAM wParam)
{
    switch (message) {
        case WM_NCCREATE:
            return "WM_NCCREATE";
        case WM_CREATE:
            return "WM_CREATE";
        case WM_SHOWWINDOW:
            return "WM_SHOWWINDOW " + std::to_string(wParam != 0 ? 1 : 0);
        case WM_ACTIVATE:
            return "WM_ACTIVATE " + std::to_string(LOWORD(wParam));
        case WM_SIZE:
            return "WM_SIZE";
        case WM_MOVE:
            return "WM_MOVE";
        case WM_PAINT:
            return "WM_PAINT";
        case WM_CLOSE:
            return "WM_CLOSE";
        case WM_DESTROY:
            return "WM_DESTROY";
        case WM_NCDESTROY:
            return "WM_NCDESTROY";
        case WM_KEYDOWN:
            return "WM_KEYDOWN " + std::to_string(wParam);
        case WM_KEYUP:
            return "WM_KEYUP " + std::to_string(wParam);
        case WM_SYSKEYDOWN:
            return "WM_SYSKEYDOWN " + std::to_string(wParam);
        case WM_SYSKEYUP:
            return "WM_SYSKEYUP " + std::to_string(wParam);
        default:
            return message >= WM_USER && message < WM_USER + 0x100 ? "WM_USER+" + std::to_string(message - WM_USER)
                                                                   : "";
    }
}

// Appends the message to sequence when it is one that is recorded.
inline void Record(std::vector<std::string>& sequence, UINT message, WPARAM wParam)
{
    std::string name = RecordedName(message, wParam);
    if (!name.empty()) {
        sequence.push_back(std::move(name));
    }
}

#endif
