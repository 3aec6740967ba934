#include "app/App.h"
#include "app/Globals.h"

#include <platform_testing.h>

#include "../window/ClassRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Gives up a run that should have ended long before.
const int frameLimit = 600;

struct Key {
    int virtualKey;
    bool down;
    bool repeat;
};

// Runs WinMain in this process, standing in for the user through the layer's
// test controls: input is injected at given frames, and every frame and
// dispatched message is recorded.
class LoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_testing::Reset();
        platform_testing::AnswerMessageBoxes(true);
        platform_testing::OnSwapBuffers([this](HWND window) { OnFrame(window); });
        platform_testing::OnDispatchMessage([this](const MSG& message) {
            ++dispatchesSinceFrame;
            dispatched.push_back(message.message);
            if (message.message == WM_QUIT) {
                framesBeforeQuit.push_back(RenderedFrames());
            }
        });
    }
    void TearDown() override { platform_testing::Reset(); }

    // The action runs right after the given frame (counted from 1) is drawn.
    void AfterFrame(int frame, std::function<void(HWND)> action) { actions[frame] = std::move(action); }

    void PressKeys(int frame, const std::vector<Key>& keys)
    {
        AfterFrame(frame, [keys](HWND window) {
            for (const Key& key : keys) {
                platform_testing::PushKey(window, key.virtualKey, key.down, key.repeat);
            }
        });
    }

    int Run() { return WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOW); }

    // Frames drawn so far, swapped or not (a window already destroyed shows
    // none): every frame advances the spin by 0.4 degrees.
    static int RenderedFrames()
    {
        int count = 0;
        for (float angle = 0; angle < rotationAngle; angle = angle + 0.4f) {
            ++count;
        }
        return count;
    }

    void ExpectOneMoreFrameAfterQuit() const
    {
        ASSERT_EQ(framesBeforeQuit.size(), 1u);
        EXPECT_EQ(RenderedFrames(), framesBeforeQuit[0] + 1);
    }

    int frames = 0;
    std::vector<int> dispatchesBeforeFrame;
    std::vector<bool> sourcePassOnlyAtFrame;
    std::vector<UINT> dispatched;
    std::vector<int> framesBeforeQuit;

private:
    void OnFrame(HWND window)
    {
        ++frames;
        dispatchesBeforeFrame.push_back(dispatchesSinceFrame);
        dispatchesSinceFrame = 0;
        sourcePassOnlyAtFrame.push_back(sourcePassOnly);
        const auto action = actions.find(frames);
        if (action != actions.end()) {
            action->second(window);
        }
        if (frames == frameLimit) {
            ADD_FAILURE() << "the loop did not end";
            PostQuitMessage(0);
        }
    }

    int dispatchesSinceFrame = 0;
    std::map<int, std::function<void(HWND)>> actions;
};


TEST(Globals, StartEmpty)
{
    const Matrix4f identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(mainWindow.GetHandle(), nullptr);
    EXPECT_EQ(basicShader.program, 0u);
    EXPECT_EQ(textureShader.program, 0u);
    EXPECT_TRUE(viewStack.empty());
    EXPECT_TRUE(screenProjection == identity);
    EXPECT_TRUE(textureProjection == identity);
    EXPECT_EQ(renderContext, nullptr);
    EXPECT_FALSE(sourcePassOnly);
    EXPECT_EQ(rotationAngle, 0.0f);
}

TEST_F(LoopTest, TheWindowHasADoubleBufferedPixelFormatFromItsCreation)
{
    PIXELFORMATDESCRIPTOR format = {};
    int formatIndex = 0;
    AfterFrame(1, [&](HWND window) {
        HDC deviceContext = GetDC(window);
        formatIndex = GetPixelFormat(deviceContext);
        DescribePixelFormat(deviceContext, formatIndex, sizeof format, &format);
        ReleaseDC(window, deviceContext);
        platform_testing::PushKey(window, VK_ESCAPE, true, false);
    });

    EXPECT_EQ(Run(), 1);

    EXPECT_NE(formatIndex, 0);
    EXPECT_EQ(format.dwFlags & pixelFormatDescriptor.dwFlags, pixelFormatDescriptor.dwFlags);
    EXPECT_GE(format.cColorBits, 24);
    EXPECT_GE(format.cDepthBits, 16);
    EXPECT_EQ(format.cStencilBits, 8);
}

