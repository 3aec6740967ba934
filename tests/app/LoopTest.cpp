#include "app/App.h"
#include "app/Globals.h"

#include <PlatformTesting.h>

#include "ApplicationGlobals.h"

#include "../window/ClassRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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
        ResetApplicationGlobals();
        platform_testing::AnswerMessageBoxes(true);
        platform_testing::OnSwapBuffers([this](HWND window) { OnFrame(window); });
        platform_testing::OnDispatchMessage([this](const MSG& message) {
            ++dispatchesSinceFrame;
            dispatched.push_back(message.message);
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

    int frames = 0;
    std::vector<int> dispatchesBeforeFrame;
    std::vector<UINT> dispatched;

private:
    void OnFrame(HWND window)
    {
        ++frames;
        dispatchesBeforeFrame.push_back(dispatchesSinceFrame);
        dispatchesSinceFrame = 0;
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
    EXPECT_TRUE(
        std::all_of(dispatchesBeforeFrame.begin(), dispatchesBeforeFrame.end(), [](int count) { return count <= 1; }));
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

// The device context the context is current on stays taken for the run;
// each frame takes one more for its swap and gives it back.
TEST_F(LoopTest, OneDeviceContextIsOutstandingWhileTheLoopRuns)
{
    std::vector<int> duringSwap;
    for (int frame = 1; frame <= 5; ++frame) {
        AfterFrame(frame, [&duringSwap, frame](HWND window) {
            duringSwap.push_back(platform_testing::OutstandingDeviceContexts(window));
            if (frame == 5) {
                PostQuitMessage(0);
            }
        });
    }

    EXPECT_EQ(Run(), 1);

    EXPECT_EQ(duringSwap, (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(platform_testing::OutstandingDeviceContexts(mainWindow.GetHandle()), 1);
}

// With Alt held, Space and Escape are system keys: neither flips the source
// pass nor quits, as on Windows; Escape alone then quits.
TEST_F(LoopTest, AltSpaceAndAltEscapeAreSystemKeysTheProgramLeavesAlone)
{
    PressKeys(2, {{VK_MENU, true, false},
                  {VK_SPACE, true, false},
                  {VK_SPACE, false, false},
                  {VK_ESCAPE, true, false},
                  {VK_ESCAPE, false, false},
                  {VK_MENU, false, false}});
    PressKeys(20, {{VK_ESCAPE, true, false}});

    EXPECT_EQ(Run(), 1);

    EXPECT_FALSE(sourcePassOnly);
    EXPECT_GE(frames, 21);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), static_cast<UINT>(WM_SYSKEYDOWN)), 3);
}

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
    ASSERT_TRUE(RegisterWindowClass(WithoutPixelFormat));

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

// A context the driver made but cannot describe (empty version strings, as
// the X server's indirect GLX gives) is not used: libepoxy would abort. With
// no context current no frame is presented, so Escape comes from the queue.
TEST_F(LoopTest, AContextWithoutAReadableVersionFailsSetUpAndTheLoopRunsUntilEscape)
{
    platform_testing::AnswerGlVersion("");
    platform_testing::OnMakeCurrent([](HDC, HGLRC context) {
        if (context != nullptr) {
            PostMessageA(mainWindow.GetHandle(), WM_KEYDOWN, VK_ESCAPE, 0);
        }
    });

    EXPECT_EQ(Run(), 1);

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "OPENGL DID NOT INIT");
    EXPECT_EQ(boxes[0].owner, mainWindow.GetHandle());
    EXPECT_NE(renderContext, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), static_cast<UINT>(WM_KEYDOWN)), 1);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), static_cast<UINT>(WM_QUIT)), 1);
}

}  // namespace
