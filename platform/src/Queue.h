// The thread's message queue and Win32's modal loop over it.
#ifndef ORVANE_PLATFORM_QUEUE_H
#define ORVANE_PLATFORM_QUEUE_H

#include <windows.h>

#include <functional>

namespace platform_internal {

void DropMessagesFor(HWND window);

// Win32's modal loop around a message box: the thread's messages are
// dispatched while boxIsUp says so, idle running whenever none is pending.
// The owner is disabled, so its input is discarded, from the first round in
// which boxIsShown says so: a box not yet on screen takes none of it. A
// WM_QUIT ends the loop; the box must then close, and the caller posts it
// again.
struct ModalOutcome {
    bool quit;
    WPARAM quitCode;
};
ModalOutcome RunModalLoop(HWND owner, const std::function<bool()>& boxIsUp, const std::function<bool()>& boxIsShown,
                          const std::function<void()>& idle);

}  // namespace platform_internal

#endif
