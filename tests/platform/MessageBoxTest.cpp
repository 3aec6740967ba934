// MessageBoxA: a real SDL box answered with Return, its modal loop, the
// recorded form the tests use, and Win32's "Error" caption for a null one.
#include "FailingAllocations.h"
#include "WindowFixture.h"

#include <epoxy/gl.h>

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using MessageBox = WindowFixture;

// Plays the user from another process: presses key on the top-level window
// named caption (whose name begins with caption, when it ends with "*")
// until it is gone, after writing its line
// of xwininfo's tree (name and geometry) to record; exits 0 once it answered
// one, 1 if the key left it up for 5 seconds, when Return is pressed instead
// so that the box still ends. If no such window came within 20 seconds it
// ends the box programs this test started (their process groups), so that
// the box's call returns and the test fails instead of waiting, and exits 1.
// A process, not a thread: SDL forks to show its box, and a fork beside a
// running thread can inherit its locks.
pid_t StartAnswering(const std::string& caption, const std::string& key = "Return",
                     const std::string& record = "/dev/null")
{
    const bool prefix = !caption.empty() && caption.back() == '*';
    const std::string name = "\"" + (prefix ? caption.substr(0, caption.size() - 1) : caption + "\"");
    const std::string script =
        "end=$(($(date +%s) + 20)); pressed=0; key=" + key +
        "\n"
        "while [ \"$(date +%s)\" -lt \"$end\" ]; do\n"
        "  line=$(xwininfo -root -tree | grep -F '" +
        name +
        "' | head -n 1); id=$(echo \"$line\" | awk '{print $1}')\n"
        "  if [ -z \"$line\" ]; then [ \"$pressed\" = 0 ] || exit $failed; sleep 0.2; continue; fi\n"
        "  if [ \"$pressed\" = 0 ]; then pressed=1; failed=0; give_up=$(($(date +%s) + 5)); echo \"$line\" >'" +
        record +
        "'; fi\n"
        "  if [ \"$(date +%s)\" -ge \"$give_up\" ]; then key=Return; failed=1; fi\n"
        "  xdotool key --window \"$id\" $key\n"
        "  sleep 0.2\n"
        "done\n"
        "echo \"no box captioned '" +
        caption +
        "' within 20 s; ending the box program\" >&2\n"
        "for box in $(ps -o pid= --ppid \"$PPID\"); do\n"
        "  [ \"$(basename \"$(readlink /proc/$box/exe)\")\" = orvane-message-box ] && kill -9 \"-$box\"\n"
        "done\n"
        "exit 1\n";
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t answerer = 0;
    if (posix_spawn(&answerer, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        return 0;
    }
    return answerer;
}

// Whether a top-level window named caption is on the display.
bool WindowNamedIsShown(const std::string& caption)
{
    FILE* tree = popen("xwininfo -root -tree", "r");
    if (tree == nullptr) {
        return false;
    }
    std::string listing;
    char chunk[4096];
    for (size_t read; (read = fread(chunk, 1, sizeof chunk, tree)) > 0;) {
        listing.append(chunk, read);
    }
    pclose(tree);
    return listing.find("\"" + caption + "\"") != std::string::npos;
}

// Sets an environment variable for the test's length.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name)
    {
        const char* previous = std::getenv(name);
        hadValue = previous != nullptr;
        if (hadValue) {
            oldValue = previous;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (hadValue) {
            setenv(name, oldValue.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    const char* name;
    bool hadValue;
    std::string oldValue;
};

bool Contains(const std::vector<UINT>& messages, UINT message)
{
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

}  // namespace

TEST_F(MessageBox, AnsweredBoxesAreRecordedWithWin32sDefaultCaption)
{
    HWND window = MakeWindow();
    platform_testing::AnswerMessageBoxes(true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "WINDOW DID NOT INIT", nullptr, MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(window, "Resolution Not Supported!", "Caption", MB_ICONERROR), IDOK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    const auto& boxes = platform_testing::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, "WINDOW DID NOT INIT");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_TRUE(boxes[0].captionWasNull);
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[1].owner, window);
    EXPECT_EQ(boxes[1].caption, "Caption");
    EXPECT_FALSE(boxes[1].captionWasNull);
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_ICONERROR));

    platform_testing::ClearRecordedMessageBoxes();
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

// An OK box closes on Return and on Escape, as Win32's does, with IDOK.
TEST_F(MessageBox, RealBoxIsModalUntilReturnOrEscapeIsPressed)
{
    HWND window = MakeWindow();
    ShowWindow(window, SW_SHOW);
    for (const char* key : {"Return", "Escape"}) {
        SCOPED_TRACE(key);
        const pid_t answerer = StartAnswering("Orvane Test Box", key);
        ASSERT_GT(answerer, 0);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxA(window, "A real box", "Orvane Test Box", MB_ICONERROR), IDOK);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        int status = -1;
        ASSERT_EQ(waitpid(answerer, &status, 0), answerer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the box was not found, or the key left it up";
        EXPECT_EQ(errors.find("A real box"), std::string::npos) << "the box was not answered with OK: " << errors;
    }
}

// MessageBoxA's bytes are Windows-1252, SDL's boxes take UTF-8; a text of
// 64 KB is wrapped and cut so that the box, and its OK button, fit on the
// screen.
TEST_F(MessageBox, Windows1252CaptionIsShownInUtf8AndALongTextFitsTheScreen)
{
    HWND window = MakeWindow();
    ShowWindow(window, SW_SHOW);
    char folder[] = "/tmp/orvane-box-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string record = std::string(folder) + "/line";
    std::string text =
        "l\xe4"
        "dt";
    while (text.size() < 65536) {
        text += " word";
    }
    const pid_t answerer = StartAnswering("Orvane Wide Box*", "Return", record);
    ASSERT_GT(answerer, 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(window, text.c_str(), "Orvane Wide Box \xfc\xdf\x80", MB_OK), IDOK);
    ::testing::internal::GetCapturedStderr();
    int status = -1;
    ASSERT_EQ(waitpid(answerer, &status, 0), answerer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the box was not found and answered";

    std::ifstream recorded(record);
    std::string line;
    std::getline(recorded, line);
    std::remove(record.c_str());
    rmdir(folder);
    EXPECT_NE(line.find("\"Orvane Wide Box \xc3\xbc\xc3\x9f\xe2\x82\xac\""), std::string::npos) << line;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    ASSERT_EQ(std::sscanf(line.c_str() + line.rfind(')') + 1, " %dx%d+%d+%d", &width, &height, &x, &y), 4) << line;
    SDL_DisplayMode screen{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &screen), 0);
    EXPECT_LE(width, screen.w) << line;
    EXPECT_LE(height, screen.h) << line;
    // Lines of 80 characters, as many as fit: X's sizes have 16 bits, so a
    // text left whole gives a box far too small to read as well.
    EXPECT_GE(width, 400) << line;
    EXPECT_GE(height, screen.h / 2) << line;
}

// While the box is up its loop dispatches posted messages and input, but
// drops the owner's input, once the box is on screen, as for a disabled
// window. A quit closes it; the call returns IDOK, as Wine's does, and the
// quit is posted again.
TEST_F(MessageBox, TheModalLoopDispatchesAndDropsTheOwnersInputUntilAQuitClosesIt)
{
    const std::string caption = "Orvane Modal Box";
    HWND owner = MakeWindow();
    HWND other = MakeWindow();
    ShowWindow(owner, SW_SHOW);
    ShowWindow(other, SW_SHOW);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&message);
    }
    log.clear();
    bool boxWasShown = false;
    int roundsLeft = 100;
    onMessage = [&](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_USER) {
            boxWasShown = WindowNamedIsShown(caption);
            if (boxWasShown) {
                platform_testing::PushKey(owner, 'A', true, false);
                platform_testing::PushKey(other, 'B', true, false);
                PostMessageA(owner, WM_USER + 1, 0, 0);
                PostMessageA(other, WM_USER + 2, 0, 0);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                PostMessageA(other, WM_USER, 0, 0);
            }
        } else if (message == WM_USER + 2) {
            // Posted messages come before input: the quit waits for the keys.
            if (Contains(MessagesTo(other), WM_KEYDOWN) || --roundsLeft == 0) {
                PostQuitMessage(3);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                PostMessageA(other, WM_USER + 2, 0, 0);
            }
        }
        return DefWindowProcA(target, message, wParam, lParam);
    };
    PostMessageA(other, WM_USER, 0, 0);

    EXPECT_EQ(MessageBoxA(owner, "Modal", caption.c_str(), MB_OK), IDOK);

    EXPECT_TRUE(boxWasShown);
    EXPECT_TRUE(Contains(MessagesTo(other), WM_KEYDOWN));
    EXPECT_TRUE(Contains(MessagesTo(owner), WM_USER + 1));
    EXPECT_FALSE(Contains(MessagesTo(owner), WM_KEYDOWN));
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (WindowNamedIsShown(caption) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(WindowNamedIsShown(caption)) << "the box outlived the quit";

    // The owner takes input again.
    platform_testing::PushKey(owner, 'C', true, false);
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, owner);
    EXPECT_EQ(message.message, static_cast<UINT>(WM_KEYDOWN));
}

