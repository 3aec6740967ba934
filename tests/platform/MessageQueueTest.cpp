// The message queue: one message per PeekMessageA, posted messages and SDL
// input in arrival order, WM_QUIT only when nothing else is pending, keys as
// Win32 virtual keys, the close button as WM_CLOSE.
#include "WindowFixture.h"

#include "X11CloseRequest.h"

#include <cctype>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Every test begins with one shown window whose own start-up messages are already handled, so
// TakeAll gives back what the test itself queued.
class MessageQueue : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it registers the window class that MakeWindow needs.
        WindowFixture::SetUp();
        window = MakeWindow(&programFormat);
        ASSERT_NE(window, nullptr);
        ShowWindow(window, SW_SHOW);
        Drain();
    }

    // Messages the system produced on its own (the shown window's WM_PAINT,
    // and whatever a window manager sends) are handled before each test.
    void Drain()
    {
        MSG message{};
        // A null window and a 0 to 0 range filter nothing out. Dispatching matters for WM_PAINT,
        // which by Win32 rules comes back until the window is validated; with no onMessage set,
        // the procedure hands it to DefWindowProcA, which does that.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        // Creation, showing and the dispatches above have all been logged. Tests that compare the
        // whole of MessagesTo rely on starting from an empty log.
        log.clear();
    }

    // Takes messages without dispatching them, so the window procedure does not see them and the
    // window's state stays as it is. A WM_QUIT is kept as the last element.
    std::vector<MSG> TakeAll()
    {
        std::vector<MSG> taken;
        MSG message{};
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            taken.push_back(message);
            // Stopping here leaves anything behind the quit in the queue, where a later peek can
            // find it.
            if (message.message == WM_QUIT) {
                break;
            }
        }
        return taken;
    }

    // TearDown destroys it through the list that MakeWindow fills.
    HWND window = nullptr;
};

struct KeyCase {
    int virtualKey;
    SDL_Keycode sdlKey;
};

// Test name suffixes may hold only letters, digits and underscores, and must differ within a
// suite. Dropping the rest turns "Left Shift" into "LeftShift", which still differs from
// "RightShift".
std::string KeyName(const ::testing::TestParamInfo<KeyCase>& key)
{
    std::string name;
    for (const char* part = SDL_GetKeyName(key.param.sdlKey); *part != '\0'; ++part) {
        // isalnum is undefined for negative values, which a plain char can have for the non-ASCII
        // bytes of a UTF-8 name.
        if (std::isalnum(static_cast<unsigned char>(*part))) {
            name += *part;
        }
    }
    return name;
}

// The key-down comes from SDL's key code, the key-up from the virtual key
// through PushKey: both must name the same virtual key.
class KeyTranslation : public MessageQueue, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace

