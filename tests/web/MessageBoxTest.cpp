// MessageBoxA in the page, as Win32's modal box: while it is up the thread's
// messages are dispatched, and a WM_QUIT closes it and is posted again. Runs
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
bool dispatchedWithBoxUp = false;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER) {
        dispatchedWithBoxUp = OpenBoxesWithText(boxText) == 1;
        PostQuitMessage(7);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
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
    std::printf("%s a WM_QUIT taken by the box's loop closes the box and is posted again%s%s\n",
                failures.empty() ? "ok" : "not ok", failures.empty() ? "" : ":", failures.c_str());
    return failures.empty() ? 0 : 1;
}
