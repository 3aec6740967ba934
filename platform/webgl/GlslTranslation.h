// GLSL 1.10 shader text, as the program's shader files hold it, rewritten to
// GLSL ES 1.00 for WebGL:
// - "#version 110" becomes "#version 100"; a fragment shader gets highp floats
//   where the browser has them (mediump otherwise), so values such as a
//   never-wrapped angle keep the single precision they have on the desktop;
// - gl_Vertex and gl_MultiTexCoord0, the fixed-function inputs, become the
//   attributes the client arrays feed (GlTranslation.cpp binds them);
// - the shader's main() is wrapped by one that can also draw a line segment
//   as a screen-space quad (LineDrawing.cpp): the vertex stage then places
//   each corner from both ends of its segment, and the fragment stage scales
//   alpha by the fragment's coverage of the line.
// Everything else is left as it is: what GLSL ES refuses fails to compile.
#ifndef ORVANE_WEB_GLSL_TRANSLATION_H
#define ORVANE_WEB_GLSL_TRANSLATION_H

#include <string>

namespace web_gl {

enum class ShaderStage { vertex, fragment };

// Attribute locations of the translated vertex stage.
constexpr unsigned vertexAttribute = 0;
constexpr unsigned texCoordAttribute = 1;
constexpr unsigned lineOtherEndAttribute = 2;
constexpr unsigned lineCornerAttribute = 3;

// Names the translation adds.
extern const char* const vertexAttributeName;
extern const char* const texCoordAttributeName;
extern const char* const lineOtherEndAttributeName;
extern const char* const lineCornerAttributeName;
extern const char* const lineHalfWidthUniformName;
extern const char* const lineSmoothUniformName;
extern const char* const viewportSizeUniformName;

std::string TranslateShaderSource(const std::string& source, ShaderStage stage);

}  // namespace web_gl

#endif
