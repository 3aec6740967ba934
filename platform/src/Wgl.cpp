// WGL on SDL's GL contexts. Contexts are legacy (compatibility) contexts,
// SDL's default, in which GLSL 1.10 and the fixed-function inputs work.
#include "Internal.h"

namespace platform_internal {
namespace {

SDL_GLContext Native(HGLRC context)
{
    std::map<uintptr_t, SDL_GLContext>& contexts = Layer().contexts;
    auto found = contexts.find(reinterpret_cast<uintptr_t>(context));
    return found != contexts.end() ? found->second : nullptr;
}

void MakeNoneCurrent()
{
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
    Layer().currentContext = nullptr;
    DestroyRetiredNativeWindows();
}

}  // namespace

SDL_Window* CurrentContextWindow()
{
    return Layer().currentContext != nullptr ? SDL_GL_GetCurrentWindow() : nullptr;
}

}  // namespace platform_internal

using namespace platform_internal;

// SDL makes a new context current; WGL does not, so the previous one is
// restored.
HGLRC wglCreateContext(HDC deviceContext)
{
    WindowRecord* record = FindWindowRecord(WindowOfDeviceContext(deviceContext));
    if (record == nullptr || record->pixelFormat == 0 || record->native == nullptr) {
        return nullptr;
    }
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = Native(Layer().currentContext);
    SDL_GLContext created = SDL_GL_CreateContext(record->native);
    if (previous != nullptr) {
        SDL_GL_MakeCurrent(previousWindow, previous);
    } else {
        SDL_GL_MakeCurrent(record->native, nullptr);
    }
    if (created == nullptr) {
        return nullptr;
    }
    const uintptr_t handle = Layer().handles.nextContextHandle++;
    Layer().contexts.emplace(handle, created);
    return reinterpret_cast<HGLRC>(handle);
}

BOOL wglMakeCurrent(HDC deviceContext, HGLRC context)
{
    if (Layer().hooks.makeCurrent) {
        Layer().hooks.makeCurrent(deviceContext, context);
    }
    if (context == nullptr) {
        MakeNoneCurrent();
        return TRUE;
    }
    SDL_GLContext native = Native(context);
    WindowRecord* record = FindWindowRecord(WindowOfDeviceContext(deviceContext));
    if (native == nullptr || record == nullptr || record->native == nullptr || record->pixelFormat == 0) {
        return FALSE;
    }
    if (SDL_GL_MakeCurrent(record->native, native) != 0) {
        return FALSE;
    }
    Layer().currentContext = context;
    DestroyRetiredNativeWindows();
    return TRUE;
}

BOOL wglDeleteContext(HGLRC context)
{
    SDL_GLContext native = Native(context);
    if (native == nullptr) {
        return FALSE;
    }
    if (context == Layer().currentContext) {
        MakeNoneCurrent();
    }
    SDL_GL_DeleteContext(native);
    Layer().contexts.erase(reinterpret_cast<uintptr_t>(context));
    return TRUE;
}

HGLRC wglGetCurrentContext(void)
{
    return Layer().currentContext;
}
