#include "app/Globals.h"
#include "app/SceneConstants.h"

// Constructed in this order before WinMain runs, destroyed in reverse after it returns.
Window mainWindow;
ShaderProgram basicShader;
ShaderProgram textureShader;
std::deque<Matrix4f> viewStack;
Matrix4f screenProjection(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
Matrix4f textureProjection(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

HGLRC renderContext = nullptr;
GLuint targetTexture = 0;
GLuint cubeVertexBuffer = 0;
GLuint cubeTexCoordBuffer = 0;
GLuint outlineVertexBuffer = 0;
GLuint outlineIndexBuffer = 0;
bool sourcePassOnly = false;
float rotationAngle = 0;

const PIXELFORMATDESCRIPTOR pixelFormatDescriptor = {
    sizeof(PIXELFORMATDESCRIPTOR),
    1,
    PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
    PFD_TYPE_RGBA,
    scene::colourBits,
    0,
    0,
    0,
    0,
    0,
    0,
    0,
    0,  // colour bits and shifts per channel: any
    0,
    0,
    0,
    0,
    0,  // no accumulation buffer
    scene::depthBits,
    scene::stencilBits,
    0,
    PFD_MAIN_PLANE,
    0,
    0,
    0,
    0,
};
