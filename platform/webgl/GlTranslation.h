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
void emscripten_glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void emscripten_glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
void emscripten_glDeleteBuffers(GLsizei count, const GLuint* buffers);
void emscripten_glDisable(GLenum capability);
void emscripten_glDrawArrays(GLenum mode, GLint first, GLsizei count);
void emscripten_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
void emscripten_glEnable(GLenum capability);
GLenum emscripten_glGetError(void);
void emscripten_glGetBooleanv(GLenum name, GLboolean* values);
void emscripten_glGetFloatv(GLenum name, GLfloat* values);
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

// Line quads built for one draw call, kept while the buffer they were read
// from stays as it is: which buffer, where in it, which segments.
struct LineQuads {
    GLuint source = 0;
    GLint size = 0;
    GLsizei stride = 0;
    GLintptr offset = 0;
    std::vector<GLuint> segmentEnds;
    GLuint buffer = 0;
    GLsizei corners = 0;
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
    // State the layer reads back, kept here as set: each of WebGL's getters
    // waits for the GPU process. WebGL's capabilities, at their defaults.
    std::map<GLenum, bool> capabilities = {
        {GL_BLEND, false},           {GL_CULL_FACE, false},           {GL_DEPTH_TEST, false},
        {GL_DITHER, true},           {GL_POLYGON_OFFSET_FILL, false}, {GL_SAMPLE_ALPHA_TO_COVERAGE, false},
        {GL_SAMPLE_COVERAGE, false}, {GL_SCISSOR_TEST, false},        {GL_STENCIL_TEST, false}};
    GLboolean colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLfloat clearColor[4] = {0, 0, 0, 0};
    // The most recent last; a few at most.
    std::vector<LineQuads> lineQuads;
};

TranslationState& State();

// Whether a capability is on, as set through the translation.
bool Enabled(GLenum capability);

// Records the error for glGetError, unless one is pending already.
void RecordError(GLenum error);
// Records the error for glGetError and says on standard error which call
// the layer does not translate, so that it never passes unnoticed.
void NotTranslated(const char* call, GLenum error);

// Line segments, each a pair of vertex indices, drawn as screen-space quads
// of the current line width with a one-pixel alpha ramp at their edges.
void DrawLinesAsQuads(const std::vector<GLuint>& segmentEnds);
// Drops the line quads read from a buffer whose contents change or go.
void ForgetLineQuads(GLuint source);

}  // namespace web_gl

#endif
