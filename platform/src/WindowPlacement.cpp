// Style, position, size and z-order of windows, and the screen size. A window
// has no frame of its own here, so its outer size is its SDL window's size.
#include "Internal.h"

namespace platform_internal {
namespace {

void PlaceInZOrder(WindowRecord& record, HWND insertAfter)
{
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        record.topmost = insertAfter == HWND_TOPMOST;
        if (record.native != nullptr) {
            SDL_SetWindowAlwaysOnTop(record.native, record.topmost ? SDL_TRUE : SDL_FALSE);
        }
    } else if (insertAfter == HWND_TOP && record.native != nullptr && record.visible) {
        SDL_RaiseWindow(record.native);
    }
}

// While a full-screen display mode holds the window, SDL owns its geometry:
// placement is only recorded, and the windowed size saved on the way in is
// what the way back restores.
void Move(WindowRecord& record, int x, int y)
{
    record.x = x;
    record.y = y;
    record.defaultPosition = false;
    if (record.native != nullptr && !record.fullscreen) {
        SDL_SetWindowPosition(record.native, x, y);
    }
}

void Resize(WindowRecord& record, int width, int height)
{
    record.width = width;
    record.height = height;
    if (record.native != nullptr && !record.fullscreen) {
        SDL_SetWindowSize(record.native, width > 0 ? width : 1, height > 0 ? height : 1);
    }
}

}  // namespace
}  // namespace platform_internal

using namespace platform_internal;

LONG GetWindowLongA(HWND window, int index)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || index != GWL_STYLE) {
        return 0;
    }
    return record->visible ? static_cast<LONG>(static_cast<DWORD>(record->style) | WS_VISIBLE) : record->style;
}

LONG SetWindowLongA(HWND window, int index, LONG value)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || index != GWL_STYLE) {
        return 0;
    }
    const LONG previous = GetWindowLongA(window, index);
    record->style = static_cast<LONG>(static_cast<DWORD>(value) & ~static_cast<DWORD>(WS_VISIBLE));
    ApplyBorder(*record);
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
    if ((flags & SWP_NOZORDER) == 0) {
        PlaceInZOrder(*record, insertAfter);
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
    DisplayModeInfo mode{};
    if (record->fullscreen && CurrentDisplayModeInfo(mode)) {
        x = y = 0;
        width = mode.width;
        height = mode.height;
    } else if (record->native != nullptr) {
        SDL_GetWindowPosition(record->native, &x, &y);
        SDL_GetWindowSize(record->native, &width, &height);
    }
    *rect = RECT{x, y, x + width, y + height};
    return TRUE;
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
