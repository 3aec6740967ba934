// The close request on a shared X server: it reaches the named window, and
// windows that other clients destroy during the walk do not end the process.
#include "X11CloseRequest.h"

// Xlib's macros (None, Bool) must follow GoogleTest's headers.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <atomic>
#include <thread>

namespace {

Window CreateNamedWindow(Display* display, const char* name)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XStoreName(display, window, name);
    XSync(display, False);
    return window;
}

TEST(CloseRequest, ReachesTheNamedWindowAsWmDeleteWindow)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window target = CreateNamedWindow(display, "Close Request Target");
    CreateNamedWindow(display, "Close Request Bystander");

    EXPECT_EQ(test_support::RequestCloseOfWindowsNamed("Close Request Target"), 1);

    XEvent event{};
    XNextEvent(display, &event);
    EXPECT_EQ(event.type, ClientMessage);
    EXPECT_EQ(event.xclient.window, target);
    EXPECT_EQ(event.xclient.message_type, XInternAtom(display, "WM_PROTOCOLS", False));
    EXPECT_EQ(static_cast<Atom>(event.xclient.data.l[0]), XInternAtom(display, "WM_DELETE_WINDOW", False));
    XCloseDisplay(display);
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
