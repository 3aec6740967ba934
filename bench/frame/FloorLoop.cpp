// The driver's floor: the GL commands RenderFrame issues, in the same order
// and with the same values, on a bare SDL2 window and context. Everything
// that is the program's own work happens before the first frame.
#include "BareWindow.h"
#include "BenchClock.h"
#include "FrameBench.h"

#include "app/SceneConstants.h"
#include <orvane/math/Matrix4f.h>

#include <epoxy/gl.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using orvane::Matrix4f;
using orvane::Perspective;

namespace {

// The same 36 corners InitGL uploads, six per face in the order front, back, left, right, top,
// bottom. A change to one table has to be made in the other, or the two programs no longer draw
// the same cube.
const float cubePositions[36 * 3] = {
    -1, 1, 1,  -1, -1, 1,  1,  -1, 1,  -1, 1,  1,  1,  -1, 1,  1,  1,  1,  1,  1,  -1, 1,  -1, -1, -1, -1, -1,
    1,  1, -1, -1, -1, -1, -1, 1,  -1, -1, 1,  -1, -1, -1, -1, -1, -1, 1,  -1, 1,  -1, -1, -1, 1,  -1, 1,  1,
    1,  1, 1,  1,  -1, 1,  1,  -1, -1, 1,  1,  1,  1,  -1, -1, 1,  1,  -1, -1, 1,  -1, -1, 1,  1,  1,  1,  1,
    -1, 1, -1, 1,  1,  1,  1,  1,  -1, 1,  -1, -1, 1,  -1, 1,  -1, -1, 1,  1,  -1, -1, -1, -1, 1,  -1, -1, -1,
};
const float faceTexCoords[6 * 2] = {0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1};
const float o = 1.01f;
const float outlineCorners[8 * 3] = {-o, o, o,  -o, -o, o,  o, -o, o,  o, o, o,
                                     -o, o, -o, -o, -o, -o, o, -o, -o, o, o, -o};
const GLuint outlineIndices[24] = {0, 1, 3, 2, 0, 3, 1, 2, 4, 5, 7, 6, 4, 7, 5, 6, 0, 4, 3, 7, 1, 5, 2, 6};

// A file that cannot be opened gives an empty string and no message; the link status read in Link
// is the check that follows.
std::string ReadFile(const char* path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Does not read the compile status, because a shader that failed to compile also makes the link
// fail. GL copies the source text, so the local string may go when this returns.
GLuint Compile(GLenum type, const char* path)
{
    const std::string source = ReadFile(path);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// Returns 0, which is never a program's name, when linking fails.
GLuint Link(const char* vertexPath, const char* fragmentPath)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexPath);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentPath);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Only marks the shaders for deletion: they live on while attached and go when the program is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0 ? program : 0;
}

// Leaves the new buffer bound to target; the caller owns it and deletes it after the loop.
GLuint StaticBuffer(GLenum target, const void* data, GLsizeiptr size)
{
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    glBufferData(target, size, data, GL_STATIC_DRAW);
    return buffer;
}

// What RenderFrame hands the shaders at one frame.
struct FrameUniforms {
    Matrix4f sourceMatrix;
    Matrix4f finalMatrix;
    // Equal to finalMatrix, but kept and computed separately because RenderFrame also works out
    // that product twice.
    Matrix4f outlineMatrix;
    float inv;
};

// The matrices that stay the same from frame to frame; only the model rotations change with the
// angle.
struct Projections {
    Matrix4f screen;
    Matrix4f texture;
    Matrix4f view;
};

Projections MakeProjections()
{
    Projections projections;
    // The aspect ratio is 4.0f / 3.0f written out as the nearest float.
    Perspective(projections.screen, 35, 1.3333334f, 1, 100);
    Perspective(projections.texture, 35, 1, 1, 10);
    // Counts on a default Matrix4f being the identity, as UniformsAt does; RenderFrame spells out
    // the sixteen values instead.
    projections.view = Matrix4f().Translate(0, 0, -5, 0);
    return projections;
}

