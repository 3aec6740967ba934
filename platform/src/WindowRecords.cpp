// Window records: creation, destruction, visibility, activation, painting
// and caption, with the messages Win32 sends for each.
#include "Backend.h"
#include "Gl.h"
#include "Queue.h"
#include "State.h"
#include "TestControls.h"
#include "Video.h"
#include "Window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform_internal {
namespace {

// Carries a window from its first message to its last over the records in the layer's state:
// CreateWindowExA links a record, lets the window procedure accept or refuse it and gets it a
// native window, and DestroyWindow sends the closing messages before UnlinkWindow drops the
// record. Messages go straight into the class's procedure, which may call back in here or destroy
// the window. Code that goes on after a message therefore works by handle or looks the record up
// again. The record's destroying flag keeps a nested destruction from running twice.
bool TakeWindowCreationFailure()
{
    const bool fail = Controls().windowCreationFails;
    Controls().windowCreationFails = false;
    return fail;
}

void SendActivation(HWND window, WORD state, HWND other)
{
    SendToProcedure(window, WM_ACTIVATE, MAKEWPARAM(state, 0), reinterpret_cast<LPARAM>(other));
}

void Deactivate(HWND window)
{
    // The active window is cleared before the message, so a procedure that asks during WM_ACTIVATE
    // no longer finds itself active.
    if (Layer().activeWindow == window) {
        Layer().activeWindow = nullptr;
        SendActivation(window, WA_INACTIVE, nullptr);
    }
}

// A window refused by WM_NCCREATE or WM_CREATE is destroyed as a window
// that never was: WM_NCDESTROY alone.
void DiscardCreatedWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    // Set first, so that a DestroyWindow call from the WM_NCDESTROY handler returns FALSE instead
    // of starting a second teardown.
    record->destroying = true;
    // The procedure may have shown and so activated the window during WM_CREATE. It loses
    // activation here without the WM_ACTIVATE that Deactivate would send.
    if (Layer().activeWindow == window) {
        Layer().activeWindow = nullptr;
    }
    SendToProcedure(window, WM_NCDESTROY, 0, 0);
    UnlinkWindow(window);
}

}  // namespace

LRESULT SendToProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return 0;
    }
    return record->windowClass->procedure(window, message, wParam, lParam);
}

void ChangeVisibility(HWND window, bool visible)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->visible == visible) {
        return;
    }
    record->visible = visible;
    // Showing asks for a fresh paint; hiding drops one still outstanding, so UpdateWindow sends
    // nothing for a hidden window.
    record->needsPaint = visible;
    if (record->native != nullptr) {
        if (visible) {
            SDL_ShowWindow(record->native);
        } else {
            SDL_HideWindow(record->native);
        }
    }
    if (!visible) {
        // This comes last because it may send a message, after which the record may be gone.
        Deactivate(window);
    }
}

void Activate(HWND window)
{
    if (Layer().activeWindow == window || FindWindowRecord(window) == nullptr) {
        return;
    }
    const HWND previous = Layer().activeWindow;
    Layer().activeWindow = window;
    if (previous != nullptr) {
        SendActivation(previous, WA_INACTIVE, window);
    }
    // The handler of WA_INACTIVE may have activated another window or destroyed this one, which
    // clears the active window. In either case WA_ACTIVE must not follow.
    if (Layer().activeWindow == window) {
        SendActivation(window, WA_ACTIVE, previous);
    }
}

void SendMove(HWND window)
{
    if (WindowRecord* record = FindWindowRecord(window)) {
        // Each coordinate is cut to 16 bits, x in the low word: x = -8 travels as 0xFFF8, so a
        // receiver has to sign-extend it.
        SendToProcedure(window, WM_MOVE, 0, MAKELPARAM(record->x, record->y));
    }
}

void SendSize(HWND window)
{
    if (WindowRecord* record = FindWindowRecord(window)) {
        SendToProcedure(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(record->width, record->height));
    }
}

