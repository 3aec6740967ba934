// InitGL: the buffers, texture, matrices and GL state it leaves behind.
#include "ApplicationGlobals.h"
#include "SceneTesting.h"

#include <PlatformTesting.h>

#include <cmath>
#include <cstring>

namespace {

// Reads count elements of T, not count bytes, from the start of the buffer. It leaves that buffer
// bound to target, so a test that checks bindings has to query them before calling this. If the
// range runs past the end of the buffer, GL raises an error and the values stay zero.
template <typename T>
std::vector<T> ReadBuffer(GLenum target, GLuint buffer, std::size_t count)
{
    std::vector<T> values(count);
    glBindBuffer(target, buffer);
    glGetBufferSubData(target, 0, static_cast<GLsizeiptr>(count * sizeof(T)), values.data());
    return values;
}

GLint BufferParameter(GLenum target, GLuint buffer, GLenum parameter)
{
    // No buffer size or usage is -1, so a query that fails cannot match an expected value by
    // accident.
    GLint value = -1;
    glBindBuffer(target, buffer);
    glGetBufferParameteriv(target, parameter, &value);
    return value;
}

template <typename Table>
std::vector<float> Flatten(const Table& table)
{
    // Takes the size from the type, so the table has to be a std::array whose elements are nothing
    // but floats: 36 positions of 12 bytes are 432 bytes, which gives 108 floats.
    std::vector<float> floats(sizeof(table) / sizeof(float));
    std::memcpy(floats.data(), table.data(), sizeof(table));
    return floats;
}

struct BufferCase {
    const char* name;
    GLuint* buffer;
    GLenum target;
    std::size_t bytes;
};

}  // namespace

TEST_F(SceneTest, BuffersHoldTheTablesWithTheirSizesAndUsage)
{
    // The sizes are written as plain numbers so that they do not depend on the tables: 36 vertices
    // * 3 floats * 4 bytes = 432, 36 * 2 * 4 = 288, 8 corners * 3 * 4 = 96 and 24 indices * 4 =
    // 96.
    const BufferCase cases[] = {
        {"cube positions", &cubeVertexBuffer, GL_ARRAY_BUFFER, 432},
        {"cube texture coordinates", &cubeTexCoordBuffer, GL_ARRAY_BUFFER, 288},
        {"outline corners", &outlineVertexBuffer, GL_ARRAY_BUFFER, 96},
        {"outline indices", &outlineIndexBuffer, GL_ELEMENT_ARRAY_BUFFER, 96},
    };
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This has to stop the test, because with name 0 bound the parameter queries below would
        // only raise GL errors.
        ASSERT_NE(*c.buffer, 0u);
        EXPECT_TRUE(glIsBuffer(*c.buffer));
        EXPECT_EQ(BufferParameter(c.target, *c.buffer, GL_BUFFER_SIZE), static_cast<GLint>(c.bytes));
        EXPECT_EQ(BufferParameter(c.target, *c.buffer, GL_BUFFER_USAGE), GL_STATIC_DRAW);
    }
    EXPECT_EQ(ReadBuffer<float>(GL_ARRAY_BUFFER, cubeVertexBuffer, 108), Flatten(expected::cubePositions));
    EXPECT_EQ(ReadBuffer<float>(GL_ARRAY_BUFFER, cubeTexCoordBuffer, 72), Flatten(expected::cubeTexCoords));
    EXPECT_EQ(ReadBuffer<float>(GL_ARRAY_BUFFER, outlineVertexBuffer, 24), Flatten(expected::outlineCorners));
    // The array is copied to a vector because ReadBuffer returns one and the two types do not
    // compare with each other.
    const std::vector<GLuint> indices(expected::outlineIndices.begin(), expected::outlineIndices.end());
    EXPECT_EQ(ReadBuffer<GLuint>(GL_ELEMENT_ARRAY_BUFFER, outlineIndexBuffer, 24), indices);
}

