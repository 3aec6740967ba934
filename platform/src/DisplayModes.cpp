// Display modes of the first display: EnumDisplaySettingsA and
// ChangeDisplaySettingsA on SDL's mode list. As on Win32 a display change
// changes the mode only; the windows keep their place and size until the
// program moves them. SDL shows a mode only through a full-screen window,
// so a window that the program has placed over the whole screen of a mode
// other than the default one is made full-screen in SDL, and leaves SDL's
// full screen when the program moves it off or the mode changes back.
//
// Bits per pixel count storage, as Win32 does: SDL's 24-bit XRGB8888 is 32.
// A mode SDL refuses fails its test, and a switch that SDL refuses fails and
// is undone at once.
#include "Backend.h"
#include "DisplayModes.h"
#include "TestControls.h"
#include "Video.h"
#include "Window.h"

#include <cstdio>

namespace platform_internal {
namespace {

// Reads the first display's modes from SDL once, on first use, or takes them from a given table,
// and keeps in Layer() the list with the indices of its default and current modes.
// EnumDisplaySettingsA copies an entry out and remembers which one; ChangeDisplaySettingsA finds
// the entry a record means, tests it and makes it current. The change reaches the screen through
// FollowDisplayMode, which compares a window with the current mode and enters or leaves SDL's full
// screen. Code that indexes the list first needs Loaded() or its own check for an empty list.
DisplayModeInfo InfoOf(const SDL_DisplayMode& native)
{
    return DisplayModeInfo{native.w, native.h, static_cast<int>(SDL_BYTESPERPIXEL(native.format)) * 8,
                           native.refresh_rate};
}

// All four fields must agree, so modes that differ only in refresh rate or pixel format count as
// different.
bool SameMode(const SDL_DisplayMode& a, const SDL_DisplayMode& b)
{
    return a.w == b.w && a.h == b.h && a.format == b.format && a.refresh_rate == b.refresh_rate;
}

void LoadRealModes()
{
    DisplayModeList& modes = Layer().displayModes;
    modes.list.clear();
    SDL_DisplayMode desktop{};
    if (!StartVideo().available || SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        return;
    }
    const int count = SDL_GetNumDisplayModes(0);
    modes.defaultIndex = static_cast<size_t>(-1);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode native{};
        if (SDL_GetDisplayMode(0, index, &native) != 0) {
            continue;
        }
        if (SameMode(native, desktop) && modes.defaultIndex == static_cast<size_t>(-1)) {
            modes.defaultIndex = modes.list.size();
        }
        modes.list.push_back(DisplayModeRecord{{InfoOf(native), true}, native});
    }
    if (modes.defaultIndex == static_cast<size_t>(-1)) {
        modes.defaultIndex = modes.list.size();
        modes.list.push_back(DisplayModeRecord{{InfoOf(desktop), true}, desktop});
    }
    modes.current = modes.defaultIndex;
}

bool Loaded()
{
    DisplayModeList& modes = Layer().displayModes;
    if (!modes.loaded) {
        LoadRealModes();
        // Set even when nothing was found, so a failed load is not repeated; the empty list tells
        // callers of the failure.
        modes.loaded = true;
    }
    return !modes.list.empty();
}

// Fields the record leaves out keep the current mode's values; a refresh
// rate of 0 or 1 means the display's default, so any.
bool SameFields(const DEVMODEA& a, const DEVMODEA& b)
{
    // The flags are compared too: clearing one makes the record differ although its values are
    // unchanged.
    return a.dmFields == b.dmFields && a.dmPelsWidth == b.dmPelsWidth && a.dmPelsHeight == b.dmPelsHeight &&
           a.dmBitsPerPel == b.dmBitsPerPel && a.dmDisplayFrequency == b.dmDisplayFrequency;
}

const DisplayModeRecord* Find(const DEVMODEA& wanted)
{
    DisplayModeList& modes = Layer().displayModes;
    // A record still as EnumDisplaySettingsA filled it, at the same address, means exactly the
    // entry it came from. A search by fields could stop at an earlier one, for example XRGB8888
    // before ARGB8888, both 32 bits. The index is checked because a table may have replaced the
    // list since.
    if (&wanted == modes.enumeratedRecord && SameFields(wanted, modes.enumeratedFields) &&
        modes.enumeratedIndex < modes.list.size()) {
        return &modes.list[modes.enumeratedIndex];
    }
    const DisplayModeInfo& current = modes.list[modes.current].entry.info;
    const auto field = [&](DWORD flag, DWORD value, int currentValue) {
        return (wanted.dmFields & flag) != 0 ? static_cast<int>(value) : currentValue;
    };
    const int width = field(DM_PELSWIDTH, wanted.dmPelsWidth, current.width);
    const int height = field(DM_PELSHEIGHT, wanted.dmPelsHeight, current.height);
    const int bits = field(DM_BITSPERPEL, wanted.dmBitsPerPel, current.bitsPerPixel);
    // Unlike the other fields, a refresh rate left out becomes 0, not the current rate, and so
    // matches any.
    const int refresh = field(DM_DISPLAYFREQUENCY, wanted.dmDisplayFrequency, 0);
    for (const DisplayModeRecord& mode : modes.list) {
        const DisplayModeInfo& info = mode.entry.info;
        // The first match in list order wins: a request for 60 takes only a 60 Hz entry, while 0
        // takes the first entry with the right size and depth, whatever its rate.
        if (info.width == width && info.height == height && info.bitsPerPixel == bits &&
            (refresh <= 1 || info.refreshRate == refresh)) {
            return &mode;
        }
    }
    return nullptr;
}

bool CoversScreen(const WindowRecord& record, const DisplayModeInfo& screen)
{
    return record.visible && record.x == 0 && record.y == 0 && record.width == screen.width &&
           record.height == screen.height;
}

void LeaveSdlFullScreen(WindowRecord& record)
{
    SDL_SetWindowFullscreen(record.native, 0);
    PlaceOuterCorner(record.native, record.x, record.y);
    // SDL refuses sizes that are not positive, so a recorded width or height of 0 becomes 1.
    SDL_SetWindowSize(record.native, record.width > 0 ? record.width : 1, record.height > 0 ? record.height : 1);
    record.fullscreen = false;
}

// SDL refused a mode (one the server removed after SDL listed it leaves the
// output without any, and SDL cannot set another): SDL's full screen is
// left, the display shows again what it showed before, and the screen
// reports that.
void PutBackRefusedMode(WindowRecord& record, const DisplayModeInfo& refused)
{
    DisplayModeList& modes = Layer().displayModes;
    LeaveSdlFullScreen(record);
    const bool back = PutBackShownMode();
    modes.current = modes.defaultIndex;
    const DisplayModeInfo& shown = modes.list[modes.current].entry.info;
    std::fprintf(stderr, "The display did not take the mode %dx%d; %s %dx%d.\n", refused.width, refused.height,
                 back ? "it shows its previous mode again," : "putting back its previous mode failed:", shown.width,
                 shown.height);
    std::fflush(stderr);
}

bool FollowedByEveryWindow()
{
    bool followed = true;
    for (auto& entry : Layer().windowRecords) {
        // The call stands left of && so that it runs for each window even after one has failed;
        // the other way round the remaining windows would be skipped.
        followed = FollowDisplayMode(entry.second) && followed;
    }
    return followed;
}

// Where a window's full screen is refused, the display is back in the mode
// it showed before the layer changed it (PutBackRefusedMode), and so is
// every window.
LONG EnterMode(const DisplayModeRecord& mode)
{
    DisplayModeList& modes = Layer().displayModes;
    modes.current = static_cast<size_t>(&mode - modes.list.data());
    if (!FollowedByEveryWindow()) {
        FollowedByEveryWindow();
        return DISP_CHANGE_FAILED;
    }
    return DISP_CHANGE_SUCCESSFUL;
}

// A real mode passes when SDL offers it: its closest mode to it is itself.
bool PassesTest(const DisplayModeRecord& mode)
{
    const DisplayModeList& modes = Layer().displayModes;
    if (modes.table) {
        return mode.entry.passesTest;
    }
    SDL_DisplayMode closest{};
    return !Controls().sdlRefusesModes && SDL_GetClosestDisplayMode(0, &mode.native, &closest) != nullptr &&
           SameMode(closest, mode.native);
}

void RestoreDefaultMode()
{
    DisplayModeList& modes = Layer().displayModes;
    modes.current = modes.defaultIndex;
    // With the default mode current no window wants full screen, so this pass only takes windows
    // out of it and cannot fail.
    FollowedByEveryWindow();
}

void Fill(DEVMODEA& record, const DisplayModeInfo& info)
{
    // Names the four fields it fills, so the caller can pass the record straight back to
    // ChangeDisplaySettingsA; the other members stay as they were.
    record.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    record.dmBitsPerPel = static_cast<DWORD>(info.bitsPerPixel);
    record.dmPelsWidth = static_cast<DWORD>(info.width);
    record.dmPelsHeight = static_cast<DWORD>(info.height);
    record.dmDisplayFrequency = static_cast<DWORD>(info.refreshRate);
}

}  // namespace