// The signals blocked and ignored by this process's children (the box's
// process), as /proc shows them, one "blocked MASK ignored MASK" each. Only
// signals 1 to 31 count: glibc's own above them are beyond a spawn's reach.
std::string ChildrensSignalSets()
{
    std::string sets;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (pid_t child = 0; children >> child;) {
            std::ifstream status("/proc/" + std::to_string(child) + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("SigBlk:", 0) == 0 || line.rfind("SigIgn:", 0) == 0) {
                    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16) & 0x7fffffffULL;
                    sets += (line[3] == 'B' ? "blocked " : " ignored ") + std::to_string(mask);
                }
            }
        }
    }
    return sets;
}

// SIGTERM ignored and blocked, and SIGHUP ignored (nohup), as a program may
// inherit them through exec: the box's process starts with no signal blocked
// or ignored, a quit still ends the box within a second, and MessageBoxA
// returns.
TEST_F(MessageBox, AQuitEndsTheBoxWithinASecondWithSigtermIgnored)
{
    const std::string caption = "Orvane Quit Box";
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previousHangUp {};
    sigaction(SIGTERM, &ignore, &previous);
    sigaction(SIGHUP, &ignore, &previousHangUp);
    sigset_t term;
    sigset_t previousMask;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &term, &previousMask);
    HWND window = MakeWindow();
    std::chrono::steady_clock::time_point quitAt{};
    std::string boxSignalSets;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    onMessage = [&](HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_USER && WindowNamedIsShown(caption)) {
            boxSignalSets = ChildrensSignalSets();
            quitAt = std::chrono::steady_clock::now();
            PostQuitMessage(0);
        } else if (message == WM_USER && std::chrono::steady_clock::now() > giveUp) {
            PostQuitMessage(0);
        } else if (message == WM_USER) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PostMessageA(window, WM_USER, 0, 0);
        }
        return DefWindowProcA(target, message, wParam, lParam);
    };
    PostMessageA(window, WM_USER, 0, 0);

    MessageBoxA(window, "Quit while shown", caption.c_str(), MB_OK);

    const auto returned = std::chrono::steady_clock::now() - quitAt;
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    sigaction(SIGTERM, &previous, nullptr);
    sigaction(SIGHUP, &previousHangUp, nullptr);
    ASSERT_NE(quitAt, std::chrono::steady_clock::time_point{}) << "the box never showed";
    EXPECT_EQ(boxSignalSets, "blocked 0 ignored 0");
    EXPECT_LT(returned, std::chrono::seconds(1));
    while (WindowNamedIsShown(caption) && std::chrono::steady_clock::now() - quitAt < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(WindowNamedIsShown(caption)) << "the box outlived the quit by a second";
}

