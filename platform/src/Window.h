// Window classes, window records and the native SDL windows behind them.
#ifndef ORVANE_PLATFORM_WINDOW_H
#define ORVANE_PLATFORM_WINDOW_H

#include "State.h"

#include <windows.h>

#include <SDL.h>

namespace platform_internal {

WindowClass* FindWindowClass(LPCSTR name, HINSTANCE instance);
WindowRecord* FindWindowRecord(HWND window);
WindowRecord* FindWindowRecordByNativeId(Uint32 windowId);
// Calls the window's procedure; 0 when the window is gone.
LRESULT SendToProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Lists a new window everywhere the layer keeps windows, and takes a
// destroyed one out of every such place: the z-order, the device-context
// counts, the active window, the queue and its class's count.
void LinkWindow(const WindowRecord& record);
void UnlinkWindow(HWND window);
// Puts the top-most windows first in the z-order, each group in its order.
void KeepTopMostFirst();
// Shows or hides without WM_SHOWWINDOW, as SetWindowPos does; a window
// that becomes visible needs painting, a hidden one loses activation.
void ChangeVisibility(HWND window, bool visible);
// Makes the window the active one: WM_ACTIVATE(WA_INACTIVE) to the one
// before, then WM_ACTIVATE(WA_ACTIVE) to it.
void Activate(HWND window);
// WM_MOVE and WM_SIZE with the client area's corner and size.
void SendMove(HWND window);
void SendSize(HWND window);

bool CreateNativeWindow(WindowRecord& record, const PIXELFORMATDESCRIPTOR* glFormat);
void ReleaseNativeWindow(WindowRecord& record);
// The style the window's frame was last computed from, and computing it anew.
LONG FrameStyle(const WindowRecord& record);
void ApplyBorder(WindowRecord& record);
// A window whose native window another program destroyed is destroyed as
// DestroyWindow does, with a line on standard error; the current GL context
// first moves off that native window, so that no GL call uses it again.
void CloseLostWindow(HWND window);
void RetireLostNativeWindow(WindowRecord& record);
// Destroys the native windows retired while a GL context was current on them,
// once no context is current on them any more.
void DestroyRetiredNativeWindows();

}  // namespace platform_internal

#endif
