// Win32 virtual-key codes for SDL key codes, and the key messages they make.
// Letters and digits have their character codes as virtual keys; left and
// right modifiers share one code, as in WM_KEYDOWN.
#include "Keyboard.h"
#include "State.h"

namespace platform_internal {
namespace {

// Turns SDL key codes into Win32 virtual keys and back, and decides which of the four key messages
// a press or release makes. Letters, digits and function keys are converted by offset or index,
// and the remaining keys are looked up in one table read in both directions. The message choice
// rests on the Alt and Ctrl state kept in the layer, so key events must be passed in once each and
// in the order they happened.
struct NamedKey {
    SDL_Keycode sdl;
    int virtualKey;
};

// Where two SDL keys share a virtual key, the first is the one a pushed
// virtual key becomes.
const NamedKey namedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},          {SDLK_RETURN, VK_RETURN},    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},    {SDLK_SPACE, VK_SPACE},      {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},          {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},        {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},        {SDLK_INSERT, VK_INSERT},    {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},     {SDLK_RSHIFT, VK_SHIFT},     {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},        {SDLK_RALT, VK_MENU},        {SDLK_KP_0, VK_NUMPAD0},     {SDLK_KP_1, VK_NUMPAD0 + 1},
    {SDLK_KP_2, VK_NUMPAD0 + 2}, {SDLK_KP_3, VK_NUMPAD0 + 3}, {SDLK_KP_4, VK_NUMPAD0 + 4}, {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6}, {SDLK_KP_7, VK_NUMPAD0 + 7}, {SDLK_KP_8, VK_NUMPAD0 + 8}, {SDLK_KP_9, VK_NUMPAD0 + 9},
};

// The order counts in both directions, since index n stands for VK_F1 + n: SDLK_F10 at index 9
// becomes VK_F10.
const SDL_Keycode functionKeys[] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                    SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};

}  // namespace

KeyMessage KeyboardMessage(int virtualKey, bool down)
{
    KeyboardState& keyboard = Layer().keyboard;
    bool system = false;
    bool altDown = false;
    if (virtualKey == VK_MENU) {
        // Alt's release is a system key only if altAlone survived. In Alt down, F down, Alt up,
        // the F clears it and the release is a plain WM_KEYUP.
        system = !keyboard.controlHeld && (down || keyboard.altAlone);
        // A release leaves the context bit clear even when it is WM_SYSKEYUP.
        altDown = down && system;
        keyboard.altHeld = down;
        keyboard.altAlone = down;
    } else {
        if (down) {
            keyboard.altAlone = false;
        }
        // Ctrl together with Alt makes plain messages. F10 without Alt is a system key whose
        // context bit stays clear.
        altDown = keyboard.altHeld && !keyboard.controlHeld;
        system = altDown || virtualKey == VK_F10;
        // Updated only after the choice above: Ctrl pressed while Alt is held is still a system
        // key, and its release, with controlHeld still set, is a plain one.
        if (virtualKey == VK_CONTROL) {
            keyboard.controlHeld = down;
        }
    }
    if (system) {
        return {static_cast<UINT>(down ? WM_SYSKEYDOWN : WM_SYSKEYUP), altDown};
    }
    return {static_cast<UINT>(down ? WM_KEYDOWN : WM_KEYUP), false};
}

int VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL's letter codes are the lower-case characters, virtual keys the upper-case ones: SDLK_c
    // is 2 past SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    for (int index = 0; index < 12; ++index) {
        if (functionKeys[index] == key) {
            return VK_F1 + index;
        }
    }
    for (const NamedKey& named : namedKeys) {
        if (named.sdl == key) {
            return named.virtualKey;
        }
    }
    return 0;
}

SDL_Keycode SdlKeyFromVirtualKey(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return SDLK_a + (virtualKey - 'A');
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        return SDLK_0 + (virtualKey - '0');
    }
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) {
        return functionKeys[virtualKey - VK_F1];
    }
    for (const NamedKey& named : namedKeys) {
        if (named.virtualKey == virtualKey) {
            return named.sdl;
        }
    }
    return SDLK_UNKNOWN;
}

}  // namespace platform_internal
