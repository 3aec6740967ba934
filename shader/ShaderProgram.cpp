#include "shader/ShaderProgram.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr long maxSourceSize = 4096;

// Windows has no FIFOs in its file system that an open could wait on.
#ifdef O_NONBLOCK
constexpr int openWithoutWaiting = O_NONBLOCK;
#else
constexpr int openWithoutWaiting = 0;
#endif

// Reads the whole text of path into source, which holds maxSourceSize
// characters and a terminator and is zero-filled. A file that does not open
// leaves source empty and counts as read. The file is opened first and its
// type read from the open descriptor, so nothing swapped in after a look at
// the path is ever waited on: false for anything but a regular file (a pipe,
// a device, a directory), for a file over maxSourceSize and for a read that
// fails outright. The text is read as text, with the platform's line ends
// translated. The file is closed on every path.
bool ReadSource(const char* path, char* source)
{
    const int descriptor = open(path, O_RDONLY | openWithoutWaiting);
    if (descriptor < 0) {
        return true;
    }
    struct stat status {};
    std::FILE* file = nullptr;
    if (fstat(descriptor, &status) != 0 || (status.st_mode & S_IFMT) != S_IFREG || status.st_size > maxSourceSize ||
        (file = fdopen(descriptor, "r")) == nullptr) {
        close(descriptor);
        return false;
    }
    // Text mode may deliver fewer characters than the file has bytes.
    const size_t size = static_cast<size_t>(status.st_size);
    const bool readFailed = std::fread(source, 1, size, file) < size && std::ferror(file) != 0;
    std::fclose(file);
    return !readFailed;
}

// OpenGL 2.0's shader and program objects; a context without them (an older
// driver, Windows' generic OpenGL 1.1) lacks every entry point used here.
bool ShaderObjectsOffered()
{
    return epoxy_gl_version() >= 20;
}

// A program name exists only where shader objects do; an empty object asks the
// context, so that it makes no call that an older context lacks.
bool ShaderCallsAllowed(GLuint program)
{
    return program != 0 || ShaderObjectsOffered();
}

// Calls set with the location of the uniform name in program.
template <typename Set>
void WithUniform(GLuint program, const char* name, Set set)
{
    if (ShaderCallsAllowed(program)) {
        set(glGetUniformLocation(program, name));
    }
}

// Calls set with the index of the attribute name in program (-1 reaches GL
// as an out-of-range index, which GL rejects).
template <typename Set>
void WithAttribute(GLuint program, const char* name, Set set)
{
    if (ShaderCallsAllowed(program)) {
        set(static_cast<GLuint>(glGetAttribLocation(program, name)));
    }
}

void DeleteShaders(GLuint vertexShader, GLuint fragmentShader)
{
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
}

}  // namespace

ShaderProgram::ShaderProgram() : program(0) {}

bool ShaderProgram::Load(const char* vertexPath, const char* fragmentPath)
{
    char vertexSource[maxSourceSize + 1] = {};
    char fragmentSource[maxSourceSize + 1] = {};

    if (!ReadSource(vertexPath, vertexSource)) {
        return false;
    }
    if (!ReadSource(fragmentPath, fragmentSource)) {
        return false;
    }
    return Build(vertexSource, fragmentSource);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource)
{
    if (!ShaderObjectsOffered()) {
        return false;
    }
    const GLuint vertexShader = glCreateShader(GL_VERTEX_SHADER);
    const GLuint fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vertexShader, 1, &vertexSource, nullptr);
    glShaderSource(fragmentShader, 1, &fragmentSource, nullptr);
    glCompileShader(vertexShader);
    glCompileShader(fragmentShader);

    GLint status = 0;
    glGetShaderiv(vertexShader, GL_COMPILE_STATUS, &status);
    if (status == 0) {
        DeleteShaders(vertexShader, fragmentShader);
        return false;
    }
    glGetShaderiv(fragmentShader, GL_COMPILE_STATUS, &status);
    if (status == 0) {
        DeleteShaders(vertexShader, fragmentShader);
        return false;
    }

    program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &status);

    // Attached shaders live on, flagged for deletion, until the program goes.
    DeleteShaders(vertexShader, fragmentShader);
    if (status != 0) {
        return true;
    }
    glDeleteProgram(program);
    program = 0;
    return false;
}

