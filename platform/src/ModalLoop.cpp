// Win32's modal loop, which a message box runs while it is up.
#include "Queue.h"
#include "Window.h"

namespace platform_internal {

ModalOutcome RunModalLoop(HWND owner, const std::function<bool()>& boxIsUp, const std::function<bool()>& boxIsShown,
                          const std::function<void()>& idle)
{
    WindowRecord* record = FindWindowRecord(owner);
    const bool ownerWasDisabled = record != nullptr && record->disabled;
    bool shown = false;
    ModalOutcome outcome{false, 0};
    while (!outcome.quit && boxIsUp()) {
        if (!shown && boxIsShown()) {
            shown = true;
            // Dispatching may have destroyed the owner.
            if (WindowRecord* current = FindWindowRecord(owner)) {
                current->disabled = true;
            }
        }
        // Until the box is on screen it is looked at after every message.
        MSG message{};
        bool dispatched = false;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                outcome = ModalOutcome{true, message.wParam};
                break;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
            dispatched = true;
            if (!shown) {
                break;
            }
        }
        if (!outcome.quit && !dispatched && idle) {
            idle();
        }
    }
    // The loop may have destroyed the owner.
    if (WindowRecord* after = FindWindowRecord(owner)) {
        after->disabled = ownerWasDisabled;
    }
    return outcome;
}

}  // namespace platform_internal
