// What the test controls (PlatformTesting.h) have set, apart from the layer's
// own state and reset with it (ResetLayer). The program never sets any.
#ifndef ORVANE_PLATFORM_TEST_CONTROLS_H
#define ORVANE_PLATFORM_TEST_CONTROLS_H

#include "State.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace platform_internal {

struct MessageHooks {
    std::function<void(HWND)> swapBuffers;
    std::function<void(const MSG&)> dispatchMessage;
    std::function<void(HDC, HGLRC)> makeCurrent;
    // Set: MessageBoxA shows nothing and returns IDOK.
    std::function<void(HWND owner, const char* text, const char* shownCaption, bool captionWasNull, UINT type)>
        answerMessageBox;
};

struct TestControls {
    MessageHooks hooks;
    bool windowCreationFails = false;  // the next CreateWindowExA only
    // Set: what wglMakeCurrent takes for the context's GL_VERSION.
    std::optional<std::string> glVersionAnswer;
    // Set: GetDeviceCaps reports these in place of the current mode's.
    bool deviceCapsGiven = false;
    DisplayModeInfo deviceCaps{};
    // A driver that refuses every mode, or only full screen.
    bool sdlRefusesModes = false;
    bool sdlRefusesFullScreen = false;
};

// The one instance, created on first use.
TestControls& Controls();

}  // namespace platform_internal

#endif