void ShaderProgram::Bind() const
{
    if (ShaderCallsAllowed(program)) {
        glUseProgram(program);
    }
}

void ShaderProgram::Unbind()
{
    if (ShaderObjectsOffered()) {
        glUseProgram(0);
    }
}

// A program never built is skipped: there is nothing to delete.
void ShaderProgram::Release()
{
    if (program == 0) {
        return;
    }
    glDeleteProgram(program);
    program = 0;
}

void ShaderProgram::SetUniform1f(const char* name, float x) const
{
    WithUniform(program, name, [&](GLint location) { glUniform1f(location, x); });
}

void ShaderProgram::SetUniform2f(const char* name, float x, float y) const
{
    WithUniform(program, name, [&](GLint location) { glUniform2f(location, x, y); });
}

void ShaderProgram::SetUniform3f(const char* name, float x, float y, float z) const
{
    WithUniform(program, name, [&](GLint location) { glUniform3f(location, x, y, z); });
}

void ShaderProgram::SetUniform4f(const char* name, float x, float y, float z, float w) const
{
    WithUniform(program, name, [&](GLint location) { glUniform4f(location, x, y, z, w); });
}

void ShaderProgram::SetUniform1fv(const char* name, const float* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform1fv(location, count, values); });
}

void ShaderProgram::SetUniform2fv(const char* name, const float* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform2fv(location, count, values); });
}

void ShaderProgram::SetUniform3fv(const char* name, const float* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform3fv(location, count, values); });
}

void ShaderProgram::SetUniform4fv(const char* name, const float* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform4fv(location, count, values); });
}

void ShaderProgram::SetUniform1i(const char* name, int x) const
{
    WithUniform(program, name, [&](GLint location) { glUniform1i(location, x); });
}

void ShaderProgram::SetUniform2i(const char* name, int x, int y) const
{
    WithUniform(program, name, [&](GLint location) { glUniform2i(location, x, y); });
}

void ShaderProgram::SetUniform3i(const char* name, int x, int y, int z) const
{
    WithUniform(program, name, [&](GLint location) { glUniform3i(location, x, y, z); });
}

void ShaderProgram::SetUniform4i(const char* name, int x, int y, int z, int w) const
{
    WithUniform(program, name, [&](GLint location) { glUniform4i(location, x, y, z, w); });
}

void ShaderProgram::SetUniform1iv(const char* name, const int* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform1iv(location, count, values); });
}

void ShaderProgram::SetUniform2iv(const char* name, const int* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform2iv(location, count, values); });
}

void ShaderProgram::SetUniform3iv(const char* name, const int* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform3iv(location, count, values); });
}

void ShaderProgram::SetUniform4iv(const char* name, const int* values, int count) const
{
    WithUniform(program, name, [&](GLint location) { glUniform4iv(location, count, values); });
}

void ShaderProgram::SetUniformMatrix3fv(const char* name, const float* values, bool transpose) const
{
    WithUniform(program, name,
                [&](GLint location) { glUniformMatrix3fv(location, 1, transpose ? GL_TRUE : GL_FALSE, values); });
}

void ShaderProgram::SetUniformMatrix4fv(const char* name, const float* values, bool transpose) const
{
    WithUniform(program, name,
                [&](GLint location) { glUniformMatrix4fv(location, 1, transpose ? GL_TRUE : GL_FALSE, values); });
}

void ShaderProgram::EnableAttribute(const char* name) const
{
    WithAttribute(program, name, [&](GLuint index) { glEnableVertexAttribArray(index); });
}

void ShaderProgram::DisableAttribute(const char* name) const
{
    WithAttribute(program, name, [&](GLuint index) { glDisableVertexAttribArray(index); });
}

void ShaderProgram::SetAttributePointer(const char* name, const void* pointer, int size, GLenum type, int stride,
                                        bool normalized) const
{
    WithAttribute(program, name, [&](GLuint index) {
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride, pointer);
    });
}