TEST_F(LoopTest, TheWindowIsTheFramedDemoWindow)
{
    std::string title;
    RECT rect = {};
    LONG style = 0;
    bool visible = false;
    AfterFrame(1, [&](HWND window) {
        char text[128] = {};
        GetWindowTextA(window, text, sizeof text);
        title = text;
        GetWindowRect(window, &rect);
        style = GetWindowLongA(window, GWL_STYLE);
        visible = IsWindowVisible(window);
        platform_testing::PushKey(window, VK_ESCAPE, true, false);
    });

    EXPECT_EQ(Run(), 1);

    EXPECT_EQ(title, "Orvane Demo!");
    EXPECT_EQ(rect.right - rect.left, 1024);
    EXPECT_EQ(rect.bottom - rect.top, 768);
    EXPECT_EQ(style & ~WS_VISIBLE, WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

TEST_F(LoopTest, EveryIterationDrawsOneFrameAndHandlesAtMostOneMessage)
{
    AfterFrame(3, [](HWND window) {
        for (int i = 0; i < 5; ++i) {
            PostMessageA(window, WM_KEYUP, VK_RETURN, 0);
        }
    });
    PressKeys(20, {{VK_ESCAPE, true, false}});

    EXPECT_EQ(Run(), 1);

    ASSERT_GE(frames, 21);
    EXPECT_TRUE(std::all_of(dispatchesBeforeFrame.begin(), dispatchesBeforeFrame.end(),
                            [](int count) { return count <= 1; }));
    // The five queued messages take the five frames after they were posted;
    // then frames go on with nothing to handle.
    for (int frame = 4; frame <= 8; ++frame) {
        EXPECT_EQ(dispatchesBeforeFrame[frame - 1], 1) << "frame " << frame;
    }
    for (int frame = 9; frame <= 20; ++frame) {
        EXPECT_EQ(dispatchesBeforeFrame[frame - 1], 0) << "frame " << frame;
    }
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), static_cast<UINT>(WM_KEYUP)), 5);
}

