/*
 * Gives the scene tests an independent model of what should be drawn, and a fixture that runs the
 * program's window and takes pictures of it. The expected tables and matrices feed the geometry
 * helpers, which carry a texture coordinate to a point on a cube face and on to a window pixel.
 * The texture helpers then predict the colour there, to be compared with the captured back buffer.
 * The fixture sets a flag before the last frame asked for, and its swap callback reads the buffer
 * while that flag is set. Reads of the target texture depend on it being bound at that moment.
 */
#include "SceneTesting.h"

#include "ApplicationGlobals.h"
#include <PlatformTesting.h>

#include <algorithm>
#include <cmath>

namespace expected {

// Each row is one face as two triangles, in the corner order 0, 1, 2, 0, 2, 3, counter-clockwise
// seen from outside. The face helpers depend on this layout of six vertices a face and on the same
// order in cubeTexCoords.
const std::array<Vector3f, 36> cubePositions = {{
    {-1, 1, 1},  {-1, -1, 1},  {1, -1, 1},   {-1, 1, 1},  {1, -1, 1},   {1, 1, 1},     // z = +1
    {1, 1, -1},  {1, -1, -1},  {-1, -1, -1}, {1, 1, -1},  {-1, -1, -1}, {-1, 1, -1},   // z = -1
    {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1},  {-1, 1, -1}, {-1, -1, 1},  {-1, 1, 1},    // x = -1
    {1, 1, 1},   {1, -1, 1},   {1, -1, -1},  {1, 1, 1},   {1, -1, -1},  {1, 1, -1},    // x = +1
    {-1, 1, -1}, {-1, 1, 1},   {1, 1, 1},    {-1, 1, -1}, {1, 1, 1},    {1, 1, -1},    // y = +1
    {1, -1, -1}, {1, -1, 1},   {-1, -1, 1},  {1, -1, -1}, {-1, -1, 1},  {-1, -1, -1},  // y = -1
}};

// The same six coordinates repeat for each face, so every face shows the whole texture, with (0,
// 0) at its second vertex.
const std::array<Vector2f, 36> cubeTexCoords = {{
    {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1},
    {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1},
    {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1},
}};

// The corners lie 0.01 further out than the cube's on each axis, which keeps the lines off the
// faces. Corners 0 to 3 go round the z = +1.01 side, and 4 to 7 repeat that order at z = -1.01.
const std::array<Vector3f, 8> outlineCorners = {{
    {-1.01f, 1.01f, 1.01f},
    {-1.01f, -1.01f, 1.01f},
    {1.01f, -1.01f, 1.01f},
    {1.01f, 1.01f, 1.01f},
    {-1.01f, 1.01f, -1.01f},
    {-1.01f, -1.01f, -1.01f},
    {1.01f, -1.01f, -1.01f},
    {1.01f, 1.01f, -1.01f},
}};

// Pairs of corners, one pair for each of the 12 edges: four around the front, four around the
// back, then the four that join corner n to corner n + 4.
const std::array<GLuint, 24> outlineIndices = {
    {0, 1, 3, 2, 0, 3, 1, 2, 4, 5, 7, 6, 4, 7, 5, 6, 0, 4, 3, 7, 1, 5, 2, 6}};

Matrix4f SourceModel(float angle)
{
    return Matrix4f().RotateY(angle, 0).RotateZ(-angle, 0);
}

// Both signs are the reverse of SourceModel's, so FinalModel(a) equals SourceModel(-a) and the two
// cubes turn in opposite senses.
Matrix4f FinalModel(float angle)
{
    return Matrix4f().RotateY(-angle, 0).RotateZ(angle, 0);
}

Rgb TexturedColour(Rgb texel, float inv)
{
    // Taking away the floor keeps the fraction in [0, 1), also for a negative inv. An inv of 2.25
    // gives cycle 0.25, pulse 1 and scale 0.85, so a channel of 200 becomes 170; at inv 0 the
    // scale is 0.925.
    const double cycle = inv / 9.0 - std::floor(inv / 9.0);
    const double pulse = 0.5 + 0.5 * std::sin(6.2831853 * cycle);
    const double scale = 1.0 - 0.15 * pulse;
    auto scaled = [scale](int channel) { return static_cast<int>(std::lround(channel * scale)); };
    return {scaled(texel.r), scaled(texel.g), scaled(texel.b)};
}

}  // namespace expected

