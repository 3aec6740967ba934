// The process that shows one message box (BoxProcess.cpp).
#ifndef ORVANE_PLATFORM_BOX_PROCESS_H
#define ORVANE_PLATFORM_BOX_PROCESS_H

#include <windows.h>

#include <sys/types.h>

#include <string>

namespace platform_internal {

struct BoxProcess {
    pid_t group;  // the box's process, leader of its group
    int answer;   // the pipe's read end
    std::string reply;
};

// False when the box program is missing or could not start.
bool StartBox(const char* text, const char* caption, UINT type, BoxProcess& box);
// Reads what the box answered so far; false once it has ended.
bool BoxIsUp(BoxProcess& box);
// The box ended with OK pressed; anything else counts as never shown.
bool AnsweredOk(const BoxProcess& box);
// Ends the box's whole group if anything of it is left, SIGKILL after half a
// second of SIGTERM, and lets go of it.
void EndBox(BoxProcess& box);

}  // namespace platform_internal

#endif
