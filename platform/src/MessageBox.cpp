// MessageBoxA as Win32's modal box: while SDL's box is up, the calling thread
// runs a message loop that dispatches the thread's messages, the owner's
// input discarded as for a disabled window; a WM_QUIT closes the box and is
// posted again. The box itself runs in a child process, the program's own
// executable started again, which shows it before main and exits with the
// answer: SDL's box then shares no state and no display connection with the
// program, and closing it is ending that process. Where no box can be shown
// the message goes to standard error, so it is never lost, and the call
// returns as if OK was pressed.
#include "Internal.h"

#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace platform_internal {
namespace {

const char* const textVariable = "ORVANE_MESSAGE_BOX_TEXT";
const char* const captionVariable = "ORVANE_MESSAGE_BOX_CAPTION";
const char* const typeVariable = "ORVANE_MESSAGE_BOX_TYPE";

// Exit codes of the box's process.
const int answeredOk = 0;
const int boxNotShown = 2;

bool ShowSdlBox(const char* text, const char* caption, UINT type)
{
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
    SDL_MessageBoxData box{};
    box.flags = (type & MB_ICONERROR) != 0 ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    box.title = caption;
    box.message = text;
    box.numbuttons = 1;
    box.buttons = &ok;
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0;
}

// The box's process: asked for by its environment, it shows the box before
// anything else of the program runs, and ends with its parent.
__attribute__((constructor)) void ShowBoxIfThisProcessIsOne()
{
    const char* text = std::getenv(textVariable);
    const char* caption = std::getenv(captionVariable);
    const char* type = std::getenv(typeVariable);
    if (text == nullptr || caption == nullptr || type == nullptr) {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    _exit(ShowSdlBox(text, caption, static_cast<UINT>(std::strtoul(type, nullptr, 10))) ? answeredOk : boxNotShown);
}

// The box's process in a process group of its own, so that ending the group
// also ends the process SDL forks to draw the box. 0 when it did not start.
pid_t StartBoxProcess(const char* text, const char* caption, UINT type)
{
    char executable[PATH_MAX] = {};
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof(executable) - 1);
    if (length <= 0) {
        return 0;
    }
    std::vector<std::string> variables{std::string(textVariable) + "=" + text,
                                       std::string(captionVariable) + "=" + caption,
                                       std::string(typeVariable) + "=" + std::to_string(type)};
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(&variable[0]);
    }
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        environment.push_back(*inherited);
    }
    environment.push_back(nullptr);
    char* arguments[] = {executable, nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t box = 0;
    const bool started = posix_spawn(&box, executable, nullptr, &attributes, arguments, environment.data()) == 0;
    posix_spawnattr_destroy(&attributes);
    return started ? box : 0;
}

struct ModalOutcome {
    bool shown;
    bool quit;
    WPARAM quitCode;
};

// The box's own message loop, until its process ends or a WM_QUIT ends it.
ModalOutcome RunModalLoop(pid_t box)
{
    ModalOutcome outcome{true, false, 0};
    for (;;) {
        int status = 0;
        if (waitpid(box, &status, WNOHANG) == box) {
            outcome.shown = WIFEXITED(status) && WEXITSTATUS(status) == answeredOk;
            return outcome;
        }
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                outcome.quit = true;
                outcome.quitCode = message.wParam;
                kill(-box, SIGTERM);
                waitpid(box, &status, 0);
                return outcome;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
            SDL_WaitEventTimeout(nullptr, 10);
        } else {
            SDL_Delay(10);
        }
    }
}

void SetDisabled(HWND owner, bool disabled)
{
    if (WindowRecord* record = FindWindowRecord(owner)) {
        record->disabled = disabled;
    }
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
    const pid_t box = VideoAvailable() ? StartBoxProcess(shownText, shownCaption, type) : 0;
    ModalOutcome outcome{false, false, 0};
    if (box > 0) {
        const bool ownerWasDisabled = FindWindowRecord(owner) != nullptr && FindWindowRecord(owner)->disabled;
        SetDisabled(owner, true);
        outcome = RunModalLoop(box);
        SetDisabled(owner, ownerWasDisabled);
    }
    if (outcome.quit) {
        PostQuitMessage(static_cast<int>(outcome.quitCode));
        return IDOK;
    }
    if (!outcome.shown) {
        std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
        std::fflush(stderr);
    }
    return IDOK;
}
