// The process entry point: WinMain with the program's module, its arguments
// as one command line, and the default show command. Its result goes to
// exit(), which a return from main would call too; in the browser only an
// explicit exit() hands the code to the page (Module.onExit).
#include "DisplayModes.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int index = 1; index < argc; ++index) {
        if (index > 1) {
            commandLine += ' ';
        }
        commandLine += argv[index];
    }
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOW);
    platform_internal::RestoreChangedDisplayMode();
    std::exit(result);
}