TEST_F(LoopTest, EscapeEndsTheLoopAfterOneMoreFrameAndShutsDown)
{
    PressKeys(5, {{VK_ESCAPE, true, false}});
    HWND shownWindow = nullptr;
    AfterFrame(1, [&](HWND window) { shownWindow = window; });

    EXPECT_EQ(Run(), 1);

    ExpectOneMoreFrameAfterQuit();
    EXPECT_GE(frames, 6);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    // Escape does not destroy the window, so the class cannot be unregistered.
    EXPECT_EQ(shownWindow, mainWindow.GetHandle());
    EXPECT_TRUE(IsWindow(mainWindow.GetHandle()));
    EXPECT_TRUE(WindowClassIsRegistered());
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

TEST_F(LoopTest, TheClassIsUnregisteredAfterTheLoopOnceTheWindowIsGone)
{
    PressKeys(5, {{VK_ESCAPE, true, false}});
    // Destroying the window during the last frame leaves Unregister free to succeed.
    platform_testing::OnDispatchMessage([this](const MSG& message) {
        if (message.message == WM_QUIT) {
            DestroyWindow(message.hwnd ? message.hwnd : mainWindow.GetHandle());
        }
    });

    EXPECT_EQ(Run(), 1);

    EXPECT_FALSE(WindowClassIsRegistered());
}

TEST_F(LoopTest, ClosingTheWindowEndsTheLoopLikeEscape)
{
    AfterFrame(4, [](HWND window) { platform_testing::PushCloseRequest(window); });

    EXPECT_EQ(Run(), 1);

    ExpectOneMoreFrameAfterQuit();
    EXPECT_NE(std::find(dispatched.begin(), dispatched.end(), static_cast<UINT>(WM_CLOSE)), dispatched.end());
    EXPECT_FALSE(IsWindow(mainWindow.GetHandle()));
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_FALSE(WindowClassIsRegistered());
    for (const auto& box : platform_testing::RecordedMessageBoxes()) {
        ADD_FAILURE() << "box: " << box.text;
    }
}

TEST_F(LoopTest, AQuitCodeOtherThanZeroStillReturnsOne)
{
    AfterFrame(2, [](HWND) { PostQuitMessage(7); });

    EXPECT_EQ(Run(), 1);

    ExpectOneMoreFrameAfterQuit();
}

struct SpaceCase {
    const char* name;
    std::vector<Key> keys;
    bool sourcePassOnly;
};

void PrintTo(const SpaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class SpaceBarTest : public LoopTest, public ::testing::WithParamInterface<SpaceCase> {};

TEST_P(SpaceBarTest, EveryKeyDownFlipsTheSourcePassBetweenFrames)
{
    PressKeys(3, GetParam().keys);
    PressKeys(30, {{VK_ESCAPE, true, false}});

    EXPECT_EQ(Run(), 1);

    EXPECT_EQ(sourcePassOnly, GetParam().sourcePassOnly);
    // One message per frame: each space-bar key-down shows as one change
    // between consecutive frames, and nothing else changes the flag.
    const auto spaceDowns = std::count_if(GetParam().keys.begin(), GetParam().keys.end(),
                                          [](const Key& key) { return key.virtualKey == VK_SPACE && key.down; });
    int changes = 0;
    for (size_t frame = 1; frame < sourcePassOnlyAtFrame.size(); ++frame) {
        changes += sourcePassOnlyAtFrame[frame] != sourcePassOnlyAtFrame[frame - 1];
    }
    EXPECT_EQ(changes, spaceDowns);
    EXPECT_FALSE(sourcePassOnlyAtFrame.front());
}

const Key spaceDown = {VK_SPACE, true, false};
const Key spaceRepeat = {VK_SPACE, true, true};
const Key spaceUp = {VK_SPACE, false, false};

INSTANTIATE_TEST_SUITE_P(
    Keys, SpaceBarTest,
    ::testing::Values(SpaceCase{"OnePress", {spaceDown, spaceUp}, true},
                      SpaceCase{"TwoPresses", {spaceDown, spaceUp, spaceDown, spaceUp}, false},
                      SpaceCase{"HeldWithTwoRepeats", {spaceDown, spaceRepeat, spaceRepeat, spaceUp}, true},
                      SpaceCase{"HeldWithThreeRepeats", {spaceDown, spaceRepeat, spaceRepeat, spaceRepeat, spaceUp},
                                false},
                      SpaceCase{"KeyUpsOnly", {spaceUp, spaceUp, spaceUp}, false},
                      SpaceCase{"OtherKeys", {{VK_RETURN, true, false}, {VK_RETURN, false, false}, {VK_F1, true, false}},
                                false}),
    [](const ::testing::TestParamInfo<SpaceCase>& info) { return info.param.name; });

TEST_F(LoopTest, AWindowThatCannotBeCreatedShowsOneBoxAndReturnsMinusOne)
{
    platform_testing::FailNextWindowCreation();

    EXPECT_EQ(Run(), -1);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, "WINDOW DID NOT INIT");
    EXPECT_TRUE(boxes[0].captionWasNull);
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(dispatched.empty());
    EXPECT_EQ(renderContext, nullptr);
    EXPECT_TRUE(viewStack.empty());
    // Nothing unregistered the class the failed creation registered.
    EXPECT_TRUE(WindowClassIsRegistered());
}

// A class registered before WinMain under the same name keeps its own
// procedure: this one forwards everything to WndProc except WM_CREATE, so
// the window never gets a pixel format and no GL context can be made on it.
LRESULT CALLBACK WithoutPixelFormat(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
        PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
        return 0;
    }
    return WndProc(window, message, wParam, lParam);
}

TEST_F(LoopTest, FailedSetUpIsReportedAndTheLoopStillRunsAndQuits)
{
    WNDCLASSEX windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WithoutPixelFormat;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Window Class";
    ASSERT_NE(RegisterClassExA(&windowClass), 0);

    EXPECT_EQ(Run(), 1);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, mainWindow.GetHandle());
    EXPECT_NE(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, "OPENGL DID NOT INIT");
    EXPECT_EQ(boxes[0].caption, "Orvane Demo!");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(renderContext, nullptr);
    EXPECT_TRUE(sourcePassOnly);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), static_cast<UINT>(WM_QUIT)), 1);
}

}  // namespace