bool FollowDisplayMode(WindowRecord& record)
{
    DisplayModeList& modes = Layer().displayModes;
    if (modes.table || record.native == nullptr || modes.list.empty()) {
        return true;
    }
    const DisplayModeRecord& mode = modes.list[modes.current];
    const bool wanted = modes.current != modes.defaultIndex && CoversScreen(record, mode.entry.info);
    if (wanted && !record.fullscreen) {
        RecordShownMode(record.native);
        // The refusal is told once below, not as the X errors it causes.
        SucceedsWithoutProtocolErrors(record.native, [&] {
            record.fullscreen = !Controls().sdlRefusesFullScreen &&
                                SDL_SetWindowDisplayMode(record.native, &mode.native) == 0 &&
                                SDL_SetWindowFullscreen(record.native, SDL_WINDOW_FULLSCREEN) == 0;
        });
        if (!record.fullscreen) {
            PutBackRefusedMode(record, mode.entry.info);
        }
        return record.fullscreen;
    }
    if (!wanted && record.fullscreen) {
        LeaveSdlFullScreen(record);
    }
    return true;
}

bool CurrentDeviceCaps(DisplayModeInfo& mode)
{
    const TestControls& controls = Controls();
    if (!CurrentDisplayModeInfo(mode)) {
        return false;
    }
    if (controls.deviceCapsGiven) {
        mode.bitsPerPixel = controls.deviceCaps.bitsPerPixel;
        mode.refreshRate = controls.deviceCaps.refreshRate;
    }
    return true;
}

