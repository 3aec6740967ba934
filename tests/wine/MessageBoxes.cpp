// Prints one line "<caption>: <text>" for every message box shown on the
// desktop, in the order the window manager lists them (topmost first).
// A message box is a visible top-level window of the dialog class whose
// static text control carries the message.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr char dialogClass[] = "#32770";

std::string textOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK findMessageText(HWND child, LPARAM found)
{
    char className[64] = {};
    GetClassNameA(child, className, sizeof className);
    std::string text = textOf(child);
    if (lstrcmpiA(className, "Static") == 0 && !text.empty()) {
        *reinterpret_cast<std::string*>(found) = text;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK printMessageBox(HWND window, LPARAM)
{
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (!IsWindowVisible(window) || lstrcmpA(className, dialogClass) != 0)
        return TRUE;
    std::string message;
    EnumChildWindows(window, findMessageText, reinterpret_cast<LPARAM>(&message));
    std::printf("%s: %s\n", textOf(window).c_str(), message.c_str());
    return TRUE;
}

}  // namespace

int main()
{
    EnumWindows(printMessageBox, 0);
    return 0;
}
