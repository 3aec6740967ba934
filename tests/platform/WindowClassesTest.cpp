// The class registry and the module's resources.
#include "WindowFixture.h"

using WindowClasses = WindowFixture;

TEST_F(WindowClasses, SecondRegistrationOfANameFailsQuietlyAndTheFirstClassStays)
{
    WNDCLASSEXA second{};
    second.cbSize = sizeof(second);
    second.lpfnWndProc = DefWindowProcA;
    second.hInstance = GetModuleHandleA(nullptr);
    second.lpszClassName = "TEST CLASS";
    // The fixture's SetUp has already registered its class, and this name must count as the same
    // one.
    EXPECT_EQ(RegisterClassExA(&second), 0);
    HWND window = MakeWindow();
    ASSERT_NE(window, nullptr);
    // These messages are logged by the fixture's Procedure. Had the second class taken over,
    // DefWindowProcA would have handled them and the log would be empty.
    EXPECT_EQ(MessagesTo(window), (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
}

TEST_F(WindowClasses, UnregisterIsRefusedWhileAWindowOfTheClassExists)
{
    HWND window = MakeWindow();
    EXPECT_FALSE(UnregisterClassA(className, GetModuleHandleA(nullptr)));
    DestroyWindow(window);
    EXPECT_TRUE(UnregisterClassA(className, GetModuleHandleA(nullptr)));
    // The class is already gone, so a second removal fails, and so does creating a window from it.
    EXPECT_FALSE(UnregisterClassA(className, GetModuleHandleA(nullptr)));
    EXPECT_EQ(MakeWindow(), nullptr);
}

// Each step breaks one field and restores the one before, so every refusal has a single cause.
TEST_F(WindowClasses, RegistrationWithoutNameOrProcedureOrWithAWrongSizeFails)
{
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.lpszClassName = nullptr;
    EXPECT_EQ(RegisterClassExA(&windowClass), 0);
    windowClass.lpszClassName = "Other";
    // Any size other than sizeof(WNDCLASSEXA) will do here.
    windowClass.cbSize = 40;
    EXPECT_EQ(RegisterClassExA(&windowClass), 0);
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = nullptr;
    EXPECT_EQ(RegisterClassExA(&windowClass), 0);
    EXPECT_EQ(RegisterClassExA(nullptr), 0);
}

TEST_F(WindowClasses, ModuleHasNoIconsButTheSystemHasCursorsAndIcons)
{
    HINSTANCE module = GetModuleHandleA(nullptr);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
    // MAKEINTRESOURCEA packs an integer id into the name pointer; no text is read through it.
    EXPECT_EQ(LoadIconA(module, MAKEINTRESOURCEA(32641)), nullptr);
    EXPECT_EQ(LoadIconA(module, IDI_APPLICATION), nullptr);
    EXPECT_NE(LoadIconA(nullptr, IDI_APPLICATION), nullptr);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
    // Different system cursors must have different handles, so one shared dummy handle would fail
    // here.
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), LoadCursorA(nullptr, MAKEINTRESOURCEA(32513)));
    EXPECT_EQ(LoadCursorA(module, IDC_ARROW), nullptr);
    // A text name with a null module matches no system cursor, since those are known by integer
    // id.
    EXPECT_EQ(LoadCursorA(nullptr, "named"), nullptr);
}
