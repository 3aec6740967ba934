// orvane-message-box: shows one box of MessageBoxA with SDL and answers on a
// pipe (BoxProtocol.h). The box and whatever SDL starts to draw it (zenity)
// live in this process's group, which ends whole once the box is answered,
// and when the layer's process dies first.
#include "BoxProtocol.h"
#include "BoxText.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace message_box_protocol;

namespace {

void EndGroup(int)
{
    kill(0, SIGKILL);
    _exit(1);
}

pid_t forkingProcess = 0;

void BeforeFork()
{
    forkingProcess = getpid();
}

// SDL's X11 box draws in a child it forks: that child, and any other, dies
// with this process, also if it died before the death signal was set, so
// none keeps a window after this process was killed alone.
void InForkedChild()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != forkingProcess) {
        _exit(1);
    }
}

// From here on the group ends when this process is told to end, and when
// the layer's process dies, also if it died before the death signal was set.
void EndWithParent(pid_t parent)
{
    setpgid(0, 0);
    struct sigaction end {};
    end.sa_handler = EndGroup;
    sigaction(SIGTERM, &end, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    pthread_atfork(BeforeFork, nullptr, InForkedChild);
    if (getppid() != parent) {
        EndGroup(0);
    }
}

constexpr int okButton = 1;

// SDL's Wayland box is zenity's, which ends alike, with no button pressed,
// when it is closed (Escape, its close button) and when it cannot show
// itself at all. Told this exit code for a close, it ends with it, and SDL
// reports the code as zenity's failure; Win32's OK box takes a close for OK.
constexpr int zenityClosed = 200;

void TellZenityItsCloseCode()
{
    setenv("ZENITY_ESC", std::to_string(zenityClosed).c_str(), 1);
}

bool ClosedWithoutAButton()
{
    return SDL_GetError() == "zenity reported error or failed to launch: " + std::to_string(zenityClosed);
}

// Lines of the box's text: SDL's X11 box sets them in a font of at most 20
// pixels a line, and keeps about 200 pixels for its caption, button and
// margins. A screen that cannot be measured counts as 768 pixels tall.
size_t LinesOnScreen()
{
    SDL_DisplayMode screen{};
    const int height = SDL_GetDesktopDisplayMode(0, &screen) == 0 ? screen.h : 768;
    return height > 400 ? static_cast<size_t>(height - 200) / 20 : 10;
}

// Whether OK was pressed; false also when no box could be shown. With video
// started on the layer's driver SDL shows that driver's own box first: on
// X11 its X11 box, never zenity, which may be installed where it cannot
// show one.
bool Show(const char* driver, const char* icon, const char* ansiCaption, const char* ansiText)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    const std::string caption = Utf8FromAnsi(ansiCaption);
    const std::string text = WrappedText(Utf8FromAnsi(ansiText), 80, LinesOnScreen());
    // Win32's OK box takes Return and Escape for OK.
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                      okButton, "OK"};
    SDL_MessageBoxData box{};
    box.flags = std::strcmp(icon, boxIconError) == 0 ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    box.title = caption.c_str();
    box.message = text.c_str();
    box.numbuttons = 1;
    box.buttons = &ok;
    TellZenityItsCloseCode();
    int pressed = -1;
    // SDL tells nothing of its box between the call and the answer: the box
    // counts as up once video has started and the call is under way.
    (void)!write(answerDescriptor, upAnswer, std::strlen(upAnswer));
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        return ClosedWithoutAButton();
    }
    return pressed == okButton;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != argumentCount || fcntl(answerDescriptor, F_SETFD, FD_CLOEXEC) != 0) {
        std::fprintf(stderr, "%s is started by the Orvane Demo to show its message boxes; it takes no options.\n",
                     programName);
        return 2;
    }
    EndWithParent(static_cast<pid_t>(std::strtol(argv[1], nullptr, 10)));
    if (Show(argv[2], argv[3], argv[4], argv[5])) {
        (void)!write(answerDescriptor, okAnswer, std::strlen(okAnswer));
    }
    close(answerDescriptor);
    EndGroup(0);
}
