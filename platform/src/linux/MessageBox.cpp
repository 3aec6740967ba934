// MessageBoxA as Win32's modal box: while the box is up, the calling thread
// runs a message loop that dispatches the thread's messages, the owner's
// input discarded as for a disabled window; a WM_QUIT closes the box and is
// posted again. The box itself is a process of its own (BoxProcess.cpp), so
// it shares no state and no display connection with the program. Unless the
// box was answered with OK, the text goes to standard error too: where no
// box can be shown, or it failed, the message is never lost. The call
// returns as if OK was pressed.
#include "BoxProcess.h"
#include "../Internal.h"

#include <cstdio>

namespace platform_internal {
namespace {

struct ModalOutcome {
    bool shown;
    bool quit;
    WPARAM quitCode;
};

// The box's own message loop, until the box ends or a WM_QUIT ends it.
ModalOutcome RunModalLoop(BoxProcess& box)
{
    ModalOutcome outcome{false, false, 0};
    while (BoxIsUp(box)) {
        MSG message{};
        while (!outcome.quit && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                outcome.quit = true;
                outcome.quitCode = message.wParam;
            } else {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
        if (outcome.quit) {
            break;
        }
        if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
            SDL_WaitEventTimeout(nullptr, 10);
        } else {
            SDL_Delay(10);
        }
    }
    EndBox(box);
    outcome.shown = !outcome.quit && AnsweredOk(box);
    return outcome;
}

void SetDisabled(HWND owner, bool disabled)
{
    if (WindowRecord* record = FindWindowRecord(owner)) {
        record->disabled = disabled;
    }
}

// The box over its owner, which is on screen first; not shown when the box
// could not start.
ModalOutcome RunBox(HWND owner, const char* text, const char* caption, UINT type)
{
    if (WindowRecord* record = FindWindowRecord(owner)) {
        PresentFirstFrame(*record);
    }
    BoxProcess box{};
    if (!StartBox(text, caption, type, box)) {
        return ModalOutcome{false, false, 0};
    }
    const bool ownerWasDisabled = FindWindowRecord(owner) != nullptr && FindWindowRecord(owner)->disabled;
    SetDisabled(owner, true);
    const ModalOutcome outcome = RunModalLoop(box);
    SetDisabled(owner, ownerWasDisabled);
    return outcome;
}

}  // namespace
}  // namespace platform_internal

using namespace platform_internal;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const char* shownText = text != nullptr ? text : "";
    const char* shownCaption = caption != nullptr ? caption : "Error";
    if (Layer().hooks.answerMessageBox) {
        Layer().hooks.answerMessageBox(owner, shownText, shownCaption, caption == nullptr, type);
        return IDOK;
    }
    const ModalOutcome outcome =
        Video().showsMessageBoxes ? RunBox(owner, shownText, shownCaption, type) : ModalOutcome{false, false, 0};
    if (!outcome.shown) {
        std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
        std::fflush(stderr);
    }
    if (outcome.quit) {
        PostQuitMessage(static_cast<int>(outcome.quitCode));
    }
    return IDOK;
}
