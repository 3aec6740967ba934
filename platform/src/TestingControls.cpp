// The test controls of PlatformTesting.h over the layer's state.
#include <PlatformTesting.h>

#include "DisplayModes.h"
#include "Gl.h"
#include "Keyboard.h"
#include "LayerComparison.h"
#include "TestControls.h"
#include "Window.h"

namespace platform_testing {

using namespace platform_internal;

namespace {

// Lets tests steer the layer and read its state back. Setters leave values in Controls(),
// simulated input goes through SDL's own event queue, and readers look at Layer() or its window
// records. The answered message boxes are kept here, outside both, so Reset clears them itself
// after ResetLayer.
std::vector<MessageBoxRecord> answeredBoxes;

}  // namespace

void AnswerMessageBoxes(bool answer)
{
    if (!answer) {
        // Only the hook goes; boxes recorded so far stay until they are cleared.
        Controls().hooks.answerMessageBox = nullptr;
        return;
    }
    Controls().hooks.answerMessageBox = [](HWND owner, const char* text, const char* caption, bool captionWasNull,
                                           UINT type) {
        answeredBoxes.push_back({owner, text, caption, captionWasNull, type});
    };
}

const std::vector<MessageBoxRecord>& RecordedMessageBoxes()
{
    // This is the live list: boxes answered later show up in it, and clearing empties it for
    // whoever holds the reference.
    return answeredBoxes;
}

void ClearRecordedMessageBoxes()
{
    answeredBoxes.clear();
}

// The event carries the native window's id, the key code the keyboard layout
// gives and its scan code, as SDL's own keyboard events do.
void PushKey(HWND window, int virtualKey, bool down, bool repeat)
{
    WindowRecord* record = FindWindowRecord(window);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // SDL's window ids start at 1, so 0 names no window. The event is pushed even when the record
    // or its native window is absent.
    event.key.windowID = record != nullptr && record->native != nullptr ? SDL_GetWindowID(record->native) : 0;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = SdlKeyFromVirtualKey(virtualKey);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
}

void PushCloseRequest(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = record != nullptr && record->native != nullptr ? SDL_GetWindowID(record->native) : 0;
    SDL_PushEvent(&event);
}

void FailNextWindowCreation()
{
    Controls().windowCreationFails = true;
}

void UseDisplayModes(const std::vector<DisplayMode>& modes, int defaultIndex)
{
    std::vector<DisplayModeEntry> table;
    for (const DisplayMode& mode : modes) {
        table.push_back({{mode.width, mode.height, mode.bitsPerPixel, mode.refreshRate}, mode.passesTest});
    }
    // A negative index becomes 0; the cast alone would turn -1 into the largest size_t.
    UseDisplayModeTable(table, defaultIndex >= 0 ? static_cast<size_t>(defaultIndex) : 0);
}

DisplayMode CurrentDisplayMode()
{
    DisplayModeEntry entry{};
    CurrentDisplayModeEntry(entry);
    return {entry.info.width, entry.info.height, entry.info.bitsPerPixel, entry.info.refreshRate, entry.passesTest};
}

const std::vector<DWORD>& RecordedDisplayChanges()
{
    return Layer().displayModes.changes;
}

void ReportDeviceCaps(int bitsPerPixel, int refreshRate)
{
    Controls().deviceCapsGiven = true;
    Controls().deviceCaps.bitsPerPixel = bitsPerPixel;
    Controls().deviceCaps.refreshRate = refreshRate;
}

void RefuseDisplayModes()
{
    Controls().sdlRefusesModes = true;
    // Refusing every mode includes full screen, while RefuseFullScreen alone leaves
    // sdlRefusesModes as it was.
    RefuseFullScreen();
}

void RefuseFullScreen()
{
    Controls().sdlRefusesFullScreen = true;
}

int OutstandingDeviceContexts(HWND window)
{
    // The qualification is needed: the plain name would find this very function and recurse
    // without end.
    return platform_internal::OutstandingDeviceContexts(window);
}

LONG FrameStyle(HWND window)
{
    const WindowRecord* record = FindWindowRecord(window);
    return record != nullptr ? platform_internal::FrameStyle(*record) : 0;
}

int CursorDisplayCounter()
{
    return Layer().cursorCounter;
}

void OnSwapBuffers(std::function<void(HWND)> hook)
{
    // One hook is held at a time: a new one replaces it, and an empty function removes it.
    Controls().hooks.swapBuffers = std::move(hook);
}

void OnDispatchMessage(std::function<void(const MSG&)> hook)
{
    Controls().hooks.dispatchMessage = std::move(hook);
}

void OnMakeCurrent(std::function<void(HDC, HGLRC)> hook)
{
    Controls().hooks.makeCurrent = std::move(hook);
}

void AnswerGlVersion(const char* version)
{
    // Null takes the answer back, and must be tested first because a std::string cannot be built
    // from it.
    Controls().glVersionAnswer = version != nullptr ? std::optional<std::string>(version) : std::nullopt;
}

bool LayerIsAsNew()
{
    LayerState fresh{};
    // Handle counters survive a reset, so they are copied; otherwise a layer that had ever made a
    // window would differ from a fresh one. Recorded message boxes are not compared.
    fresh.handles = Layer().handles;
    return SameLayerState(Layer(), fresh) && SameTestControls(Controls(), TestControls{});
}

void Reset()
{
    ResetLayer();
    ClearRecordedMessageBoxes();
}

}  // namespace platform_testing
