#include "app/App.h"
#include "app/Globals.h"
#include "app/SceneConstants.h"

namespace {

void PresentFrame()
{
    HDC deviceContext = GetDC(mainWindow.GetHandle());
    SwapBuffers(deviceContext);
    ReleaseDC(mainWindow.GetHandle(), deviceContext);
}

// InitGL creates the texture last, after every step that can fail.
bool SceneIsSetUp()
{
    return targetTexture != 0;
}

}  // namespace

void RenderFrame()
{
    if (!SceneIsSetUp()) {
        // After a failed set-up: clear and present while a context is current, do nothing without one.
        if (renderContext && wglGetCurrentContext() == renderContext) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            PresentFrame();
        }
        return;
    }

    rotationAngle = rotationAngle + 0.4f;
    Matrix4f sourceModel(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    Matrix4f finalModel(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    sourceModel = sourceModel.RotateY(rotationAngle, 0);
    finalModel = finalModel.RotateY(-rotationAngle, 0);
    sourceModel = sourceModel.RotateZ(-rotationAngle, 0);
    finalModel = finalModel.RotateZ(rotationAngle, 0);

    // Source pass: the green cube with its black triangle edges in the
    // lower-left corner; the clear covers the whole buffer.
    glClearColor(0, 0, 1, 1);
    glViewport(0, 0, scene::textureSize, scene::textureSize);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    basicShader.Bind();
    basicShader.SetUniform4f("color", 0, 1, 0, 1);
    basicShader.SetUniformMatrix4fv("matVP", ((sourceModel * viewStack.back()) * textureProjection).Data(), false);

    glBindBuffer(GL_ARRAY_BUFFER, cubeVertexBuffer);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 36);

    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    basicShader.SetUniform4f("color", 0, 0, 0, 1);
    glDrawArrays(GL_TRIANGLES, 0, 36);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    if (!sourcePassOnly) {
        // The corner becomes the texture, still bound since InitGL.
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, scene::textureSize, scene::textureSize, 0);

        glEnable(GL_CULL_FACE);
        glViewport(0, 0, scene::windowWidth, scene::windowHeight);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        // Positions still come from cubeVertexBuffer through the vertex pointer set above.
        textureShader.Bind();
        glBindBuffer(GL_ARRAY_BUFFER, cubeTexCoordBuffer);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        textureShader.SetUniform1f("inv", rotationAngle * 0.1f);
        textureShader.SetUniformMatrix4fv("matVP", ((finalModel * viewStack.back()) * screenProjection).Data(), false);
        glDrawArrays(GL_TRIANGLES, 0, 36);

        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_BLEND);

        // The outline keeps the black "color" of the triangle edges above.
        basicShader.Bind();
        glLineWidth(5);
        glBindBuffer(GL_ARRAY_BUFFER, outlineVertexBuffer);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, outlineIndexBuffer);
        basicShader.SetUniformMatrix4fv("matVP", ((finalModel * viewStack.back()) * screenProjection).Data(), false);
        glDrawElements(GL_LINES, 24, GL_UNSIGNED_INT, nullptr);
        glLineWidth(1);
        glDisable(GL_BLEND);
    }

    PresentFrame();
}