void LinkWindow(const WindowRecord& record)
{
    std::vector<HWND>& zOrder = Layer().zOrder;
    // The record must already be in windowRecords, because KeepTopMostFirst looks up each handle
    // in the z-order and uses the result unchecked. With top-most T and ordinary A listed, a new
    // ordinary B makes B, T, A, which is then put right to T, B, A.
    zOrder.insert(zOrder.begin(), record.handle);
    KeepTopMostFirst();
    ++record.windowClass->windows;
}

void UnlinkWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return;
    }
    LayerState& layer = Layer();
    ReleaseNativeWindow(*record);
    layer.zOrder.erase(std::remove(layer.zOrder.begin(), layer.zOrder.end(), window), layer.zOrder.end());
    layer.outstandingDeviceContexts.erase(window);
    if (layer.activeWindow == window) {
        layer.activeWindow = nullptr;
    }
    DropMessagesFor(window);
    --record->windowClass->windows;
    // The record goes last: its class's count is reached through it, and no handle may stay in the
    // z-order without a record.
    layer.windowRecords.erase(reinterpret_cast<uintptr_t>(window));
}

WindowRecord* FindWindowRecord(HWND window)
{
    auto& records = Layer().windowRecords;
    auto found = records.find(reinterpret_cast<uintptr_t>(window));
    // The pointer leads into the registry itself and dies when UnlinkWindow erases the record, so
    // it must not be kept across a message.
    return found != records.end() ? &found->second : nullptr;
}

WindowRecord* FindWindowRecordByNativeId(Uint32 windowId)
{
    for (auto& entry : Layer().windowRecords) {
        WindowRecord& record = entry.second;
        if (record.native != nullptr && SDL_GetWindowID(record.native) == windowId) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace platform_internal

using namespace platform_internal;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND, HMENU, HINSTANCE instance, LPVOID param)
{
    if (TakeWindowCreationFailure()) {
        return nullptr;
    }
    WindowClass* windowClass = FindWindowClass(className, instance);
    // The class is checked first, so an unknown class name fails without starting SDL's video.
    if (windowClass == nullptr || !StartVideo().available) {
        return nullptr;
    }
    const uintptr_t id = Layer().handles.nextWindowHandle++;
    HWND handle = reinterpret_cast<HWND>(id);
    WindowRecord record{};
    record.handle = handle;
    record.windowClass = windowClass;
    record.title = windowName != nullptr ? windowName : "";
    // Visibility lives in the record's visible field, and GetWindowLongA adds WS_VISIBLE back from
    // there. The caller's full style still goes into the creation structure below.
    record.style = static_cast<LONG>(style & ~static_cast<DWORD>(WS_VISIBLE));
    // Only x decides on the default position; y is then ignored, whatever it holds.
    record.defaultPosition = x == CW_USEDEFAULT;
    record.x = record.defaultPosition ? 0 : x;
    record.y = record.defaultPosition ? 0 : y;
    record.width = width;
    record.height = height;
    // Linked before the first message, so that the procedure can already use the handle with the
    // other window functions during WM_NCCREATE.
    LinkWindow(Layer().windowRecords.emplace(id, record).first->second);

    // The structure takes height before width and y before x. It holds the caller's raw arguments,
    // so a CW_USEDEFAULT x arrives as such, and it lives on the stack, valid only during the two
    // creation messages.
    CREATESTRUCTA creation{param,      instance,  nullptr, nullptr, height, width, y, x, static_cast<LONG>(style),
                           windowName, className, exStyle};
    const LPARAM creationParameter = reinterpret_cast<LPARAM>(&creation);
    if (SendToProcedure(handle, WM_NCCREATE, 0, creationParameter) == FALSE) {
        DiscardCreatedWindow(handle);
        return nullptr;
    }
    const LRESULT created = SendToProcedure(handle, WM_CREATE, 0, creationParameter);
    // The procedure may have destroyed the window during either message; then there is nothing
    // left to discard.
    WindowRecord* live = FindWindowRecord(handle);
    if (live == nullptr) {
        return nullptr;
    }
    // WM_CREATE may already have led to a native window; only a window still without one gets it
    // here, with no GL format asked for.
    if (created == -1 || (live->native == nullptr && !CreateNativeWindow(*live, nullptr))) {
        DiscardCreatedWindow(handle);
        return nullptr;
    }
    // Pop-ups learn their size and place now; overlapped windows when first shown.
    if ((style & WS_POPUP) != 0) {
        // Set before the messages, so that a ShowWindow call, from their handlers or below, does
        // not send the first size and place again.
        live->placementSent = true;
        SendSize(handle);
        SendMove(handle);
    }
    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    // The handlers of the size, move and show messages may have destroyed the window since.
    return IsWindow(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->destroying) {
        return FALSE;
    }
    // From here a nested DestroyWindow returns FALSE. The record stays findable through both
    // messages, so their handlers can still use the handle, until UnlinkWindow erases it.
    record->destroying = true;
    ChangeVisibility(window, false);
    SendToProcedure(window, WM_DESTROY, 0, 0);
    SendToProcedure(window, WM_NCDESTROY, 0, 0);
    UnlinkWindow(window);
    return TRUE;
}

// No GL call may reach the lost window any more; the program's context
// stays current, as Win32 keeps it after its window is gone.
void platform_internal::CloseLostWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->destroying) {
        return;
    }
    std::fprintf(stderr,
                 "Another program destroyed the window \"%s\"; it is closed as if destroyed with DestroyWindow.\n",
                 record->title.c_str());
    std::fflush(stderr);
    RetireLostNativeWindow(*record);
    // The pointer is saved because DestroyWindow erases the record. Clearing it there first makes
    // ChangeVisibility skip SDL_HideWindow on a window that no longer exists.
    SDL_Window* lost = record->native;
    record->native = nullptr;
    DestroyWindow(window);
    DestroyLostNativeWindow(lost);
}

