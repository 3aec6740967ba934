#include "shader/ShaderProgram.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
// translated. The file is closed on every path. Each of these, the file that
// does not open included, is reported on standard error with the file's name.
bool ReadSource(const char* path, char* source)
{
    const int descriptor = open(path, O_RDONLY | openWithoutWaiting);
    if (descriptor < 0) {
        std::fprintf(stderr, "Shader file %s could not be opened: %s.\n", path, std::strerror(errno));
        return true;
    }
    struct stat status {};
    std::FILE* file = nullptr;
    if (fstat(descriptor, &status) != 0 || (status.st_mode & S_IFMT) != S_IFREG) {
        std::fprintf(stderr, "Shader file %s is not a regular file.\n", path);
        close(descriptor);
        return false;
    }
    if (status.st_size > maxSourceSize || (file = fdopen(descriptor, "r")) == nullptr) {
        if (status.st_size > maxSourceSize) {
            std::fprintf(stderr, "Shader file %s is larger than %ld bytes.\n", path, maxSourceSize);
        } else {
            std::fprintf(stderr, "Shader file %s could not be read: %s.\n", path, std::strerror(errno));
        }
        close(descriptor);
        return false;
    }
    // Text mode may deliver fewer characters than the file has bytes.
    const size_t size = static_cast<size_t>(status.st_size);
    const bool readFailed = std::fread(source, 1, size, file) < size && std::ferror(file) != 0;
    if (readFailed) {
        std::fprintf(stderr, "Shader file %s could not be read: %s.\n", path, std::strerror(errno));
    }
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

// The driver's log of a compile or a link on standard error, under heading;
// getLength and getLog are glGetShaderiv and glGetShaderInfoLog or their
// program counterparts.
template <typename GetLength, typename GetLog>
void ReportLog(const std::string& heading, GLuint object, GetLength getLength, GetLog getLog)
{
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    std::fprintf(stderr, "%s%s\n", heading.c_str(), log[0] != '\0' ? log.data() : "(the driver gave no log)");
}

// Names of what is being built, for the messages about it.
struct SourceNames {
    std::string vertex;
    std::string fragment;
};

bool Compiled(GLuint shader, const std::string& name)
{
    GLint status = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status == 0) {
        ReportLog("Shader " + name + " did not compile:\n", shader, glGetShaderiv, glGetShaderInfoLog);
    }
    return status != 0;
}

// Builds the program of the two texts into program, or leaves it 0.
bool BuildProgram(GLuint& program, const char* vertexSource, const char* fragmentSource, const SourceNames& names)
{
    if (!ShaderObjectsOffered()) {
        const int version = epoxy_gl_version();
        std::fprintf(stderr, "Shaders %s and %s need OpenGL 2.0 shader objects; the context has OpenGL %d.%d.\n",
                     names.vertex.c_str(), names.fragment.c_str(), version / 10, version % 10);
        return false;
    }
    const GLuint vertexShader = glCreateShader(GL_VERTEX_SHADER);
    const GLuint fragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
    glShaderSource(vertexShader, 1, &vertexSource, nullptr);
    glShaderSource(fragmentShader, 1, &fragmentSource, nullptr);
    glCompileShader(vertexShader);
    glCompileShader(fragmentShader);
    if (!Compiled(vertexShader, names.vertex) || !Compiled(fragmentShader, names.fragment)) {
        DeleteShaders(vertexShader, fragmentShader);
        return false;
    }

    program = glCreateProgram();
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint status = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &status);

    // Attached shaders live on, flagged for deletion, until the program goes.
    DeleteShaders(vertexShader, fragmentShader);
    if (status != 0) {
        return true;
    }
    ReportLog("Shaders " + names.vertex + " and " + names.fragment + " did not link:\n", program, glGetProgramiv,
              glGetProgramInfoLog);
    glDeleteProgram(program);
    program = 0;
    return false;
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
    return BuildProgram(program, vertexSource, fragmentSource, {vertexPath, fragmentPath});
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource)
{
    return BuildProgram(program, vertexSource, fragmentSource, {"(vertex source)", "(fragment source)"});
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
