// The process entry point: WinMain with the program's module, its arguments
// as one command line, and the default show command.
#include <windows.h>

#include <SDL.h>

#include <string>

int main(int argc, char** argv) {
    std::string commandLine;
    for (int index = 1; index < argc; ++index) {
        if (index > 1) {
            commandLine += ' ';
        }
        commandLine += argv[index];
    }
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOW);
    // Leaves any full-screen display mode the program set.
    SDL_Quit();
    return result;
}