BOOL IsWindow(HWND window)
{
    return FindWindowRecord(window) != nullptr;
}

// Validating on WM_PAINT stands for the BeginPaint/EndPaint pair of Win32.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM)
{
    switch (message) {
        case WM_NCCREATE:
            // CreateWindowExA takes FALSE as a refusal, so a procedure that passes this message on
            // must get TRUE. WM_CREATE falls to the default 0, which is not the refusing -1.
            return TRUE;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_PAINT:
            if (WindowRecord* record = FindWindowRecord(window)) {
                record->needsPaint = false;
            }
            return 0;
        default:
            return 0;
    }
}

// SW_SHOW activates the window, SW_HIDE takes activation away; the first
// showing of an overlapped window sends its first WM_SIZE and WM_MOVE.
BOOL ShowWindow(HWND window, int command)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    const bool wasVisible = record->visible;
    // Each command but SW_HIDE counts as showing, SW_MINIMIZE included.
    const bool show = command != SW_HIDE;
    if (show != wasVisible) {
        SendToProcedure(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    }
    ChangeVisibility(window, show);
    if (show) {
        Activate(window);
    }
    // The messages above may have destroyed the window, so the earlier pointer cannot be used any
    // more.
    record = FindWindowRecord(window);
    if (show && record != nullptr && !record->placementSent) {
        record->placementSent = true;
        SendSize(window);
        SendMove(window);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    return record != nullptr && record->visible ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    // The paint message goes directly to the procedure, before this call returns, and is skipped
    // when nothing needs painting.
    if (record->visible && record->needsPaint) {
        SendToProcedure(window, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL SetWindowTextA(HWND window, LPCSTR text)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    record->title = text != nullptr ? text : "";
    if (record->native != nullptr) {
        SDL_SetWindowTitle(record->native, record->title.c_str());
    }
    return TRUE;
}

int GetWindowTextA(HWND window, LPSTR text, int capacity)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || text == nullptr || capacity <= 0) {
        return 0;
    }
    // One byte is kept for the terminator: the title "Editor" with capacity 4 gives "Edi" and
    // returns 3, and capacity 1 gives an empty string and returns 0.
    const size_t length = std::min(record->title.size(), static_cast<size_t>(capacity - 1));
    std::memcpy(text, record->title.data(), length);
    text[length] = '\0';
    return static_cast<int>(length);
}
