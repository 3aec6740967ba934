// Display modes in the browser: the one the browser offers, the screen's, and
// Window::ChangeResolution's outcome for any other size, the box "Resolution
// Not Supported!". Runs in the browser; prints "ok NAME" or "not ok NAME: why"
// and exits with the number of failures.

#include "window/Window.h"

#include <windows.h>

#include <emscripten.h>

#include <cstdio>
#include <string>

// JavaScript inside, which clang-format would break.
// clang-format off
EM_JS(int, ScreenWidth, (), { return screen.width; });
EM_JS(int, ScreenHeight, (), { return screen.height; });
// Every box that opens from now on is recorded and answered with OK.
EM_JS(void, AnswerBoxes, (), {
    Module.answeredBoxes = [];
    new MutationObserver(() => {
        for (const box of document.querySelectorAll("dialog.message-box[open]")) {
            Module.answeredBoxes.push(box.querySelector(".message-box-text").textContent);
            box.querySelector("button").click();
        }
    }).observe(document.body, {childList: true, subtree: true});
});
EM_JS(int, AnsweredBoxes, (), { return Module.answeredBoxes.length; });
EM_JS(int, LastAnsweredBoxIs, (const char* text), {
    return Module.answeredBoxes[Module.answeredBoxes.length - 1] == UTF8ToString(text) ? 1 : 0;
});
// clang-format on

namespace {

Window window;

int Report(const char* name, const std::string& why)
{
    std::printf("%s %s%s%s\n", why.empty() ? "ok" : "not ok", name, why.empty() ? "" : ": ", why.c_str());
    return why.empty() ? 0 : 1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    int failures = 0;
    DEVMODEA mode{};
    mode.dmSize = sizeof(mode);
    const bool first = EnumDisplaySettingsA(nullptr, 0, &mode) != FALSE;
    DEVMODEA second{};
    second.dmSize = sizeof(second);
    const bool more = EnumDisplaySettingsA(nullptr, 1, &second) != FALSE;
    const std::string size = std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight);
    failures += Report("the browser offers one display mode, the screen's",
                       first && !more && static_cast<int>(mode.dmPelsWidth) == ScreenWidth() &&
                               static_cast<int>(mode.dmPelsHeight) == ScreenHeight()
                           ? ""
                           : "first " + std::to_string(first) + " (" + size + "), second " + std::to_string(more));

    failures += Report("the one mode passes ChangeDisplaySettingsA's test",
                       ChangeDisplaySettingsA(&mode, CDS_TEST) == DISP_CHANGE_SUCCESSFUL ? "" : "refused");

    AnswerBoxes();
    window.Create(instance, DefWindowProcA, 64, 64, "Display modes", true, 0, 0, IDC_ARROW, IDI_APPLICATION);
    window.ChangeResolution(static_cast<int>(mode.dmPelsWidth) + 1, static_cast<int>(mode.dmPelsHeight));
    failures += Report("ChangeResolution to another size shows \"Resolution Not Supported!\"",
                       AnsweredBoxes() == 1 && LastAnsweredBoxIs("Resolution Not Supported!") != 0
                           ? ""
                           : std::to_string(AnsweredBoxes()) + " boxes");
    window.ChangeResolution(static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight));
    failures += Report("ChangeResolution to the one mode in windowed mode shows no box",
                       AnsweredBoxes() == 1 ? "" : std::to_string(AnsweredBoxes()) + " boxes");
    return failures;
}
