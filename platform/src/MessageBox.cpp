// MessageBoxA as SDL's modal message box with one OK button. Where no box can
// be shown the message goes to standard error, so it is never lost, and the
// call returns as if OK was pressed.
#include "Internal.h"

#include <cstdio>

namespace platform_internal {
namespace {

bool ShowSdlBox(HWND owner, const char* text, const char* caption, UINT type)
{
    const WindowRecord* record = FindWindowRecord(owner);
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
    SDL_MessageBoxData box{};
    box.flags = (type & MB_ICONERROR) != 0 ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    box.window = record != nullptr ? record->native : nullptr;
    box.title = caption;
    box.message = text;
    box.numbuttons = 1;
    box.buttons = &ok;
    int pressed = 0;
    return SDL_ShowMessageBox(&box, &pressed) == 0;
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
    if (!ShowSdlBox(owner, shownText, shownCaption, type)) {
        std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
        std::fflush(stderr);
    }
    return IDOK;
}
