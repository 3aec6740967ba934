// OpenGL 2.0 over WebGL (web_gl), call by call, against the pixels WebGL
// draws: each case draws into the canvas's lower-left 256x256 pixels and
// reads back what landed. Runs in the browser on a context of its own, with
// no window layer; prints "ok NAME" or "not ok NAME: why" for every case and
// exits with the number of failures.
#include "StandardError.h"

#include <emscripten/html5.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// The cases work in this square: one pixel is 2/256 of a normalised device unit, and the pixel
// positions they read back assume this side.
constexpr int size = 256;

// The position goes through untransformed, so the cases give their vertices directly in normalised
// device coordinates, -1 to 1 across the square. With two components per vertex, z is 0 and w is
// 1.
const char* const colourVertex = "#version 110\nvoid main() { gl_Position = gl_Vertex; }\n";
// Begin looks the uniform up by the name "color", so the two must change together.
const char* const colourFragment = "#version 110\nuniform vec4 color;\nvoid main() { gl_FragColor = color; }\n";

struct Pixel {
    int r, g, b, a;
};

// Counts y from the bottom row, as GL does, so row 250 is near the top of the square.
Pixel At(int x, int y)
{
    // Zeroed because a glReadPixels that fails writes nothing; the pixel then reads as (0, 0, 0,
    // 0).
    unsigned char rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return Pixel{rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::string Text(const Pixel& p)
{
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
           std::to_string(p.a) + ")";
}

// Returns 0 when the link fails, which main tests for. A stage that does not compile only logs its
// message here; the failure then surfaces as a failed link.
GLuint Program(const char* vertexSource, const char* fragmentSource)
{
    GLuint program = glCreateProgram();
    for (auto stage :
         {std::make_pair(GL_VERTEX_SHADER, vertexSource), std::make_pair(GL_FRAGMENT_SHADER, fragmentSource)}) {
        GLuint shader = glCreateShader(stage.first);
        glShaderSource(shader, 1, &stage.second, nullptr);
        glCompileShader(shader);
        GLint compiled = 0;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (compiled == 0) {
            char log[1024] = {};
            glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
            std::fprintf(stderr, "shader did not compile: %s\n", log);
        }
        glAttachShader(program, shader);
        // The shader is attached, so this only marks it: GL frees it once no program holds it any
        // more.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0 ? program : 0;
}

// Leaves the new buffer bound to the target. Callers rely on that, since glVertexPointer and
// glTexCoordPointer take the buffer bound to GL_ARRAY_BUFFER at the call, and glDrawElements reads
// the bound GL_ELEMENT_ARRAY_BUFFER.
GLuint Buffer(GLenum target, const void* data, GLsizeiptr bytes)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, bytes, data, GL_STATIC_DRAW);
    return buffer;
}

// Fresh state for every case: black, no blending, fill, one-pixel aliased
// lines, positions from a buffer of the given vertices.
GLuint Begin(GLuint program, const std::vector<float>& positions, int components = 2)
{
    glViewport(0, 0, size, size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Cases return with state still set, such as the smooth line cases with GL_LINE_SMOOTH on and
    // a width of 5. Resetting it here keeps each drawing case independent of the one before; a
    // case that changes further state must reset it itself or add it here.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LINE_SMOOTH);
    glLineWidth(1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glUseProgram(program);
    // Has to follow glUseProgram, as glUniform4f writes to the program in use. The texture
    // coordinate and precision programs have no "color": their location is -1, which GL ignores
    // without an error, so they can share this function.
    glUniform4f(glGetUniformLocation(program, "color"), 1, 1, 1, 1);
    GLuint buffer = Buffer(GL_ARRAY_BUFFER, positions.data(), static_cast<GLsizeiptr>(positions.size() * 4));
    glEnableClientState(GL_VERTEX_ARRAY);
    // The null pointer is offset 0 into the buffer bound just above, so this must come after
    // Buffer. A stride of 0 means tightly packed vertices.
    glVertexPointer(components, GL_FLOAT, 0, nullptr);
    return buffer;
}

// The canvas row whose centre is at normalised device y.
float RowCentre(float row)
{
    // Row 20 gives 20.5 / 256 * 2 - 1, about -0.84.
    return (row + 0.5f) / size * 2 - 1;
}

// A horizontal line through the canvas, at a height in pixels.
std::vector<float> HorizontalLine(float pixelY)
{
    // Takes a height, not a row index: 128.5 is the centre of row 128, while 128 is the boundary
    // between rows 127 and 128 and gives y = 0. The ends at -0.9 and 0.9 lie near columns 13 and
    // 243, so column 128 is far from either cap.
    const float y = pixelY / size * 2 - 1;
    return {-0.9f, y, 0.9f, y};
}

// Coverage of column x from row `from` to `to`, in pixels: the lit rows'
// brightness summed, 1 for a full pixel.
float ColumnCoverage(int x, int from, int to, int& full, int& partial)
{
    // Assumes white on black and looks at red alone. Values of 250 and more count as full, 6 to
    // 249 as partial; 5 and less count as neither but still add to the sum.
    float sum = 0;
    full = partial = 0;
    for (int y = from; y <= to; ++y) {
        const int value = At(x, y).r;
        sum += value / 255.0f;
        full += value >= 250 ? 1 : 0;
        partial += value > 5 && value < 250 ? 1 : 0;
    }
    return sum;
}

// The name is more than a label: ExpectSaid reads its "untranslated: " prefix to decide whether
// the case must produce a message on standard error.
struct Case {
    const char* name;
    std::function<std::string()> run;  // empty: passed
};

std::string Expect(bool holds, const std::string& why)
{
    return holds ? std::string() : why;
}

// Compares the first pending error, which belongs to the running case because main empties the
// queue before each one.
std::string ExpectError(GLenum expected)
{
    const GLenum error = glGetError();
    // Drops further errors so that they do not remain pending after the check.
    while (glGetError() != GL_NO_ERROR) {
    }
    char text[96];
    std::snprintf(text, sizeof(text), "glGetError gave 0x%04X, expected 0x%04X", error, expected);
    return Expect(error == expected, text);
}

// A call the translation does not translate names itself on standard error,
// so that it never passes unnoticed; a translated one says nothing there.
std::string ExpectSaid(const std::string& name, const std::string& said)
{
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    const bool untranslated = name.rfind("untranslated: ", 0) == 0;
    const bool named = said.find(" is not translated") != std::string::npos;
    // Fails in both directions: an untranslated call that stays silent, and a translated one that
    // produces the phrase. Other text on standard error does not fail a case.
    return Expect(named == untranslated,
                  untranslated ? "nothing said on standard error" : "standard error said \"" + said + "\"");
}

// The lambdas run after this function has returned, so they capture the program names by value;
// capturing by reference would leave them dangling.
std::vector<Case> Cases(GLuint colour, GLuint texCoord, GLuint precision)
{
    return {
        {"the vertex array feeds gl_Vertex",
         [=] {
             // The triangle narrows to the top middle. Pixel (128, 100) is well inside; at row 250
             // it spans only about columns 125 to 131, so (5, 250) must stay black.
             Begin(colour, {-1, -1, 1, -1, 0, 1});
             glDrawArrays(GL_TRIANGLES, 0, 3);
             const Pixel centre = At(128, 100);
             const Pixel corner = At(5, 250);
             return Expect(centre.r == 255 && corner.r == 0, "centre " + Text(centre) + ", corner " + Text(corner));
         }},
        {"the texture coordinate array feeds gl_MultiTexCoord0",
         [=] {
             Begin(texCoord, {-1, -1, 1, -1, -1, 1, 1, 1});
             const float coordinates[] = {0, 0, 1, 0, 0, 1, 1, 1};
             // Rebinding GL_ARRAY_BUFFER does not disturb the positions: glVertexPointer recorded
             // their buffer in Begin.
             Buffer(GL_ARRAY_BUFFER, coordinates, sizeof(coordinates));
             glEnableClientState(GL_TEXTURE_COORD_ARRAY);
             glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
             glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
             glDisableClientState(GL_TEXTURE_COORD_ARRAY);
             // The coordinates run from 0 to 1 across the square, so red is 64.5 / 256 * 255,
             // about 64, and green is 192.5 / 256 * 255, about 192.
             const Pixel p = At(64, 192);
             return Expect(std::abs(p.r - 64) <= 2 && std::abs(p.g - 192) <= 2, "at (64, 192): " + Text(p));
         }},
        {"glPolygonMode(GL_LINE) draws the triangles' edges only",
         [=] {
             // Corners at pixel centres: the bottom edge runs along row 20.
             const float bottom = RowCentre(20);
             Begin(colour, {-0.8f, bottom, 0.8f, bottom, 0, 0.8f});
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
             glDrawArrays(GL_TRIANGLES, 0, 3);
             glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
             const Pixel edge = At(128, 20);
             // White here would mean that the triangle was filled.
             const Pixel inside = At(128, 100);
             return Expect(edge.r == 255 && inside.r == 0, "edge " + Text(edge) + ", inside " + Text(inside));
         }},
        {"glPolygonMode(GL_FILL) fills again",
         [=] {
             Begin(colour, {-1, -1, 1, -1, 0, 1});
             // Line mode is set first so that the switch back is what gets tested; a mode that
             // stuck would leave the inside black.
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
             glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
             glDrawArrays(GL_TRIANGLES, 0, 3);
             return Expect(At(128, 100).r == 255, "inside " + Text(At(128, 100)));
         }},
        {"one-pixel aliased lines are WebGL's own",
         [=] {
             // A one-pixel line centred on row 128 must light that row alone; the scan from 118 to
             // 138 leaves ten rows on each side to catch a stray one.
             Begin(colour, HorizontalLine(128.5f));
             glDrawArrays(GL_LINES, 0, 2);
             int full = 0;
             int partial = 0;
             const float coverage = ColumnCoverage(128, 118, 138, full, partial);
             return Expect(full == 1 && partial == 0, "coverage " + std::to_string(coverage));
         }},
        {"wide aliased lines cover their width whole",
         [=] {
             // Three pixels around 128.5 span 127 to 130, exactly rows 127, 128 and 129, so no row
             // may be partly lit.
             Begin(colour, HorizontalLine(128.5f));
             glLineWidth(3);
             glDrawArrays(GL_LINES, 0, 2);
             int full = 0;
             int partial = 0;
             ColumnCoverage(128, 118, 138, full, partial);
             return Expect(full == 3 && partial == 0,
                           std::to_string(full) + " full rows, " + std::to_string(partial) + " partial");
         }},
        {"wide smooth lines are w wide with a one-pixel ramp under the blending set",
         [=] {
             // The line's middle on a row boundary: 4 full rows and a half row at each side.
             Begin(colour, HorizontalLine(128));
             glEnable(GL_LINE_SMOOTH);
             glEnable(GL_BLEND);
             // With white over black this blending turns coverage into brightness, which is what
             // lets ColumnCoverage measure it in red.
             glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
             glLineWidth(5);
             glDrawArrays(GL_LINES, 0, 2);
             int full = 0;
             int partial = 0;
             const float coverage = ColumnCoverage(128, 118, 138, full, partial);
             // Five pixels around 128 span 125.5 to 130.5: rows 126 to 129 are full, rows 125 and
             // 130 half lit. The sum is 4 + 0.5 + 0.5 = 5, and row 125 reads about 128.
             const Pixel ramp = At(128, 125);
             return Expect(std::abs(coverage - 5) < 0.1f && full == 4 && partial == 2 && std::abs(ramp.r - 128) <= 8,
                           "coverage " + std::to_string(coverage) + ", " + std::to_string(full) + " full rows, " +
                               std::to_string(partial) + " partial, ramp " + Text(ramp));
         }},
        {"smooth lines without blending write their coverage to alpha",
         [=] {
             Begin(colour, HorizontalLine(128));
             glEnable(GL_LINE_SMOOTH);
             glLineWidth(5);
             glDrawArrays(GL_LINES, 0, 2);
             // The same half-covered row as in the blended case, but now the colour arrives
             // unweighted: red stays 255 and the half shows in alpha. This needs a canvas with an
             // alpha channel, which main requests.
             const Pixel ramp = At(128, 125);
             return Expect(ramp.r == 255 && std::abs(ramp.a - 128) <= 8, "ramp " + Text(ramp));
         }},
        {"glDrawElements reads 32-bit and 16-bit line indices from the element buffer",
         [=] {
             std::string failures;
             for (GLenum type : {GL_UNSIGNED_INT, GL_UNSIGNED_SHORT}) {
                 // Vertices 0 and 1 make a line at row 64, vertices 2 and 3 one at row 192. The
                 // indices name the second pair, so light at row 64 means that they were ignored.
                 std::vector<float> ends = HorizontalLine(64.5f);
                 const std::vector<float> second = HorizontalLine(192.5f);
                 ends.insert(ends.end(), second.begin(), second.end());
                 Begin(colour, ends);
                 const GLuint wide[] = {2, 3};
                 const GLushort narrow[] = {2, 3};
                 if (type == GL_UNSIGNED_INT) {
                     Buffer(GL_ELEMENT_ARRAY_BUFFER, wide, sizeof(wide));
                 } else {
                     Buffer(GL_ELEMENT_ARRAY_BUFFER, narrow, sizeof(narrow));
                 }
                 glLineWidth(5);
                 glDrawElements(GL_LINES, 2, type, nullptr);
                 // A width of 5 around 192.5 covers rows 190 to 194, so row 194 also proves the
                 // width, not just the position.
                 if (At(128, 192).r != 255 || At(128, 194).r != 255 || At(128, 64).r != 0) {
                     failures += (type == GL_UNSIGNED_INT ? "32-bit: " : "16-bit: ") + Text(At(128, 192)) + " ";
                 }
             }
             return failures;
         }},
        {"wide lines follow their buffer when its contents change",
         [=] {
             Begin(colour, HorizontalLine(64.5f));
             glLineWidth(5);
             // Drawn once before the change, so that any vertex data kept from this draw would
             // show up as a stale line at row 64.
             glDrawArrays(GL_LINES, 0, 2);
             const std::vector<float> moved = HorizontalLine(192.5f);
             // Begin left its buffer bound, so this overwrites the same 16 bytes, four floats, in
             // place. The glBufferData further down replaces the whole store instead, the other
             // way contents can change.
             glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(moved.size() * 4), moved.data());
             glClear(GL_COLOR_BUFFER_BIT);
             glDrawArrays(GL_LINES, 0, 2);
             const std::vector<float> back = HorizontalLine(64.5f);
             glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(back.size() * 4), back.data(), GL_STATIC_DRAW);
             // These two must be read before the next glClear wipes the result of the first
             // change.
             const Pixel afterSubData = At(128, 192);
             const Pixel stale = At(128, 64);
             glClear(GL_COLOR_BUFFER_BIT);
             glDrawArrays(GL_LINES, 0, 2);
             return Expect(afterSubData.r == 255 && stale.r == 0 && At(128, 64).r == 255 && At(128, 192).r == 0,
                           "after glBufferSubData " + Text(afterSubData) + " and " + Text(stale) +
                               ", after glBufferData " + Text(At(128, 64)) + " and " + Text(At(128, 192)));
         }},
        {"lines ignore face culling",
         [=] {
             Begin(colour, HorizontalLine(128.5f));
             // GL culls polygons, not lines. A wide line drawn as triangles would be subject to
             // culling and could vanish.
             glEnable(GL_CULL_FACE);
             glLineWidth(5);
             glDrawArrays(GL_LINES, 0, 2);
             glDisable(GL_CULL_FACE);
             return Expect(At(128, 128).r == 255, "line " + Text(At(128, 128)));
         }},
        {"a GLSL 1.10 fragment stage keeps single precision (highp: the pulse of a large angle)",
         [=] {
             // fract(12345.6 / 9) is 0.733 in single precision and 0 in half.
             Begin(precision, {-1, -1, 1, -1, 0, 1});
             // Must follow Begin, which puts this program in use. Red should be 0.733 * 255, about
             // 187. Half precision has a spacing of 1 near 1371.7, so the fraction would be lost
             // and red would read 0.
             glUniform1f(glGetUniformLocation(precision, "inv"), 12345.6f);
             glDrawArrays(GL_TRIANGLES, 0, 3);
             return Expect(std::abs(At(128, 100).r - 187) <= 2, "fract " + Text(At(128, 100)));
         }},
        {"GL_LINE_SMOOTH is state of the layer, never WebGL's invalid enum",
         [=] {
             glEnable(GL_LINE_SMOOTH);
             const bool on = glIsEnabled(GL_LINE_SMOOTH) == GL_TRUE;
             glDisable(GL_LINE_SMOOTH);
             const bool off = glIsEnabled(GL_LINE_SMOOTH) == GL_FALSE;
             // Asked after all four calls, so an error from any of them is caught. It also empties
             // the queue when the glIsEnabled result is what fails.
             const std::string error = ExpectError(GL_NO_ERROR);
             return on && off ? error : "glIsEnabled did not follow glEnable and glDisable";
         }},
        {"untranslated: glEnableClientState(GL_COLOR_ARRAY)",
         [] {
             // Checks the error code only; the message on standard error, which the name's prefix
             // demands, is checked by main through ExpectSaid.
             glEnableClientState(GL_COLOR_ARRAY);
             return ExpectError(GL_INVALID_ENUM);
         }},
        {"untranslated: glPolygonMode(GL_FRONT, GL_LINE)",
         [] {
             glPolygonMode(GL_FRONT, GL_LINE);
             return ExpectError(GL_INVALID_ENUM);
         }},
        {"untranslated: glPolygonMode(GL_FRONT_AND_BACK, GL_POINT)",
         [] {
             glPolygonMode(GL_FRONT_AND_BACK, GL_POINT);
             return ExpectError(GL_INVALID_ENUM);
         }},
        {"untranslated: glVertexPointer into client memory",
         [] {
             static const float positions[] = {0, 0, 1, 1};
             // With no buffer bound, the pointer below is an address in the program's memory
             // instead of an offset into a buffer.
             glBindBuffer(GL_ARRAY_BUFFER, 0);
             glVertexPointer(2, GL_FLOAT, 0, positions);
             return ExpectError(GL_INVALID_OPERATION);
         }},
        {"untranslated: glPolygonMode(GL_LINE) with face culling on",
         [=] {
             Begin(colour, {-1, -1, 1, -1, 0, 1});
             glEnable(GL_CULL_FACE);
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
             glDrawArrays(GL_TRIANGLES, 0, 3);
             glDisable(GL_CULL_FACE);
             glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
             // Line mode is accepted without culling in an earlier case; the combination is what
             // must be refused. GL keeps the error flag until it is read, so restoring the state
             // first loses nothing.
             return ExpectError(GL_INVALID_OPERATION);
         }},
        {"untranslated: wide lines with a texture coordinate array",
         [=] {
             Begin(colour, HorizontalLine(128.5f));
             glEnableClientState(GL_TEXTURE_COORD_ARRAY);
             glLineWidth(5);
             glDrawArrays(GL_LINES, 0, 2);
             glDisableClientState(GL_TEXTURE_COORD_ARRAY);
             return ExpectError(GL_INVALID_OPERATION);
         }},
        {"glLineWidth(0) is GL_INVALID_VALUE",
         [] {
             glLineWidth(0);
             // The name has no "untranslated: " prefix, so this must be plain GL's own error for a
             // width of zero, without the message on standard error.
             return ExpectError(GL_INVALID_VALUE);
         }},
    };
}

}  // namespace

