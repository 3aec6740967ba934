// MessageBoxA as Win32's modal box, over the backend's box (Backend.h):
// while the box is up, the calling thread runs the modal loop (ModalLoop.cpp);
// a WM_QUIT closes the box and is posted again. Unless the box was answered
// with OK, the text goes to standard error too (in the browser its console):
// where no box can be shown, or it failed, the message is never lost. The
// call returns as if OK was pressed.
#include "Backend.h"
#include "Queue.h"
#include "TestControls.h"
#include "Video.h"
#include "Window.h"

#include <cstdio>
#include <new>

namespace platform_internal {
namespace {

// The answer is "shown" only for a box that was answered with OK.
struct BoxOutcome {
    bool shown;
    ModalOutcome modal;
};

// The box over its owner, which is on screen first; not shown when the box
// could not start.
BoxOutcome RunBox(HWND owner, const char* text, const char* caption, UINT type)
{
    if (WindowRecord* record = FindWindowRecord(owner)) {
        PresentFirstFrame(*record);
    }
    const BoxHandle box = ShowBox(owner, text, caption, type);
    if (!box) {
        return BoxOutcome{false, ModalOutcome{false, 0}};
    }
    const ModalOutcome modal = RunModalLoop(
        owner, [&] { return BoxIsUp(*box); }, [&] { return BoxConfirmed(*box); }, WaitForBoxInput);
    return BoxOutcome{!modal.quit && AnsweredOk(*box), modal};
}

}  // namespace
}  // namespace platform_internal

using namespace platform_internal;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    const char* shownText = text != nullptr ? text : "";
    const char* shownCaption = caption != nullptr ? caption : "Error";
    if (Controls().hooks.answerMessageBox) {
        Controls().hooks.answerMessageBox(owner, shownText, shownCaption, caption == nullptr, type);
        return IDOK;
    }
    BoxOutcome outcome{false, ModalOutcome{false, 0}};
    try {
        if (StartVideo().showsMessageBoxes) {
            outcome = RunBox(owner, shownText, shownCaption, type);
        }
    } catch (const std::bad_alloc&) {
        // Without memory for the box the text still goes to standard error.
    }
    if (!outcome.shown) {
        std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
        std::fflush(stderr);
    }
    if (outcome.modal.quit) {
        PostQuitMessage(static_cast<int>(outcome.modal.quitCode));
    }
    return IDOK;
}
