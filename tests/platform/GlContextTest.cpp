// Pixel formats and WGL: a legacy context on the window's surface in which
// GLSL 1.10 with gl_Vertex compiles, contexts never made current behind the
// program's back or without a version libepoxy can read, and drawing after
// the window is gone doing no harm.
#include "WindowFixture.h"

#include <epoxy/gl.h>

#include <string>

namespace {

// Exercises the path from a window's pixel format through its device context to a current WGL
// context, then draws, reads back or swaps through it. A window made with programFormat is ready
// for wglCreateContext, while one made without needs SetPixelFormat first. The current context is
// state shared by the calls on a thread, so tests check it after creating, refusing and deleting,
// and TearDown clears it for the next test. Shader and drawing calls need MakeCurrentContext, or a
// direct wglMakeCurrent, before them.
class GlContext : public WindowFixture {
protected:
    // Releases the context before the base class cleans up, so that no context is still current on
    // a window while the fixture is taken down.
    void TearDown() override
    {
        wglMakeCurrent(nullptr, nullptr);
        WindowFixture::TearDown();
    }

    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in
    // a function that returns a handle. After a failure the caller still gets the handle, which
    // may be null.
    HGLRC MakeCurrentContext(HWND window)
    {
        HDC deviceContext = GetDC(window);
        HGLRC context = wglCreateContext(deviceContext);
        EXPECT_NE(context, nullptr);
        EXPECT_TRUE(wglMakeCurrent(deviceContext, context));
        return context;
    }
};

// Needs a current context. The status starts at 0, so a query that writes nothing counts as a
// failed compile, and the shader is deleted on both outcomes.
bool Compiles(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glDeleteShader(shader);
    return compiled == GL_TRUE;
}

}  // namespace

TEST_F(GlContext, LegacyContextCompilesGlsl110WithGlVertex)
{
    HWND window = MakeWindow(&programFormat);
    ASSERT_NE(window, nullptr);
    HGLRC context = MakeCurrentContext(window);
    EXPECT_EQ(wglGetCurrentContext(), context);
    EXPECT_TRUE(Compiles(GL_VERTEX_SHADER,
                         "#version 110\nuniform mat4 matVP;\nvoid main() { gl_Position = matVP * gl_Vertex; }\n"));
    EXPECT_TRUE(Compiles(GL_FRAGMENT_SHADER, "#version 110\nvoid main() { gl_FragColor = vec4(1.0); }\n"));
    // An undeclared name must fail, which shows that the two successes above are real answers from
    // the compiler.
    EXPECT_FALSE(Compiles(GL_VERTEX_SHADER, "#version 110\nvoid main() { gl_Position = undefinedName; }\n"));
    // The context is still current here; deleting it must also leave the thread without one.
    EXPECT_TRUE(wglDeleteContext(context));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

struct VersionCase {
    const char* version;
    bool usable;
};

// libepoxy reads "major.minor", after an "OpenGL ES" prefix, and aborts on
// anything else.
TEST_F(GlContext, MadeCurrentOnlyWithAVersionLibepoxyCanRead)
{
    // The refused strings each lack part of the number: "two.one" has the dot but no digits, and
    // "4 (Core Profile)" has a major version but no minor one. Text after the number does no harm.
    const VersionCase cases[] = {{"", false},
                                 {"OpenGL", false},
                                 {"two.one Mesa", false},
                                 {"4 (Core Profile)", false},
                                 {"2.1 Mesa 22.3.6", true},
                                 {"4.6 (Compatibility Profile) Mesa 22.3.6", true},
                                 {"OpenGL ES 3.2 Mesa 22.3.6", true}};
    HWND window = MakeWindow(&programFormat);
    HDC deviceContext = GetDC(window);
    HGLRC context = wglCreateContext(deviceContext);
    ASSERT_NE(context, nullptr);
    for (const VersionCase& c : cases) {
        // Made current with the real version first, so the second call, under the substituted
        // version, is what decides the result. A refusal must also drop the context that was
        // current until then.
        ASSERT_TRUE(wglMakeCurrent(deviceContext, context));
        platform_testing::AnswerGlVersion(c.version);
        EXPECT_EQ(wglMakeCurrent(deviceContext, context), c.usable ? TRUE : FALSE) << '"' << c.version << '"';
        EXPECT_EQ(wglGetCurrentContext(), c.usable ? context : nullptr) << '"' << c.version << '"';
        // Null brings back the real version string; without it the next round's first
        // wglMakeCurrent would still see the substituted one.
        platform_testing::AnswerGlVersion(nullptr);
    }
    ASSERT_TRUE(wglMakeCurrent(deviceContext, context));
    EXPECT_NE(glGetString(GL_VERSION), nullptr);
}

TEST_F(GlContext, ClearedBackBufferIsReadBeforeTheSwap)
{
    HWND window = MakeWindow(&programFormat, 64, 64);
    MakeCurrentContext(window);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    int swaps = 0;
    unsigned char pixel[4] = {};
    // The hook runs within SwapBuffers, before the buffers change places. Afterwards the back
    // buffer's contents are undefined, so the pixel has to be read here.
    platform_testing::OnSwapBuffers([&](HWND swapped) {
        EXPECT_EQ(swapped, window);
        ++swaps;
        glReadBuffer(GL_BACK);
        glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    });
    EXPECT_TRUE(SwapBuffers(GetDC(window)));
    EXPECT_EQ(swaps, 1);
    // Green was cleared at full strength, so the bytes are 0, 255, 0. Alpha is left unchecked
    // because a surface may have no alpha bits.
    EXPECT_EQ(pixel[0], 0);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[2], 0);
}

