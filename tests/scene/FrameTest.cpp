// RenderFrame: the pictures of both kinds of frame, read back before the swap,
// the state each leaves behind, the spin and the absence of GL errors.
#include "SceneTesting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using expected::sourceSize;
using expected::windowHeight;
using expected::windowWidth;

// Compares channel by channel, so the tolerance applies to each one separately; by default the
// match must be exact.
bool Same(Rgb a, Rgb b, int tolerance = 0)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgb c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Model, view and projection are multiplied in that order, and swapping them would give another
// matrix. The view is the top of viewStack, so the stack must not be empty.
Matrix4f FinalMatrix(float angle)
{
    return (expected::FinalModel(angle) * viewStack.back()) * screenProjection;
}

// Uses the projection of the source pass, so its results belong in a square viewport of
// sourceSize, not in the full window.
Matrix4f SourceMatrix(float angle)
{
    return (expected::SourceModel(angle) * viewStack.back()) * textureProjection;
}

// The projected edges of the face bordering it, for the distance test.
float DistanceToFaceBorder(const CubeFace& face, const Matrix4f& matrix, int width, int height, float x, float y)
{
    // The corners go round the face, so neighbours in the array share an edge; the modulo below
    // joins the last corner to the first. The result is in pixels.
    const Vector3f corners[4] = {face.PointAt(0, 0), face.PointAt(1, 0), face.PointAt(1, 1), face.PointAt(0, 1)};
    float nearest = 1e9f;
    for (int i = 0; i < 4; ++i) {
        nearest = std::min(nearest, DistanceToSegment(x, y, ToWindow(matrix, corners[i], width, height),
                                                      ToWindow(matrix, corners[(i + 1) % 4], width, height)));
    }
    return nearest;
}

// Distance to the nearest edge of any of the cube's twelve triangles.
float DistanceToAnyTriangleEdge(const Matrix4f& matrix, float x, float y)
{
    float nearest = 1e9f;
    for (int triangle = 0; triangle < 12; ++triangle) {
        for (int i = 0; i < 3; ++i) {
            const WindowPoint a = ToWindow(matrix, expected::cubePositions[triangle * 3 + i], sourceSize, sourceSize);
            // Inside a triangle the index wraps at three: triangle 2 uses vertices 6, 7 and 8, and
            // its last edge runs from 8 back to 6.
            const WindowPoint b =
                ToWindow(matrix, expected::cubePositions[triangle * 3 + (i + 1) % 3], sourceSize, sourceSize);
            nearest = std::min(nearest, DistanceToSegment(x, y, a, b));
        }
    }
    return nearest;
}

// Half intensity is 127.5 in eight bits, so a driver may round it to either 127 or 128.
bool IsGrey(Rgb c)
{
    return c.r == c.g && c.g == c.b && (c.r == 127 || c.r == 128);
}

// Used for both s and t, this gives 49 points a face: those near 0.12 and 0.88 lie towards the
// border of the image, the middle ones near its centre.
const float sampleCoordinates[] = {0.12f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.88f};

}  // namespace

TEST_F(SceneTest, FullFrameShowsTheCopiedImageOnTheVisibleFacesOverGrey)
{
    for (int frame : {1, 37, 150}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Image picture = RenderUntilFrame(frame);
        // The angle is read after rendering, so the matrix and the expected colours belong to the
        // frame in the picture.
        const float angle = rotationAngle;
        const std::vector<std::uint8_t> texture = ReadTargetTexture();
        const Matrix4f matrix = FinalMatrix(angle);

        for (Rgb corner : {picture.At(0, 0), picture.At(windowWidth - 1, 0), picture.At(0, windowHeight - 1),
                           picture.At(windowWidth - 1, windowHeight - 1)}) {
            EXPECT_TRUE(IsGrey(corner)) << Describe(corner);
        }

        int checked = 0;
        int visibleFaces = 0;
        bool sawBackground = false;
        bool sawCube = false;
        for (const CubeFace& face : CubeFaces()) {
            // Faces seen nearly edge-on are skipped along with those turned away: too few of their
            // pixels lie clear of the outline.
            if (face.ProjectedArea(matrix, windowWidth, windowHeight) < 3000) {
                continue;
            }
            ++visibleFaces;
            for (float s : sampleCoordinates) {
                for (float t : sampleCoordinates) {
                    const WindowPoint p = ToWindow(matrix, face.PointAt(s, t), windowWidth, windowHeight);
                    // Skips points under or near the outline, and points where the texture changes
                    // close by. There a small difference in rounding or filtering would pick
                    // another colour.
                    if (DistanceToFaceBorder(face, matrix, windowWidth, windowHeight, p.x, p.y) < 8 ||
                        !TextureUniformAround(texture, s, t, 4)) {
                        continue;
                    }
                    const Rgb texel = SampleTexture(texture, s, t);
                    // The expected colour starts from the texel read back from the texture, so
                    // this checks the final pass alone. The second argument is the value the
                    // shader gets as inv, a tenth of the angle.
                    const Rgb want = expected::TexturedColour(texel, angle * 0.1f);
                    const Rgb got = picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
                    EXPECT_TRUE(Same(got, want, 3)) << "face from vertex " << face.firstVertex << " at (" << s << ", "
                                                    << t << "): got " << Describe(got) << ", want " << Describe(want);
                    // A pure blue texel comes from the background of the source pass and a pure
                    // green one from its cube. Seeing both shows that the faces carry the picture
                    // and not one flat colour.
                    sawBackground = sawBackground || (texel.b == 255 && texel.g == 0);
                    sawCube = sawCube || (texel.g == 255 && texel.b == 0);
                    ++checked;
                }
            }
        }
        EXPECT_GE(visibleFaces, 1);
        // Without a minimum the skips above could drop every point and the test would pass having
        // compared nothing.
        EXPECT_GE(checked, 8 * visibleFaces);
        EXPECT_TRUE(sawBackground) << "the blue of the source pass appears on the faces";
        EXPECT_TRUE(sawCube) << "the green source cube appears on the faces";
    }
}

