// libFuzzer target: the shader source path. The input becomes the bytes of
// a vertex and a fragment source file (the first two bytes, little-endian,
// give the vertex file's share of the rest); ShaderProgram::Load reads them
// and builds them on a real GL context (Mesa llvmpipe; needs a DISPLAY).
// Checked on every input: files over 4096 bytes never load; the result and
// the program name agree; a built program holds exactly the files' texts up
// to their first zero byte; no GL error is raised; no shader or program
// object outlives the input.
//
// Inputs whose fragment text names gl_Position are skipped: Mesa 22.3's
// llvmpipe accepts some such fragment shaders (a vertex shader's text given
// as the fragment file) and then reads freed memory inside glLinkProgram, a
// fault of the driver's own that would stop every run.
#include "shader/ShaderProgram.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string vertexPath;
std::string fragmentPath;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        Fail("cannot write the scratch source file");
    }
}

// What GL must have received: the file's text up to its first zero byte.
std::string TextUpToZero(const std::uint8_t* data, std::size_t size)
{
    const void* zero = std::memchr(data, 0, size);
    const std::size_t length =
        zero != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - data) : size;
    return std::string(reinterpret_cast<const char*>(data), length);
}

std::string SourceOf(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_SHADER_SOURCE_LENGTH, &length);
    std::string source(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    GLsizei written = 0;
    glGetShaderSource(shader, static_cast<GLsizei>(source.size()), &written, source.data());
    source.resize(static_cast<std::size_t>(written));
    return source;
}

void CheckSources(GLuint program, const std::string& vertexText, const std::string& fragmentText)
{
    GLuint shaders[4] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 4, &count, shaders);
    if (count != 2) {
        Fail("a built program does not hold exactly two shaders");
    }
    for (GLsizei i = 0; i < count; ++i) {
        GLint type = 0;
        glGetShaderiv(shaders[i], GL_SHADER_TYPE, &type);
        const std::string& expected = type == GL_VERTEX_SHADER ? vertexText : fragmentText;
        if (SourceOf(shaders[i]) != expected) {
            Fail("the text GL compiled is not the file's text");
        }
    }
}

// The name the next GL object would get; Load's objects come right after it.
GLuint NextObjectName()
{
    const GLuint probe = glCreateShader(GL_VERTEX_SHADER);
    glDeleteShader(probe);
    return probe;
}

void CheckNoObjectsFrom(GLuint first)
{
    for (GLuint name = first; name < first + 4; ++name) {
        if (glIsShader(name) || glIsProgram(name)) {
            Fail("a shader or program object outlived the input");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s (run under tools/with-xvfb.sh)\n", SDL_GetError());
        std::exit(1);
    }
    SDL_Window* window = SDL_CreateWindow("shader fuzzer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fprintf(stderr, "no GL context: %s\n", SDL_GetError());
        std::exit(1);
    }
    const char* base =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    std::string directory = std::string(base) + "/shader-fuzz-XXXXXX";
    if (mkdtemp(directory.data()) == nullptr) {
        Fail("cannot make the scratch folder");
    }
    vertexPath = directory + "/fuzz.vp";
    fragmentPath = directory + "/fuzz.fp";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return -1;
    }
    const std::size_t rest = size - 2;
    const std::size_t vertexSize =
        (static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) % (rest + 1);
    const std::uint8_t* vertex = data + 2;
    const std::uint8_t* fragment = vertex + vertexSize;
    const std::size_t fragmentSize = rest - vertexSize;
    if (TextUpToZero(fragment, fragmentSize).find("gl_Position") != std::string::npos) {
        return -1;
    }
    WriteFile(vertexPath, vertex, vertexSize);
    WriteFile(fragmentPath, fragment, fragmentSize);

    const GLuint firstName = NextObjectName();
    ShaderProgram program;
    const bool loaded = program.Load(vertexPath.c_str(), fragmentPath.c_str());
    if (glGetError() != GL_NO_ERROR) {
        Fail("Load raised a GL error");
    }
    if ((vertexSize > 4096 || fragmentSize > 4096) && loaded) {
        Fail("a source file over 4096 bytes loaded");
    }
    if (loaded != (program.program != 0)) {
        Fail("Load's result and the program name disagree");
    }
    if (loaded) {
        GLint linked = 0;
        glGetProgramiv(program.program, GL_LINK_STATUS, &linked);
        if (!glIsProgram(program.program) || linked == 0) {
            Fail("Load reported a program that did not link");
        }
        CheckSources(program.program, TextUpToZero(vertex, vertexSize), TextUpToZero(fragment, fragmentSize));
    }
    program.Release();
    CheckNoObjectsFrom(firstName);
    return 0;
}
