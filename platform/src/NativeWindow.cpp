// The SDL window behind a window record. SDL fixes a window's GL attributes
// when it creates it, so the pixel format decides them just before.
#include "Backend.h"
#include "Gl.h"
#include "State.h"
#include "Video.h"
#include "Window.h"

#include <algorithm>
#include <cstdio>

namespace platform_internal {
namespace {

bool Bordered(LONG style)
{
    const auto bits = static_cast<DWORD>(style);
    return (bits & WS_POPUP) == 0 || (bits & (WS_CAPTION | WS_THICKFRAME)) != 0;
}

int ColourBits(BYTE given, int fallback)
{
    return given != 0 ? given : fallback;
}

void ApplyGlAttributes(const PIXELFORMATDESCRIPTOR& format)
{
    SDL_GL_ResetAttributes();
    const bool componentsGiven = format.cRedBits != 0 || format.cGreenBits != 0 || format.cBlueBits != 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    if (componentsGiven) {
        red = format.cRedBits;
        green = format.cGreenBits;
        blue = format.cBlueBits;
    } else if (format.cColorBits >= 24) {
        red = green = blue = 8;
    } else if (format.cColorBits >= 15) {
        red = blue = 5;
        green = format.cColorBits == 15 ? 5 : 6;
    }
    const int accumShare = format.cAccumBits / 4;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.cAlphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.cDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.cStencilBits);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, ColourBits(format.cAccumRedBits, accumShare));
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, ColourBits(format.cAccumGreenBits, accumShare));
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, ColourBits(format.cAccumBlueBits, accumShare));
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, ColourBits(format.cAccumAlphaBits, accumShare));
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, (format.dwFlags & PFD_DOUBLEBUFFER) != 0 ? 1 : 0);
}

// ChoosePixelFormat gives the closest format where none has the colour depth
// asked for (a screen of 16 bits with no deeper visual): the deepest colour
// the screen's GL visuals offer.
void AcceptAnyColourDepth()
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 1);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 1);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 1);
}

// SDL unloads the GL library with the last OpenGL window; one reference of
// our own keeps it, and the entry points resolved from it, for the process.
void HoldGlLibrary()
{
    static const bool held = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)held;
}

}  // namespace

bool CreateNativeWindow(WindowRecord& record, const PIXELFORMATDESCRIPTOR* glFormat)
{
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (glFormat != nullptr || StartVideo().everyWindowIsOpenGl) {
        HoldGlLibrary();
    }
    if (glFormat != nullptr) {
        ApplyGlAttributes(*glFormat);
        flags |= SDL_WINDOW_OPENGL;
    }
    if (!Bordered(FrameStyle(record))) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (record.topmost) {
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    }
    if (record.native != nullptr) {
        const SDL_Point corner = OuterCorner(record.native);
        record.x = corner.x;
        record.y = corner.y;
    }
    const int x = record.defaultPosition ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : record.x;
    const int y = record.defaultPosition ? static_cast<int>(SDL_WINDOWPOS_UNDEFINED) : record.y;
    auto create = [&] {
        return SDL_CreateWindow(record.title.c_str(), x, y, std::max(record.width, 1), std::max(record.height, 1),
                                flags);
    };
    SDL_Window* native = create();
    if (native == nullptr && glFormat != nullptr) {
        AcceptAnyColourDepth();
        native = create();
    }
    if (native == nullptr) {
        std::fprintf(stderr, "SDL could not make a window: %s\n", SDL_GetError());
        return false;
    }
    WatchConnectionEnd(native);
    ReleaseNativeWindow(record);
    record.native = native;
    record.framePresented = false;
    if (record.defaultPosition) {
        SDL_GetWindowPosition(native, &record.x, &record.y);
        record.defaultPosition = false;
    }
    if (record.visible) {
        SDL_ShowWindow(record.native);
    }
    return true;
}

// A GL context stays current after its window is destroyed, as on Win32:
// the native window is hidden and kept until the context leaves it, so that
// drawing in the meantime goes nowhere instead of to a destroyed drawable.
void ReleaseNativeWindow(WindowRecord& record)
{
    if (record.native == nullptr) {
        return;
    }
    if (record.native == CurrentContextWindow()) {
        SDL_HideWindow(record.native);
        Layer().retiredNativeWindows.push_back(record.native);
    } else {
        SDL_DestroyWindow(record.native);
    }
    record.native = nullptr;
    record.fullscreen = false;
}

// Drawing goes nowhere once the current context is on a hidden stand-in of
// the window's pixel format, retired at once, as Win32's does once a
// context's window is gone; libepoxy, which resolves entry points on first
// use, needs a current context for that.
void RetireLostNativeWindow(WindowRecord& record)
{
    const auto& formats = Layer().chosenFormats;
    if (record.native == nullptr || record.native != CurrentContextWindow() || record.pixelFormat <= 0 ||
        static_cast<size_t>(record.pixelFormat) > formats.size()) {
        return;
    }
    ApplyGlAttributes(formats[static_cast<size_t>(record.pixelFormat) - 1]);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL;
    SDL_Window* standIn = SDL_CreateWindow(record.title.c_str(), 0, 0, 1, 1, flags);
    if (standIn == nullptr) {
        AcceptAnyColourDepth();
        standIn = SDL_CreateWindow(record.title.c_str(), 0, 0, 1, 1, flags);
    }
    if (standIn == nullptr || SDL_GL_MakeCurrent(standIn, SDL_GL_GetCurrentContext()) != 0) {
        std::fprintf(stderr, "No stand-in for the lost window could take its GL context: %s\n", SDL_GetError());
        std::fflush(stderr);
        SDL_DestroyWindow(standIn);
        return;
    }
    Layer().retiredNativeWindows.push_back(standIn);
    Layer().contextsKeptToTheEnd.insert(Layer().currentContext);
}

void DestroyRetiredNativeWindows()
{
    SDL_Window* current = CurrentContextWindow();
    auto keep = std::remove_if(Layer().retiredNativeWindows.begin(), Layer().retiredNativeWindows.end(),
                               [&](SDL_Window* native) {
                                   if (native == current) {
                                       return false;
                                   }
                                   SDL_DestroyWindow(native);
                                   return true;
                               });
    Layer().retiredNativeWindows.erase(keep, Layer().retiredNativeWindows.end());
}

LONG FrameStyle(const WindowRecord& record)
{
    return record.frameChangePending ? record.frameStyle : record.style;
}

void ApplyBorder(WindowRecord& record)
{
    record.frameChangePending = false;
    if (record.native != nullptr) {
        SDL_SetWindowBordered(record.native, Bordered(record.style) ? SDL_TRUE : SDL_FALSE);
    }
}

}  // namespace platform_internal