// A zenity that exits 1 without showing anything, as it does where it finds
// no display, where SDL's own box cannot show either (on X11: the box's
// process finds none, while the layer keeps its own): no box is seen while
// it is in place.
class ZenityThatShowsNothing {
public:
    ZenityThatShowsNothing()
    {
        if (mkdtemp(folder) != nullptr) {
            std::ofstream(zenity()) << "#!/bin/sh\nexit 1\n";
            chmod(zenity().c_str(), 0755);
            path.emplace("PATH", std::string(folder) + ":" + std::getenv("PATH"));
            display.emplace("DISPLAY", ":nowhere");
        }
    }
    ~ZenityThatShowsNothing()
    {
        unlink(zenity().c_str());
        rmdir(folder);
    }
    ZenityThatShowsNothing(const ZenityThatShowsNothing&) = delete;
    ZenityThatShowsNothing& operator=(const ZenityThatShowsNothing&) = delete;
    bool InPlace() const { return path.has_value(); }

private:
    std::string zenity() const { return std::string(folder) + "/zenity"; }
    char folder[27] = "/tmp/orvane-zenity-XXXXXX";
    std::optional<ScopedVariable> path;
    std::optional<ScopedVariable> display;
};

// The box was never seen, so its text goes to standard error.
TEST_F(MessageBox, AZenityThatShowsNothingLeavesTheTextOnStandardError)
{
    ASSERT_NE(MakeWindow(), nullptr) << "the layer is on no display";
    const ZenityThatShowsNothing zenity;
    ASSERT_TRUE(zenity.InPlace());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "OPENGL DID NOT INIT", "Orvane Demo!", MB_OK), IDOK);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Orvane Demo!: OPENGL DID NOT INIT\n"), std::string::npos) << errors;
}

