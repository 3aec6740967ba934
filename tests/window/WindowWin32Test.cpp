// Window on real windows through Win32 calls alone, so that the same tests
// run on the Linux layer and on any other implementation of Win32.
#include "window/Window.h"

#include "ClassRegistration.h"
#include "MessageSequence.h"
#include "WindowTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Both FirstProcedure and RecordingProcedure append here, and nothing is taken out when a window
// dies, so a handle in the list may already be dead. TearDown relies on the list to find the
// windows it has to destroy.
std::vector<HWND> createdByFirstProcedure;
int callsOfSecondProcedure = 0;

// Every message goes on to DefWindowProcA, WM_CREATE included, so creation is never refused.
// Windows of a second Window object arrive here too, because the class keeps the procedure it was
// registered with.
LRESULT CALLBACK FirstProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        createdByFirstProcedure.push_back(window);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK SecondProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++callsOfSecondProcedure;
    return DefWindowProcA(window, message, wParam, lParam);
}

// What the recording procedure saw, and how it answers.
std::vector<std::string> sequence;
// Written at each WM_CREATE that RecordingProcedure gets. It stays false as long as the Window
// under test still returns a null handle at that moment.
bool handleKnownDuringCreation = false;
const Window* windowBeingCreated = nullptr;
bool swallowNcCreate = false;
bool refuseCreate = false;
bool swallowPaint = false;

// Records the message before choosing an answer, so a refused or swallowed message still appears
// in the sequence. The flags above must be set before the call that triggers the message, since
// Create sends its messages before it returns.
LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Record(sequence, message, wParam);
    if (message == WM_NCCREATE) {
        // Taken at WM_NCCREATE, not WM_CREATE as in FirstProcedure: a window refused here never
        // gets WM_CREATE, and RefusalTest needs its handle to check that it is gone.
        createdByFirstProcedure.push_back(window);
        if (swallowNcCreate) {
            return FALSE;
        }
    }
    if (message == WM_CREATE) {
        handleKnownDuringCreation = windowBeingCreated != nullptr && windowBeingCreated->GetHandle() != nullptr;
        if (refuseCreate) {
            return -1;
        }
    }
    // Returning without DefWindowProcA leaves the update region invalid, so the system keeps
    // producing WM_PAINT for the window.
    if (message == WM_PAINT && swallowPaint) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

std::string WindowText(HWND window)
{
    // Larger than the longest title used, 200 characters, so a caption that was not cut to 127
    // would show up here in full.
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The frame bits of the style. Win32 adds others of its own to top-level
// windows (WS_CLIPSIBLINGS always), which Window does not choose.
DWORD FrameStyleOf(HWND window)
{
    // Both masks are kept for either style, so a popup with leftover caption or border bits, or a
    // framed window still marked WS_POPUP, fails the comparison. WS_VISIBLE is masked out.
    return static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)) & (WS_OVERLAPPEDWINDOW | WS_POPUP);
}

// The system's cursor display counter, left as it was.
int CursorDisplayCounter()
{
    // ShowCursor returns the counter after its change. From 0, hiding gives -1 and showing returns
    // 0, which is both the value wanted and the value found at the start.
    ShowCursor(FALSE);
    return ShowCursor(TRUE);
}

