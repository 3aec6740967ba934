// RegisterClassExA and UnregisterClassA: a per-module registry of window
// classes by name. Names compare without regard to case, as on Win32.
#include "State.h"
#include "Window.h"

#include <strings.h>

#include <algorithm>
#include <memory>

namespace platform_internal {
namespace {

// Keeps the classes as separately allocated objects in the layer's state, so the pointer
// FindWindowClass hands out, which each window record stores, stays good while the registry grows.
// Registration and lookup both turn a null module into the one GetModuleHandleA names, so a class
// registered with null is found with either. A class can go only once its count of windows, raised
// by LinkWindow and lowered by UnlinkWindow, is back at zero.
HINSTANCE ModuleOrDefault(HINSTANCE instance)
{
    return instance != nullptr ? instance : GetModuleHandleA(nullptr);
}

}  // namespace

WindowClass* FindWindowClass(LPCSTR name, HINSTANCE instance)
{
    if (name == nullptr) {
        return nullptr;
    }
    instance = ModuleOrDefault(instance);
    for (const auto& windowClass : Layer().windowClasses) {
        if (windowClass->instance == instance && strcasecmp(windowClass->name.c_str(), name) == 0) {
            return windowClass.get();
        }
    }
    return nullptr;
}

}  // namespace platform_internal

using namespace platform_internal;

ATOM RegisterClassExA(const WNDCLASSEXA* windowClass)
{
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXA) || windowClass->lpszClassName == nullptr ||
        windowClass->lpfnWndProc == nullptr) {
        return 0;
    }
    // The same name under another module is allowed; within one module "Main" and "MAIN" collide,
    // and the second registration returns 0.
    if (FindWindowClass(windowClass->lpszClassName, windowClass->hInstance) != nullptr) {
        return 0;
    }
    auto& registry = Layer().windowClasses;
    registry.push_back(std::make_unique<WindowClass>(
        WindowClass{windowClass->lpszClassName, ModuleOrDefault(windowClass->hInstance), windowClass->lpfnWndProc,
                    windowClass->hCursor, windowClass->hIcon, Layer().handles.nextAtom++}));
    return registry.back()->atom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance)
{
    const WindowClass* windowClass = FindWindowClass(className, instance);
    // Window records reach their procedure, cursor and icon through the class, so erasing it under
    // a live window would leave them a dangling pointer.
    if (windowClass == nullptr || windowClass->windows > 0) {
        return FALSE;
    }
    auto& registry = Layer().windowClasses;
    // Matching by address cannot miss, because the pointer was just taken from this registry.
    registry.erase(
        std::find_if(registry.begin(), registry.end(), [&](const auto& entry) { return entry.get() == windowClass; }));
    return TRUE;
}

// The class's cursor and icon as registered (GCLP_HCURSOR, GCLP_HICON).
ULONG_PTR GetClassLongPtrA(HWND window, int index)
{
    const WindowRecord* record = FindWindowRecord(window);
    if (record == nullptr) {
        return 0;
    }
    switch (index) {
        case GCLP_HCURSOR:
            return reinterpret_cast<ULONG_PTR>(record->windowClass->cursor);
        case GCLP_HICON:
            return reinterpret_cast<ULONG_PTR>(record->windowClass->icon);
        default:
            return 0;
    }
}