// The four rotations and six products RenderFrame makes at this angle.
FrameUniforms UniformsAt(float angle, const Projections& projections)
{
    Matrix4f sourceModel;
    Matrix4f finalModel;
    // The two models turn in opposite directions: at 0.4 degrees the source cube gets 0.4 about Y
    // and -0.4 about Z, the final one -0.4 and 0.4. Y comes before Z for both, since rotations in
    // another order end in another orientation.
    sourceModel = sourceModel.RotateY(angle, 0);
    finalModel = finalModel.RotateY(-angle, 0);
    sourceModel = sourceModel.RotateZ(-angle, 0);
    finalModel = finalModel.RotateZ(angle, 0);
    return {(sourceModel * projections.view) * projections.texture,
            (finalModel * projections.view) * projections.screen, (finalModel * projections.view) * projections.screen,
            angle * 0.1f};
}

std::vector<FrameUniforms> PrecomputeFrames(int count, const Projections& projections)
{
    std::vector<FrameUniforms> frames;
    frames.reserve(static_cast<std::size_t>(count));
    float angle = 0;
    for (int frame = 0; frame < count; ++frame) {
        // Added up step by step as RenderFrame does, not computed as a multiple of 0.4, so that
        // the rounding matches too. Entry 0 holds 0.4 degrees, the angle of frame 1.
        angle = angle + 0.4f;
        frames.push_back(UniformsAt(angle, projections));
    }
    return frames;
}

}  // namespace