// The window class belongs to the process, not to a Window object. Each test must therefore start
// without it, or Create would silently use the class, and the procedure, of an earlier test.
class WindowWin32Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The procedures are plain functions with no access to the fixture, so their state lives
        // in globals and would otherwise carry over from one test to the next.
        createdByFirstProcedure.clear();
        callsOfSecondProcedure = 0;
        sequence.clear();
        handleKnownDuringCreation = false;
        windowBeingCreated = &window;
        swallowNcCreate = refuseCreate = swallowPaint = false;
    }
    // Every window of the class goes, and the class with them.
    void TearDown() override
    {
        // Windows go before the class, because UnregisterClassA fails while one of them exists.
        // Destroying a window sends messages to the procedures, but they append only on creation
        // messages, so the vector does not change during the loop.
        for (HWND created : createdByFirstProcedure) {
            if (IsWindow(created)) {
                DestroyWindow(created);
            }
        }
        UnregisterClassA("Window Class", GetModuleHandleA(nullptr));
    }

    // Fixes the procedure to FirstProcedure, so that each window made this way is recorded for
    // TearDown.
    bool Create(Window& window, const char* title, bool windowed, int x = 40, int y = 30, int width = 640,
                int height = 480)
    {
        return CreateTestWindow(window, FirstProcedure, title, windowed, x, y, width, height);
    }

    // Its destructor does not destroy the real window; TearDown does that through the recorded
    // handle.
    Window window;
};

TEST_F(WindowWin32Test, CreateShowsAFramedWindowOfTheOuterSizeAtThePosition)
{
    ASSERT_TRUE(Create(window, "Framed", true, 40, 30, 640, 480));

    ASSERT_NE(window.GetHandle(), nullptr);
    // Exactly one WM_CREATE must have arrived, and the next check ties it to the handle that
    // Create stored.
    ASSERT_EQ(createdByFirstProcedure.size(), 1u);
    EXPECT_EQ(createdByFirstProcedure[0], window.GetHandle());
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(FrameStyleOf(window.GetHandle()), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    ExpectPlacement(window.GetHandle(), Placement{40, 30, 640, 480});
}

TEST_F(WindowWin32Test, CreateNotWindowedMakesAPlainPopupWithoutChangingTheDisplay)
{
    // Read before Create and compared afterwards: creating a popup must not switch the display
    // mode, which only SetWindowed and ChangeResolution do.
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    ASSERT_TRUE(Create(window, "Popup", false, 40, 30, 640, 480));

    EXPECT_EQ(FrameStyleOf(window.GetHandle()), static_cast<DWORD>(WS_POPUP));
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screenWidth);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screenHeight);
    ExpectPlacement(window.GetHandle(), Placement{40, 30, 640, 480});
}

using Sequence = std::vector<std::string>;

// One window style with the full list of recorded messages expected from Create. The name serves
// as test suffix and as printed value.
struct CreationCase {
    const char* name;
    bool windowed;
    Sequence messages;
};

void PrintTo(const CreationCase& c, std::ostream* out)
{
    *out << c.name;
}

class CreationSequenceTest : public WindowWin32Test, public ::testing::WithParamInterface<CreationCase> {};

// Messages come before Create stores the handle: a procedure must use the
// handle each message carries, never Window::GetHandle.
TEST_P(CreationSequenceTest, CreateSendsWin32sMessagesInWin32sOrder)
{
    ASSERT_TRUE(CreateTestWindow(window, RecordingProcedure, "Sequence", GetParam().windowed));

    // Whole vectors are compared, so a missing, extra or reordered message fails the test.
    EXPECT_EQ(sequence, GetParam().messages);
    // Create assigns its handle only when CreateWindowExA returns, and WM_CREATE is sent inside
    // that call.
    EXPECT_FALSE(handleKnownDuringCreation);
}

// The styles differ in where WM_SIZE and WM_MOVE fall: after showing and activation for the
// overlapped window, before them for the popup. WM_PAINT ends both lists because Create calls
// UpdateWindow after ShowWindow.
INSTANTIATE_TEST_SUITE_P(Styles, CreationSequenceTest,
                         ::testing::Values(CreationCase{"Overlapped",
                                                        true,
                                                        {"WM_NCCREATE", "WM_CREATE", "WM_SHOWWINDOW 1", "WM_ACTIVATE 1",
                                                         "WM_SIZE", "WM_MOVE", "WM_PAINT"}},
                                           CreationCase{"Popup",
                                                        false,
                                                        {"WM_NCCREATE", "WM_CREATE", "WM_SIZE", "WM_MOVE",
                                                         "WM_SHOWWINDOW 1", "WM_ACTIVATE 1", "WM_PAINT"}}),
                         [](const ::testing::TestParamInfo<CreationCase>& info) { return info.param.name; });