bool CurrentDisplayModeInfo(DisplayModeInfo& mode)
{
    DisplayModeEntry entry{};
    if (!CurrentDisplayModeEntry(entry)) {
        return false;
    }
    mode = entry.info;
    return true;
}

bool CurrentDisplayModeEntry(DisplayModeEntry& mode)
{
    DisplayModeList& modes = Layer().displayModes;
    if (!Loaded()) {
        return false;
    }
    mode = modes.list[modes.current].entry;
    return true;
}

void UseDisplayModeTable(const std::vector<DisplayModeEntry>& table, size_t defaultIndex)
{
    DisplayModeList& modes = Layer().displayModes;
    // Marked as loaded so that Loaded() does not overwrite the table with SDL's modes.
    modes.loaded = true;
    modes.table = true;
    modes.list.clear();
    for (const DisplayModeEntry& entry : table) {
        // The SDL mode stays zeroed: PassesTest and FollowDisplayMode check for a table before
        // they would use it.
        modes.list.push_back(DisplayModeRecord{entry, SDL_DisplayMode{}});
    }
    modes.defaultIndex = defaultIndex < table.size() ? defaultIndex : 0;
    modes.current = modes.defaultIndex;
}

void RestoreChangedDisplayMode()
{
    DisplayModeList& modes = Layer().displayModes;
    // Reads the flag instead of calling Loaded(), so that a list nobody asked for is not loaded
    // just to find it unchanged.
    if (modes.loaded && modes.current != modes.defaultIndex) {
        RestoreDefaultMode();
    }
}

}  // namespace platform_internal

using namespace platform_internal;

BOOL EnumDisplaySettingsA(LPCSTR, DWORD modeIndex, DEVMODEA* mode)
{
    DisplayModeList& modes = Layer().displayModes;
    if (mode == nullptr || !Loaded()) {
        return FALSE;
    }
    size_t index = modeIndex;
    if (modeIndex == ENUM_CURRENT_SETTINGS) {
        index = modes.current;
    } else if (modeIndex == ENUM_REGISTRY_SETTINGS) {
        index = modes.defaultIndex;
    }
    // Ends an enumeration that counts up from 0: with three modes, index 3 returns FALSE.
    if (index >= modes.list.size()) {
        return FALSE;
    }
    Fill(*mode, modes.list[index].entry.info);
    // Remembers the latest filled record for Find, which only compares the address and never reads
    // through it.
    modes.enumeratedRecord = mode;
    modes.enumeratedFields = *mode;
    modes.enumeratedIndex = index;
    return TRUE;
}

// CDS_TEST only checks; CDS_NORESET records without switching; any other
// request switches now.
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags)
{
    DisplayModeList& modes = Layer().displayModes;
    if (!Loaded()) {
        return DISP_CHANGE_FAILED;
    }
    if (mode == nullptr) {
        RestoreDefaultMode();
        modes.changes.push_back(flags);
        return DISP_CHANGE_SUCCESSFUL;
    }
    const DisplayModeRecord* found = Find(*mode);
    if (found == nullptr) {
        return DISP_CHANGE_BADMODE;
    }
    if (!PassesTest(*found)) {
        return DISP_CHANGE_FAILED;
    }
    if ((flags & CDS_TEST) != 0) {
        return DISP_CHANGE_SUCCESSFUL;
    }
    if ((flags & CDS_NORESET) == 0) {
        const LONG result = EnterMode(*found);
        if (result != DISP_CHANGE_SUCCESSFUL) {
            return result;
        }
    }
    // Tests and failures have returned by now, so only completed switches and CDS_NORESET requests
    // are recorded here.
    modes.changes.push_back(flags);
    return DISP_CHANGE_SUCCESSFUL;
}
