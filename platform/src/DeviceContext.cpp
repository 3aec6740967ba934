// Device contexts, pixel formats, SwapBuffers and GetDeviceCaps. A window's
// device context is its handle value in another type; the screen has one
// of its own.
#include "Backend.h"
#include "DisplayModes.h"
#include "Gl.h"
#include "State.h"
#include "TestControls.h"
#include "Window.h"

#include <cstring>

namespace platform_internal {
namespace {

// WindowOfDeviceContext turns this value into a null window, and under that null key the screen's
// outstanding contexts are counted.
HDC const screenDeviceContext = reinterpret_cast<HDC>(1);

// Past Win32's default process quota of GDI objects GetDC fails.
const int deviceContextQuota = 10000;

// The quota is shared by all windows and the screen, so their counts are summed.
int OutstandingDeviceContextsInAll()
{
    int total = 0;
    for (const auto& entry : Layer().outstandingDeviceContexts) {
        total += entry.second;
    }
    return total;
}

// What the surface has, read from a short-lived context on it: SDL answers
// these queries from the current context only.
PIXELFORMATDESCRIPTOR MeasureSurface(SDL_Window* native, const PIXELFORMATDESCRIPTOR& requested)
{
    // Starting from the request keeps the requested values in every field that is not queried
    // below.
    PIXELFORMATDESCRIPTOR surface = requested;
    InShortLivedContext(native, [&] {
        auto attribute = [](SDL_GLattr which) {
            int value = 0;
            SDL_GL_GetAttribute(which, &value);
            return static_cast<BYTE>(value);
        };
        surface.cRedBits = attribute(SDL_GL_RED_SIZE);
        surface.cGreenBits = attribute(SDL_GL_GREEN_SIZE);
        surface.cBlueBits = attribute(SDL_GL_BLUE_SIZE);
        surface.cAlphaBits = attribute(SDL_GL_ALPHA_SIZE);
        // Alpha is left out of the colour total but included in the accumulation total: 8 bits in
        // each of four channels give 24 here and 32 there.
        surface.cColorBits = static_cast<BYTE>(surface.cRedBits + surface.cGreenBits + surface.cBlueBits);
        surface.cDepthBits = attribute(SDL_GL_DEPTH_SIZE);
        surface.cStencilBits = attribute(SDL_GL_STENCIL_SIZE);
        surface.cAccumRedBits = attribute(SDL_GL_ACCUM_RED_SIZE);
        surface.cAccumGreenBits = attribute(SDL_GL_ACCUM_GREEN_SIZE);
        surface.cAccumBlueBits = attribute(SDL_GL_ACCUM_BLUE_SIZE);
        surface.cAccumAlphaBits = attribute(SDL_GL_ACCUM_ALPHA_SIZE);
        surface.cAccumBits = static_cast<BYTE>(surface.cAccumRedBits + surface.cAccumGreenBits +
                                               surface.cAccumBlueBits + surface.cAccumAlphaBits);
        // The flags are rebuilt rather than merged, so other flags of the request do not carry
        // over to the measured surface.
        surface.dwFlags =
            PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (attribute(SDL_GL_DOUBLEBUFFER) != 0 ? PFD_DOUBLEBUFFER : 0);
    });
    return surface;
}

// Finding the record is also the test that the context's window exists; callers that accept the
// screen ask IsScreenDeviceContext as well.
WindowRecord* RecordOf(HDC deviceContext)
{
    return FindWindowRecord(WindowOfDeviceContext(deviceContext));
}

bool IsScreenDeviceContext(HDC deviceContext)
{
    return deviceContext == screenDeviceContext;
}

// The descriptors ChoosePixelFormat handed out, by format number.
const PIXELFORMATDESCRIPTOR* ChosenPixelFormat(int format)
{
    // Format numbers start at 1, because 0 stands for no format: format 3 is formats[2]. The
    // returned pointer goes into the vector, so it must not be kept across a ChoosePixelFormat
    // call, which may append and move the elements.
    std::vector<PIXELFORMATDESCRIPTOR>& formats = Layer().chosenFormats;
    if (format < 1 || static_cast<size_t>(format) > formats.size()) {
        return nullptr;
    }
    return &formats[static_cast<size_t>(format - 1)];
}

}  // namespace

HWND WindowOfDeviceContext(HDC deviceContext)
{
    return deviceContext == screenDeviceContext ? nullptr : reinterpret_cast<HWND>(deviceContext);
}

// Looks up with find instead of operator[], so that asking about a window adds no entry for it.
int OutstandingDeviceContexts(HWND window)
{
    const std::map<HWND, int>& outstanding = Layer().outstandingDeviceContexts;
    const auto found = outstanding.find(window);
    return found != outstanding.end() ? found->second : 0;
}

}  // namespace platform_internal

using namespace platform_internal;

HDC GetDC(HWND window)
{
    // A null window asks for the screen; any other handle needs a record.
    if (window != nullptr && FindWindowRecord(window) == nullptr) {
        return nullptr;
    }
    if (OutstandingDeviceContextsInAll() >= deviceContextQuota) {
        return nullptr;
    }
    // Repeated calls for one window return the same handle, so only this count tells how many
    // releases are due. A window's first call creates its entry at 0 and raises it to 1.
    ++Layer().outstandingDeviceContexts[window];
    return window == nullptr ? screenDeviceContext : reinterpret_cast<HDC>(window);
}

