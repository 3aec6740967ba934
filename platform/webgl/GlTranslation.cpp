// The fixed-function calls of OpenGL 2.0 that WebGL lacks, on WebGL: client
// arrays as vertex attributes, polygon mode and line width and smoothing as
// state that the draw calls act on, shader text rewritten at glShaderSource;
// the state read back (capabilities, colour mask, clear colour) answered from
// what was set, as each of WebGL's getters waits for the GPU process. Calls
// the layer cannot translate record an error and say so.
#include "GlTranslation.h"
#include "GlslTranslation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace web_gl {
namespace {

// Returns null for an array other than the two translated ones, such as GL_NORMAL_ARRAY;
// SetClientArrayEnabled turns that into GL_INVALID_ENUM.
ClientArray* ArrayOf(GLenum array)
{
    switch (array) {
        case GL_VERTEX_ARRAY:
            return &State().vertices;
        case GL_TEXTURE_COORD_ARRAY:
            return &State().texCoords;
        default:
            return nullptr;
    }
}

// Tells the two arrays apart by address, so the argument must be the member of State() itself. A
// copy of the vertex array would be taken for the texture coordinates.
GLuint AttributeOf(const ClientArray& array)
{
    return &array == &State().vertices ? vertexAttribute : texCoordAttribute;
}

// Keeps the recorded flag and WebGL's attribute switch in step. `call` is only the name to print
// when the array is not one of the two.
void SetClientArrayEnabled(GLenum which, bool enabled, const char* call)
{
    ClientArray* array = ArrayOf(which);
    if (array == nullptr) {
        NotTranslated(call, GL_INVALID_ENUM);
        return;
    }
    array->enabled = enabled;
    if (enabled) {
        glEnableVertexAttribArray(AttributeOf(*array));
    } else {
        glDisableVertexAttribArray(AttributeOf(*array));
    }
}

// WebGL reads arrays only from buffer objects.
void PointClientArray(ClientArray& array, GLint size, GLenum type, GLsizei stride, const void* pointer,
                      const char* call)
{
    // With no buffer bound, `pointer` would be an address in the program's memory, which WebGL
    // cannot read. The call is refused before any field changes, so the array keeps what an
    // earlier call gave it.
    if (State().arrayBuffer == 0) {
        NotTranslated(call, GL_INVALID_OPERATION);
        return;
    }
    array.pointed = true;
    // The buffer is taken as bound now, as glVertexAttribPointer does: a later glBindBuffer does
    // not move the array to another buffer.
    array.buffer = State().arrayBuffer;
    array.size = size;
    array.type = type;
    array.stride = stride;
    // While a buffer is bound, the pointer argument carries a byte offset into it, not an address.
    array.offset = reinterpret_cast<GLintptr>(pointer);
    glVertexAttribPointer(AttributeOf(array), size, type, GL_FALSE, stride, pointer);
}

bool DrawsTriangles(GLenum mode)
{
    return mode == GL_TRIANGLES || mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN;
}

bool DrawsLines(GLenum mode)
{
    return mode == GL_LINES || mode == GL_LINE_STRIP || mode == GL_LINE_LOOP;
}

// WebGL draws lines one pixel wide and unsmoothed only.
bool LinesNeedQuads()
{
    return State().lineSmooth || State().lineWidth != 1;
}

// The segments, as pairs of vertex indices, that a draw call of `mode` over
// `vertices` outlines: its lines, or its triangles' edges.
std::vector<GLuint> Segments(GLenum mode, const std::vector<GLuint>& vertices)
{
    // Two entries are added for each segment, so the result's length is always even. Triangles
    // that share an edge each add it: a strip over 0, 1, 2, 3 gives 0-1, 1-2, 2-0 and then 1-2,
    // 2-3, 3-1.
    std::vector<GLuint> ends;
    auto add = [&](GLuint from, GLuint to) {
        ends.push_back(from);
        ends.push_back(to);
    };
    const size_t count = vertices.size();
    if (mode == GL_LINES) {
        // A vertex without a partner is dropped, as GL does: five vertices give two segments.
        for (size_t at = 0; at + 1 < count; at += 2) {
            add(vertices[at], vertices[at + 1]);
        }
    } else if (mode == GL_LINE_STRIP || mode == GL_LINE_LOOP) {
        for (size_t at = 0; at + 1 < count; ++at) {
            add(vertices[at], vertices[at + 1]);
        }
        // The closing segment runs from the last vertex to the first. The count check also keeps
        // count - 1 from wrapping round when there are no vertices.
        if (mode == GL_LINE_LOOP && count > 1) {
            add(vertices[count - 1], vertices[0]);
        }
    } else if (mode == GL_TRIANGLES) {
        // An incomplete last triangle is left out: seven vertices give two triangles, six
        // segments.
        for (size_t at = 0; at + 2 < count; at += 3) {
            add(vertices[at], vertices[at + 1]);
            add(vertices[at + 1], vertices[at + 2]);
            add(vertices[at + 2], vertices[at]);
        }
    } else if (mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) {
        // Each vertex from the third on completes a triangle with the one before it and either the
        // fan's centre or, in a strip, the one two back. Fewer than three vertices give nothing.
        for (size_t at = 2; at < count; ++at) {
            const GLuint first = mode == GL_TRIANGLE_FAN ? vertices[0] : vertices[at - 2];
            add(first, vertices[at - 1]);
            add(vertices[at - 1], vertices[at]);
            add(vertices[at], first);
        }
    }
    return ends;
}

// Whether a draw call of `mode` asks what WebGL cannot draw: outlined
// triangles, or wide or smooth lines.
bool NeedsTranslation(GLenum mode)
{
    // Polygon mode matters to triangles only, and width and smoothing to lines only. Filled
    // triangles, thin plain lines and points go straight to WebGL.
    return (DrawsTriangles(mode) && State().polygonMode == GL_LINE) || (DrawsLines(mode) && LinesNeedQuads());
}

// Draws a call that NeedsTranslation.
void DrawTranslated(GLenum mode, const std::vector<GLuint>& vertices)
{
    // Only triangles have a facing, so line modes are drawn even while culling is on.
    if (DrawsTriangles(mode) && Enabled(GL_CULL_FACE)) {
        // Culling would need each triangle's facing on the screen.
        NotTranslated("glPolygonMode(GL_LINE) with face culling", GL_INVALID_OPERATION);
        return;
    }
    DrawLinesAsQuads(Segments(mode, vertices));
}

// The buffer object bound to `target`, where the translation keeps a copy of
// the contents: the array and element buffers; 0 for any other target.
GLuint BufferBoundTo(GLenum target)
{
    return target == GL_ARRAY_BUFFER           ? State().arrayBuffer
           : target == GL_ELEMENT_ARRAY_BUFFER ? State().elementBuffer
                                               : 0;
}

// Widens indices of any size to GLuint. It stops at the end of the contents instead of failing, so
// a result shorter than `count` is the caller's sign of an overrun: 12 bytes read from offset 4 as
// GLushort give four indices, even if six were asked for. The memcpy allows an offset that is not
// aligned for Index.
template <typename Index>
std::vector<GLuint> ReadIndices(const std::vector<unsigned char>& contents, size_t offset, GLsizei count)
{
    std::vector<GLuint> indices;
    for (GLsizei at = 0; at < count && offset + (at + 1) * sizeof(Index) <= contents.size(); ++at) {
        Index index;
        std::memcpy(&index, contents.data() + offset + at * sizeof(Index), sizeof(Index));
        indices.push_back(index);
    }
    return indices;
}

}  // namespace