// With video running, a box is to be shown; when no allocation succeeds from
// there on, its text still reaches standard error, and nothing is thrown.
TEST_F(MessageBox, AnAllocationFailureOnTheBoxPathLeavesTheTextOnStandardError)
{
    ASSERT_NE(MakeWindow(), nullptr) << "the layer is on no display";
    ::testing::internal::CaptureStderr();
    long refused = 0;
    int answer = 0;
    try {
        const RefusedAllocations refusal;
        answer = MessageBoxA(nullptr, "OPENGL DID NOT INIT", "Orvane Demo!", MB_OK);
        refused = refusal.Count();
    } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "MessageBoxA let bad_alloc out";
    }
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDOK);
    EXPECT_GT(refused, 0) << "the box path asked for no memory at all";
    EXPECT_NE(errors.find("Orvane Demo!: OPENGL DID NOT INIT\n"), std::string::npos) << errors;
}

// Where every window is OpenGL's (Wayland), a box's owner that never drew
// gets one black frame first, from a context of the layer's own: after the
// box, the program's context is current again with its state as it was.
TEST_F(MessageBox, TheOwnersFirstFrameLeavesTheProgramsContextCurrentWithItsState)
{
    HWND window = MakeWindow(&programFormat);
    ASSERT_NE(window, nullptr) << "the layer is on no display";
    ShowWindow(window, SW_SHOW);
    HDC deviceContext = GetDC(window);
    HGLRC context = wglCreateContext(deviceContext);
    ASSERT_TRUE(wglMakeCurrent(deviceContext, context));
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    {
        const ZenityThatShowsNothing zenity;
        ASSERT_TRUE(zenity.InPlace());
        ::testing::internal::CaptureStderr();
        MessageBoxA(window, "After the first frame", "Orvane Test Box", MB_OK);
        ::testing::internal::GetCapturedStderr();
    }
    std::fill(std::begin(clear), std::end(clear), -1.0f);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(std::vector<GLfloat>(std::begin(clear), std::end(clear)),
              (std::vector<GLfloat>{0.25f, 0.5f, 0.75f, 1.0f}))
        << "the clear colour read back is not the program's";
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(context);
    ReleaseDC(window, deviceContext);
}
