// WinMain run in this process through Win32 calls alone, so that the same
// tests run on the Linux layer and on any other implementation of Win32.
//
// The test registers "Window Class" first with a procedure that forwards
// to WndProc; Window::Create then uses that class, as Win32 does. While the
// window is being created the procedure posts the test's input, which the
// loop takes one message per frame. The frames drawn show in rotationAngle.
// The messages the program meets are recorded with the frames drawn before
// each, so that every implementation shows the same sequence.
#include "app/App.h"
#include "app/Globals.h"

#include "../window/ClassRegistration.h"
#include "../window/MessageSequence.h"
#include "ApplicationGlobals.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Key messages as the keyboard produces them: repeat count 1, the scan
// code, bit 30 the previous key state, bit 31 set for a release.
Posted Key(UINT message, WPARAM key, DWORD scanCode, bool wasDown)
{
    const DWORD bits = 1u | scanCode << 16 | (wasDown ? 1u << 30 : 0u) | (message == WM_KEYUP ? 1u << 31 : 0u);
    return {message, key, static_cast<LPARAM>(static_cast<LONG>(bits))};
}

Posted KeyDown(WPARAM key, DWORD scanCode)
{
    return Key(WM_KEYDOWN, key, scanCode, false);
}

Posted KeyRepeat(WPARAM key, DWORD scanCode)
{
    return Key(WM_KEYDOWN, key, scanCode, true);
}

Posted KeyUp(WPARAM key, DWORD scanCode)
{
    return Key(WM_KEYUP, key, scanCode, true);
}

const DWORD spaceScanCode = 0x39;
const DWORD escapeScanCode = 0x01;
const Posted escape = KeyDown(VK_ESCAPE, escapeScanCode);
const Posted spaceDownForSequence = KeyDown(VK_SPACE, spaceScanCode);
const Posted spaceUpForSequence = KeyUp(VK_SPACE, spaceScanCode);

// Frames drawn so far: every frame advances the spin by 0.4 degrees.
int RenderedFrames()
{
    int count = 0;
    for (float angle = 0; angle < rotationAngle; angle = angle + 0.4f) {
        ++count;
    }
    return count;
}

// A queued message that reached the window, with the state around it.
struct Handled {
    UINT message;
    WPARAM wParam;
    int framesBefore;
    bool sourcePassOnlyBefore;
    bool sourcePassOnlyAfter;
};

std::vector<Posted> input;
int quitCodeOnCreate = 0;
// Off: WM_CREATE does not reach WndProc, so no pixel format is set and
// InitGL fails at context creation.
bool setPixelFormat = true;
std::vector<std::string> sequence;
std::vector<Handled> handled;
int pixelFormatAfterCreate = 0;
HGLRC contextWhileRunning = nullptr;
GLuint basicProgramWhileRunning = 0;

LRESULT CALLBACK TestProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool queued = message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_CLOSE;
    const size_t index = handled.size();
    const std::string name = RecordedName(message, wParam);
    if (!name.empty()) {
        sequence.push_back(name + " @" + std::to_string(RenderedFrames()));
    }
    if (queued) {
        contextWhileRunning = renderContext;
        basicProgramWhileRunning = basicShader.program;
        handled.push_back({message, wParam, RenderedFrames(), sourcePassOnly, sourcePassOnly});
    }
    const LRESULT result = message == WM_CREATE && !setPixelFormat ? 0 : WndProc(window, message, wParam, lParam);
    if (queued) {
        handled[index].sourcePassOnlyAfter = sourcePassOnly;
    }
    if (message == WM_CREATE) {
        HDC deviceContext = GetDC(window);
        pixelFormatAfterCreate = GetPixelFormat(deviceContext);
        ReleaseDC(window, deviceContext);
        for (const Posted& posted : input) {
            PostMessageA(window, posted.message, posted.wParam, posted.lParam);
        }
        if (quitCodeOnCreate != 0) {
            PostQuitMessage(quitCodeOnCreate);
        }
    }
    return result;
}

class LoopWin32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        input.clear();
        quitCodeOnCreate = 0;
        setPixelFormat = true;
        sequence.clear();
        handled.clear();
        pixelFormatAfterCreate = 0;
        contextWhileRunning = nullptr;
        basicProgramWhileRunning = 0;
        ASSERT_TRUE(RegisterWindowClass(TestProcedure));
    }

    // Takes what the end of the process would: the window that Escape leaves,
    // its class, and the quit message its destruction posts.
    void TearDown() override
    {
        if (IsWindow(mainWindow.GetHandle())) {
            DestroyWindow(mainWindow.GetHandle());
        }
        UnregisterClassA("Window Class", GetModuleHandleA(nullptr));
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        ResetApplicationGlobals();
    }

    int Run(const std::vector<Posted>& posted)
    {
        input = posted;
        return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW);
    }

    // The scene was set up: a context and the basic program while the loop ran.
    static void ExpectSetUp()
    {
        EXPECT_NE(contextWhileRunning, nullptr);
        EXPECT_NE(basicProgramWhileRunning, 0u);
    }

    // One message a frame, then the iteration that takes WM_QUIT still draws.
    static void ExpectOneMoreFrameAfterTheLastMessage()
    {
        ASSERT_FALSE(handled.empty());
        for (size_t i = 0; i < handled.size(); ++i) {
            EXPECT_EQ(handled[i].framesBefore, handled[0].framesBefore + static_cast<int>(i))
                << "message " << i << " (" << handled[i].message << ")";
        }
        EXPECT_EQ(RenderedFrames(), handled.back().framesBefore + 2);
    }
};

