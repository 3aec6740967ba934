// A program that changes the display mode when told: each line on standard
// input "WIDTHxHEIGHT" places its window over a screen of that size and then
// asks for the listed mode of that size with CDS_FULLSCREEN; "WIDTHxHEIGHT
// later" asks first and places the window then, as a program that goes full
// screen does. End of input ends it without putting the mode back. At start
// and after each change it writes "RESULT SCREEN_WIDTHxSCREEN_HEIGHT
// CURRENT_WIDTHxCURRENT_HEIGHT": what ChangeDisplaySettingsA answered,
// GetSystemMetrics's screen and EnumDisplaySettingsA's current mode.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

void Report(LONG result)
{
    DEVMODEA current{};
    current.dmSize = sizeof current;
    EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current);
    std::printf("%ld %dx%d %lux%lu\n", static_cast<long>(result), GetSystemMetrics(SM_CXSCREEN),
                GetSystemMetrics(SM_CYSCREEN), static_cast<unsigned long>(current.dmPelsWidth),
                static_cast<unsigned long>(current.dmPelsHeight));
    std::fflush(stdout);
}

LONG Change(HWND window, int width, int height, bool placeLater)
{
    const auto place = [&] { SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER); };
    if (!placeLater) {
        place();
    }
    LONG result = DISP_CHANGE_BADMODE;
    DEVMODEA mode{};
    mode.dmSize = sizeof mode;
    for (DWORD index = 0; result == DISP_CHANGE_BADMODE && EnumDisplaySettingsA(nullptr, index, &mode); ++index) {
        if (static_cast<int>(mode.dmPelsWidth) == width && static_cast<int>(mode.dmPelsHeight) == height) {
            result = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
        }
    }
    if (placeLater) {
        place();
    }
    return result;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "ModeSwitch";
    RegisterClassExA(&windowClass);
    HWND window = CreateWindowExA(0, "ModeSwitch", "Mode switch", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                                  nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    Report(DISP_CHANGE_SUCCESSFUL);
    char line[64];
    int width = 0;
    int height = 0;
    while (std::fgets(line, sizeof line, stdin) != nullptr && std::sscanf(line, "%dx%d", &width, &height) == 2) {
        Report(Change(window, width, height, std::strstr(line, "later") != nullptr));
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
    }
    return 0;
}
