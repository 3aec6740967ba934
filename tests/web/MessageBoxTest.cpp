// MessageBoxA in the page, as Win32's modal box: while it is up the thread's
// messages are dispatched, and a WM_QUIT closes it and is posted again; so
// also for a box shown by a window procedure, which the browser's turns then
// unwind through (the build's Asyncify list must name its callers). Runs
// in the browser; prints "ok NAME" or "not ok NAME: why" and exits with the
// number of failures.
#include "TestWindow.h"

#include <windows.h>

#include <emscripten.h>

#include <cstdio>
#include <string>

// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(int, OpenBoxesWithText, (const char* text), {
    const wanted = UTF8ToString(text);
    return Array.from(document.querySelectorAll("dialog.message-box"))
        .filter(box => box.querySelector(".message-box-text").textContent == wanted).length;
});
// clang-format on

namespace {

const char* const boxText = "CLOSED BY WM_QUIT";
const char* const procedureBoxText = "SHOWN BY THE WINDOW PROCEDURE";
constexpr UINT showBox = WM_USER + 1;
bool dispatchedWithBoxUp = false;
bool procedureBoxReturned = false;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER) {
        dispatchedWithBoxUp = OpenBoxesWithText(boxText) + OpenBoxesWithText(procedureBoxText) == 1;
        PostQuitMessage(7);
        return 0;
    }
    if (message == showBox) {
        procedureBoxReturned = MessageBoxA(window, procedureBoxText, "Caption", MB_OK) == IDOK;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// A box shown while a message is dispatched, closed by a WM_QUIT that a
// message dispatched by its own loop posts.
std::string BoxFromWindowProcedure(HWND window)
{
    PostMessageA(window, showBox, 0, 0);
    PostMessageA(window, WM_USER, 0, 0);
    MSG message{};
    while (message.message != WM_QUIT) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
    }
    return std::string(dispatchedWithBoxUp ? "" : " the posted message was not dispatched while the box was up;") +
           (procedureBoxReturned ? "" : " MessageBoxA did not return IDOK to the window procedure;") +
           (message.wParam == 7 ? "" : " the loop did not take WM_QUIT with its code;") +
           (OpenBoxesWithText(procedureBoxText) == 0 ? "" : " the box is still open;");
}

void Report(const char* name, const std::string& failures)
{
    std::printf("%s %s%s%s\n", failures.empty() ? "ok" : "not ok", name, failures.empty() ? "" : ":", failures.c_str());
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND window = CreateTestWindow(instance, "message box tests", WindowProcedure, 64);
    PostMessageA(window, WM_USER, 0, 0);
    const int answer = MessageBoxA(window, boxText, "Caption", MB_OK);
    MSG message{};
    const bool quitPostedAgain =
        PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT && message.wParam == 7;
    const std::string failures =
        std::string(dispatchedWithBoxUp ? "" : " the posted message was not dispatched while the box was up;") +
        (OpenBoxesWithText(boxText) == 0 ? "" : " the box is still open;") +
        (quitPostedAgain ? "" : " WM_QUIT was not posted again with its code;") +
        (answer == IDOK ? "" : " the answer was not IDOK;");
    Report("a WM_QUIT taken by the box's loop closes the box and is posted again", failures);
    dispatchedWithBoxUp = false;
    const std::string fromProcedure = BoxFromWindowProcedure(window);
    Report("a box shown by the window procedure runs its loop and returns to it", fromProcedure);
    return (failures.empty() ? 0 : 1) + (fromProcedure.empty() ? 0 : 1);
}
