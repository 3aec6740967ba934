// The web layer's OpenGL 2.0 over WebGL: the state the translated calls keep,
// shared by the files that translate them.
#ifndef ORVANE_WEB_GL_TRANSLATION_H
#define ORVANE_WEB_GL_TRANSLATION_H

#include <epoxy/gl.h>

#include <map>
#include <vector>

// WebGL's own entry points; the GL names themselves are the translations'.
extern "C" {
void emscripten_glBindBuffer(GLenum target, GLuint buffer);
void emscripten_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
void emscripten_glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data);
void emscripten_glDeleteBuffers(GLsizei count, const GLuint* buffers);
void emscripten_glDisable(GLenum capability);
void emscripten_glDrawArrays(GLenum mode, GLint first, GLsizei count);
void emscripten_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void emscripten_glEnable(GLenum capability);
GLenum emscripten_glGetError(void);
GLboolean emscripten_glIsEnabled(GLenum capability);
void emscripten_glLinkProgram(GLuint program);
void emscripten_glShaderSource(GLuint shader, GLsizei count, const GLchar* const* text, const GLint* lengths);
void emscripten_glUseProgram(GLuint program);
void emscripten_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
}

namespace web_gl {

// A fixed-function array: where glVertexPointer or glTexCoordPointer said
// its data is, in a buffer object.
struct ClientArray {
    bool enabled = false;
    bool pointed = false;
    GLuint buffer = 0;
    GLint size = 4;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    GLintptr offset = 0;
};

struct TranslationState {
    ClientArray vertices;
    ClientArray texCoords;
    GLenum polygonMode = GL_FILL;
    bool lineSmooth = false;
    GLfloat lineWidth = 1;
    GLuint program = 0;
    GLuint arrayBuffer = 0;
    GLuint elementBuffer = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    // What the program put into each buffer object: lines drawn as quads
    // read their ends from there.
    std::map<GLuint, std::vector<unsigned char>> bufferContents;
    // The error of a call that was not translated, for glGetError.
    GLenum pendingError = GL_NO_ERROR;
    GLuint quadBuffer = 0;
};

TranslationState& State();

// Records the error for glGetError, unless one is pending already.
void RecordError(GLenum error);
// Records the error for glGetError and says on standard error which call
// the layer does not translate, so that it never passes unnoticed.
void NotTranslated(const char* call, GLenum error);

// Line segments, each a pair of vertex indices, drawn as screen-space quads
// of the current line width with a one-pixel alpha ramp at their edges.
void DrawLinesAsQuads(const std::vector<GLuint>& segmentEnds);

}  // namespace web_gl

#endif
