// WGL on SDL's GL contexts. Contexts are legacy (compatibility) contexts,
// SDL's default, in which GLSL 1.10 and the fixed-function inputs work.
#include "Backend.h"
#include "Gl.h"
#include "State.h"
#include "TestControls.h"
#include "Window.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>

namespace platform_internal {
namespace {

SDL_GLContext Native(HGLRC context)
{
    std::map<uintptr_t, SDL_GLContext>& contexts = Layer().contexts;
    auto found = contexts.find(reinterpret_cast<uintptr_t>(context));
    return found != contexts.end() ? found->second : nullptr;
}

// A context kept to the end is never deleted, so nothing else waits for the
// driver's work on it: its threads, still busy at exit, would meet the
// driver's libraries already torn down.
void MakeNoneCurrent()
{
    if (Layer().contextsKeptToTheEnd.count(Layer().currentContext) != 0) {
        glFinish();
    }
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
    Layer().currentContext = nullptr;
    DestroyRetiredNativeWindows();
}

// The current context's GL_VERSION, read through the driver's own
// glGetString: libepoxy's would already read the version itself.
const char* CurrentContextVersion()
{
    if (Controls().glVersionAnswer) {
        return Controls().glVersionAnswer->c_str();
    }
    const auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
    return getString != nullptr ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
}

// What libepoxy, through which every GL call goes, can read: "major.minor"
// after an optional "OpenGL ES" prefix. It aborts the process on anything
// else, such as the empty string of a context the server made but cannot
// describe.
bool ReadableVersion(const char* version)
{
    if (version == nullptr) {
        return false;
    }
    for (const char* prefix : {"OpenGL ES-CM ", "OpenGL ES-CL ", "OpenGL ES "}) {
        if (std::strncmp(version, prefix, std::strlen(prefix)) == 0) {
            version += std::strlen(prefix);
            break;
        }
    }
    int major = 0;
    int minor = 0;
    return std::sscanf(version, "%i.%i", &major, &minor) == 2;
}

}  // namespace

SDL_Window* CurrentContextWindow()
{
    return Layer().currentContext != nullptr ? SDL_GL_GetCurrentWindow() : nullptr;
}

}  // namespace platform_internal

using namespace platform_internal;

// SDL makes a new context current; WGL does not, so the previous one is
// restored. A context the X server refuses (indirect GLX where the server
// offers none) fails here instead of ending the process.
HGLRC wglCreateContext(HDC deviceContext)
{
    WindowRecord* record = FindWindowRecord(WindowOfDeviceContext(deviceContext));
    if (record == nullptr || record->pixelFormat == 0 || record->native == nullptr) {
        return nullptr;
    }
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = Native(Layer().currentContext);
    SDL_GLContext created = nullptr;
    if (!SucceedsWithoutProtocolErrors(record->native, [&] { created = SDL_GL_CreateContext(record->native); }) &&
        created != nullptr) {
        SDL_GL_DeleteContext(created);
        created = nullptr;
        SDL_SetError("the X server refused the context");
    }
    if (created == nullptr) {
        std::fprintf(stderr, "SDL could not make an OpenGL context: %s\n", SDL_GetError());
    }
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
    if (Controls().hooks.makeCurrent) {
        Controls().hooks.makeCurrent(deviceContext, context);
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
    // A failed wglMakeCurrent leaves no context current.
    if (!ReadableVersion(CurrentContextVersion())) {
        MakeNoneCurrent();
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
    if (Layer().contextsKeptToTheEnd.count(context) == 0) {
        SDL_GL_DeleteContext(native);
    }
    Layer().contexts.erase(reinterpret_cast<uintptr_t>(context));
    return TRUE;
}

HGLRC wglGetCurrentContext(void)
{
    return Layer().currentContext;
}
