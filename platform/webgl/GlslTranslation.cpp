/*
 * Turns a desktop shader's text into WebGL text by plain string editing, with no parsing of GLSL.
 * The source loses its version line and has its main and fixed-function inputs renamed as whole
 * words; it is then set between a prelude, which declares what the wrapper needs, and a new main
 * that calls the renamed one. The two stages are linked by three varyings: the vertex wrapper
 * computes a line quad's width and distance, and the fragment wrapper turns them into alpha.
 */
#include "GlslTranslation.h"

#include <cctype>

namespace web_gl {

// These names are spelled out again inside the shader texts below, so a change here must be made
// there too.
const char* const vertexAttributeName = "orvane_Vertex";
const char* const texCoordAttributeName = "orvane_MultiTexCoord0";
const char* const lineOtherEndAttributeName = "orvane_LineOtherEnd";
const char* const lineCornerAttributeName = "orvane_LineCorner";
const char* const lineHalfWidthUniformName = "orvane_lineHalfWidth";
const char* const lineSmoothUniformName = "orvane_lineSmooth";
const char* const viewportSizeUniformName = "orvane_viewportSize";

namespace {

bool IsIdentifierCharacter(char c)
{
    // The cast matters because isalnum is undefined for negative char values, which non-ASCII
    // bytes can give.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Replaces the identifier `from` wherever it stands as a whole word.
std::string ReplaceIdentifier(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result;
    size_t at = 0;
    for (;;) {
        const size_t found = text.find(from, at);
        if (found == std::string::npos) {
            return result + text.substr(at);
        }
        const size_t end = found + from.size();
        // With "main" as from, "main(" matches, while "domain" and "main2" are copied unchanged.
        const bool whole = (found == 0 || !IsIdentifierCharacter(text[found - 1])) &&
                           (end == text.size() || !IsIdentifierCharacter(text[end]));
        result += text.substr(at, found - at) + (whole ? to : from);
        at = end;
    }
}

// The text without its #version line, which must come first in GLSL ES.
std::string WithoutVersionLine(const std::string& source)
{
    const size_t directive = source.find("#version");
    if (directive == std::string::npos) {
        return source;
    }
    const size_t lineEnd = source.find('\n', directive);
    // The line's newline stays: "#version 110\nvoid main()" becomes "\nvoid main()".
    return source.substr(0, directive) + (lineEnd == std::string::npos ? "" : source.substr(lineEnd));
}

const char* const vertexPrelude = R"(#version 100
attribute vec4 orvane_Vertex;
attribute vec4 orvane_MultiTexCoord0;
attribute vec4 orvane_LineOtherEnd;
// x: the corner's side of the line (-1 or 1); y: 1 at the segment's first
// end, -1 at its second.
attribute vec2 orvane_LineCorner;
uniform float orvane_lineHalfWidth; // 0: not a line drawn as a quad
uniform float orvane_lineSmooth;    // 1: smoothed, 0: aliased
uniform vec2 orvane_viewportSize;
varying float orvane_lineRamp;      // 1: a smoothed line's quad, 0: anything else
varying float orvane_lineReach;     // half the quad's width, in pixels
varying float orvane_lineDistance;  // from the line's middle, in pixels
vec4 orvane_vertex;
)";

const char* const vertexMain = R"(
void main()
{
    vec4 there = vec4(0.0);
    if (orvane_lineHalfWidth > 0.0) {
        orvane_vertex = orvane_LineOtherEnd;
        orvane_programMain();
        there = gl_Position;
    }
    orvane_vertex = orvane_Vertex;
    orvane_programMain();
    orvane_lineRamp = 0.0;
    orvane_lineReach = 0.0;
    orvane_lineDistance = 0.0;
    if (orvane_lineHalfWidth > 0.0) {
        vec2 halfSize = orvane_viewportSize * 0.5;
        vec2 along = (there.xy / there.w - gl_Position.xy / gl_Position.w) * halfSize * orvane_LineCorner.y;
        along = length(along) > 0.0 ? normalize(along) : vec2(1.0, 0.0);
        orvane_lineRamp = orvane_lineSmooth;
        orvane_lineReach = orvane_lineHalfWidth + 0.5 * orvane_lineSmooth;
        orvane_lineDistance = orvane_LineCorner.x * orvane_lineReach;
        vec2 offset = vec2(-along.y, along.x) * orvane_lineDistance - along * orvane_LineCorner.y * 0.5 * orvane_lineSmooth;
        gl_Position.xy += offset / halfSize * gl_Position.w;
    }
}
)";

const char* const fragmentPrelude = R"(#version 100
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying float orvane_lineRamp;
varying float orvane_lineReach;
varying float orvane_lineDistance;
)";

// A smoothed line's coverage falls from 1 to 0 over the one pixel at each
// edge; an aliased line covers its width whole.
std::string FragmentMain(const std::string& output)
{
    // With a reach of 2.5, alpha is kept whole up to 1.5 pixels from the middle, halved at 2 and
    // zero at 2.5.
    return "\nvoid main()\n{\n    orvane_programMain();\n    if (orvane_lineRamp > 0.0) {\n        " + output +
           ".a *= clamp(orvane_lineReach - abs(orvane_lineDistance), 0.0, 1.0);\n    }\n}\n";
}

}  // namespace

std::string TranslateShaderSource(const std::string& source, ShaderStage stage)
{
    std::string body = ReplaceIdentifier(WithoutVersionLine(source), "main", "orvane_programMain");
    if (stage == ShaderStage::vertex) {
        // gl_Vertex becomes a plain global, not the attribute, because attributes are read-only
        // and the wrapper must switch ends between its two runs.
        body = ReplaceIdentifier(body, "gl_Vertex", "orvane_vertex");
        body = ReplaceIdentifier(body, "gl_MultiTexCoord0", texCoordAttributeName);
        return vertexPrelude + body + vertexMain;
    }
    // GLSL lets a shader write gl_FragColor or gl_FragData but not both, so the wrapper must scale
    // the one the body uses.
    const bool writesFragData = body.find("gl_FragData") != std::string::npos;
    return fragmentPrelude + body + FragmentMain(writesFragData ? "gl_FragData[0]" : "gl_FragColor");
}

}  // namespace web_gl