WindowPoint ToWindow(const Matrix4f& modelViewProjection, const Vector3f& point, int viewportWidth, int viewportHeight)
{
    const Vector4f clip = modelViewProjection * Vector4f(point.x, point.y, point.z, 1);
    // Dividing by w gives coordinates from -1 to 1, which are then mapped to pixels: 0 lands at
    // 128 in a viewport 256 wide. A point behind the viewer has a negative w and comes out
    // mirrored, so x and y mean something only when inFront is true.
    return {(clip.x / clip.w + 1) * 0.5f * viewportWidth, (clip.y / clip.w + 1) * 0.5f * viewportHeight, clip.w > 0};
}

Vector3f CubeFace::PointAt(float s, float t) const
{
    // Barycentric coordinates in texture space of the face's triangle that holds (s, t).
    for (int triangle = 0; triangle < 2; ++triangle) {
        const int v = firstVertex + 3 * triangle;
        const Vector2f& a = expected::cubeTexCoords[v];
        const Vector2f& b = expected::cubeTexCoords[v + 1];
        const Vector2f& c = expected::cubeTexCoords[v + 2];
        // This is twice the signed area, and the weights below are ratios of such areas. For
        // (0.25, 0.25) in the first triangle, area is 1, wb 0.5, wc 0.25 and wa 0.25, which on the
        // z = +1 face gives the point (-0.5, -0.5, 1).
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        const float wb = ((s - a.x) * (c.y - a.y) - (c.x - a.x) * (t - a.y)) / area;
        const float wc = ((b.x - a.x) * (t - a.y) - (s - a.x) * (b.y - a.y)) / area;
        const float wa = 1 - wb - wc;
        // The small tolerance accepts points on an edge whose weight rounds to just below zero. On
        // the shared diagonal the first triangle is taken; the second would give the same point.
        if (wa >= -1e-6f && wb >= -1e-6f && wc >= -1e-6f) {
            const Vector3f& pa = expected::cubePositions[v];
            const Vector3f& pb = expected::cubePositions[v + 1];
            const Vector3f& pc = expected::cubePositions[v + 2];
            return {wa * pa.x + wb * pb.x + wc * pc.x, wa * pa.y + wb * pb.y + wc * pc.y,
                    wa * pa.z + wb * pb.z + wc * pc.z};
        }
    }
    // The failure is recorded but does not stop the test, so the caller goes on with the default
    // vector.
    ADD_FAILURE() << "texture coordinate (" << s << ", " << t << ") lies on no triangle of the face";
    return {};
}

float CubeFace::ProjectedArea(const Matrix4f& modelViewProjection, int viewportWidth, int viewportHeight) const
{
    const WindowPoint a =
        ToWindow(modelViewProjection, expected::cubePositions[firstVertex], viewportWidth, viewportHeight);
    const WindowPoint b =
        ToWindow(modelViewProjection, expected::cubePositions[firstVertex + 1], viewportWidth, viewportHeight);
    const WindowPoint c =
        ToWindow(modelViewProjection, expected::cubePositions[firstVertex + 2], viewportWidth, viewportHeight);
    // Window y grows upwards, so a counter-clockwise triangle has a positive area. The sign can be
    // relied on only while all three corners are in front of the viewer.
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

std::array<CubeFace, 6> CubeFaces()
{
    return {{{0}, {6}, {12}, {18}, {24}, {30}}};
}

float DistanceToSegment(float x, float y, const WindowPoint& a, const WindowPoint& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // Clamping picks the nearer end when the foot of the perpendicular falls outside the segment.
    // From (13, 4) to the segment (0, 0)-(10, 0), along is cut from 1.3 to 1 and the distance is
    // 5. If both ends coincide, the result is the distance to that point.
    const float along =
        lengthSquared > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / lengthSquared, 0.0f, 1.0f) : 0;
    return std::hypot(x - (a.x + along * dx), y - (a.y + along * dy));
}

Image ReadBackBuffer(int width, int height)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    // The image is stored without gaps between rows. With GL's default alignment of 4, a width
    // that is not a multiple of four would get padded rows and run past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
    return image;
}

