/*
 * Overwrites the listed globals one by one with default or zero values; one left off the list
 * would carry its value from test to test.
 */
#include "ApplicationGlobals.h"

#include "app/Globals.h"

void ResetApplicationGlobals()
{
    mainWindow = Window();
    basicShader = ShaderProgram();
    textureShader = ShaderProgram();
    viewStack.clear();
    screenProjection = Matrix4f();
    textureProjection = Matrix4f();
    renderContext = nullptr;
    targetTexture = 0;
    cubeVertexBuffer = 0;
    cubeTexCoordBuffer = 0;
    outlineVertexBuffer = 0;
    outlineIndexBuffer = 0;
    sourcePassOnly = false;
    rotationAngle = 0;
}
