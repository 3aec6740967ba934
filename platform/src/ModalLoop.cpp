// Win32's modal loop, which a message box runs while it is up.
#include "Queue.h"
#include "Window.h"

namespace platform_internal {

ModalOutcome RunModalLoop(HWND owner, const std::function<bool()>& boxIsUp, const std::function<void()>& idle)
{
    WindowRecord* record = FindWindowRecord(owner);
    const bool ownerWasDisabled = record != nullptr && record->disabled;
    if (record != nullptr) {
        record->disabled = true;
    }
    ModalOutcome outcome{false, 0};
    while (!outcome.quit && boxIsUp()) {
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                outcome = ModalOutcome{true, message.wParam};
                break;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (!outcome.quit && idle) {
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