// Each case sets one of the two flags, so the sequence shows at which creation message the window
// was turned down.
struct RefusalCase {
    const char* name;
    bool swallowNcCreate;
    bool refuseCreate;
    Sequence messages;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusalTest : public WindowWin32Test, public ::testing::WithParamInterface<RefusalCase> {};

// A procedure that does not pass WM_NCCREATE to DefWindowProcA (which
// answers TRUE) refuses the window, as -1 from WM_CREATE does.
TEST_P(RefusalTest, ARefusedWindowIsNeverMadeAndGetsWmNcDestroyAlone)
{
    swallowNcCreate = GetParam().swallowNcCreate;
    refuseCreate = GetParam().refuseCreate;

    // CreateWindowExA returns null here, so Create leaves before ShowWindow and no show or
    // activation message can follow.
    EXPECT_FALSE(CreateTestWindow(window, RecordingProcedure, "Refused", true));

    EXPECT_EQ(window.GetHandle(), nullptr);
    ASSERT_EQ(createdByFirstProcedure.size(), 1u);
    EXPECT_FALSE(IsWindow(createdByFirstProcedure[0]));
    EXPECT_EQ(sequence, GetParam().messages);
}

// Refusal at WM_NCCREATE means WM_CREATE is never sent; refusal at WM_CREATE means both were.
// Neither list holds WM_DESTROY.
INSTANTIATE_TEST_SUITE_P(
    Answers, RefusalTest,
    ::testing::Values(RefusalCase{"WmNcCreateSwallowed", true, false, {"WM_NCCREATE", "WM_NCDESTROY"}},
                      RefusalCase{"MinusOneFromWmCreate", false, true, {"WM_NCCREATE", "WM_CREATE", "WM_NCDESTROY"}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(WindowWin32Test, ClosingTheShownWindowDeactivatesThenDestroys)
{
    ASSERT_TRUE(CreateTestWindow(window, RecordingProcedure, "Closed", true));
    sequence.clear();

    // DefWindowProcA answers WM_CLOSE by destroying the window. Calling it directly bypasses
    // RecordingProcedure, so WM_CLOSE itself is not in the sequence.
    EXPECT_EQ(DefWindowProcA(window.GetHandle(), WM_CLOSE, 0, 0), 0);

    // Window does not reset its handle when the window dies, so GetHandle still returns the old
    // value to test.
    EXPECT_FALSE(IsWindow(window.GetHandle()));
    EXPECT_EQ(sequence, (Sequence{"WM_ACTIVATE 0", "WM_DESTROY", "WM_NCDESTROY"}));
}

struct ResizeCase {
    const char* name;
    bool hiddenFirst;
    Sequence messages;
};

void PrintTo(const ResizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResizeSequenceTest : public WindowWin32Test, public ::testing::WithParamInterface<ResizeCase> {};

// SetWindowPos sends WM_SIZE for a new size, none for a corner kept; its
// SWP_SHOWWINDOW shows and activates without WM_SHOWWINDOW.
TEST_P(ResizeSequenceTest, ResizeSendsWmSizeAndShowsWithoutWmShowWindow)
{
    ASSERT_TRUE(CreateTestWindow(window, RecordingProcedure, "Resized", true));
    if (GetParam().hiddenFirst) {
        ShowWindow(window.GetHandle(), SW_HIDE);
    }
    // Cleared after the optional hiding, so that neither creation nor SW_HIDE adds to what Resize
    // is measured by.
    sequence.clear();

    window.Resize(500, 400);

    EXPECT_EQ(sequence, GetParam().messages);
}

// The shown window is already active and only changes size from 640x480 to 500x400. The hidden one
// is activated first, then sized.
INSTANTIATE_TEST_SUITE_P(States, ResizeSequenceTest,
                         ::testing::Values(ResizeCase{"Shown", false, {"WM_SIZE"}},
                                           ResizeCase{"Hidden", true, {"WM_ACTIVATE 1", "WM_SIZE"}}),
                         [](const ::testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

// UpdateWindow's WM_PAINT is swallowed: taking WM_PAINT does not remove it;
// passing it to DefWindowProcA does.
TEST_F(WindowWin32Test, WmPaintKeepsComingUntilDefWindowProcValidates)
{
    // Set before Create, whose UpdateWindow sends the first WM_PAINT.
    swallowPaint = true;
    ASSERT_TRUE(CreateTestWindow(window, RecordingProcedure, "Painted", true));
    const HWND handle = window.GetHandle();
    MSG message = {};
    for (int taken = 0; taken < 3; ++taken) {
        ASSERT_TRUE(PeekMessageA(&message, handle, WM_PAINT, WM_PAINT, PM_REMOVE)) << taken;
        EXPECT_EQ(message.message, static_cast<UINT>(WM_PAINT));
        DispatchMessageA(&message);
    }

    // Now the message reaches DefWindowProcA, which validates the window, so the last PeekMessageA
    // finds nothing.
    swallowPaint = false;
    ASSERT_TRUE(PeekMessageA(&message, handle, WM_PAINT, WM_PAINT, PM_REMOVE));
    DispatchMessageA(&message);

    EXPECT_FALSE(PeekMessageA(&message, handle, WM_PAINT, WM_PAINT, PM_REMOVE));
}

// A box's own loop dispatches the posted message; the quit pending behind
// it closes the box at once, which answers IDOK, and is posted again.
TEST_F(WindowWin32Test, AQuitClosesAMessageBoxAndIsPostedAgain)
{
    ASSERT_TRUE(CreateTestWindow(window, RecordingProcedure, "Owner", true));
    // WM_QUIT is delivered only once no other posted message is waiting, so the box's loop meets
    // WM_USER + 1 first.
    PostMessageA(window.GetHandle(), WM_USER + 1, 0, 0);
    PostQuitMessage(5);
    sequence.clear();

    EXPECT_EQ(MessageBoxA(window.GetHandle(), "Closed by a quit", "Orvane Quit Box", MB_OK), IDOK);

    // Searched for, not compared as a whole, because the box also causes messages to its owner,
    // such as activation changes.
    EXPECT_NE(std::find(sequence.begin(), sequence.end(), "WM_USER+1"), sequence.end());
    MSG message = {};
    // The exit code given to PostQuitMessage must survive the second posting. Removing the quit
    // also keeps it from ending a message loop in a later test.
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 5u);
}

// A title of the given length and the number of its leading characters that must remain.
struct TitleCase {
    const char* name;
    size_t length;
    size_t kept;
};

void PrintTo(const TitleCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowTitleTest : public WindowWin32Test, public ::testing::WithParamInterface<TitleCase> {
protected:
    // Cycles through A to Z, so 28 characters end in "ZAB". Neighbouring characters differ, which
    // makes a shifted or wrongly cut title visible.
    static std::string TitleOf(size_t length)
    {
        std::string title;
        for (size_t i = 0; i < length; ++i) {
            title += static_cast<char>('A' + i % 26);
        }
        return title;
    }
};

TEST_P(WindowTitleTest, CreateKeepsAtMost127Characters)
{
    const std::string title = TitleOf(GetParam().length);

    ASSERT_TRUE(Create(window, title.c_str(), true));

    const std::string expected = title.substr(0, GetParam().kept);
    EXPECT_EQ(std::string(window.GetTitle()), expected);
    EXPECT_EQ(WindowText(window.GetHandle()), expected);
}

TEST_P(WindowTitleTest, SetTitleKeepsAtMost127Characters)
{
    // Starts from a non-empty title, so the Empty case proves that the old text is really cleared.
    ASSERT_TRUE(Create(window, "Before", true));
    const std::string title = TitleOf(GetParam().length);

    window.SetTitle(title.c_str());

    const std::string expected = title.substr(0, GetParam().kept);
    EXPECT_EQ(std::string(window.GetTitle()), expected);
    EXPECT_EQ(WindowText(window.GetHandle()), expected);
}

// The buffer holds 127 characters and a terminator: 127 just fits, 128 is the first length to lose
// one, and 200 loses 73.
INSTANTIATE_TEST_SUITE_P(Lengths, WindowTitleTest,
                         ::testing::Values(TitleCase{"Empty", 0, 0}, TitleCase{"Short", 12, 12},
                                           TitleCase{"Exactly127", 127, 127}, TitleCase{"Of128", 128, 127},
                                           TitleCase{"Of200", 200, 127}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST_F(WindowWin32Test, CreateWithANullTitleHasAnEmptyOne)
{
    ASSERT_TRUE(Create(window, nullptr, true));

    EXPECT_STREQ(window.GetTitle(), "");
    EXPECT_EQ(WindowText(window.GetHandle()), "");
}

// The title given may be the window's own buffer, whole or from within.
TEST_F(WindowWin32Test, SetTitleTakesItsOwnTitle)
{
    ASSERT_TRUE(Create(window, "Own title", true));

    window.SetTitle(window.GetTitle());
    EXPECT_STREQ(window.GetTitle(), "Own title");
    // Offset 4 skips "Own ", so source and destination overlap in one buffer: five characters move
    // to the front and the terminator lands at index 5.
    window.SetTitle(window.GetTitle() + 4);
    EXPECT_STREQ(window.GetTitle(), "title");
    EXPECT_EQ(WindowText(window.GetHandle()), "title");
}

TEST_F(WindowWin32Test, SetTitleWithNullChangesNothing)
{
    ASSERT_TRUE(Create(window, "Kept", true));
    const char* buffer = window.GetTitle();

    window.SetTitle(nullptr);

    EXPECT_EQ(window.GetTitle(), buffer);
    EXPECT_STREQ(window.GetTitle(), "Kept");
    EXPECT_EQ(WindowText(window.GetHandle()), "Kept");
}

TEST_F(WindowWin32Test, ResizeKeepsTheCornerAndShowsTheWindow)
{
    ASSERT_TRUE(Create(window, "Resized", true, 120, 90, 640, 480));
    // Hidden first, so that the visibility check below can only pass if Resize shows the window.
    ShowWindow(window.GetHandle(), SW_HIDE);

    window.Resize(500, 400);

    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    ExpectPlacement(window.GetHandle(), Placement{120, 90, 500, 400});
}

TEST_F(WindowWin32Test, ResizeRaisesTheWindow)
{
    ASSERT_TRUE(Create(window, "Lower", true, 40, 30, 640, 480));
    // Its class is the one already registered, so FirstProcedure records this window and TearDown
    // destroys it after the local object is gone.
    Window upper;
    ASSERT_TRUE(Create(upper, "Upper", true, 80, 60, 320, 240));
    ASSERT_TRUE(Above(upper.GetHandle(), window.GetHandle()));

    window.Resize(500, 400);

    EXPECT_TRUE(Above(window.GetHandle(), upper.GetHandle()));
}

// Back from a top-most popup: a framed window that is not top-most.
TEST_F(WindowWin32Test, WindowedIsNotTopMost)
{
    ASSERT_TRUE(Create(window, "Windowed", true, 40, 30, 640, 480));
    // The popup state is built by hand, because SetWindowed(false) would also look for a display
    // mode and could switch the screen.
    SetWindowLongA(window.GetHandle(), GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    SetWindowPos(window.GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    ASSERT_TRUE(TopMost(window.GetHandle()));

    window.SetWindowed(true);

    EXPECT_FALSE(TopMost(window.GetHandle()));
    EXPECT_EQ(FrameStyleOf(window.GetHandle()), static_cast<DWORD>(WS_OVERLAPPEDWINDOW));
    EXPECT_TRUE(IsWindowVisible(window.GetHandle()));
    // SetWindowed(true) moves the window from (40, 30) to the origin and uses the size stored by
    // Create.
    EXPECT_EQ(PlacementOf(window.GetHandle()), (Placement{0, 0, 640, 480}));
}

// The cursor is the system's arrow; the program's module has no icon, so
// the class has none and the system shows its default.
TEST_F(WindowWin32Test, TheClassHasTheSystemArrowAndNoIcon)
{
    ASSERT_TRUE(Create(window, "Cursor", true));

    // System cursors are shared, so loading the same one again gives the same handle. The next
    // check rules out that both sides are null.
    EXPECT_EQ(GetClassLongPtrA(window.GetHandle(), GCLP_HCURSOR),
              reinterpret_cast<ULONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    EXPECT_NE(GetClassLongPtrA(window.GetHandle(), GCLP_HCURSOR), 0u);
    EXPECT_EQ(GetClassLongPtrA(window.GetHandle(), GCLP_HICON), 0u);
}

TEST_F(WindowWin32Test, SecondCreateUsesTheClassRegisteredFirst)
{
    ASSERT_TRUE(Create(window, "First", true));
    Window second;

    // RegisterClassExA fails for a name already taken and Create goes on regardless, so the new
    // window runs on FirstProcedure and SecondProcedure is never called.
    ASSERT_TRUE(CreateTestWindow(second, SecondProcedure, "Second", true, 0, 0, 320, 240));

    EXPECT_NE(second.GetHandle(), window.GetHandle());
    ASSERT_EQ(createdByFirstProcedure.size(), 2u);
    EXPECT_EQ(createdByFirstProcedure[1], second.GetHandle());
    EXPECT_EQ(callsOfSecondProcedure, 0);
    EXPECT_EQ(WindowText(second.GetHandle()), "Second");
}

TEST_F(WindowWin32Test, UnregisterIsRefusedWhileTheWindowExists)
{
    ASSERT_TRUE(Create(window, "Registered", true));

    window.Unregister();

    EXPECT_TRUE(WindowClassIsRegistered());
    EXPECT_TRUE(IsWindow(window.GetHandle()));

    // With its last window gone the class can be unregistered. TearDown's own attempt then finds
    // no class and does nothing.
    DestroyWindow(window.GetHandle());
    window.Unregister();
    EXPECT_FALSE(WindowClassIsRegistered());
}

// The SetCursorVisible calls in order, and the net change of the counter they must cause.
struct CursorCase {
    const char* name;
    std::vector<bool> calls;
    int counter;
};

void PrintTo(const CursorCase& c, std::ostream* out)
{
    *out << c.name;
}

class CursorTest : public WindowWin32Test, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, EachCallMovesTheDisplayCounterByOne)
{
    ASSERT_TRUE(Create(window, "Cursor", true));
    // The counter is not reset between cases, so each one measures the difference from its own
    // start.
    const int start = CursorDisplayCounter();

    for (bool visible : GetParam().calls) {
        window.SetCursorVisible(visible);
    }

    EXPECT_EQ(CursorDisplayCounter() - start, GetParam().counter);
}

// Hide, hide, show gives -1 - 1 + 1 = -1: one show does not undo two hides. ShowTwice checks that
// the counter also rises past its start.
INSTANTIATE_TEST_SUITE_P(Calls, CursorTest,
                         ::testing::Values(CursorCase{"HideOnce", {false}, -1},
                                           CursorCase{"HideTwiceShowOnce", {false, false, true}, -1},
                                           CursorCase{"HideTwiceShowTwice", {false, false, true, true}, 0},
                                           CursorCase{"ShowTwice", {true, true}, 2}),
                         [](const ::testing::TestParamInfo<CursorCase>& info) { return info.param.name; });

}  // namespace