TranslationState& State()
{
    // Built at the first call and shared by all the translated calls, whichever GL context is
    // current.
    static TranslationState state;
    return state;
}

bool Enabled(GLenum capability)
{
    // Looks up without operator[], which would insert the capability; glIsEnabled and glEnable
    // would then treat it as one whose state is kept here.
    auto found = State().capabilities.find(capability);
    return found != State().capabilities.end() && found->second;
}

void RecordError(GLenum error)
{
    // The first error stays until glGetError collects it, and later ones are dropped meanwhile,
    // like GL's own error flag.
    if (State().pendingError == GL_NO_ERROR) {
        State().pendingError = error;
    }
}

void NotTranslated(const char* call, GLenum error)
{
    std::fprintf(stderr, "GL over WebGL: %s is not translated (GL error 0x%04X)\n", call, error);
    RecordError(error);
}

}  // namespace web_gl

using namespace web_gl;

extern "C" {

void glEnableClientState(GLenum array)
{
    SetClientArrayEnabled(array, true, "glEnableClientState");
}

void glDisableClientState(GLenum array)
{
    SetClientArrayEnabled(array, false, "glDisableClientState");
}

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    PointClientArray(State().vertices, size, type, stride, pointer, "glVertexPointer without a buffer object");
}

void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer)
{
    PointClientArray(State().texCoords, size, type, stride, pointer, "glTexCoordPointer without a buffer object");
}