// Gives back one device context of the window it belongs to; 0 when none of
// its device contexts is outstanding.
int ReleaseDC(HWND, HDC deviceContext)
{
    // The window argument is ignored; the context itself tells whose count goes down.
    std::map<HWND, int>& outstanding = Layer().outstandingDeviceContexts;
    if (!IsScreenDeviceContext(deviceContext) && RecordOf(deviceContext) == nullptr) {
        return 0;
    }
    const auto found = outstanding.find(WindowOfDeviceContext(deviceContext));
    // An entry stays in the map at 0 after its last release, so both a missing entry and a zero
    // one mean that nothing is outstanding. This check keeps the count from going negative.
    if (found == outstanding.end() || found->second == 0) {
        return 0;
    }
    --found->second;
    return 1;
}

// Each distinct request becomes a format number; the surface made from it
// may offer more than was asked (DescribePixelFormat tells).
int ChoosePixelFormat(HDC deviceContext, const PIXELFORMATDESCRIPTOR* descriptor)
{
    std::vector<PIXELFORMATDESCRIPTOR>& formats = Layer().chosenFormats;
    if (descriptor == nullptr || (!IsScreenDeviceContext(deviceContext) && RecordOf(deviceContext) == nullptr)) {
        return 0;
    }
    // The descriptors are compared byte for byte, so a difference in any field makes a new format.
    // Requests A, B, A return 1, 2, 1. New ones go at the end, which leaves the numbers already
    // handed out valid.
    for (size_t index = 0; index < formats.size(); ++index) {
        if (std::memcmp(&formats[index], descriptor, sizeof(PIXELFORMATDESCRIPTOR)) == 0) {
            return static_cast<int>(index + 1);
        }
    }
    formats.push_back(*descriptor);
    return static_cast<int>(formats.size());
}

BOOL SetPixelFormat(HDC deviceContext, int format, const PIXELFORMATDESCRIPTOR*)
{
    WindowRecord* record = RecordOf(deviceContext);
    const PIXELFORMATDESCRIPTOR* chosen = ChosenPixelFormat(format);
    if (record == nullptr || chosen == nullptr) {
        return FALSE;
    }
    // A window's format is set once: the same number again succeeds without creating anything,
    // another one fails.
    if (record->pixelFormat != 0) {
        return record->pixelFormat == format ? TRUE : FALSE;
    }
    // The native window is created here, with the chosen format. The number is recorded only after
    // that succeeds, so a failed call leaves the window without a format and can be repeated.
    if (!CreateNativeWindow(*record, chosen)) {
        return FALSE;
    }
    record->pixelFormat = format;
    return TRUE;
}

int GetPixelFormat(HDC deviceContext)
{
    WindowRecord* record = RecordOf(deviceContext);
    return record != nullptr ? record->pixelFormat : 0;
}

// The result is the number of formats known, which is also the highest valid format number. A null
// descriptor or a size that is too small still gets it, with nothing written.
int DescribePixelFormat(HDC deviceContext, int format, UINT bytes, PIXELFORMATDESCRIPTOR* descriptor)
{
    WindowRecord* record = RecordOf(deviceContext);
    const PIXELFORMATDESCRIPTOR* chosen = ChosenPixelFormat(format);
    if ((record == nullptr && !IsScreenDeviceContext(deviceContext)) || chosen == nullptr) {
        return 0;
    }
    if (descriptor != nullptr && bytes >= sizeof(PIXELFORMATDESCRIPTOR)) {
        // Only the window's own format has a surface to measure; for any other format, or on the
        // screen, the request itself is returned.
        if (record != nullptr && record->pixelFormat == format) {
            // Measuring needs a context of its own, so it is done at the first query and the
            // result kept in the record.
            if (!record->surfaceMeasured) {
                record->surface = MeasureSurface(record->native, *chosen);
                record->surfaceMeasured = true;
            }
            *descriptor = record->surface;
        } else {
            *descriptor = *chosen;
        }
    }
    return static_cast<int>(Layer().chosenFormats.size());
}

BOOL SwapBuffers(HDC deviceContext)
{
    if (deviceContext == nullptr || IsScreenDeviceContext(deviceContext)) {
        return FALSE;
    }
    // The hook runs before the window and its format are checked, so it also sees swaps that then
    // fail.
    if (Controls().hooks.swapBuffers) {
        Controls().hooks.swapBuffers(WindowOfDeviceContext(deviceContext));
    }
    WindowRecord* record = RecordOf(deviceContext);
    if (record == nullptr || record->pixelFormat == 0) {
        return FALSE;
    }
    // SDL swaps the current context's window, so nothing is presented when another window is
    // current, though the call still returns TRUE. FinishFrame has to come before the swap and
    // AwaitNextFrame after it.
    if (SDL_GL_GetCurrentWindow() == record->native) {
        FinishFrame();
        SDL_GL_SwapWindow(record->native);
        record->framePresented = true;
        AwaitNextFrame();
    }
    return TRUE;
}

int GetDeviceCaps(HDC deviceContext, int index)
{
    DisplayModeInfo mode{};
    // The context is checked first, so an unknown one returns 0 without the display modes being
    // loaded. A window's context and the screen's report the same mode, including values set
    // through the test controls.
    if ((!IsScreenDeviceContext(deviceContext) && RecordOf(deviceContext) == nullptr) || !CurrentDeviceCaps(mode)) {
        return 0;
    }
    switch (index) {
        case BITSPIXEL:
            return mode.bitsPerPixel;
        case VREFRESH:
            return mode.refreshRate;
        // An index that is not handled gives 0, the same as a failure.
        default:
            return 0;
    }
}
