// MessageBoxA in the page, as Win32's modal box: while it is up the thread's
// messages are dispatched, and a WM_QUIT closes it and is posted again; a box
// not answered with OK leaves its text on standard error (the console); the
// test hook answers a box without showing one; a box shown by a window
// procedure, which the browser's turns unwind through (an indirect call, which
// Asyncify must instrument), runs its loop and returns to it. Runs in the
// browser; prints
// "ok NAME" or "not ok NAME: why" and exits with the number of failures.
#include "StandardError.h"
#include "TestWindow.h"

#include <PlatformTesting.h>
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
EM_JS(void, PressOk, (), { document.querySelector("dialog.message-box button").click(); });
// clang-format on

namespace {

const char* const quitText = "CLOSED BY WM_QUIT";
const char* const okText = "ANSWERED WITH OK";
const char* const procedureText = "SHOWN BY THE WINDOW PROCEDURE";
bool dispatchedWithBoxUp = false;
int procedureAnswer = 0;

// WM_USER arrives while a box is up: WPARAM 1 ends it with a WM_QUIT, 2
// presses its OK button; with WPARAM 3 the procedure shows a box itself.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER && wParam == 3) {
        procedureAnswer = MessageBoxA(window, procedureText, "Caption", MB_OK);
        return 0;
    }
    if (message == WM_USER && wParam == 1) {
        dispatchedWithBoxUp = OpenBoxesWithText(quitText) == 1;
        PostQuitMessage(7);
        return 0;
    }
    if (message == WM_USER && wParam == 2) {
        PressOk();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int Report(const char* name, const std::string& failures)
{
    std::printf("%s %s%s%s\n", failures.empty() ? "ok" : "not ok", name, failures.empty() ? "" : ":", failures.c_str());
    return failures.empty() ? 0 : 1;
}

int QuitClosesTheBox(HWND window)
{
    int answer = 0;
    PostMessageA(window, WM_USER, 1, 0);
    const std::string written = StandardErrorOf([&] { answer = MessageBoxA(window, quitText, "Caption", MB_OK); });
    MSG message{};
    const bool quitPostedAgain =
        PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT && message.wParam == 7;
    const int failed =
        Report("a WM_QUIT taken by the box's loop closes the box and is posted again",
               std::string(dispatchedWithBoxUp ? "" : " the posted message was not dispatched while the box was up;") +
                   (OpenBoxesWithText(quitText) == 0 ? "" : " the box is still open;") +
                   (quitPostedAgain ? "" : " WM_QUIT was not posted again with its code;") +
                   (answer == IDOK ? "" : " the answer was not IDOK;"));
    const std::string expected = std::string("Caption: ") + quitText + "\n";
    return failed + Report("a box closed by WM_QUIT leaves its text on standard error",
                           written == expected ? "" : " standard error got \"" + written + "\"");
}

int OkLeavesNothing(HWND window)
{
    int answer = 0;
    PostMessageA(window, WM_USER, 2, 0);
    const std::string written = StandardErrorOf([&] { answer = MessageBoxA(window, okText, "Caption", MB_OK); });
    return Report("a box answered with OK writes nothing on standard error",
                  std::string(written.empty() ? "" : " standard error got \"" + written + "\";") +
                      (OpenBoxesWithText(okText) == 0 ? "" : " the box is still open;") +
                      (answer == IDOK ? "" : " the answer was not IDOK;"));
}

// A WM_QUIT waits in the queue: a box shown against the hook would take it
// and close, rather than wait for a press that never comes.
int HookAnswersWithoutABox(HWND window)
{
    platform_testing::AnswerMessageBoxes(true);
    PostQuitMessage(3);
    const std::string written =
        StandardErrorOf([&] { MessageBoxA(window, "ANSWERED BY THE HOOK", nullptr, MB_ICONERROR); });
    MSG message{};
    const bool quitLeft = PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message == WM_QUIT;
    const auto& boxes = platform_testing::RecordedMessageBoxes();
    const bool recorded = boxes.size() == 1 && boxes[0].owner == window && boxes[0].text == "ANSWERED BY THE HOOK" &&
                          boxes[0].caption == "Error" && boxes[0].captionWasNull && boxes[0].type == MB_ICONERROR;
    platform_testing::AnswerMessageBoxes(false);
    platform_testing::ClearRecordedMessageBoxes();
    return Report("the test hook records a box and answers it without showing one",
                  std::string(recorded ? "" : " the box was not recorded as called;") +
                      (quitLeft ? "" : " a box was shown: it took the waiting WM_QUIT;") +
                      (written.empty() ? "" : " standard error got \"" + written + "\";"));
}

// The box is answered by a message its own loop dispatches; the program's
// loop runs until the procedure has its answer, for at most 600 turns.
int BoxFromWindowProcedure(HWND window)
{
    PostMessageA(window, WM_USER, 3, 0);
    PostMessageA(window, WM_USER, 2, 0);
    for (int turn = 0; turn < 600 && procedureAnswer == 0; ++turn) {
        MSG message{};
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
    }
    return Report("a box shown by a window procedure runs its loop and returns to the procedure",
                  std::string(procedureAnswer == IDOK ? "" : " the procedure got no IDOK;") +
                      (OpenBoxesWithText(procedureText) == 0 ? "" : " the box is still open;"));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND window = CreateTestWindow(instance, "message box tests", WindowProcedure, 64);
    return QuitClosesTheBox(window) + OkLeavesNothing(window) + HookAnswersWithoutABox(window) +
           BoxFromWindowProcedure(window);
}