void glPolygonMode(GLenum face, GLenum mode)
{
    // A refused call leaves the previous mode in force. Nothing is sent to WebGL, which has no
    // polygon mode: NeedsTranslation reads the recorded one at each draw.
    if (face != GL_FRONT_AND_BACK || (mode != GL_FILL && mode != GL_LINE)) {
        NotTranslated("glPolygonMode other than GL_FRONT_AND_BACK with GL_FILL or GL_LINE", GL_INVALID_ENUM);
        return;
    }
    State().polygonMode = mode;
}

void glLineWidth(GLfloat width)
{
    // An error in OpenGL itself rather than a gap in the translation, so it is recorded without a
    // message. The old width stays.
    if (width <= 0) {
        RecordError(GL_INVALID_VALUE);
        return;
    }
    State().lineWidth = width;
}

void glEnable(GLenum capability)
{
    // WebGL has no such capability and would answer with an error, so the flag is only kept here,
    // for LinesNeedQuads.
    if (capability == GL_LINE_SMOOTH) {
        State().lineSmooth = true;
        return;
    }
    emscripten_glEnable(capability);
    // Only capabilities already in the table are updated. For any other, WebGL alone decides, and
    // no entry is made that glIsEnabled would later answer from.
    auto found = State().capabilities.find(capability);
    if (found != State().capabilities.end()) {
        found->second = true;
    }
}

void glDisable(GLenum capability)
{
    if (capability == GL_LINE_SMOOTH) {
        State().lineSmooth = false;
        return;
    }
    emscripten_glDisable(capability);
    auto found = State().capabilities.find(capability);
    if (found != State().capabilities.end()) {
        found->second = false;
    }
}

GLboolean glIsEnabled(GLenum capability)
{
    if (capability == GL_LINE_SMOOTH) {
        return State().lineSmooth ? GL_TRUE : GL_FALSE;
    }
    if (State().capabilities.count(capability) == 0) {
        return emscripten_glIsEnabled(capability);  // WebGL's answer to what it does not know
    }
    return Enabled(capability) ? GL_TRUE : GL_FALSE;
}

void glGetBooleanv(GLenum name, GLboolean* values)
{
    // Answered from the copy that glColorMask keeps. Other names, and a null pointer, go to
    // WebGL's getter.
    if (name == GL_COLOR_WRITEMASK && values != nullptr) {
        std::copy(State().colorMask, State().colorMask + 4, values);
        return;
    }
    emscripten_glGetBooleanv(name, values);
}

void glGetFloatv(GLenum name, GLfloat* values)
{
    if (name == GL_COLOR_CLEAR_VALUE && values != nullptr) {
        std::copy(State().clearColor, State().clearColor + 4, values);
        return;
    }
    emscripten_glGetFloatv(name, values);
}

