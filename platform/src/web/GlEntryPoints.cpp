// The GL entry points looked up by name, through SDL_GL_GetProcAddress, which
// on emscripten asks eglGetProcAddress: the layer's GL_VERSION
// (src/Wgl.cpp) and SDL's own queries behind SDL_GL_GetAttribute and
// SDL_GL_ExtensionSupported. WebGL's own functions are answered, not the
// translation's. Emscripten's eglGetProcAddress knows every GL function, and
// so brings every one of them into the page's script and the .wasm's
// imports; this one knows only these, and answers nullptr for any other name.
#include <epoxy/gl.h>

#include <cstring>

extern "C" {
const GLubyte* emscripten_glGetString(GLenum name);
void emscripten_glGetIntegerv(GLenum name, GLint* values);
GLenum emscripten_glGetError();
void emscripten_glBindFramebuffer(GLenum target, GLuint framebuffer);
void emscripten_glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum name, GLint* values);

void* eglGetProcAddress(const char* name)
{
    static const struct {
        const char* name;
        void* function;
    } known[] = {
        {"glGetString", reinterpret_cast<void*>(emscripten_glGetString)},
        {"glGetIntegerv", reinterpret_cast<void*>(emscripten_glGetIntegerv)},
        {"glGetError", reinterpret_cast<void*>(emscripten_glGetError)},
        {"glBindFramebuffer", reinterpret_cast<void*>(emscripten_glBindFramebuffer)},
        {"glGetFramebufferAttachmentParameteriv",
         reinterpret_cast<void*>(emscripten_glGetFramebufferAttachmentParameteriv)},
    };
    for (const auto& entry : known) {
        if (std::strcmp(name, entry.name) == 0) {
            return entry.function;
        }
    }
    return nullptr;
}
}