TEST_F(SceneTest, GeometryStaysInsideItsBounds)
{
    // Exact comparison works here because the coordinates are stored and read back bit for bit,
    // with no arithmetic except dropping the sign.
    for (float coordinate : ReadBuffer<float>(GL_ARRAY_BUFFER, cubeVertexBuffer, 108)) {
        EXPECT_EQ(std::fabs(coordinate), 1.0f);
    }
    for (float coordinate : ReadBuffer<float>(GL_ARRAY_BUFFER, outlineVertexBuffer, 24)) {
        EXPECT_EQ(std::fabs(coordinate), 1.01f);
    }
    for (GLuint index : ReadBuffer<GLuint>(GL_ELEMENT_ARRAY_BUFFER, outlineIndexBuffer, 24)) {
        // The outline has eight corners, so 7 is the highest index that still reads inside its
        // vertex buffer.
        EXPECT_LT(index, 8u);
    }
}

TEST_F(SceneTest, CubeTrianglesTurnCounterClockwiseSeenFromOutside)
{
    const std::vector<float> p = ReadBuffer<float>(GL_ARRAY_BUFFER, cubeVertexBuffer, 108);
    for (int triangle = 0; triangle < 12; ++triangle) {
        // Three vertices of three floats make nine floats a triangle, so 108 floats hold the 12
        // triangles.
        const float* a = &p[triangle * 9];
        const float* b = a + 3;
        const float* c = a + 6;
        const float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        // The cross product of two edges points to the side from which a, b, c run
        // counter-clockwise. For the first triangle, e1 = (0, -2, 0) and e2 = (2, -2, 0) give (0,
        // 0, 4).
        const float normal[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                                 e1[0] * e2[1] - e1[1] * e2[0]};
        // The sum of the corners is three times the centroid, which is enough because only the
        // sign of the dot product counts. As the cube is centred on the origin, this vector points
        // outwards; for the first triangle it is (-1, -1, 3), and the dot product is 12.
        const float centre[3] = {a[0] + b[0] + c[0], a[1] + b[1] + c[1], a[2] + b[2] + c[2]};
        EXPECT_GT(normal[0] * centre[0] + normal[1] * centre[1] + normal[2] * centre[2], 0) << "triangle " << triangle;
    }
}

TEST_F(SceneTest, TargetTextureStartsAsZeroTexels)
{
    ASSERT_NE(targetTexture, 0u);
    EXPECT_TRUE(glIsTexture(targetTexture));
    GLint bound = 0;
    // The binding is checked first because the queries below, and ReadTargetTexture, address
    // whatever texture is bound to GL_TEXTURE_2D.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), targetTexture);

    GLint width = 0, height = 0, minFilter = 0, magFilter = 0, alphaBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 256);
    // GL lets the driver choose the real bit depth, so the test asks only that an alpha channel
    // exists.
    EXPECT_GT(alphaBits, 0);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);

    // ReadTargetTexture fills its memory with a non-zero value beforehand, so zeros here must have
    // come from the texture.
    const std::vector<std::uint8_t> texels = ReadTargetTexture();
    EXPECT_EQ(texels, std::vector<std::uint8_t>(256 * 256 * 4, 0));
}

TEST_F(SceneTest, ViewStackHoldsOneTranslationFiveUnitsAway)
{
    ASSERT_EQ(viewStack.size(), 1u);
    // In the column-major order GL uses, elements 12 to 14 hold the translation, so the -5 at
    // element 14 moves the scene along z, away from a viewer looking down the negative axis.
    const Matrix4f translation(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(viewStack.back()[i], translation[i]) << "element " << i;
    }
}