void glColorMask(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha)
{
    // The copy must follow each change sent to WebGL: MakeFrameOpaque saves the mask through
    // glGetBooleanv and puts it back after its clear, so a stale copy would change what the
    // program's next frame draws.
    emscripten_glColorMask(red, green, blue, alpha);
    const GLboolean mask[4] = {red, green, blue, alpha};
    std::copy(mask, mask + 4, State().colorMask);
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    emscripten_glClearColor(red, green, blue, alpha);
    const GLfloat colour[4] = {red, green, blue, alpha};
    std::copy(colour, colour + 4, State().clearColor);
}

GLenum glGetError(void)
{
    // The translation's error is handed out first and cleared; one of WebGL's own stays for the
    // next call. A loop until GL_NO_ERROR therefore collects both.
    const GLenum pending = State().pendingError;
    if (pending != GL_NO_ERROR) {
        State().pendingError = GL_NO_ERROR;
        return pending;
    }
    return emscripten_glGetError();
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    emscripten_glViewport(x, y, width, height);
    // WebGL refuses a negative size and keeps its old viewport, so the copy keeps it too.
    if (width >= 0 && height >= 0) {
        State().viewport[0] = x;
        State().viewport[1] = y;
        State().viewport[2] = width;
        State().viewport[3] = height;
    }
}

void glBindBuffer(GLenum target, GLuint buffer)
{
    emscripten_glBindBuffer(target, buffer);
    // These two bindings decide which buffer a client array points into, which copy glBufferData
    // and glBufferSubData change and where glDrawElements finds its indices. Other targets are not
    // followed.
    if (target == GL_ARRAY_BUFFER) {
        State().arrayBuffer = buffer;
    } else if (target == GL_ELEMENT_ARRAY_BUFFER) {
        State().elementBuffer = buffer;
    }
}

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
    emscripten_glBufferData(target, size, data, usage);
    const GLuint buffer = BufferBoundTo(target);
    // Quads built from the old contents would otherwise be drawn again with the new ones in place.
    ForgetLineQuads(buffer);
    if (buffer != 0 && size >= 0) {
        std::vector<unsigned char>& contents = State().bufferContents[buffer];
        // Null data reserves storage that WebGL fills with zeros, so the copy starts as zeros too.
        // An earlier copy is replaced whole, whatever its size.
        contents.assign(static_cast<size_t>(size), 0);
        if (data != nullptr) {
            std::memcpy(contents.data(), data, static_cast<size_t>(size));
        }
    }
}

void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data)
{
    emscripten_glBufferSubData(target, offset, size, data);
    ForgetLineQuads(BufferBoundTo(target));
    auto found = State().bufferContents.find(BufferBoundTo(target));
    // The copy changes only when the update fits, since WebGL refuses one past the end: offset 12
    // with size 8 makes 20, too much for a buffer of 16 bytes.
    if (found != State().bufferContents.end() && offset >= 0 && size >= 0 && data != nullptr &&
        static_cast<size_t>(offset + size) <= found->second.size()) {
        std::memcpy(found->second.data() + offset, data, static_cast<size_t>(size));
    }
}

// GL may give a deleted name to a new buffer, so whatever is kept under it has to go: the quads
// read from it and the copy of its contents.
void glDeleteBuffers(GLsizei count, const GLuint* buffers)
{
    for (GLsizei at = 0; at < count && buffers != nullptr; ++at) {
        ForgetLineQuads(buffers[at]);
    }
    emscripten_glDeleteBuffers(count, buffers);
    for (GLsizei at = 0; at < count && buffers != nullptr; ++at) {
        State().bufferContents.erase(buffers[at]);
        // Deleting a bound buffer resets its binding to 0 in GL; the recorded bindings follow.
        for (GLuint* bound : {&State().arrayBuffer, &State().elementBuffer}) {
            if (*bound == buffers[at]) {
                *bound = 0;
            }
        }
    }
}