// This also proves that Drain leaves nothing behind for the other tests.
TEST_F(MessageQueue, EmptyQueueGivesNothing)
{
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, PostedMessagesAndInputComeInArrivalOrderAndQuitLast)
{
    // Posted first but expected last: the quit waits until the five messages queued after it have
    // been taken.
    PostQuitMessage(7);
    PostMessageA(window, WM_KEYDOWN, 'A', 0);
    platform_testing::PushKey(window, VK_SPACE, true, false);
    PostMessageA(window, WM_KEYUP, 'A', 0);
    platform_testing::PushCloseRequest(window);
    platform_testing::PushKey(window, VK_SPACE, false, false);

    const std::vector<MSG> taken = TakeAll();
    // Fatal, because the loop indexes two arrays of six entries by the number of messages taken.
    ASSERT_EQ(taken.size(), 6u);
    const UINT expected[] = {WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP, WM_CLOSE, WM_KEYUP, WM_QUIT};
    const WPARAM expectedKey[] = {'A', VK_SPACE, 'A', 0, VK_SPACE, 7};
    for (size_t index = 0; index < taken.size(); ++index) {
        EXPECT_EQ(taken[index].message, expected[index]) << index;
        EXPECT_EQ(taken[index].wParam, expectedKey[index]) << index;
        // The first five messages belong to the window; the quit at index 5 belongs to no window
        // and carries a null handle.
        EXPECT_EQ(taken[index].hwnd, index + 1 < taken.size() ? window : nullptr) << index;
    }
    MSG message{};
    // TakeAll stopped at the quit, so one more peek is needed to show that nothing was waiting
    // behind it.
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, NoRemovePeeksWithoutTaking)
{
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    MSG peeked{};
    ASSERT_TRUE(PeekMessageA(&peeked, nullptr, 0, 0, PM_NOREMOVE));
    MSG taken{};
    ASSERT_TRUE(PeekMessageA(&taken, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(peeked.message, taken.message);
    EXPECT_EQ(peeked.wParam, taken.wParam);
    // One message was posted and one removed, so the earlier PM_NOREMOVE neither took it nor left
    // a second copy.
    EXPECT_FALSE(PeekMessageA(&taken, nullptr, 0, 0, PM_REMOVE));
}

// Looking with PM_NOREMOVE keeps the quit pending; the first PM_REMOVE uses it up.
TEST_F(MessageQueue, QuitIsTakenOnce)
{
    PostQuitMessage(0);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 0u);
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, AutoRepeatDeliversFurtherKeyDowns)
{
    platform_testing::PushKey(window, VK_SPACE, true, false);
    // The last argument marks a repeat: the key goes down again with no release in between.
    platform_testing::PushKey(window, VK_SPACE, true, true);
    platform_testing::PushKey(window, VK_SPACE, true, true);
    platform_testing::PushKey(window, VK_SPACE, false, false);
    const std::vector<MSG> taken = TakeAll();
    ASSERT_EQ(taken.size(), 4u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(taken[index].message, static_cast<UINT>(WM_KEYDOWN));
        // Bit 30 of lParam tells whether the key was already down, so the three key-downs must
        // give 0, 1, 1. The cast to an unsigned type keeps the bit tests clear of the sign.
        const bool previouslyDown = (static_cast<DWORD>(taken[index].lParam) & (1u << 30)) != 0;
        EXPECT_EQ(previouslyDown, index > 0);
    }
    EXPECT_EQ(taken[3].message, static_cast<UINT>(WM_KEYUP));
    // Bit 31 is the transition bit, set when a key is being released.
    EXPECT_NE(static_cast<DWORD>(taken[3].lParam) & (1u << 31), 0u);
}

struct Stroke {
    int virtualKey;
    bool down;
};

// The three lists run in parallel: stroke i must give messages[i] with the context bit altDown[i],
// so a new case needs the same length in all of them.
struct KeyMessageCase {
    const char* name;
    std::vector<Stroke> strokes;
    std::vector<UINT> messages;
    std::vector<bool> altDown;  // the context bit, 29
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const KeyMessageCase& c, std::ostream* out)
{
    *out << c.name;
}

class SystemKeys : public MessageQueue, public ::testing::WithParamInterface<KeyMessageCase> {};

TEST_P(SystemKeys, AltCombinationsAndF10AreSystemKeysWithTheContextBit)
{
    // All strokes are queued before the first message is read, so each message must reflect the
    // keys held at its own stroke. In AltSpace, Alt has already been released by the time the
    // Space key-down is taken, yet that message still needs the context bit.
    for (const Stroke& stroke : GetParam().strokes) {
        platform_testing::PushKey(window, stroke.virtualKey, stroke.down, false);
    }
    const std::vector<MSG> taken = TakeAll();
    // Fatal, because the loop uses the same index for the strokes and both expected lists.
    ASSERT_EQ(taken.size(), GetParam().messages.size());
    for (size_t index = 0; index < taken.size(); ++index) {
        EXPECT_EQ(taken[index].message, GetParam().messages[index]) << index;
        EXPECT_EQ(taken[index].wParam, static_cast<WPARAM>(GetParam().strokes[index].virtualKey)) << index;
        const bool altDown = (static_cast<DWORD>(taken[index].lParam) & (1u << 29)) != 0;
        EXPECT_EQ(altDown, GetParam().altDown[index]) << index;
    }
}

const UINT down = WM_KEYDOWN;
const UINT up = WM_KEYUP;
const UINT sysDown = WM_SYSKEYDOWN;
const UINT sysUp = WM_SYSKEYUP;

// Alt's release is a system key-up only if no other key went down meanwhile: AltAlone ends in
// sysUp, AltSpace in up. A key released after Alt gives a plain key-up, as Escape does. F10 is a
// system key without the context bit, and holding Ctrl turns Alt combinations back into ordinary
// keys with the bit clear.
INSTANTIATE_TEST_SUITE_P(
    Keys, SystemKeys,
    ::testing::Values(
        KeyMessageCase{"AltSpace",
                       {{VK_MENU, true}, {VK_SPACE, true}, {VK_SPACE, false}, {VK_MENU, false}},
                       {sysDown, sysDown, sysUp, up},
                       {true, true, true, false}},
        KeyMessageCase{"AltEscapeReleasedAfterAlt",
                       {{VK_MENU, true}, {VK_ESCAPE, true}, {VK_MENU, false}, {VK_ESCAPE, false}},
                       {sysDown, sysDown, up, up},
                       {true, true, false, false}},
        KeyMessageCase{"AltAlone", {{VK_MENU, true}, {VK_MENU, false}}, {sysDown, sysUp}, {true, false}},
        KeyMessageCase{"F10", {{VK_F10, true}, {VK_F10, false}}, {sysDown, sysUp}, {false, false}},
        KeyMessageCase{
            "CtrlAltKeys",
            {{VK_CONTROL, true}, {VK_MENU, true}, {'X', true}, {'X', false}, {VK_MENU, false}, {VK_CONTROL, false}},
            {down, down, down, up, up, up},
            {false, false, false, false, false, false}},
        KeyMessageCase{"SpaceAfterAlt",
                       {{VK_MENU, true}, {VK_MENU, false}, {VK_SPACE, true}, {VK_SPACE, false}},
                       {sysDown, sysUp, down, up},
                       {true, false, false, false}}),
    [](const ::testing::TestParamInfo<KeyMessageCase>& info) { return info.param.name; });

TEST_F(MessageQueue, DispatchCallsTheHookThenTheWindowProcedure)
{
    std::vector<std::string> order;
    platform_testing::OnDispatchMessage([&](const MSG& message) {
        EXPECT_EQ(message.hwnd, window);
        order.push_back("hook");
    });
    // Both lambdas hold order by reference. TearDown clears onMessage before destroying the
    // windows, so the messages of that destruction do not reach a list that is already gone.
    onMessage = [&](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_KEYDOWN) {
            order.push_back("procedure");
            return LRESULT{42};
        }
        return DefWindowProcA(target, message, wParam, lParam);
    };
    PostMessageA(window, WM_KEYDOWN, 'Q', 0);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    TranslateMessage(&message);
    // The 42 returned by the handler has to come back through the dispatch unchanged.
    EXPECT_EQ(DispatchMessageA(&message), 42);
    EXPECT_EQ(order, (std::vector<std::string>{"hook", "procedure"}));
    // This also shows that TranslateMessage queued nothing for the key, such as a WM_CHAR.
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageQueue, CloseButtonDispatchedToDefWindowProcDestroysTheWindow)
{
    platform_testing::PushCloseRequest(window);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_CLOSE));
    DispatchMessageA(&message);
    EXPECT_FALSE(IsWindow(window));
    // Drain emptied the log, so this is the full sequence: the dispatched WM_CLOSE, then what
    // DefWindowProcA causes by destroying the window. The handle serves only as a value to
    // compare, so it may be used after the window is gone.
    EXPECT_EQ(MessagesTo(window), (std::vector<UINT>{WM_CLOSE, WM_ACTIVATE, WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(MessageQueue, DeleteWindowRequestFromXBecomesWmClose)
{
    // The title is how the helper finds the window on the X side, so it has to be set before the
    // request.
    SetWindowTextA(window, "Close Me");
    ASSERT_EQ(test_support::RequestCloseOfWindowsNamed("Close Me"), 1);
    MSG message{};
    bool closed = false;
    // The request travels through the X server and arrives at no fixed time. The test polls every
    // 10 ms for up to 5 seconds, on a clock that system time changes do not move.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!closed && std::chrono::steady_clock::now() < deadline) {
        while (!closed && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            closed = message.message == WM_CLOSE && message.hwnd == window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(closed);
    // The WM_CLOSE was taken but not dispatched, so nothing has destroyed the window: the request
    // alone must not close it.
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(MessageQueue, MessagesOfADestroyedWindowAreDropped)
{
    PostMessageA(window, WM_KEYDOWN, 'A', 0);
    // Destroying the window must discard the key-down already queued for it; afterwards a post to
    // the dead handle is refused.
    DestroyWindow(window);
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessageA(window, WM_KEYDOWN, 'A', 0));
}

TEST_P(KeyTranslation, SdlKeyBecomesItsVirtualKeyBothWays)
{
    const KeyCase key = GetParam();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    // The event needs the SDL id of the fixture's window, which is certain only if exactly one
    // native window exists.
    const std::vector<SDL_Window*> natives = NativeWindows();
    ASSERT_EQ(natives.size(), 1u);
    event.key.windowID = SDL_GetWindowID(natives.front());
    event.key.keysym.sym = key.sdlKey;
    // SDL copies the event into its queue, so the local may go out of scope.
    SDL_PushEvent(&event);
    platform_testing::PushKey(window, key.virtualKey, false, false);

    const std::vector<MSG> taken = TakeAll();
    ASSERT_EQ(taken.size(), 2u);
    // Alt pressed and released alone is a system key.
    const bool system = key.virtualKey == VK_MENU || key.virtualKey == VK_F10;
    EXPECT_EQ(taken[0].message, static_cast<UINT>(system ? WM_SYSKEYDOWN : WM_KEYDOWN));
    EXPECT_EQ(taken[0].wParam, static_cast<WPARAM>(key.virtualKey));
    EXPECT_EQ(taken[1].message, static_cast<UINT>(system ? WM_SYSKEYUP : WM_KEYUP));
    EXPECT_EQ(taken[1].wParam, static_cast<WPARAM>(key.virtualKey));
}

// Some virtual keys appear twice with different SDL keys: both Shift keys give VK_SHIFT, and
// Return and keypad Enter both give VK_RETURN. The numpad codes are consecutive, so VK_NUMPAD0 + 5
// is keypad 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslation,
    ::testing::Values(KeyCase{'A', SDLK_a}, KeyCase{'Z', SDLK_z}, KeyCase{'0', SDLK_0}, KeyCase{'9', SDLK_9},
                      KeyCase{VK_SPACE, SDLK_SPACE}, KeyCase{VK_ESCAPE, SDLK_ESCAPE}, KeyCase{VK_RETURN, SDLK_RETURN},
                      KeyCase{VK_LEFT, SDLK_LEFT}, KeyCase{VK_UP, SDLK_UP}, KeyCase{VK_RIGHT, SDLK_RIGHT},
                      KeyCase{VK_DOWN, SDLK_DOWN}, KeyCase{VK_F1, SDLK_F1}, KeyCase{VK_F12, SDLK_F12},
                      KeyCase{VK_SHIFT, SDLK_LSHIFT}, KeyCase{VK_CONTROL, SDLK_LCTRL}, KeyCase{VK_MENU, SDLK_LALT},
                      KeyCase{VK_BACK, SDLK_BACKSPACE}, KeyCase{VK_TAB, SDLK_TAB}, KeyCase{VK_DELETE, SDLK_DELETE},
                      KeyCase{VK_NUMPAD0 + 5, SDLK_KP_5}, KeyCase{VK_SHIFT, SDLK_RSHIFT},
                      KeyCase{VK_CONTROL, SDLK_RCTRL}, KeyCase{VK_MENU, SDLK_RALT}, KeyCase{VK_RETURN, SDLK_KP_ENTER}),
    KeyName);
