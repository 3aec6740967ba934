// Keys and close requests from a Wayland compositor through the layer: the
// compositor's test module (tests/support/WestonControl.c) types them on its
// seat, through the FIFO named in ORVANE_WESTON_CONTROL. A GL window is used
// because a Wayland window shows, and takes the keyboard, only once it has
// drawn a frame.
#include <windows.h>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const int evdevSpace = 57;
const int evdevA = 30;
const int evdevB = 48;

struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Global because a window procedure is a plain function that cannot capture the fixture. It is
// emptied in SetUp and again once focus is won.
std::vector<Received> received;

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CLOSE || message == WM_DESTROY) {
        // Recorded before the default handling runs: DefWindowProcA answers WM_CLOSE by destroying
        // the window, which sends WM_DESTROY from within that call, and the order must show
        // WM_CLOSE first.
        received.push_back({message, wParam, lParam});
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void Control(const std::string& command)
{
    const char* fifo = std::getenv("ORVANE_WESTON_CONTROL");
    ASSERT_NE(fifo, nullptr) << "run this under tools/with-weston.sh";
    // The temporary stream is closed at the end of the statement, which flushes the line to the
    // module. The newline is needed, as the module runs a command only once it has read one.
    std::ofstream(fifo) << command << '\n';
}

bool WasDown(LPARAM lParam)
{
    // Bit 30 of a key message's lParam is the previous key state: 0 for a first press, 1 for a
    // repeat or a release.
    return (static_cast<DWORD>(lParam) & (1u << 30)) != 0;
}

bool Released(WPARAM key)
{
    for (const Received& r : received) {
        if (r.message == WM_KEYUP && r.wParam == key) {
            return true;
        }
    }
    return false;
}

class WaylandKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        received.clear();
        WNDCLASSEXA windowClass = {};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "Keyboard";
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
        window = CreateWindowExA(0, "Keyboard", "Keyboard", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        deviceContext = GetDC(window);
        PIXELFORMATDESCRIPTOR format = {};
        format.nSize = sizeof format;
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.cColorBits = 32;
        // The device context needs its pixel format before wglCreateContext can make a context for
        // it.
        SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &format), &format);
        context = wglCreateContext(deviceContext);
        ASSERT_NE(context, nullptr);
        wglMakeCurrent(deviceContext, context);
        // Comes last because RunUntil draws, which needs the context to be current.
        AwaitKeyboardFocus();
    }

    void TearDown() override
    {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
        // The close test has already destroyed the window by now, so only a surviving one is
        // released and destroyed.
        if (IsWindow(window)) {
            ReleaseDC(window, deviceContext);
            DestroyWindow(window);
        }
        UnregisterClassA("Keyboard", GetModuleHandleA(nullptr));
    }

    // Runs the loop for the time given, or until the predicate holds.
    template <typename Predicate>
    bool RunUntil(std::chrono::milliseconds limit, Predicate done)
    {
        // Each round takes at most one message, draws a frame and then asks the predicate. A
        // predicate that always returns false makes this a plain timed wait that keeps the window
        // alive.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            MSG message = {};
            if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
            // Dispatching the message may just have destroyed the window.
            if (IsWindow(window)) {
                glClear(GL_COLOR_BUFFER_BIT);
                SwapBuffers(deviceContext);
            }
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // Keys reach the window once the compositor has shown and focused it:
    // 'A' is typed until one arrives. Taps typed while the focus was coming
    // may still be on their way; the compositor keeps the order, so one 'B'
    // typed after them all ends them, and everything up to it is dropped.
    void AwaitKeyboardFocus()
    {
        const auto typedA = [] { return Released('A'); };
        for (int attempt = 0; attempt < 50 && !typedA(); ++attempt) {
            Control("tap " + std::to_string(evdevA));
            RunUntil(std::chrono::milliseconds(100), typedA);
        }
        ASSERT_TRUE(typedA()) << "the window never took the keyboard";
        Control("tap " + std::to_string(evdevB));
        ASSERT_TRUE(RunUntil(std::chrono::seconds(5), [] { return Released('B'); }))
            << "a 'B' typed after the window took the keyboard never arrived";
        received.clear();
    }

    HWND window = nullptr;
    HDC deviceContext = nullptr;
    HGLRC context = nullptr;
};

TEST_F(WaylandKeyboard, HeldSpaceRepeatsAsKeyDownsWithThePreviousStateSet)
{
    Control("press " + std::to_string(evdevSpace));
    // Holds the key for 1.2 seconds to leave time for the repeat delay and at least two repeats.
    RunUntil(std::chrono::milliseconds(1200), [] { return false; });
    Control("release " + std::to_string(evdevSpace));
    ASSERT_TRUE(
        RunUntil(std::chrono::seconds(5), [] { return !received.empty() && received.back().message == WM_KEYUP; }));

    ASSERT_GE(received.size(), 4u) << "a press, at least two repeats and the release";
    for (size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].wParam, static_cast<WPARAM>(VK_SPACE)) << "message " << i;
        // With four messages, indexes 0 to 2 must be WM_KEYDOWN and index 3 WM_KEYUP; only index 0
        // may report that the key was up before.
        EXPECT_EQ(received[i].message, i + 1 < received.size() ? WM_KEYDOWN : WM_KEYUP) << "message " << i;
        EXPECT_EQ(WasDown(received[i].lParam), i > 0) << "message " << i;
    }
}

TEST_F(WaylandKeyboard, CloseRequestBecomesWmCloseAndTheDefaultHandlingDestroysTheWindow)
{
    Control("close");
    ASSERT_TRUE(RunUntil(std::chrono::seconds(5), [] { return !received.empty(); }));
    // Runs on for a moment so that a surplus message would arrive and break the exact count below.
    RunUntil(std::chrono::milliseconds(200), [] { return false; });

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_CLOSE));
    EXPECT_EQ(received[1].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