void glShaderSource(GLuint shader, GLsizei count, const GLchar* const* text, const GLint* lengths)
{
    // The pieces are joined because the translation works on the whole text. A piece without a
    // length, or with a negative one, runs to its terminating null, as GL defines it.
    std::string source;
    for (GLsizei at = 0; at < count && text != nullptr; ++at) {
        if (text[at] != nullptr) {
            source += lengths != nullptr && lengths[at] >= 0 ? std::string(text[at], static_cast<size_t>(lengths[at]))
                                                             : std::string(text[at]);
        }
    }
    // The type stays 0 if the query fails, for instance on a name that is no shader. The source
    // then goes to WebGL unchanged, and WebGL reports the error.
    GLint type = 0;
    glGetShaderiv(shader, GL_SHADER_TYPE, &type);
    if (type != GL_VERTEX_SHADER && type != GL_FRAGMENT_SHADER) {
        emscripten_glShaderSource(shader, count, text, lengths);
        return;
    }
    const std::string translated =
        TranslateShaderSource(source, type == GL_VERTEX_SHADER ? ShaderStage::vertex : ShaderStage::fragment);
    // The pointer is valid only while `translated` lives, which covers the call. One
    // null-terminated piece needs no lengths.
    const GLchar* translatedText = translated.c_str();
    emscripten_glShaderSource(shader, 1, &translatedText, nullptr);
}

void glLinkProgram(GLuint program)
{
    // Locations take effect only at linking, so they are bound first. Fixing them for every
    // program lets the client arrays feed the same attributes whichever program is in use. GL
    // ignores a bound name that the program does not have.
    glBindAttribLocation(program, vertexAttribute, vertexAttributeName);
    glBindAttribLocation(program, texCoordAttribute, texCoordAttributeName);
    glBindAttribLocation(program, lineOtherEndAttribute, lineOtherEndAttributeName);
    glBindAttribLocation(program, lineCornerAttribute, lineCornerAttributeName);
    emscripten_glLinkProgram(program);
}

void glUseProgram(GLuint program)
{
    emscripten_glUseProgram(program);
    State().program = program;
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    // A negative start or a count of zero or less goes to WebGL, which gives its own answer.
    // Otherwise the range is written out as indices: first 4 and count 3 become 4, 5, 6.
    if (first >= 0 && count > 0 && NeedsTranslation(mode)) {
        std::vector<GLuint> vertices;
        for (GLsizei at = 0; at < count; ++at) {
            vertices.push_back(static_cast<GLuint>(first + at));
        }
        DrawTranslated(mode, vertices);
        return;
    }
    emscripten_glDrawArrays(mode, first, count);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices)
{
    if (count > 0 && NeedsTranslation(mode)) {
        // Forming segments needs the index values themselves, which come from the copy made by
        // glBufferData. That stores nothing under 0, so the search also fails when no element
        // buffer is bound.
        auto found = State().bufferContents.find(State().elementBuffer);
        if (found == State().bufferContents.end()) {
            NotTranslated("glDrawElements of outlines or wide lines without an element buffer", GL_INVALID_OPERATION);
            return;
        }
        // With an element buffer bound, `indices` is a byte offset into it.
        const size_t offset = reinterpret_cast<size_t>(indices);
        std::vector<GLuint> vertices;
        if (type == GL_UNSIGNED_INT) {
            vertices = ReadIndices<GLuint>(found->second, offset, count);
        } else if (type == GL_UNSIGNED_SHORT) {
            vertices = ReadIndices<GLushort>(found->second, offset, count);
        } else if (type == GL_UNSIGNED_BYTE) {
            vertices = ReadIndices<GLubyte>(found->second, offset, count);
        }
        // A short read refuses the whole draw instead of outlining part of it. An index type other
        // than the three above leaves the list empty and ends here too, as `count` is above zero.
        if (vertices.size() != static_cast<size_t>(count)) {
            NotTranslated("glDrawElements with indices past the element buffer's end", GL_INVALID_OPERATION);
            return;
        }
        DrawTranslated(mode, vertices);
        return;
    }
    emscripten_glDrawElements(mode, count, type, indices);
}

}  // extern "C"
