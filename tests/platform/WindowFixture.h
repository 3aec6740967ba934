// A registered class whose procedure logs every message it is given, and
// helpers to make windows of it, with or without an OpenGL pixel format.
#ifndef ORVANE_TESTS_PLATFORM_WINDOW_FIXTURE_H
#define ORVANE_TESTS_PLATFORM_WINDOW_FIXTURE_H

#include <windows.h>

#include <PlatformTesting.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct LoggedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
};

class WindowFixture : public ::testing::Test {
protected:
    static constexpr const char* className = "Test Class";

    void SetUp() override;
    void TearDown() override;

    // A hidden window of the test class; with glFormat, WM_CREATE sets that
    // pixel format the way the program does.
    HWND MakeWindow(const PIXELFORMATDESCRIPTOR* glFormat = nullptr, int width = 320, int height = 240);
    std::vector<UINT> MessagesTo(HWND window) const;

    // The SDL windows that exist, whichever record they belong to.
    static std::vector<SDL_Window*> NativeWindows();
    static PIXELFORMATDESCRIPTOR ProgramPixelFormat();
    const PIXELFORMATDESCRIPTOR programFormat = ProgramPixelFormat();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<HWND> made;
    static std::vector<LoggedMessage> log;
    // What WM_CREATE answers and does besides logging.
    static std::function<LRESULT(HWND)> onCreate;
    // Runs for the messages after WM_CREATE; answers DefWindowProcA when unset.
    static std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> onMessage;
};

#endif
