// What a backend of the Win32 layer provides: every function here, and
// nothing else, is written once per backend folder, which the build picks
// (../CMakeLists.txt):
//   linux/  a desktop on SDL's X11 or Wayland driver: the X connection, the
//           window manager's frames, boxes shown by the box program;
//   web/    the browser (emscripten): the page's canvas, dialogs and frames.
// The rest of src/ is the same for both and reaches the system through SDL
// and these functions. A new backend is a folder that implements this file.
#ifndef ORVANE_PLATFORM_BACKEND_H
#define ORVANE_PLATFORM_BACKEND_H

#include "State.h"
#include "Video.h"

#include <windows.h>

#include <SDL.h>

#include <functional>
#include <memory>

namespace platform_internal {

// The window frame. Win32 places a window by the corner of its outer
// rectangle, the frame included; SDL by its client area's.
// The corner of the native window's outer rectangle, and putting it there.
SDL_Point OuterCorner(SDL_Window* native);
void PlaceOuterCorner(SDL_Window* native, int x, int y);
// Waits a while at most until whatever frames the native window has done
// what was asked of it last: drawn the frame or none, or, for a hidden
// window, let it go.
void AwaitFrame(SDL_Window* native);

// The display connection. Runs call with the protocol errors it causes on
// the window's display caught instead of reported: false if there was one.
bool SucceedsWithoutProtocolErrors(SDL_Window* window, const std::function<void()>& call);
// From the first native window on, the end of the display's connection ends
// the process as losing the display does, even while a GL driver blocks.
void WatchConnectionEnd(SDL_Window* native);

// Native windows destroyed by another program, as an event (an X
// DestroyNotify) or a refused request on one tell: TakeLostWindow gives each
// such window once (CloseLostWindow destroys it), and a lost native window
// is let go without waiting for the window system.
void NoteNativeEvent(const SDL_Event& event);
HWND TakeLostWindow();
void DestroyLostNativeWindow(SDL_Window* native);

// Video capabilities: what the backend knows of SDL's driver once its video
// runs (video.driver is set), and the display connection's watch started.
void CompleteVideoCapabilities(VideoCapabilities& video);

// The display's mode as the window system shows it, past SDL's own record
// (DisplayModes.cpp stands over these): RecordShownMode keeps what the first
// display shows, once, before the layer first changes its mode;
// PutBackShownMode puts the kept mode back where it is not shown, and is
// false when that failed.
void RecordShownMode(SDL_Window* native);
bool PutBackShownMode();

// Starting, watching and closing a message box (MessageBox.cpp stands over
// these). The box shows caption, text and an OK button, over its owner.
struct ShownBox;
struct BoxCloser {
    // Ends what is left of the box and lets go of it.
    void operator()(ShownBox* box) const;
};
using BoxHandle = std::unique_ptr<ShownBox, BoxCloser>;
// Null when no box could be shown.
BoxHandle ShowBox(HWND owner, const char* text, const char* caption, UINT type);
// False once the box has closed, or was never shown after all.
bool BoxIsUp(ShownBox& box);
// The box is on screen: until then its owner takes its input as usual.
bool BoxConfirmed(ShownBox& box);
// The box closed with OK pressed; anything else counts as never shown.
bool AnsweredOk(ShownBox& box);
// Between rounds of the modal loop while a box is up.
void WaitForBoxInput();

// Presenting a frame.
// A shown window that never drew, where a window appears only with its
// first frame, gets a frame of the layer's own.
void PresentFirstFrame(WindowRecord& record);
// Around SDL's swap of the current context's window: the frame made ready
// to be shown, and the wait for the next one.
void FinishFrame();
void AwaitNextFrame();
// PeekMessageA's turn: where the program shares its thread with others (the
// browser's page), it yields when no frame was swapped since the last call.
void YieldIfNoFrameSwapped();

}  // namespace platform_internal

#endif