// The globals as the process starts, read before any test runs.
struct StartingGlobals : ::testing::Environment {
    void SetUp() override
    {
        window = mainWindow.GetHandle();
        basicProgram = basicShader.program;
        textureProgram = textureShader.program;
        viewStackEmpty = viewStack.empty();
        screen = screenProjection;
        texture = textureProjection;
        context = renderContext;
        sourcePass = sourcePassOnly;
        angle = rotationAngle;
    }

    HWND window = nullptr;
    GLuint basicProgram = 0;
    GLuint textureProgram = 0;
    bool viewStackEmpty = false;
    Matrix4f screen;
    Matrix4f texture;
    HGLRC context = nullptr;
    bool sourcePass = false;
    float angle = 0;
};
StartingGlobals* const startingGlobals =
    static_cast<StartingGlobals*>(::testing::AddGlobalTestEnvironment(new StartingGlobals));

TEST(Globals, StartEmpty)
{
    const Matrix4f identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    const StartingGlobals& start = *startingGlobals;
    EXPECT_EQ(start.window, nullptr);
    EXPECT_EQ(start.basicProgram, 0u);
    EXPECT_EQ(start.textureProgram, 0u);
    EXPECT_TRUE(start.viewStackEmpty);
    EXPECT_TRUE(start.screen == identity);
    EXPECT_TRUE(start.texture == identity);
    EXPECT_EQ(start.context, nullptr);
    EXPECT_FALSE(start.sourcePass);
    EXPECT_EQ(start.angle, 0.0f);
}

TEST_F(LoopWin32Test, TheWindowHasADoubleBufferedPixelFormatFromItsCreation)
{
    EXPECT_EQ(Run({escape}), 1);

    ASSERT_NE(pixelFormatAfterCreate, 0);
    HDC deviceContext = GetDC(mainWindow.GetHandle());
    PIXELFORMATDESCRIPTOR format = {};
    DescribePixelFormat(deviceContext, pixelFormatAfterCreate, sizeof format, &format);
    EXPECT_EQ(GetPixelFormat(deviceContext), pixelFormatAfterCreate);
    ReleaseDC(mainWindow.GetHandle(), deviceContext);
    EXPECT_EQ(format.dwFlags & pixelFormatDescriptor.dwFlags, pixelFormatDescriptor.dwFlags);
    EXPECT_GE(format.cColorBits, 24);
    EXPECT_GE(format.cDepthBits, 16);
    EXPECT_EQ(format.cStencilBits, 8);
}

TEST_F(LoopWin32Test, TheWindowIsTheFramedDemoWindow)
{
    EXPECT_EQ(Run({escape}), 1);

    // Escape leaves the window as it was shown.
    const HWND window = mainWindow.GetHandle();
    char text[128] = {};
    GetWindowTextA(window, text, sizeof text);
    EXPECT_EQ(std::string(text), "Orvane Demo!");
    RECT rect = {};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.right - rect.left, 1024);
    EXPECT_EQ(rect.bottom - rect.top, 768);
    // Win32 adds style bits of its own (WS_CLIPSIBLINGS); the frame is the program's.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & (WS_OVERLAPPEDWINDOW | WS_POPUP),
              static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(IsWindowVisible(window));
    ExpectSetUp();
}

TEST_F(LoopWin32Test, EscapeEndsTheLoopAfterOneMoreFrameAndShutsDown)
{
    EXPECT_EQ(Run({KeyDown(VK_RETURN, 0x1C), KeyUp(VK_RETURN, 0x1C), escape, KeyUp(VK_ESCAPE, escapeScanCode)}), 1);

    ExpectSetUp();
    ExpectOneMoreFrameAfterTheLastMessage();
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // Shutdown deleted the context: deleting it again fails.
    EXPECT_NE(renderContext, nullptr);
    EXPECT_FALSE(wglDeleteContext(renderContext));
    EXPECT_EQ(basicShader.program, 0u);
    // Escape does not destroy the window, so the class cannot be unregistered.
    EXPECT_TRUE(IsWindow(mainWindow.GetHandle()));
    EXPECT_TRUE(WindowClassIsRegistered());
}

TEST_F(LoopWin32Test, ClosingTheWindowEndsTheLoopAndTheClassIsUnregistered)
{
    EXPECT_EQ(Run({{WM_CLOSE, 0, 0}}), 1);

    ExpectSetUp();
    ExpectOneMoreFrameAfterTheLastMessage();
    EXPECT_FALSE(IsWindow(mainWindow.GetHandle()));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(WindowClassIsRegistered());
}