std::vector<std::uint8_t> ReadTargetTexture()
{
    // The filler makes texels that GL did not write stand out from the zeros of an empty texture.
    std::vector<std::uint8_t> texels(expected::sourceSize * expected::sourceSize * 4, 0xAB);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

namespace {

Rgb Texel(const std::vector<std::uint8_t>& texture, int x, int y)
{
    const int size = expected::sourceSize;
    // The remainder of a negative number is negative in C++, so size is added and the remainder
    // taken again: with 256 texels, -1 becomes 255 and 256 becomes 0.
    x = ((x % size) + size) % size;
    y = ((y % size) + size) % size;
    const std::size_t i = (static_cast<std::size_t>(y) * size + x) * 4;
    return {texture[i], texture[i + 1], texture[i + 2]};
}

}  // namespace

Rgb SampleTexture(const std::vector<std::uint8_t>& texture, float s, float t)
{
    // Texel centres lie at half positions, hence the shift by 0.5. With 256 texels, s = 0.5 gives
    // u = 127.5, an even mix of texels 127 and 128; s = 0 gives -0.5, which floor takes to -1 and
    // Texel wraps to 255.
    const float u = s * expected::sourceSize - 0.5f;
    const float v = t * expected::sourceSize - 0.5f;
    const int x0 = static_cast<int>(std::floor(u));
    const int y0 = static_cast<int>(std::floor(v));
    const float fx = u - x0;
    const float fy = v - y0;
    auto mix = [&](int Rgb::*channel) {
        const float bottom = (1 - fx) * (Texel(texture, x0, y0).*channel) + fx * (Texel(texture, x0 + 1, y0).*channel);
        const float top =
            (1 - fx) * (Texel(texture, x0, y0 + 1).*channel) + fx * (Texel(texture, x0 + 1, y0 + 1).*channel);
        return static_cast<int>(std::lround((1 - fy) * bottom + fy * top));
    };
    return {mix(&Rgb::r), mix(&Rgb::g), mix(&Rgb::b)};
}

bool TextureUniformAround(const std::vector<std::uint8_t>& texture, float s, float t, int radius)
{
    // No half-texel shift here, as this looks for the texel that contains the point. The square
    // around it may cross the border, where Texel wraps, and alpha is not compared.
    const int cx = static_cast<int>(s * expected::sourceSize);
    const int cy = static_cast<int>(t * expected::sourceSize);
    const Rgb centre = Texel(texture, cx, cy);
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const Rgb texel = Texel(texture, x, y);
            if (texel.r != centre.r || texel.g != centre.g || texel.b != centre.b) {
                return false;
            }
        }
    }
    return true;
}

void SceneTest::SetUp()
{
    platform_testing::Reset();
    ResetApplicationGlobals();
    // This comes before the window and InitGL, so that a box shown by either is answered instead
    // of waiting for a user.
    platform_testing::AnswerMessageBoxes(true);
    ASSERT_TRUE(mainWindow.Create(GetModuleHandleA(nullptr), WndProc, scene::windowWidth, scene::windowHeight,
                                  scene::windowTitle, true, CW_USEDEFAULT, CW_USEDEFAULT, IDC_ARROW,
                                  MAKEINTRESOURCEA(scene::iconResourceId)));
    ASSERT_TRUE(InitGL());
    // The picture is taken in the swap callback because the back buffer's contents are undefined
    // once the swap is done.
    platform_testing::OnSwapBuffers([this](HWND) {
        if (captureNextSwap) {
            captured = ReadBackBuffer(expected::windowWidth, expected::windowHeight);
            captureNextSwap = false;
        }
    });
}

void SceneTest::TearDown()
{
    // The callback points to this fixture, so it is removed before the fixture goes away.
    platform_testing::OnSwapBuffers(nullptr);
    Shutdown();
    mainWindow.Unregister();
    platform_testing::Reset();
}

Image SceneTest::RenderFrames(int count)
{
    for (int frame = 1; frame <= count; ++frame) {
        // Only the last frame is captured. With a count of zero or less nothing is drawn, and the
        // picture from an earlier call is returned.
        captureNextSwap = frame == count;
        RenderFrame();
        ++framesDrawn;
    }
    return captured;
}

Image SceneTest::RenderUntilFrame(int frame)
{
    // Counts on from the frames already drawn: after two frames, asking for frame 5 draws three
    // more. Asking for one already drawn returns the last picture taken.
    return RenderFrames(frame - framesDrawn);
}