int main()
{
    // The canvas's context as the demo's page makes it: alpha, depth and
    // stencil, no antialiasing.
    EmscriptenWebGLContextAttributes attributes;
    // Fills in every field with its default, so it must come before the assignments below; the
    // struct is uninitialised until then.
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_TRUE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    // Creation reports failure as zero or a negative value. The context must be current before the
    // first GL call, which is in Program.
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        std::printf("not ok no WebGL context\n");
        return 1;
    }
    // The three programs are built once and shared by the cases; Begin chooses which one is in
    // use.
    const GLuint colour = Program(colourVertex, colourFragment);
    const GLuint texCoord =
        Program("#version 110\nvarying vec2 st;\nvoid main() { st = gl_MultiTexCoord0.st; gl_Position = gl_Vertex; }\n",
                "#version 110\nvarying vec2 st;\nvoid main() { gl_FragColor = vec4(st, 0.0, 1.0); }\n");
    // "inv" in both stages: GLSL ES links it only where both have the same
    // precision, the vertex stage's being highp.
    const GLuint precision =
        Program("#version 110\nuniform float inv;\nvoid main() { gl_Position = gl_Vertex + vec4(0.0 * inv); }\n",
                "#version 110\nuniform float inv;\n"
                "void main() { gl_FragColor = vec4(fract(inv / 9.0), 0.0, 0.0, 1.0); }\n");
    if (colour == 0 || texCoord == 0 || precision == 0) {
        std::printf("not ok the test programs did not build\n");
        return 1;
    }
    int failures = 0;
    for (const Case& test : Cases(colour, texCoord, precision)) {
        // Errors left by building the programs or by the previous case would otherwise be blamed
        // on this one.
        while (glGetError() != GL_NO_ERROR) {
        }
        std::string why;
        const std::string said = StandardErrorOf([&] { why = test.run(); });
        // A case that already failed keeps its own reason; standard error is judged only when the
        // case itself passed.
        if (why.empty()) {
            why = ExpectSaid(test.name, said);
        }
        std::printf("%s %s%s%s\n", why.empty() ? "ok" : "not ok", test.name, why.empty() ? "" : ": ", why.c_str());
        failures += why.empty() ? 0 : 1;
    }
    std::printf("%d of the GL translation cases failed\n", failures);
    return failures;
}