TEST_F(LoopWin32Test, AQuitCodeOtherThanZeroStillReturnsOne)
{
    quitCodeOnCreate = 7;

    EXPECT_EQ(Run({}), 1);

    // The first iteration takes the quit message and still draws.
    EXPECT_EQ(RenderedFrames(), 1);
    EXPECT_TRUE(handled.empty());
}

// Window::Create's messages, then one queued message per frame; the key-up
// and the quit each come one frame later.
TEST_F(LoopWin32Test, CreateAndTheFirstFramesMeetWin32sMessagesInOrder)
{
    EXPECT_EQ(Run({spaceDownForSequence, spaceUpForSequence, escape}), 1);

    const std::vector<std::string> expected = {
        "WM_NCCREATE @0", "WM_CREATE @0", "WM_SHOWWINDOW 1 @0", "WM_ACTIVATE 1 @0", "WM_SIZE @0",
        "WM_MOVE @0",     "WM_PAINT @0",  "WM_KEYDOWN 32 @0",   "WM_KEYUP 32 @1",   "WM_KEYDOWN 27 @2"};
    EXPECT_EQ(sequence, expected);
    // At least the iteration that takes the quit draws; on Wine the thread's
    // own hidden windows (its input method's) take messages of their own.
    EXPECT_GE(RenderedFrames(), 4);
}

// "OPENGL DID NOT INIT" is up before the loop: its own message loop
// dispatches the queued keys to WndProc, Escape's quit closes it and is
// posted again, and the program's loop then takes it at once (frames after
// a failed set-up draw nothing, so none are counted here).
TEST_F(LoopWin32Test, TheSetupFailureBoxDispatchesUntilEscapeQuits)
{
    setPixelFormat = false;

    EXPECT_EQ(Run({spaceDownForSequence, escape}), 1);

    EXPECT_EQ(contextWhileRunning, nullptr);
    // The box's loop translates keys too: on Win32 a WM_CHAR follows each.
    std::vector<Handled> keyDowns;
    for (const Handled& message : handled) {
        if (message.message == WM_KEYDOWN) {
            keyDowns.push_back(message);
        }
    }
    ASSERT_EQ(keyDowns.size(), 2u);
    EXPECT_EQ(keyDowns[0].wParam, static_cast<WPARAM>(VK_SPACE));
    EXPECT_EQ(keyDowns[0].framesBefore, 0);
    EXPECT_EQ(keyDowns[1].wParam, static_cast<WPARAM>(VK_ESCAPE));
    EXPECT_EQ(keyDowns[1].framesBefore, 0);
    EXPECT_TRUE(sourcePassOnly);
}

struct SpaceCase {
    const char* name;
    std::vector<Posted> keys;
    bool sourcePassOnly;
};

void PrintTo(const SpaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpaceBarTest : public LoopWin32Test, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(SpaceBarTest, EveryKeyDownFlipsTheSourcePassBetweenFrames)
{
    std::vector<Posted> keys = GetParam().keys;
    keys.push_back(escape);

    EXPECT_EQ(Run(keys), 1);

    EXPECT_EQ(sourcePassOnly, GetParam().sourcePassOnly);
    ExpectOneMoreFrameAfterTheLastMessage();
    ASSERT_FALSE(handled.empty());
    EXPECT_FALSE(handled.front().sourcePassOnlyBefore);
    for (const Handled& message : handled) {
        const bool spaceDown = message.message == WM_KEYDOWN && message.wParam == VK_SPACE;
        EXPECT_EQ(message.sourcePassOnlyAfter != message.sourcePassOnlyBefore, spaceDown)
            << "message " << message.message << " key " << message.wParam;
    }
}

const Posted spaceDown = KeyDown(VK_SPACE, spaceScanCode);
const Posted spaceRepeat = KeyRepeat(VK_SPACE, spaceScanCode);
const Posted spaceUp = KeyUp(VK_SPACE, spaceScanCode);

INSTANTIATE_TEST_SUITE_P(
    Keys, SpaceBarTest,
    ::testing::Values(
        SpaceCase{"OnePress", {spaceDown, spaceUp}, true},
        SpaceCase{"TwoPresses", {spaceDown, spaceUp, spaceDown, spaceUp}, false},
        SpaceCase{"HeldWithTwoRepeats", {spaceDown, spaceRepeat, spaceRepeat, spaceUp}, true},
        SpaceCase{"HeldWithThreeRepeats", {spaceDown, spaceRepeat, spaceRepeat, spaceRepeat, spaceUp}, false},
        SpaceCase{"KeyUpsOnly", {spaceUp, spaceUp, spaceUp}, false},
        SpaceCase{"OtherKeys", {KeyDown(VK_RETURN, 0x1C), KeyUp(VK_RETURN, 0x1C), KeyDown(VK_F1, 0x3B)}, false}),
    [](const ::testing::TestParamInfo<SpaceCase>& info) { return info.param.name; });

}  // namespace
