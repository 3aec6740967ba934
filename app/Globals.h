#ifndef ORVANE_APP_GLOBALS_H
#define ORVANE_APP_GLOBALS_H

#include <windows.h>
#include <epoxy/gl.h>

#include <deque>

#include <orvane/math/Matrix4f.h>
#include <orvane/math/Vector2f.h>
#include <orvane/math/Vector3f.h>
#include "shader/ShaderProgram.h"
#include "window/Window.h"

// The math library's names the application uses.
using orvane::Matrix4f;
using orvane::Perspective;
using orvane::Vector2f;
using orvane::Vector3f;

// The application's state, alive for the whole process. InitGL fills it,
// RenderFrame draws from it and Shutdown releases its GL objects.
extern Window mainWindow;
extern ShaderProgram basicShader;
extern ShaderProgram textureShader;
extern std::deque<Matrix4f> viewStack;
extern Matrix4f screenProjection;
extern Matrix4f textureProjection;

extern HGLRC renderContext;
extern GLuint targetTexture;
extern GLuint cubeVertexBuffer;
extern GLuint cubeTexCoordBuffer;
extern GLuint outlineVertexBuffer;
extern GLuint outlineIndexBuffer;
// When true, frames show only the source pass.
extern bool sourcePassOnly;
// Spin angle in degrees, advanced every frame and never wrapped.
extern float rotationAngle;

// 32-bit colour, 16-bit depth, 8-bit stencil, double-buffered OpenGL.
extern const PIXELFORMATDESCRIPTOR pixelFormatDescriptor;

#endif