int RunFloor(const FrameBenchOptions& options)
{
    // The extra frame comes after the measured ones and is where the picture is read back, so that
    // slow read stays out of the samples. With warmUp 10 and measured 100, frames 11 to 110 are
    // measured and frame 111 gives the checksum.
    const int frameCount = options.warmUp + options.measured + 1;
    const Projections projections = MakeProjections();
    // Filled before the window opens, so the loop only has to index it. With matricesEachFrame it
    // stays empty and is not indexed.
    const std::vector<FrameUniforms> frames =
        options.matricesEachFrame ? std::vector<FrameUniforms>() : PrecomputeFrames(frameCount, projections);

    BareWindow bare;
    if (!OpenBareWindow("Floor", bare)) {
        return 1;
    }

    glClearColor(0, 0, 1, 1);
    const GLuint basicProgram = Link("basic.vp", "basic.fp");
    const GLuint textureProgram = Link("tex.vp", "tex.fp");
    if (basicProgram == 0 || textureProgram == 0) {
        std::fprintf(stderr, "the shader files did not build (run from the folder that holds them)\n");
        return 1;
    }
    glUseProgram(basicProgram);
    // A location is fixed once the program is linked, so a single lookup can serve the whole run.
    const GLint basicColorOnce = glGetUniformLocation(basicProgram, "color");
    const GLint basicMatVPOnce = glGetUniformLocation(basicProgram, "matVP");
    const GLint textureInvOnce = glGetUniformLocation(textureProgram, "inv");
    const GLint textureMatVPOnce = glGetUniformLocation(textureProgram, "matVP");
    // With lookUpEachCall the stored location is ignored and GL is asked by name, which adds six
    // lookups to a frame, one for each uniform set.
    auto location = [&options](GLuint program, GLint once, const char* name) {
        return options.lookUpEachCall ? glGetUniformLocation(program, name) : once;
    };

    float cubeTexCoords[36 * 2];
    for (int face = 0; face < 6; ++face) {
        // Twelve floats per face: face 5 fills entries 60 to 71, the last of the 72.
        std::copy(faceTexCoords, faceTexCoords + 12, cubeTexCoords + 12 * face);
    }
    const GLuint cubeVertexBuffer = StaticBuffer(GL_ARRAY_BUFFER, cubePositions, sizeof cubePositions);
    glEnableClientState(GL_VERTEX_ARRAY);
    const GLuint cubeTexCoordBuffer = StaticBuffer(GL_ARRAY_BUFFER, cubeTexCoords, sizeof cubeTexCoords);
    const GLuint outlineVertexBuffer = StaticBuffer(GL_ARRAY_BUFFER, outlineCorners, sizeof outlineCorners);
    const GLuint outlineIndexBuffer = StaticBuffer(GL_ELEMENT_ARRAY_BUFFER, outlineIndices, sizeof outlineIndices);
    GLuint targetTexture = 0;
    glGenTextures(1, &targetTexture);
    const std::vector<unsigned char> staging(scene::textureSize * scene::textureSize * 4, 0);
    // The loop never binds a texture, so this binding has to last: both the copy into the texture
    // and the textured draw rely on it.
    glBindTexture(GL_TEXTURE_2D, targetTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, scene::textureSize, scene::textureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 staging.data());
    // The default filter expects mipmaps; with only level 0 supplied, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_LINE_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    bench::FrameRecorder recorder(options.warmUp, options.measured);
    std::uint32_t checksum = 0;
    float angle = 0;
    for (int frame = 1; frame <= frameCount; ++frame) {
        angle = angle + 0.4f;
        const FrameUniforms uniforms =
            options.matricesEachFrame ? UniformsAt(angle, projections) : frames[static_cast<std::size_t>(frame - 1)];

        // Set again each frame because the final pass leaves the clear colour grey.
        glClearColor(0, 0, 1, 1);
        glViewport(0, 0, scene::textureSize, scene::textureSize);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(basicProgram);
        glUniform4f(location(basicProgram, basicColorOnce, "color"), 0, 1, 0, 1);
        glUniformMatrix4fv(location(basicProgram, basicMatVPOnce, "matVP"), 1, GL_FALSE, uniforms.sourceMatrix.Data());
        glBindBuffer(GL_ARRAY_BUFFER, cubeVertexBuffer);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, 36);
        glEnable(GL_BLEND);
        // Without depth test and culling, the edges on the cube's far side are drawn over the fill
        // as well.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glUniform4f(location(basicProgram, basicColorOnce, "color"), 0, 0, 0, 1);
        glDrawArrays(GL_TRIANGLES, 0, 36);
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // Polygon mode is global state: left on lines, it would turn the textured cube below into
        // a wireframe.
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

        // Has to come before the next clear, which wipes the corner being copied.
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, scene::textureSize, scene::textureSize, 0);
        glEnable(GL_CULL_FACE);
        glViewport(0, 0, scene::windowWidth, scene::windowHeight);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        // Depth is cleared as well, or values left by the source pass could hide parts of the
        // final cube in that corner.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(textureProgram);
        glBindBuffer(GL_ARRAY_BUFFER, cubeTexCoordBuffer);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        glUniform1f(location(textureProgram, textureInvOnce, "inv"), uniforms.inv);
        glUniformMatrix4fv(location(textureProgram, textureMatVPOnce, "matVP"), 1, GL_FALSE,
                           uniforms.finalMatrix.Data());
        glDrawArrays(GL_TRIANGLES, 0, 36);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_BLEND);
        glUseProgram(basicProgram);
        glLineWidth(5);
        glBindBuffer(GL_ARRAY_BUFFER, outlineVertexBuffer);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        // With an index buffer bound, the null pointer given to glDrawElements means offset 0 in
        // that buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, outlineIndexBuffer);
        glUniformMatrix4fv(location(basicProgram, basicMatVPOnce, "matVP"), 1, GL_FALSE, uniforms.outlineMatrix.Data());
        glDrawElements(GL_LINES, 24, GL_UNSIGNED_INT, nullptr);
        // Back to 1 for the triangle edges of the next frame's source pass.
        glLineWidth(1);
        glDisable(GL_BLEND);

        recorder.Mark(frame);
        ReportMemoryAt(options, frame);
        if (frame == frameCount) {
            // Read before the swap, after which the back buffer's contents are undefined.
            checksum = bench::BackBufferChecksum(scene::windowWidth, scene::windowHeight);
        }
        SDL_GL_SwapWindow(bare.window);
        // Start-up mode: prints the time right after the first swap, as BareStartup does, and
        // leaves without the report.
        if (options.stampFirstSwap) {
            std::printf("%" PRId64 "\n", bench::WallNanoseconds());
            return 0;
        }
    }

    // The deletions need the current context, so they come before CloseBareWindow. Report makes no
    // GL calls and can follow it.
    glDeleteBuffers(1, &outlineIndexBuffer);
    glDeleteBuffers(1, &outlineVertexBuffer);
    glDeleteBuffers(1, &cubeTexCoordBuffer);
    glDeleteTextures(1, &targetTexture);
    glDeleteBuffers(1, &cubeVertexBuffer);
    glDeleteProgram(basicProgram);
    glDeleteProgram(textureProgram);
    CloseBareWindow(bare);
    // With both options on, the mode reads "floor+lookups+matrices".
    bench::Report(std::string("floor") + (options.lookUpEachCall ? "+lookups" : "") +
                      (options.matricesEachFrame ? "+matrices" : ""),
                  recorder, options.samplesPath, checksum);
    return 0;
}
