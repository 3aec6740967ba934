// Lines as WebGL cannot draw them: wider than a pixel and smoothed. Each
// segment becomes two triangles around it, placed in screen space by the
// translated vertex stage from both of the segment's ends, half the line
// width plus half a pixel to each side; the fragment stage scales alpha by
// coverage, from 1 inside the width to 0 over the pixel at each edge, under
// whatever blending the program set. The ends are read from what the program
// put into the vertex array's buffer, once: the quads of a draw call are kept
// in a buffer of their own until that buffer changes.
#include "GlTranslation.h"
#include "GlslTranslation.h"

#include <cstring>

namespace web_gl {
namespace {

constexpr size_t floatsPerCorner = 10;  // own end (4), other end (4), corner (2)

bool ReadEnd(const ClientArray& array, const std::vector<unsigned char>& contents, GLuint index, float end[4])
{
    const size_t stride = array.stride != 0 ? static_cast<size_t>(array.stride) : array.size * sizeof(float);
    const size_t at = static_cast<size_t>(array.offset) + index * stride;
    if (at + array.size * sizeof(float) > contents.size()) {
        return false;
    }
    end[0] = end[1] = end[2] = 0;
    end[3] = 1;
    std::memcpy(end, contents.data() + at, array.size * sizeof(float));
    return true;
}

void AddCorner(std::vector<float>& corners, const float own[4], const float other[4], float side, float endSign)
{
    corners.insert(corners.end(), own, own + 4);
    corners.insert(corners.end(), other, other + 4);
    corners.push_back(side);
    corners.push_back(endSign);
}

void PointAttribute(GLuint attribute, GLint size, size_t firstFloat)
{
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, floatsPerCorner * sizeof(float),
                          reinterpret_cast<const void*>(firstFloat * sizeof(float)));
}

constexpr size_t keptLineQuads = 16;

bool SameDraw(const LineQuads& quads, const ClientArray& vertices, const std::vector<GLuint>& segmentEnds)
{
    return quads.source == vertices.buffer && quads.size == vertices.size && quads.stride == vertices.stride &&
           quads.offset == vertices.offset && quads.segmentEnds == segmentEnds;
}

// The quads of the segments, built into a buffer of their own the first time
// and reused while their source buffer stays as it is; null (with the error
// recorded) when an end lies past the buffer's contents.
const LineQuads* QuadsFor(const ClientArray& vertices, const std::vector<unsigned char>& contents,
                          const std::vector<GLuint>& segmentEnds)
{
    std::vector<LineQuads>& kept = State().lineQuads;
    for (const LineQuads& quads : kept) {
        if (SameDraw(quads, vertices, segmentEnds)) {
            return &quads;
        }
    }
    std::vector<float> corners;
    for (size_t at = 0; at + 1 < segmentEnds.size(); at += 2) {
        float first[4];
        float second[4];
        if (!ReadEnd(vertices, contents, segmentEnds[at], first) ||
            !ReadEnd(vertices, contents, segmentEnds[at + 1], second)) {
            RecordError(GL_INVALID_OPERATION);
            return nullptr;
        }
        AddCorner(corners, first, second, -1, 1);
        AddCorner(corners, first, second, 1, 1);
        AddCorner(corners, second, first, -1, -1);
        AddCorner(corners, first, second, 1, 1);
        AddCorner(corners, second, first, 1, -1);
        AddCorner(corners, second, first, -1, -1);
    }
    if (kept.size() == keptLineQuads) {
        emscripten_glDeleteBuffers(1, &kept.front().buffer);
        kept.erase(kept.begin());
    }
    LineQuads quads{vertices.buffer,
                    vertices.size,
                    vertices.stride,
                    vertices.offset,
                    segmentEnds,
                    0,
                    static_cast<GLsizei>(corners.size() / floatsPerCorner)};
    glGenBuffers(1, &quads.buffer);
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, quads.buffer);
    emscripten_glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                            GL_STATIC_DRAW);
    kept.push_back(std::move(quads));
    return &kept.back();
}

}  // namespace

void ForgetLineQuads(GLuint source)
{
    std::vector<LineQuads>& kept = State().lineQuads;
    for (auto quads = kept.begin(); quads != kept.end();) {
        if (quads->source == source) {
            emscripten_glDeleteBuffers(1, &quads->buffer);
            quads = kept.erase(quads);
        } else {
            ++quads;
        }
    }
}

void DrawLinesAsQuads(const std::vector<GLuint>& segmentEnds)
{
    TranslationState& state = State();
    const ClientArray& vertices = state.vertices;
    if (!vertices.enabled || segmentEnds.empty()) {
        return;  // GL draws nothing without positions
    }
    const GLint halfWidth = state.program != 0 ? glGetUniformLocation(state.program, lineHalfWidthUniformName) : -1;
    const GLint viewportSize = state.program != 0 ? glGetUniformLocation(state.program, viewportSizeUniformName) : -1;
    const GLint smooth = state.program != 0 ? glGetUniformLocation(state.program, lineSmoothUniformName) : -1;
    auto contents = state.bufferContents.find(vertices.buffer);
    if (halfWidth < 0 || viewportSize < 0 || smooth < 0 || !vertices.pointed || vertices.type != GL_FLOAT ||
        vertices.size < 2 || vertices.size > 4 || state.texCoords.enabled || contents == state.bufferContents.end()) {
        NotTranslated("drawing outlines or wide lines other than with float positions and a translated shader",
                      GL_INVALID_OPERATION);
        return;
    }
    const LineQuads* quads = QuadsFor(vertices, contents->second, segmentEnds);
    if (quads == nullptr) {
        return;
    }

    emscripten_glBindBuffer(GL_ARRAY_BUFFER, quads->buffer);
    PointAttribute(vertexAttribute, 4, 0);
    PointAttribute(lineOtherEndAttribute, 4, 4);
    PointAttribute(lineCornerAttribute, 2, 8);
    glEnableVertexAttribArray(lineOtherEndAttribute);
    glEnableVertexAttribArray(lineCornerAttribute);
    glUniform1f(halfWidth, state.lineWidth / 2);
    glUniform1f(smooth, state.lineSmooth ? 1.0f : 0.0f);
    glUniform2f(viewportSize, static_cast<float>(state.viewport[2]), static_cast<float>(state.viewport[3]));

    // Face culling does not apply to lines.
    const bool culling = Enabled(GL_CULL_FACE);
    if (culling) {
        emscripten_glDisable(GL_CULL_FACE);
    }
    emscripten_glDrawArrays(GL_TRIANGLES, 0, quads->corners);
    if (culling) {
        emscripten_glEnable(GL_CULL_FACE);
    }

    glUniform1f(halfWidth, 0);
    glDisableVertexAttribArray(lineOtherEndAttribute);
    glDisableVertexAttribArray(lineCornerAttribute);
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, vertices.buffer);
    glVertexAttribPointer(vertexAttribute, vertices.size, vertices.type, GL_FALSE, vertices.stride,
                          reinterpret_cast<const void*>(vertices.offset));
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, state.arrayBuffer);
}

}  // namespace web_gl