TEST_F(SceneTest, ProjectionsDifferOnlyInAspectAndFarPlane)
{
    // Both matrices are built by the same function from the same arguments as expected of the
    // program, so their elements can be compared exactly.
    Matrix4f screen;
    Matrix4f texture;
    Perspective(screen, 35, 1.3333334f, 1, 100);
    Perspective(texture, 35, 1, 1, 10);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(screenProjection[i], screen[i]) << "element " << i;
        EXPECT_EQ(textureProjection[i], texture[i]) << "element " << i;
    }
    // Vertical field of view of twice 35 degrees in both; the screen's is 4:3.
    const float focal = static_cast<float>(1 / std::tan(35 * 3.14159265358979 / 180));
    // From here on the elements are checked against the projection formula itself, so a mistake
    // inside Perspective would not cancel out. The focal length is about 1.428, and dividing it by
    // the 4:3 aspect is the factor 0.75.
    EXPECT_NEAR(screenProjection[5], focal, 1e-5f);
    EXPECT_NEAR(textureProjection[5], focal, 1e-5f);
    EXPECT_NEAR(screenProjection[0], focal * 0.75f, 1e-5f);
    EXPECT_NEAR(textureProjection[0], focal, 1e-5f);
    // Element 10 is (far + near) / (near - far): 101 / -99 for planes at 1 and 100, and 11 / -9
    // for planes at 1 and 10.
    EXPECT_NEAR(screenProjection[10], -101.0f / 99, 1e-6f);
    EXPECT_NEAR(textureProjection[10], -11.0f / 9, 1e-6f);
}

TEST_F(SceneTest, LeavesTheStateFramesRelyOn)
{
    // The state is read straight away, without the buffer helpers above, since those would change
    // the two buffer bindings under test.
    GLint program = 0, arrayBuffer = 0, elementBuffer = 0, source = 0, destination = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer);
    glGetIntegerv(GL_BLEND_SRC_RGB, &source);
    glGetIntegerv(GL_BLEND_DST_RGB, &destination);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);

    EXPECT_NE(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentContext(), renderContext);
    EXPECT_NE(basicShader.program, 0u);
    EXPECT_NE(textureShader.program, 0u);
    EXPECT_EQ(static_cast<GLuint>(program), basicShader.program);
    EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_EQ(static_cast<GLuint>(arrayBuffer), outlineVertexBuffer);
    EXPECT_EQ(static_cast<GLuint>(elementBuffer), outlineIndexBuffer);
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    // Blend factors and the GL_BLEND switch are separate state, so the factors can be set here
    // while blending itself is still off.
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(clear[0], 0.0f);
    EXPECT_EQ(clear[1], 0.0f);
    EXPECT_EQ(clear[2], 1.0f);
    EXPECT_EQ(clear[3], 1.0f);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
    // GL keeps an error until it is fetched, so this also catches one left over from InitGL, not
    // just one from the queries above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A window whose WM_CREATE never sets a pixel format gets no context.
LRESULT CALLBACK WindowProcedureWithoutPixelFormat(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning 0 lets window creation go on, so only the work WndProc would do for WM_CREATE is
    // left out.
    if (message == WM_CREATE) {
        return 0;
    }
    return WndProc(window, message, wParam, lParam);
}

// The fixture cannot be used here because its SetUp demands that InitGL succeeds. The test
// therefore repeats those steps with the other window procedure and does its own cleaning up.
TEST(SceneWithoutPixelFormat, SetUpFailsSilentlyAndFramesDrawNothing)
{
    platform_testing::Reset();
    ResetApplicationGlobals();
    platform_testing::AnswerMessageBoxes(true);
    int swaps = 0;
    // The callback holds a reference to a local variable, so it must not be called once this test
    // has returned.
    platform_testing::OnSwapBuffers([&swaps](HWND) { ++swaps; });
    ASSERT_TRUE(mainWindow.Create(GetModuleHandleA(nullptr), WindowProcedureWithoutPixelFormat, scene::windowWidth,
                                  scene::windowHeight, scene::windowTitle, true, CW_USEDEFAULT, CW_USEDEFAULT,
                                  IDC_ARROW, MAKEINTRESOURCEA(scene::iconResourceId)));

    EXPECT_FALSE(InitGL());
    EXPECT_EQ(renderContext, nullptr);
    EXPECT_TRUE(viewStack.empty());
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());

    for (int frame = 0; frame < 3; ++frame) {
        RenderFrame();
    }
    EXPECT_EQ(swaps, 0);
    EXPECT_EQ(rotationAngle, 0.0f);

    // With renderContext null, this also runs Shutdown on a scene that was never set up.
    Shutdown();
    mainWindow.Unregister();
    platform_testing::Reset();
}
