// The close request on a shared X server: it reaches the named window, and
// windows that other clients destroy during the walk do not end the process.
#include "X11CloseRequest.h"

// Xlib's macros (None, Bool) must follow GoogleTest's headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <atomic>
#include <thread>

namespace {

Window CreateNamedWindow(Display* display, const char* name, Window parent = 0)
{
    const Window window =
        XCreateSimpleWindow(display, parent != 0 ? parent : DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XStoreName(display, window, name);
    XSync(display, False);
    return window;
}

// What a window manager does to a window it manages: a frame of its own as
// the top-level window, the client window inside it with WM_STATE set.
Window CreateFramedWindow(Display* display, const char* name)
{
    const Window frame = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 18, 36, 0, 0, 0);
    const Window client = CreateNamedWindow(display, name, frame);
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const long normalState[2] = {NormalState, 0};
    XChangeProperty(display, client, state, state, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(normalState), 2);
    XSync(display, False);
    return client;
}

Window CreateTopLevelWindow(Display* display, const char* name)
{
    return CreateNamedWindow(display, name);
}

// Without a window manager the named window is a child of the root window;
// with one, inside the frame that is.
TEST(CloseRequest, ReachesTheNamedWindowAsWmDeleteWindow)
{
    struct Case {
        const char* placement;
        Window (*create)(Display*, const char*);
    };
    for (const Case& test : {Case{"top-level", CreateTopLevelWindow}, Case{"framed", CreateFramedWindow}}) {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        const Window target = test.create(display, "Close Request Target");
        test.create(display, "Close Request Bystander");

        // Without a request sent, waiting for its event would never end.
        ASSERT_EQ(test_support::RequestCloseOfWindowsNamed("Close Request Target"), 1) << test.placement;
        XEvent event{};
        XNextEvent(display, &event);
        EXPECT_EQ(event.type, ClientMessage) << test.placement;
        EXPECT_EQ(event.xclient.window, target) << test.placement;
        EXPECT_EQ(event.xclient.message_type, XInternAtom(display, "WM_PROTOCOLS", False));
        EXPECT_EQ(static_cast<Atom>(event.xclient.data.l[0]), XInternAtom(display, "WM_DELETE_WINDOW", False));
        XCloseDisplay(display);
    }
}

TEST(CloseRequest, WindowsVanishingDuringTheWalkAreSkipped)
{
    std::atomic<bool> churning{true};
    std::thread churn([&churning] {
        Display* display = XOpenDisplay(nullptr);
        for (int round = 0; round < 3000; ++round) {
            XDestroyWindow(display, CreateNamedWindow(display, "Close Request Churn"));
        }
        XCloseDisplay(display);
        churning = false;
    });
    int walks = 0;
    while (churning) {
        EXPECT_EQ(test_support::RequestCloseOfWindowsNamed("Close Request Absent"), 0);
        ++walks;
    }
    churn.join();
    EXPECT_GT(walks, 0);
}

}  // namespace
