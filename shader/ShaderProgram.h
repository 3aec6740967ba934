#ifndef ORVANE_SHADER_SHADERPROGRAM_H
#define ORVANE_SHADER_SHADERPROGRAM_H

#include <epoxy/gl.h>

// One GLSL program object linked from a vertex and a fragment shader.
// Every member but construction, destruction and Unbind needs a current GL
// context. Destruction releases nothing: only Release deletes the program.
// On a context older than OpenGL 2.0, where no program can be built, Load and
// Build fail and the members of the empty object make no GL call but the
// version query. A program's members trust the context it was built on.
class ShaderProgram {
public:
    ShaderProgram();

    // Reads two source files of at most 4096 bytes each and builds them.
    // False when a file is too large or not a regular file (a pipe, a device,
    // a directory; such a file is not opened), a shader does not compile or
    // the program does not link. A file that does not open gives its shader
    // an empty source, which then fails to build. Every failure is reported
    // on standard error with the file's name: the system's error, or the
    // driver's compile or link log.
    bool Load(const char* vertexPath, const char* fragmentPath);
    // Compiles and links the two texts; no GL object is left behind on failure,
    // whose driver log goes to standard error.
    // False, creating nothing, on a context without OpenGL 2.0 shader objects.
    bool Build(const char* vertexSource, const char* fragmentSource);
    void Bind() const;
    static void Unbind();
    // Deletes the program and sets it to 0; nothing happens when it is 0.
    void Release();

    // Uniform setters look the name up in this program on every call and
    // write to whichever program is current. Array members take values
    // before count; count counts elements of the member's width.
    void SetUniform1f(const char* name, float x) const;
    void SetUniform2f(const char* name, float x, float y) const;
    void SetUniform3f(const char* name, float x, float y, float z) const;
    void SetUniform4f(const char* name, float x, float y, float z, float w) const;
    void SetUniform1fv(const char* name, const float* values, int count) const;
    void SetUniform2fv(const char* name, const float* values, int count) const;
    void SetUniform3fv(const char* name, const float* values, int count) const;
    void SetUniform4fv(const char* name, const float* values, int count) const;
    void SetUniform1i(const char* name, int x) const;
    void SetUniform2i(const char* name, int x, int y) const;
    void SetUniform3i(const char* name, int x, int y, int z) const;
    void SetUniform4i(const char* name, int x, int y, int z, int w) const;
    void SetUniform1iv(const char* name, const int* values, int count) const;
    void SetUniform2iv(const char* name, const int* values, int count) const;
    void SetUniform3iv(const char* name, const int* values, int count) const;
    void SetUniform4iv(const char* name, const int* values, int count) const;
    // Upload exactly one matrix; transpose false reads column by column.
    void SetUniformMatrix3fv(const char* name, const float* values, bool transpose) const;
    void SetUniformMatrix4fv(const char* name, const float* values, bool transpose) const;

    // Attribute members look the name up in this program on every call.
    void EnableAttribute(const char* name) const;
    void DisableAttribute(const char* name) const;
    void SetAttributePointer(const char* name, const void* pointer, int size, GLenum type, int stride,
                             bool normalized) const;

    GLuint program;
};

#endif