TEST_F(SceneTest, OutlineIsBlackAndFivePixelsWide)
{
    // The first frame turns the cube by only 0.4 degrees: its front face is
    // nearly square to the view, and only that face is visible.
    const Image picture = RenderFrames(1);
    const Matrix4f matrix = FinalMatrix(rotationAngle);
    // The blue of an unobstructed face at this angle, the reference against which inner pixels are
    // measured.
    const float faceBlue = static_cast<float>(expected::TexturedColour({0, 0, 255}, rotationAngle * 0.1f).b);

    struct Edge {
        const char* name;
        int from;
        int to;
        bool horizontal;
    };
    // The top edge is horizontal and is crossed by stepping in y; the left one is vertical and is
    // crossed in x.
    for (const Edge& edge : {Edge{"top", 0, 3, true}, Edge{"left", 0, 1, false}}) {
        SCOPED_TRACE(edge.name);
        const WindowPoint a = ToWindow(matrix, expected::outlineCorners[edge.from], windowWidth, windowHeight);
        const WindowPoint b = ToWindow(matrix, expected::outlineCorners[edge.to], windowWidth, windowHeight);
        const int midX = static_cast<int>((a.x + b.x) / 2);
        const int midY = static_cast<int>((a.y + b.y) / 2);
        // Across the line: grey on the outer side, the face's blue inside;
        // the coverage of each pixel is how far it is darkened from either.
        float width = 0;
        int black = 0;
        for (int offset = -10; offset <= 10; ++offset) {
            const Rgb c = edge.horizontal ? picture.At(midX, midY + offset) : picture.At(midX + offset, midY);
            // Plain grey has green 128 and plain face has faceBlue, so either gives a ratio of 1
            // and adds nothing. A black pixel adds 1, and a grey one darkened to 64 adds 0.5. The
            // sum over 21 pixels is the line's width.
            width += 1 - std::max(c.g / 128.0f, c.b / faceBlue);
            black += (c.r < 16 && c.g < 16 && c.b < 16) ? 1 : 0;
        }
        EXPECT_NEAR(width, 5.0f, 0.6f);
        // The outermost pixels of the line may be only partly covered, so as few as three of the
        // five need be fully black.
        EXPECT_GE(black, 3);
        EXPECT_LE(black, 5);
    }
}

