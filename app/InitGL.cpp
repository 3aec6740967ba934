#include "app/App.h"
#include "app/Globals.h"
#include "app/SceneConstants.h"

#include <vector>

static_assert(sizeof(Vector3f) == 3 * sizeof(float), "positions are uploaded as tightly packed floats");
static_assert(sizeof(Vector2f) == 2 * sizeof(float), "texture coordinates are uploaded as tightly packed floats");

namespace {

void ShowSetupFailure(const char* text)
{
    MessageBoxA(mainWindow.GetHandle(), text, mainWindow.GetTitle(), MB_OK);
}

}  // namespace

bool InitGL()
{
    HDC deviceContext = GetDC(mainWindow.GetHandle());
    renderContext = wglCreateContext(deviceContext);
    if (!renderContext) {
        return false;
    }
    // The context stays current on this device context, which is kept until Shutdown.
    if (!wglMakeCurrent(deviceContext, renderContext)) {
        return false;
    }

    Perspective(screenProjection, 35, 4.0f / 3.0f, 1, 100);
    Perspective(textureProjection, 35, 1, 1, 10);
    const Matrix4f identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    viewStack.push_back(identity.Translate(0, 0, -5, 0));

    glClearColor(0, 0, 1, 1);

    if (!basicShader.Load("basic.vp", "basic.fp")) {
        ShowSetupFailure("BASIC SHADER DID NOT LOAD");
        return false;
    }
    basicShader.Bind();
    if (!textureShader.Load("tex.vp", "tex.fp")) {
        ShowSetupFailure("TEXTURE SHADER DID NOT LOAD");
        return false;
    }

    // Two counter-clockwise triangles per face, seen from outside; every face
    // maps the whole texture the same way.
    const Vector3f cubePositions[36] = {
        {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},   {-1, 1, 1},   {1, -1, 1},  {1, 1, 1},    {1, 1, -1},  {1, -1, -1},
        {-1, -1, -1}, {1, 1, -1},  {-1, -1, -1}, {-1, 1, -1},  {-1, 1, -1}, {-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1},
        {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},    {1, -1, 1},   {1, -1, -1}, {1, 1, 1},    {1, -1, -1}, {1, 1, -1},
        {-1, 1, -1},  {-1, 1, 1},  {1, 1, 1},    {-1, 1, -1},  {1, 1, 1},   {1, 1, -1},   {1, -1, -1}, {1, -1, 1},
        {-1, -1, 1},  {1, -1, -1}, {-1, -1, 1},  {-1, -1, -1},
    };
    const Vector2f faceTexCoords[6] = {{0, 1}, {0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}};
    Vector2f cubeTexCoords[36];
    for (int vertex = 0; vertex < 36; ++vertex) {
        cubeTexCoords[vertex] = faceTexCoords[vertex % 6];
    }

    glGenBuffers(1, &cubeVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(cubePositions), cubePositions, GL_STATIC_DRAW);

    // Every draw reads its positions through the vertex array.
    glEnableClientState(GL_VERTEX_ARRAY);

    glGenBuffers(1, &cubeTexCoordBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, cubeTexCoordBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(cubeTexCoords), cubeTexCoords, GL_STATIC_DRAW);

    // Just outside the unit cube, so the outline is not hidden by its faces.
    const float o = 1.01f;
    const Vector3f outlineCorners[8] = {
        {-o, o, o}, {-o, -o, o}, {o, -o, o}, {o, o, o}, {-o, o, -o}, {-o, -o, -o}, {o, -o, -o}, {o, o, -o},
    };
    glGenBuffers(1, &outlineVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, outlineVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(outlineCorners), outlineCorners, GL_STATIC_DRAW);

    // The twelve edges as line pairs: the z = +1 square, the z = -1 square,
    // then the four edges between them.
    const GLuint outlineIndices[24] = {
        0, 1, 3, 2, 0, 3, 1, 2, 4, 5, 7, 6, 4, 7, 5, 6, 0, 4, 3, 7, 1, 5, 2, 6,
    };
    glGenBuffers(1, &outlineIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, outlineIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(outlineIndices), outlineIndices, GL_STATIC_DRAW);

    glGenTextures(1, &targetTexture);
    {
        // Transparent black until the first frame copies into it.
        const std::vector<GLubyte> zeroTexels(scene::textureSize * scene::textureSize * 4);
        glBindTexture(GL_TEXTURE_2D, targetTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, scene::textureSize, scene::textureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     zeroTexels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    glEnable(GL_LINE_SMOOTH);
    // Blending itself is switched on only around line drawing.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}
