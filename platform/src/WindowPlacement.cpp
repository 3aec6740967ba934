// Style, position, size and z-order of windows, and the screen size. A window
// has no frame of its own here, so its outer size is its SDL window's size;
// its outer corner is that of the frame a window manager draws around it.
#include "Backend.h"
#include "DisplayModes.h"
#include "State.h"
#include "Window.h"

#include <algorithm>

namespace platform_internal {
namespace {

void Raise(const WindowRecord& record)
{
    std::vector<HWND>& zOrder = Layer().zOrder;
    zOrder.erase(std::find(zOrder.begin(), zOrder.end(), record.handle));
    zOrder.insert(zOrder.begin(), record.handle);
    KeepTopMostFirst();
}

void PlaceInZOrder(WindowRecord& record, HWND insertAfter)
{
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        record.topmost = insertAfter == HWND_TOPMOST;
        if (record.native != nullptr) {
            SDL_SetWindowAlwaysOnTop(record.native, record.topmost ? SDL_TRUE : SDL_FALSE);
        }
        Raise(record);
    } else if (insertAfter == HWND_TOP) {
        Raise(record);
        if (record.native != nullptr && record.visible) {
            SDL_RaiseWindow(record.native);
        }
    }
}

bool Borderless(const WindowRecord& record)
{
    return record.native != nullptr && (SDL_GetWindowFlags(record.native) & SDL_WINDOW_BORDERLESS) != 0;
}

// While SDL shows a display mode through the window, SDL owns its geometry:
// placement is only recorded until the window leaves SDL's full screen.
void Move(WindowRecord& record, int x, int y)
{
    record.x = x;
    record.y = y;
    record.defaultPosition = false;
    if (record.native != nullptr && !record.fullscreen) {
        PlaceOuterCorner(record.native, x, y);
    }
}

// A new size computes the frame anew, as SWP_FRAMECHANGED does.
void Resize(WindowRecord& record, int width, int height)
{
    if (width != record.width || height != record.height) {
        ApplyBorder(record);
    }
    record.width = width;
    record.height = height;
    if (record.native != nullptr && !record.fullscreen) {
        SDL_SetWindowSize(record.native, width > 0 ? width : 1, height > 0 ? height : 1);
    }
}

}  // namespace

void KeepTopMostFirst()
{
    std::vector<HWND>& zOrder = Layer().zOrder;
    std::stable_partition(zOrder.begin(), zOrder.end(), [](HWND window) { return FindWindowRecord(window)->topmost; });
}

}  // namespace platform_internal

using namespace platform_internal;

LONG GetWindowLongA(HWND window, int index)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return 0;
    }
    if (index == GWL_EXSTYLE) {
        return record->topmost ? WS_EX_TOPMOST : 0;
    }
    if (index != GWL_STYLE) {
        return 0;
    }
    return record->visible ? static_cast<LONG>(static_cast<DWORD>(record->style) | WS_VISIBLE) : record->style;
}

// The whole style word, WS_VISIBLE included, is replaced; the frame keeps
// the style it was computed from until SetWindowPos computes it anew.
LONG SetWindowLongA(HWND window, int index, LONG value)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || index != GWL_STYLE) {
        return 0;
    }
    const LONG previous = GetWindowLongA(window, index);
    if (!record->frameChangePending) {
        record->frameStyle = record->style;
        record->frameChangePending = true;
    }
    record->style = static_cast<LONG>(static_cast<DWORD>(value) & ~static_cast<DWORD>(WS_VISIBLE));
    const bool visible = (static_cast<DWORD>(value) & WS_VISIBLE) != 0;
    if (visible != record->visible) {
        ShowWindow(window, visible ? SW_SHOW : SW_HIDE);
    }
    return previous;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    const bool moved = (flags & SWP_NOMOVE) == 0 && (x != record->x || y != record->y);
    const bool sized = (flags & SWP_NOSIZE) == 0 && (width != record->width || height != record->height);
    const bool borderless = Borderless(*record);
    if ((flags & SWP_NOZORDER) == 0) {
        PlaceInZOrder(*record, insertAfter);
    }
    // Without SWP_NOACTIVATE the window is activated, which moves it to the
    // top of its group, SWP_NOZORDER or not. Nothing else of activation is kept.
    if ((flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) == 0) {
        Raise(*record);
    }
    if ((flags & SWP_NOMOVE) == 0) {
        Move(*record, x, y);
    }
    if ((flags & SWP_NOSIZE) == 0) {
        Resize(*record, width, height);
    }
    if ((flags & SWP_FRAMECHANGED) != 0) {
        ApplyBorder(*record);
    }
    // The next placement starts from the frame the window manager draws now.
    if (Borderless(*record) != borderless) {
        AwaitFrame(record->native);
    }
    if ((flags & SWP_SHOWWINDOW) != 0) {
        ChangeVisibility(window, true);
    } else if ((flags & SWP_HIDEWINDOW) != 0) {
        ChangeVisibility(window, false);
    }
    if ((flags & SWP_NOACTIVATE) == 0 && IsWindowVisible(window)) {
        Activate(window);
    }
    if (moved) {
        SendMove(window);
    }
    if (sized) {
        SendSize(window);
    }
    FollowDisplayMode(*record);
    return TRUE;
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || rect == nullptr) {
        return FALSE;
    }
    int x = record->x;
    int y = record->y;
    int width = record->width;
    int height = record->height;
    if (!record->fullscreen && record->native != nullptr) {
        const SDL_Point corner = OuterCorner(record->native);
        x = corner.x;
        y = corner.y;
        SDL_GetWindowSize(record->native, &width, &height);
    }
    *rect = RECT{x, y, x + width, y + height};
    return TRUE;
}

HWND GetWindow(HWND window, UINT relation)
{
    std::vector<HWND>& zOrder = Layer().zOrder;
    if (FindWindowRecord(window) == nullptr) {
        return nullptr;
    }
    const auto position = std::find(zOrder.begin(), zOrder.end(), window);
    switch (relation) {
        case GW_HWNDFIRST:
            return zOrder.front();
        case GW_HWNDLAST:
            return zOrder.back();
        case GW_HWNDNEXT:
            return position + 1 != zOrder.end() ? *(position + 1) : nullptr;
        case GW_HWNDPREV:
            return position != zOrder.begin() ? *(position - 1) : nullptr;
        default:
            return nullptr;
    }
}

int GetSystemMetrics(int index)
{
    DisplayModeInfo mode{};
    if (!CurrentDisplayModeInfo(mode)) {
        return 0;
    }
    switch (index) {
        case SM_CXSCREEN:
            return mode.width;
        case SM_CYSCREEN:
            return mode.height;
        default:
            return 0;
    }
}