TEST_F(GlContext, SurfaceHasAtLeastTheRequestedBits)
{
    HWND window = MakeWindow(&programFormat);
    HDC deviceContext = GetDC(window);
    const int format = GetPixelFormat(deviceContext);
    ASSERT_GT(format, 0);
    PIXELFORMATDESCRIPTOR surface{};
    // DescribePixelFormat returns the highest format index, so the result can be no smaller than
    // the format asked about.
    EXPECT_GE(DescribePixelFormat(deviceContext, format, sizeof(surface), &surface), format);
    EXPECT_GE(surface.cDepthBits, 16);
    EXPECT_GE(surface.cStencilBits, 8);
    EXPECT_EQ(surface.cRedBits, 8);
    EXPECT_NE(surface.dwFlags & PFD_DOUBLEBUFFER, 0u);
    // Asking about the surface must not leave a context current.
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST_F(GlContext, PixelFormatIsSetOnce)
{
    HWND window = MakeWindow(&programFormat);
    HDC deviceContext = GetDC(window);
    const int format = GetPixelFormat(deviceContext);
    PIXELFORMATDESCRIPTOR other = programFormat;
    // A different depth makes ChoosePixelFormat return another index, which the refusal below
    // relies on.
    other.cDepthBits = 24;
    const int otherFormat = ChoosePixelFormat(deviceContext, &other);
    EXPECT_NE(otherFormat, format);
    EXPECT_FALSE(SetPixelFormat(deviceContext, otherFormat, &other));
    // Setting the format the window already has succeeds again; only a change to another one is
    // refused.
    EXPECT_TRUE(SetPixelFormat(deviceContext, format, &programFormat));
    EXPECT_EQ(GetPixelFormat(deviceContext), format);
}

TEST_F(GlContext, PixelFormatSetAfterCreationAlsoGivesAContext)
{
    HWND window = MakeWindow();
    HDC deviceContext = GetDC(window);
    // Without a pixel format there is nothing to build a context from, so creation gives null.
    EXPECT_EQ(wglCreateContext(deviceContext), nullptr);
    // Shown before the format is set, so the visibility check below tells whether setting it hid
    // the window.
    ShowWindow(window, SW_SHOW);
    ASSERT_TRUE(SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &programFormat), &programFormat));
    EXPECT_TRUE(IsWindowVisible(window));
    MakeCurrentContext(window);
    EXPECT_TRUE(Compiles(GL_FRAGMENT_SHADER, "#version 110\nvoid main() { gl_FragColor = vec4(1.0); }\n"));
}

