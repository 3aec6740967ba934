// The thread's one message queue: posted messages and translated SDL events
// in the order they arrived. WM_QUIT waits until nothing else is pending;
// WM_PAINT, made for a shown window that needs painting, comes after it.
#include "Backend.h"
#include "Keyboard.h"
#include "Queue.h"
#include "State.h"
#include "TestControls.h"
#include "Window.h"

#include <algorithm>
#include <deque>

namespace platform_internal {
namespace {

// Win32's key-message lParam: repeat count 1, the scan code, bit 29 the
// context code (Alt held), bit 30 the previous key state, bit 31 the
// transition (set for a release).
LPARAM KeyParameter(const SDL_KeyboardEvent& key, bool altDown)
{
    const bool down = key.type == SDL_KEYDOWN;
    // A key being released was down before by definition; one going down was down before only if
    // this is an auto-repeat.
    const bool wasDown = !down || key.repeat != 0;
    // Releasing the key with scan code 4, without Alt, gives 1 | 0x40000 | 1 << 30 | 1 << 31 =
    // 0xC0040001.
    const DWORD bits = 1u | ((static_cast<DWORD>(key.keysym.scancode) & 0xFFu) << 16) | (altDown ? 1u << 29 : 0u) |
                       (wasDown ? 1u << 30 : 0u) | (down ? 0u : 1u << 31);
    // Going through LONG keeps the sign: a release has bit 31 set, so its lParam is negative where
    // LPARAM is wider, as on 64-bit Win32.
    return static_cast<LPARAM>(static_cast<LONG>(bits));
}

void Translate(const SDL_Event& event)
{
    MSG message{};
    // SDL stamps events in milliseconds on the clock SDL_GetTicks reads, so these times compare
    // with those of posted messages.
    message.time = event.common.timestamp;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        const int virtualKey = VirtualKeyFromSdl(event.key.keysym.sym);
        if (virtualKey == 0) {
            return;
        }
        // Comes before the window check on purpose: a key whose message is discarded must still
        // update the Alt and Ctrl state, or an Alt released over a disabled window would seem held
        // from then on.
        const KeyMessage key = KeyboardMessage(virtualKey, event.type == SDL_KEYDOWN);
        WindowRecord* record = FindWindowRecordByNativeId(event.key.windowID);
        if (record == nullptr || record->disabled) {
            return;
        }
        message.hwnd = record->handle;
        message.message = key.message;
        message.wParam = static_cast<WPARAM>(virtualKey);
        message.lParam = KeyParameter(event.key, key.altDown);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        WindowRecord* record = FindWindowRecordByNativeId(event.window.windowID);
        if (record == nullptr || record->disabled) {
            return;
        }
        message.hwnd = record->handle;
        message.message = WM_CLOSE;
    } else {
        NoteNativeEvent(event);
        return;
    }
    Layer().messageQueue.push_back(message);
}

void PumpSdlEvents()
{
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_PumpEvents();
    SDL_Event event;
    // SDL_PeepEvents takes what is queued without pumping again, as SDL_PollEvent would. Lost
    // windows are closed only afterwards, once their earlier events have been translated.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        Translate(event);
    }
    while (HWND lost = TakeLostWindow()) {
        CloseLostWindow(lost);
    }
}

// Both ends of the range are included, and 0 to 0 means no filter. WM_KEYDOWN to WM_KEYUP (0x100
// to 0x101) lets both through but not WM_SYSKEYDOWN (0x104).
bool Matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax)
{
    const bool anyMessage = filterMin == 0 && filterMax == 0;
    return (window == nullptr || message.hwnd == window) &&
           (anyMessage || (message.message >= filterMin && message.message <= filterMax));
}

// Events that arrived before a posted message go first.
void PostToQueue(const MSG& message)
{
    PumpSdlEvents();
    Layer().messageQueue.push_back(message);
}

}  // namespace

// The other messages keep their order. A pending quit is a flag outside the queue, so it survives
// the end of a window.
void DropMessagesFor(HWND window)
{
    std::deque<MSG>& queue = Layer().messageQueue;
    queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const MSG& message) { return message.hwnd == window; }),
                queue.end());
}

}  // namespace platform_internal

using namespace platform_internal;

BOOL PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    std::deque<MSG>& queue = Layer().messageQueue;
    if (message == nullptr) {
        return FALSE;
    }
    // Yielding first lets the pump below pick up events that came in meanwhile. The search must
    // follow the pump, since adding to the deque invalidates its iterators.
    YieldIfNoFrameSwapped();
    PumpSdlEvents();
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    auto found = std::find_if(queue.begin(), queue.end(),
                              [&](const MSG& queued) { return Matches(queued, window, filterMin, filterMax); });
    if (found != queue.end()) {
        *message = *found;
        if (remove) {
            queue.erase(found);
        }
        return TRUE;
    }
    MSG quit{};
    quit.message = WM_QUIT;
    quit.wParam = static_cast<WPARAM>(Layer().quitCode);
    quit.time = SDL_GetTicks();
    // Win32 returns WM_QUIT whatever the filter range.
    if (Layer().quitPending && Matches(quit, window, 0, 0)) {
        *message = quit;
        if (remove) {
            Layer().quitPending = false;
        }
        return TRUE;
    }
    // Taking WM_PAINT does not remove it: only validating the window does.
    MSG paint{};
    paint.message = WM_PAINT;
    paint.time = SDL_GetTicks();
    // With several windows to paint, the one with the lowest key in the map goes first, whatever
    // the z-order. It is offered again at each call until it is validated or hidden.
    for (auto& entry : Layer().windowRecords) {
        paint.hwnd = entry.second.handle;
        if (entry.second.visible && entry.second.needsPaint && Matches(paint, window, filterMin, filterMax)) {
            *message = paint;
            return TRUE;
        }
    }
    return FALSE;
}

// Makes no WM_CHAR; FALSE tells the caller that nothing was translated.
BOOL TranslateMessage(const MSG*)
{
    return FALSE;
}

LRESULT DispatchMessageA(const MSG* message)
{
    if (message == nullptr) {
        return 0;
    }
    if (Controls().hooks.dispatchMessage) {
        Controls().hooks.dispatchMessage(*message);
    }
    // Looked up after the hook has run, because the hook may destroy the window; a message for a
    // window that is gone yields 0.
    WindowRecord* record = FindWindowRecord(message->hwnd);
    if (record == nullptr) {
        return 0;
    }
    return record->windowClass->procedure(message->hwnd, message->message, message->wParam, message->lParam);
}

// Only sets a flag, which PeekMessageA turns into WM_QUIT once no queued message matches. A second
// call before then replaces the exit code and adds no second WM_QUIT.
void PostQuitMessage(int exitCode)
{
    Layer().quitPending = true;
    Layer().quitCode = exitCode;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window is allowed: the message is queued with no window, and a PeekMessageA call that
    // names a window passes over it.
    if (window != nullptr && FindWindowRecord(window) == nullptr) {
        return FALSE;
    }
    MSG posted{};
    posted.hwnd = window;
    posted.message = message;
    posted.wParam = wParam;
    posted.lParam = lParam;
    posted.time = SDL_GetTicks();
    PostToQueue(posted);
    return TRUE;
}
