#ifndef ORVANE_TESTS_SCENE_SCENETESTING_H
#define ORVANE_TESTS_SCENE_SCENETESTING_H

#include "Picture.h"
#include "app/SceneConstants.h"
#include "app/App.h"
#include "app/Globals.h"
#include <orvane/math/Vector4f.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

// The math names the scene tests use beside the application's (app/Globals.h).
using orvane::Vector4f;

// The scene as the program describes it, written out independently of the
// program's own tables.
namespace expected {

extern const std::array<Vector3f, 36> cubePositions;
extern const std::array<Vector2f, 36> cubeTexCoords;
extern const std::array<Vector3f, 8> outlineCorners;
extern const std::array<GLuint, 24> outlineIndices;

constexpr int windowWidth = scene::windowWidth;
constexpr int windowHeight = scene::windowHeight;
constexpr int sourceSize = scene::textureSize;

// The model matrices of the frame drawn at angle degrees.
Matrix4f SourceModel(float angle);
Matrix4f FinalModel(float angle);

// What tex.fp makes of a texel at the given "inv".
Rgb TexturedColour(Rgb texel, float inv);

}  // namespace expected

// A point after the full transform and the viewport: window x, y in pixels
// (origin at the lower left), and whether it lies in front of the viewer.
struct WindowPoint {
    float x;
    float y;
    bool inFront;
};
WindowPoint ToWindow(const Matrix4f& modelViewProjection, const Vector3f& point, int viewportWidth, int viewportHeight);

// One face of the cube: its six vertices, first at firstVertex.
struct CubeFace {
    int firstVertex;

    // The point of the face with texture coordinate (s, t).
    Vector3f PointAt(float s, float t) const;
    // Signed area of the projected first triangle: positive when it faces the viewer.
    float ProjectedArea(const Matrix4f& modelViewProjection, int viewportWidth, int viewportHeight) const;
};
std::array<CubeFace, 6> CubeFaces();

// Distance in pixels from (x, y) to the segment a-b.
float DistanceToSegment(float x, float y, const WindowPoint& a, const WindowPoint& b);

// The back buffer as RenderFrame leaves it, read inside SwapBuffers.
Image ReadBackBuffer(int width, int height);
// Level 0 of targetTexture as 256x256 RGBA.
std::vector<std::uint8_t> ReadTargetTexture();
// Bilinear sample of a 256x256 RGBA texture at (s, t), wrapping as GL_REPEAT does.
Rgb SampleTexture(const std::vector<std::uint8_t>& texture, float s, float t);
// Whether the texels within radius of (s, t) all have the same colour.
bool TextureUniformAround(const std::vector<std::uint8_t>& texture, float s, float t, int radius);

// The program's window created as WinMain creates it, and InitGL run on it.
// Message boxes are answered at once and recorded.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws count frames; returns the back buffer of the last one, read
    // before its swap.
    Image RenderFrames(int count);
    // Draws frames until frame number frame (counted from the first) is drawn.
    Image RenderUntilFrame(int frame);

private:
    int framesDrawn = 0;
    bool captureNextSwap = false;
    Image captured;
};

#endif