TEST_F(GlContext, CreatingAContextLeavesTheCurrentOneCurrent)
{
    HWND window = MakeWindow(&programFormat);
    HDC deviceContext = GetDC(window);
    HGLRC first = wglCreateContext(deviceContext);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    ASSERT_TRUE(wglMakeCurrent(deviceContext, first));
    HGLRC second = wglCreateContext(deviceContext);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), first);
    // A null context releases the current one even when a device context is passed with it.
    EXPECT_TRUE(wglMakeCurrent(deviceContext, nullptr));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_TRUE(wglDeleteContext(second));
    EXPECT_TRUE(wglDeleteContext(first));
    // A handle is good for one deletion; a second try, like a null handle, reports failure.
    EXPECT_FALSE(wglDeleteContext(first));
    EXPECT_FALSE(wglDeleteContext(nullptr));
}

TEST_F(GlContext, DrawingAndSwappingAfterTheWindowIsGoneDoNoHarm)
{
    HWND window = MakeWindow(&programFormat);
    ShowWindow(window, SW_SHOW);
    HDC deviceContext = GetDC(window);
    HGLRC context = MakeCurrentContext(window);
    std::vector<HWND> swapped;
    platform_testing::OnSwapBuffers([&](HWND target) { swapped.push_back(target); });
    ::testing::internal::CaptureStderr();
    // The default handling of WM_CLOSE destroys the window while its context is still current.
    DefWindowProcA(window, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindow(window));
    // Two frames, so that the state left by the first failed swap is drawn on as well.
    for (int frame = 0; frame < 2; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, 1, 1);
        glDeleteTextures(1, &texture);
        glFinish();
        EXPECT_FALSE(SwapBuffers(deviceContext));
    }
    // The hook is still told of both swaps, with the old window handle, although SwapBuffers
    // returned false each time.
    EXPECT_EQ(swapped, (std::vector<HWND>{window, window}));
    EXPECT_EQ(GetDC(window), nullptr);
    // The native window outlives its HWND as long as the context is current on it, and goes once
    // the context is released below.
    EXPECT_EQ(NativeWindows().size(), 1u);
    EXPECT_TRUE(wglMakeCurrent(nullptr, nullptr));
    EXPECT_TRUE(NativeWindows().empty());
    EXPECT_TRUE(wglDeleteContext(context));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Win32 counts the device contexts taken and not given back; past the
// process's default quota of 10,000 GDI objects GetDC fails.
TEST_F(GlContext, DeviceContextsAreCountedUntilGivenBackAndRunOutAtTheQuota)
{
    HWND window = MakeWindow(&programFormat);
    HWND other = MakeWindow(&programFormat);
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(window), 0);
    HDC deviceContext = GetDC(window);
    GetDC(window);
    GetDC(other);
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(window), 2);
    EXPECT_EQ(ReleaseDC(window, deviceContext), 1);
    // Both GetDC calls on this window are given back through the same handle, since a window's
    // device context handle is the same each time. The third release finds none outstanding and
    // returns 0.
    EXPECT_EQ(ReleaseDC(window, deviceContext), 1);
    EXPECT_EQ(ReleaseDC(window, deviceContext), 0);
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(window), 0);
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(other), 1);

    // The other window holds one, and this loop takes 9,999 more, for 10,000 in total. The next
    // GetDC fails for any window, the null one included, because the quota is shared.
    for (int taken = 1; taken < 10000; ++taken) {
        ASSERT_NE(GetDC(window), nullptr) << taken;
    }
    EXPECT_EQ(GetDC(window), nullptr);
    EXPECT_EQ(GetDC(nullptr), nullptr);
    // Giving one back makes room for exactly one more.
    ReleaseDC(window, deviceContext);
    EXPECT_EQ(GetDC(window), deviceContext);

    // Destroying the window returns all it had taken, which frees the quota for the other window.
    DestroyWindow(window);
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(window), 0);
    EXPECT_NE(GetDC(other), nullptr);
}
