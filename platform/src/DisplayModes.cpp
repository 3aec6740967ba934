// Display modes of the first display: EnumDisplaySettingsA and
// ChangeDisplaySettingsA on SDL's mode list. A display change applies to the
// program's windows, which SDL takes full-screen in that mode; the way back
// leaves full screen and restores their windowed size.
//
// Bits per pixel count storage, as Win32 does: SDL's 24-bit XRGB8888 is 32.
#include "Internal.h"

namespace platform_internal {
namespace {

DisplayModeInfo InfoOf(const SDL_DisplayMode& native)
{
    return DisplayModeInfo{native.w, native.h, static_cast<int>(SDL_BYTESPERPIXEL(native.format)) * 8,
                           native.refresh_rate};
}

bool SameMode(const SDL_DisplayMode& a, const SDL_DisplayMode& b)
{
    return a.w == b.w && a.h == b.h && a.format == b.format && a.refresh_rate == b.refresh_rate;
}

void LoadRealModes()
{
    Layer().displayModes.list.clear();
    SDL_DisplayMode desktop{};
    if (!VideoAvailable() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        return;
    }
    const int count = SDL_GetNumDisplayModes(0);
    Layer().displayModes.defaultIndex = static_cast<size_t>(-1);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode native{};
        if (SDL_GetDisplayMode(0, index, &native) != 0) {
            continue;
        }
        if (SameMode(native, desktop) && Layer().displayModes.defaultIndex == static_cast<size_t>(-1)) {
            Layer().displayModes.defaultIndex = Layer().displayModes.list.size();
        }
        Layer().displayModes.list.push_back(DisplayModeRecord{{InfoOf(native), true}, native});
    }
    if (Layer().displayModes.defaultIndex == static_cast<size_t>(-1)) {
        Layer().displayModes.defaultIndex = Layer().displayModes.list.size();
        Layer().displayModes.list.push_back(DisplayModeRecord{{InfoOf(desktop), true}, desktop});
    }
    Layer().displayModes.current = Layer().displayModes.defaultIndex;
}

bool Loaded()
{
    if (!Layer().displayModes.loaded) {
        LoadRealModes();
        Layer().displayModes.loaded = true;
    }
    return !Layer().displayModes.list.empty();
}

// Fields the record leaves out keep the current mode's values; a refresh
// rate of 0 or 1 means the display's default, so any.
const DisplayModeRecord* Find(const DEVMODEA& wanted)
{
    const DisplayModeInfo& current = Layer().displayModes.list[Layer().displayModes.current].entry.info;
    const auto field = [&](DWORD flag, DWORD value, int currentValue) {
        return (wanted.dmFields & flag) != 0 ? static_cast<int>(value) : currentValue;
    };
    const int width = field(DM_PELSWIDTH, wanted.dmPelsWidth, current.width);
    const int height = field(DM_PELSHEIGHT, wanted.dmPelsHeight, current.height);
    const int bits = field(DM_BITSPERPEL, wanted.dmBitsPerPel, current.bitsPerPixel);
    const int refresh = field(DM_DISPLAYFREQUENCY, wanted.dmDisplayFrequency, 0);
    for (const DisplayModeRecord& mode : Layer().displayModes.list) {
        const DisplayModeInfo& info = mode.entry.info;
        if (info.width == width && info.height == height && info.bitsPerPixel == bits &&
            (refresh <= 1 || info.refreshRate == refresh)) {
            return &mode;
        }
    }
    return nullptr;
}

LONG EnterMode(const DisplayModeRecord& mode)
{
    if (!Layer().displayModes.table) {
        for (auto& entry : Layer().windowRecords) {
            WindowRecord& record = entry.second;
            if (record.native == nullptr) {
                continue;
            }
            if (!record.fullscreen) {
                SDL_GetWindowSize(record.native, &record.windowedWidth, &record.windowedHeight);
            }
            if (SDL_SetWindowDisplayMode(record.native, &mode.native) != 0 ||
                SDL_SetWindowFullscreen(record.native, SDL_WINDOW_FULLSCREEN) != 0) {
                return DISP_CHANGE_FAILED;
            }
            record.fullscreen = true;
        }
    }
    Layer().displayModes.current = static_cast<size_t>(&mode - Layer().displayModes.list.data());
    return DISP_CHANGE_SUCCESSFUL;
}

void RestoreDefaultMode()
{
    for (auto& entry : Layer().windowRecords) {
        WindowRecord& record = entry.second;
        if (!record.fullscreen) {
            continue;
        }
        SDL_SetWindowFullscreen(record.native, 0);
        SDL_SetWindowSize(record.native, record.windowedWidth, record.windowedHeight);
        record.width = record.windowedWidth;
        record.height = record.windowedHeight;
        record.fullscreen = false;
    }
    Layer().displayModes.current = Layer().displayModes.defaultIndex;
}

void Fill(DEVMODEA& record, const DisplayModeInfo& info)
{
    record.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    record.dmBitsPerPel = static_cast<DWORD>(info.bitsPerPixel);
    record.dmPelsWidth = static_cast<DWORD>(info.width);
    record.dmPelsHeight = static_cast<DWORD>(info.height);
    record.dmDisplayFrequency = static_cast<DWORD>(info.refreshRate);
}

}  // namespace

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
    if (!Loaded()) {
        return false;
    }
    mode = Layer().displayModes.list[Layer().displayModes.current].entry;
    return true;
}

void UseDisplayModeTable(const std::vector<DisplayModeEntry>& table, size_t defaultIndex)
{
    Layer().displayModes.loaded = true;
    Layer().displayModes.table = true;
    Layer().displayModes.list.clear();
    for (const DisplayModeEntry& entry : table) {
        Layer().displayModes.list.push_back(DisplayModeRecord{entry, SDL_DisplayMode{}});
    }
    Layer().displayModes.defaultIndex = defaultIndex < table.size() ? defaultIndex : 0;
    Layer().displayModes.current = Layer().displayModes.defaultIndex;
}

void RestoreChangedDisplayMode()
{
    if (Layer().displayModes.loaded && Layer().displayModes.current != Layer().displayModes.defaultIndex) {
        RestoreDefaultMode();
    }
}

}  // namespace platform_internal

using namespace platform_internal;

BOOL EnumDisplaySettingsA(LPCSTR, DWORD modeIndex, DEVMODEA* mode)
{
    if (mode == nullptr || !Loaded()) {
        return FALSE;
    }
    size_t index = modeIndex;
    if (modeIndex == ENUM_CURRENT_SETTINGS) {
        index = Layer().displayModes.current;
    } else if (modeIndex == ENUM_REGISTRY_SETTINGS) {
        index = Layer().displayModes.defaultIndex;
    }
    if (index >= Layer().displayModes.list.size()) {
        return FALSE;
    }
    Fill(*mode, Layer().displayModes.list[index].entry.info);
    return TRUE;
}

// CDS_TEST only checks; CDS_NORESET records without switching; any other
// request switches now.
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags)
{
    if (!Loaded()) {
        return DISP_CHANGE_FAILED;
    }
    if (mode == nullptr) {
        RestoreDefaultMode();
        Layer().displayModes.changes.push_back(flags);
        return DISP_CHANGE_SUCCESSFUL;
    }
    const DisplayModeRecord* found = Find(*mode);
    if (found == nullptr) {
        return DISP_CHANGE_BADMODE;
    }
    if (!found->entry.passesTest) {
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
    Layer().displayModes.changes.push_back(flags);
    return DISP_CHANGE_SUCCESSFUL;
}