TEST_F(SceneTest, SourceOnlyFrameShowsTheGreenCubeWithBlackEdgesOnBlue)
{
    // Set before the first frame, so no full frame is drawn in this test.
    sourcePassOnly = true;
    for (int frame : {1, 60, 200}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Image picture = RenderUntilFrame(frame);
        const Matrix4f matrix = SourceMatrix(rotationAngle);

        int notBlue = 0;
        for (int y = 0; y < windowHeight; ++y) {
            for (int x = 0; x < windowWidth; ++x) {
                // The clear fills the whole window although the viewport covers only the corner
                // square, so pixels beyond the square must be exactly blue.
                if ((x >= sourceSize || y >= sourceSize) && !Same(picture.At(x, y), {0, 0, 255})) {
                    ++notBlue;
                }
            }
        }
        EXPECT_EQ(notBlue, 0) << "pixels outside the lower-left corner that are not blue";
        EXPECT_TRUE(Same(picture.At(0, 0), {0, 0, 255}));
        EXPECT_TRUE(Same(picture.At(sourceSize - 1, sourceSize - 1), {0, 0, 255}));

        int green = 0;
        int edges = 0;
        for (const CubeFace& face : CubeFaces()) {
            // The projected area is signed: zero or less means the face is edge-on or turned away.
            if (face.ProjectedArea(matrix, sourceSize, sourceSize) <= 0) {
                continue;
            }
            for (float s : sampleCoordinates) {
                for (float t : sampleCoordinates) {
                    const WindowPoint p = ToWindow(matrix, face.PointAt(s, t), sourceSize, sourceSize);
                    // The source cube shows the edges of its triangles, diagonals included, so a
                    // sample must keep clear of those as well as of the face's border.
                    if (DistanceToAnyTriangleEdge(matrix, p.x, p.y) < 3 ||
                        DistanceToFaceBorder(face, matrix, sourceSize, sourceSize, p.x, p.y) < 3) {
                        continue;
                    }
                    const Rgb got = picture.At(static_cast<int>(p.x), static_cast<int>(p.y));
                    EXPECT_TRUE(Same(got, {0, 255, 0}))
                        << "face from vertex " << face.firstVertex << ": " << Describe(got);
                    ++green;
                }
            }
            // The middle of each triangle edge of a visible face is dark.
            for (int i = 0; i < 6; ++i) {
                const WindowPoint a =
                    ToWindow(matrix, expected::cubePositions[face.firstVertex + i], sourceSize, sourceSize);
                // Finds the next vertex within the same triangle of the face: i = 2 leads back to
                // 0, and i = 5 gives 3 + 0 = 3.
                const WindowPoint b =
                    ToWindow(matrix, expected::cubePositions[face.firstVertex + (i / 3) * 3 + (i + 1) % 3], sourceSize,
                             sourceSize);
                const int x = static_cast<int>((a.x + b.x) / 2);
                const int y = static_cast<int>((a.y + b.y) / 2);
                // The drawn line may lie a pixel away from the computed midpoint, so the darkest
                // of nine pixels counts. A pixel is judged by its brightest channel: pure green
                // scores 255 and cannot pass as dark.
                int darkest = 255;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Rgb c = picture.At(x + dx, y + dy);
                        darkest = std::min(darkest, std::max({c.r, c.g, c.b}));
                    }
                }
                EXPECT_LT(darkest, 100) << "edge of face from vertex " << face.firstVertex;
                ++edges;
            }
        }
        EXPECT_GE(green, 10);
        // One visible face alone gives six edges, two triangles of three.
        EXPECT_GE(edges, 6);
    }
}

