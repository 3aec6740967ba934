// Window records: creation, destruction, visibility and caption.
#include "Internal.h"

#include <algorithm>
#include <cstring>

namespace platform_internal {
namespace {

bool TakeWindowCreationFailure()
{
    const bool fail = Layer().windowCreationFails;
    Layer().windowCreationFails = false;
    return fail;
}

LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return 0;
    }
    return record->windowClass->procedure(window, message, wParam, lParam);
}

}  // namespace

WindowRecord* FindWindowRecord(HWND window)
{
    auto& records = Layer().windowRecords;
    auto found = records.find(reinterpret_cast<uintptr_t>(window));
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
    const WindowClass* windowClass = FindWindowClass(className, instance);
    if (windowClass == nullptr || !VideoAvailable()) {
        return nullptr;
    }
    const uintptr_t id = Layer().handles.nextWindowHandle++;
    HWND handle = reinterpret_cast<HWND>(id);
    WindowRecord record{};
    record.handle = handle;
    record.windowClass = windowClass;
    record.title = windowName != nullptr ? windowName : "";
    record.style = static_cast<LONG>(style & ~static_cast<DWORD>(WS_VISIBLE));
    record.defaultPosition = x == CW_USEDEFAULT;
    record.x = record.defaultPosition ? 0 : x;
    record.y = record.defaultPosition ? 0 : y;
    record.width = width;
    record.height = height;
    Layer().windowRecords.emplace(id, record);

    CREATESTRUCTA creation{param,      instance,  nullptr, nullptr, height, width, y, x, static_cast<LONG>(style),
                           windowName, className, exStyle};
    const LRESULT created = Deliver(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&creation));
    WindowRecord* live = FindWindowRecord(handle);
    if (live == nullptr) {
        return nullptr;
    }
    if (created == -1 || (live->native == nullptr && !CreateNativeWindow(*live, nullptr))) {
        DestroyWindow(handle);
        return nullptr;
    }
    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    return handle;
}

BOOL DestroyWindow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr || record->destroying) {
        return FALSE;
    }
    record->destroying = true;
    Deliver(window, WM_DESTROY, 0, 0);
    record = FindWindowRecord(window);
    ReleaseNativeWindow(*record);
    DropMessagesFor(window);
    Layer().windowRecords.erase(reinterpret_cast<uintptr_t>(window));
    return TRUE;
}

BOOL IsWindow(HWND window)
{
    return FindWindowRecord(window) != nullptr;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE) {
        DestroyWindow(window);
    }
    return 0;
}

BOOL ShowWindow(HWND window, int command)
{
    WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return FALSE;
    }
    const bool wasVisible = record->visible;
    record->visible = command != SW_HIDE;
    if (record->native != nullptr) {
        if (record->visible) {
            SDL_ShowWindow(record->native);
        } else {
            SDL_HideWindow(record->native);
        }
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
    return IsWindow(window);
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
    const size_t length = std::min(record->title.size(), static_cast<size_t>(capacity - 1));
    std::memcpy(text, record->title.data(), length);
    text[length] = '\0';
    return static_cast<int>(length);
}
