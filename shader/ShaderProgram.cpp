#include "shader/ShaderProgram.h"

#include <fstream>

namespace {

constexpr std::streamoff maxSourceSize = 4096;

// Opens path on file and reads the whole text into source, which holds
// maxSourceSize characters and a terminator and is zero-filled. A file that
// does not open leaves source empty and counts as read. False when the end
// position is not a size of at most maxSourceSize (a pipe or a device has no
// size) or the read fails outright (a directory). The file is closed on
// every path. A pipe that no one writes to makes the open itself wait.
bool ReadSource(std::ifstream& file, const char* path, char* source)
{
    file.open(path, std::ios::in);
    if (!file.is_open()) {
        return true;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || size > maxSourceSize) {
        file.close();
        return false;
    }
    file.seekg(0, std::ios::beg);
    file.read(source, static_cast<std::streamsize>(size));
    const bool readFailed = file.bad();
    file.close();
    return !readFailed;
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

    std::ifstream file;
    if (!ReadSource(file, vertexPath, vertexSource)) {
        return false;
    }
    file.clear();
    if (!ReadSource(file, fragmentPath, fragmentSource)) {
        return false;
    }
    return Build(vertexSource, fragmentSource);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource)
{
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
    glUseProgram(program);
}

void ShaderProgram::Unbind()
{
    glUseProgram(0);
}

void ShaderProgram::Release()
{
    glDeleteProgram(program);
    program = 0;
}

void ShaderProgram::SetUniform1f(const char* name, float x) const
{
    glUniform1f(glGetUniformLocation(program, name), x);
}

void ShaderProgram::SetUniform2f(const char* name, float x, float y) const
{
    glUniform2f(glGetUniformLocation(program, name), x, y);
}

void ShaderProgram::SetUniform3f(const char* name, float x, float y, float z) const
{
    glUniform3f(glGetUniformLocation(program, name), x, y, z);
}

void ShaderProgram::SetUniform4f(const char* name, float x, float y, float z, float w) const
{
    glUniform4f(glGetUniformLocation(program, name), x, y, z, w);
}

void ShaderProgram::SetUniform1fv(const char* name, const float* values, int count) const
{
    glUniform1fv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform2fv(const char* name, const float* values, int count) const
{
    glUniform2fv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform3fv(const char* name, const float* values, int count) const
{
    glUniform3fv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform4fv(const char* name, const float* values, int count) const
{
    glUniform4fv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform1i(const char* name, int x) const
{
    glUniform1i(glGetUniformLocation(program, name), x);
}

void ShaderProgram::SetUniform2i(const char* name, int x, int y) const
{
    glUniform2i(glGetUniformLocation(program, name), x, y);
}

void ShaderProgram::SetUniform3i(const char* name, int x, int y, int z) const
{
    glUniform3i(glGetUniformLocation(program, name), x, y, z);
}

void ShaderProgram::SetUniform4i(const char* name, int x, int y, int z, int w) const
{
    glUniform4i(glGetUniformLocation(program, name), x, y, z, w);
}

void ShaderProgram::SetUniform1iv(const char* name, const int* values, int count) const
{
    glUniform1iv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform2iv(const char* name, const int* values, int count) const
{
    glUniform2iv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform3iv(const char* name, const int* values, int count) const
{
    glUniform3iv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniform4iv(const char* name, const int* values, int count) const
{
    glUniform4iv(glGetUniformLocation(program, name), count, values);
}

void ShaderProgram::SetUniformMatrix3fv(const char* name, const float* values, bool transpose) const
{
    glUniformMatrix3fv(glGetUniformLocation(program, name), 1, transpose ? GL_TRUE : GL_FALSE, values);
}

void ShaderProgram::SetUniformMatrix4fv(const char* name, const float* values, bool transpose) const
{
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, transpose ? GL_TRUE : GL_FALSE, values);
}

void ShaderProgram::EnableAttribute(const char* name) const
{
    glEnableVertexAttribArray(static_cast<GLuint>(glGetAttribLocation(program, name)));
}

void ShaderProgram::DisableAttribute(const char* name) const
{
    glDisableVertexAttribArray(static_cast<GLuint>(glGetAttribLocation(program, name)));
}

void ShaderProgram::SetAttributePointer(const char* name, const void* pointer, int size, GLenum type, int stride,
                                        bool normalized) const
{
    glVertexAttribPointer(static_cast<GLuint>(glGetAttribLocation(program, name)), size, type,
                          normalized ? GL_TRUE : GL_FALSE, stride, pointer);
}
