// MessageBoxA as Win32's modal box: while the box is up, the calling thread
// runs the modal loop (ModalLoop.cpp); a WM_QUIT closes the box and is posted
// again. The box itself is a process of its own (BoxProcess.cpp), so
// it shares no state and no display connection with the program. Unless the
// box was answered with OK, the text goes to standard error too: where no
// box can be shown, or it failed, the message is never lost. The call
// returns as if OK was pressed.
#include "BoxProcess.h"
#include "../Internal.h"

#include <cstdio>

namespace platform_internal {
namespace {

// The answer is "shown" only for a box that was answered with OK.
struct BoxOutcome {
    bool shown;
    ModalOutcome modal;
};

// Waits a little for input, or for the box, between rounds of messages.
void WaitBriefly()
{
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_WaitEventTimeout(nullptr, 10);
    } else {
        SDL_Delay(10);
    }
}

// The box over its owner, which is on screen first; not shown when the box
// could not start.
BoxOutcome RunBox(HWND owner, const char* text, const char* caption, UINT type)
{
    if (WindowRecord* record = FindWindowRecord(owner)) {
        PresentFirstFrame(*record);
    }
    BoxProcess box{};
    if (!StartBox(text, caption, type, box)) {
        return BoxOutcome{false, ModalOutcome{false, 0}};
    }
    const ModalOutcome modal = RunModalLoop(
        owner, [&] { return BoxIsUp(box); }, WaitBriefly);
    EndBox(box);
    return BoxOutcome{!modal.quit && AnsweredOk(box), modal};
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
    const BoxOutcome outcome = Video().showsMessageBoxes ? RunBox(owner, shownText, shownCaption, type)
                                                         : BoxOutcome{false, ModalOutcome{false, 0}};
    if (!outcome.shown) {
        std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
        std::fflush(stderr);
    }
    if (outcome.modal.quit) {
        PostQuitMessage(static_cast<int>(outcome.modal.quitCode));
    }
    return IDOK;
}