TEST_F(SceneTest, SourceOnlyFramesKeepTheLastCopyAndTheNextFullFrameCopiesAfresh)
{
    RenderFrames(20);
    const std::vector<std::uint8_t> lastCopy = ReadTargetTexture();

    sourcePassOnly = true;
    RenderFrames(15);
    // Fifteen frames have moved the cube on, yet the texture must still hold the copy made by the
    // last full frame.
    EXPECT_EQ(ReadTargetTexture(), lastCopy);

    // The source pass that the coming full frame must copy, drawn on its own.
    const float before = rotationAngle;
    const Image source = RenderFrames(1);
    // Winds the angle back so that the full frame below advances to the same angle as the picture
    // just taken; otherwise the two would be one step apart.
    rotationAngle = before;

    sourcePassOnly = false;
    RenderFrames(1);
    const std::vector<std::uint8_t> copy = ReadTargetTexture();
    // Guards against a copy that was never refreshed.
    EXPECT_NE(copy, lastCopy);
    int differing = 0;
    for (int y = 0; y < sourceSize; ++y) {
        for (int x = 0; x < sourceSize; ++x) {
            // Texels are four bytes each, stored row by row. The fourth byte is left out of the
            // comparison.
            const std::size_t i = (static_cast<std::size_t>(y) * sourceSize + x) * 4;
            differing += Same({copy[i], copy[i + 1], copy[i + 2]}, source.At(x, y)) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0) << "texels that differ from this frame's source pass";
}

enum class FrameKind { Full, SourceOnly };

// GoogleTest finds this overload through the namespace of FrameKind and uses it to name the
// parameter in failure messages.
void PrintTo(FrameKind kind, std::ostream* out)
{
    *out << (kind == FrameKind::Full ? "full frame" : "source-only frame");
}

class FrameStateTest : public SceneTest, public ::testing::WithParamInterface<FrameKind> {};

TEST_P(FrameStateTest, LeavesTheStateTheNextFrameStartsFrom)
{
    const bool full = GetParam() == FrameKind::Full;
    sourcePassOnly = !full;
    // The second frame starts from the state the first one left, so a setting that one frame fails
    // to restore has a chance to show.
    RenderFrames(2);

    GLint program = 0, viewport[4] = {}, polygonMode[2] = {}, vertexBuffer = 0, elementBuffer = 0, texture = 0;
    GLfloat clear[4] = {}, lineWidth = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Two values are kept because the query can return the front and back modes separately.
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    glGetIntegerv(GL_VERTEX_ARRAY_BUFFER_BINDING, &vertexBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);

    EXPECT_EQ(static_cast<GLuint>(program), basicShader.program);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    // A full frame ends with the pass to the window, a source-only frame with the small square, so
    // viewport, clear colour and culling differ between the two kinds.
    EXPECT_EQ(viewport[2], full ? 1024 : 256);
    EXPECT_EQ(viewport[3], full ? 768 : 256);
    EXPECT_EQ(clear[0], full ? 0.5f : 0.0f);
    EXPECT_EQ(clear[1], full ? 0.5f : 0.0f);
    EXPECT_EQ(clear[2], full ? 0.5f : 1.0f);
    EXPECT_EQ(clear[3], 1.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), full ? GL_TRUE : GL_FALSE);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(polygonMode[0], GL_FILL);
    EXPECT_EQ(polygonMode[1], GL_FILL);
    EXPECT_EQ(lineWidth, 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    // The vertex buffer left bound tells which object came last: the outline in a full frame, the
    // source cube otherwise. The index buffer is the outline's in both cases.
    EXPECT_EQ(static_cast<GLuint>(vertexBuffer), full ? outlineVertexBuffer : cubeVertexBuffer);
    EXPECT_EQ(static_cast<GLuint>(elementBuffer), outlineIndexBuffer);
    EXPECT_EQ(static_cast<GLuint>(texture), targetTexture);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameStateTest, ::testing::Values(FrameKind::Full, FrameKind::SourceOnly),
                         [](const ::testing::TestParamInfo<FrameKind>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // texts from PrintTo, with their spaces and hyphen, cannot serve
                             // here.
                             return info.param == FrameKind::Full ? std::string("Full") : std::string("SourceOnly");
                         });

// 900 frames end a hair below 360 degrees, 1000 well past it.
TEST_F(SceneTest, AngleGrowsUnwrappedAndFeedsInv)
{
    float sum = 0;
    int frames = 0;
    for (const float degrees : {360.0f, 400.0f}) {
        // The number of frames still to draw, rounded because the float sum drifts: 360 / 0.4
        // gives 900, and the remaining 40 degrees give 100 more.
        const int until = frames + static_cast<int>(std::lround((degrees - sum) / 0.4f));
        RenderFrames(until - frames);
        for (; frames < until; ++frames) {
            // Repeats the addition one frame at a time. A product would round differently and fail
            // the exact comparison below.
            sum = sum + 0.4f;
        }
        EXPECT_EQ(rotationAngle, sum);
        // An angle wrapped at 360 would read about 40 in the second round instead of 400.
        EXPECT_NEAR(rotationAngle, degrees, 0.01f);

        GLfloat inv = 0;
        glGetUniformfv(textureShader.program, glGetUniformLocation(textureShader.program, "inv"), &inv);
        // The uniform keeps the value from the last full frame, a tenth of the unwrapped angle:
        // about 36, then about 40.
        EXPECT_EQ(inv, sum * 0.1f);
        EXPECT_NEAR(inv, degrees * 0.1f, 0.001f);
    }
}

namespace {

std::vector<std::string> debugErrors;

void GLAPIENTRY RecordDebugMessage(GLenum, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message, const void*)
{
    // Drivers also report performance hints and other notes through this callback; only errors
    // count. The text is copied into a string of its own.
    if (type == GL_DEBUG_TYPE_ERROR) {
        debugErrors.push_back(message);
    }
}

}  // namespace

TEST_F(SceneTest, NoGlErrorDuringSetUpAndAThousandFrames)
{
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "after InitGL";
    if (epoxy_has_gl_extension("GL_KHR_debug")) {
        glEnable(GL_DEBUG_OUTPUT);
        // With synchronous output the callback runs in the thread of the GL call and before that
        // call returns, so debugErrors needs no lock and is complete when it is checked.
        glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        glDebugMessageCallback(RecordDebugMessage, nullptr);
    }
    for (int frame = 1; frame <= 1000; ++frame) {
        // Frames 90 to 99 of each hundred are source-only, so the run switches between the two
        // kinds in both directions many times.
        sourcePassOnly = frame % 100 >= 90;
        RenderFrame();
        const GLenum error = glGetError();
        // Stops at the first error, so the message names the frame that caused it.
        ASSERT_EQ(error, static_cast<GLenum>(GL_NO_ERROR)) << "frame " << frame;
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(debugErrors.empty()) << debugErrors.front();
    if (epoxy_has_gl_extension("GL_KHR_debug")) {
        // Detaches the callback so that later GL calls in this context no longer add to the list.
        glDebugMessageCallback(nullptr, nullptr);
    }
}
