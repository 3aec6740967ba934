// Win32's keyboard over SDL's (Keyboard.cpp).
#ifndef ORVANE_PLATFORM_KEYBOARD_H
#define ORVANE_PLATFORM_KEYBOARD_H

#include <windows.h>

#include <SDL.h>

namespace platform_internal {

// Win32 virtual-key codes for SDL key codes and back; 0 where there is none.
int VirtualKeyFromSdl(SDL_Keycode key);
SDL_Keycode SdlKeyFromVirtualKey(int virtualKey);
struct KeyMessage {
    UINT message;  // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP
    bool altDown;  // the context bit
};
// The message of a key going down or up, from the Alt and Ctrl keys seen so
// far: Alt combinations and F10 are system keys, as is Alt itself unless
// another key came between its press and its release, or Ctrl is held.
KeyMessage KeyboardMessage(int virtualKey, bool down);

}  // namespace platform_internal

#endif
