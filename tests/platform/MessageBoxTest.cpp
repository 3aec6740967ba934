// MessageBoxA: a real SDL box answered with Return, the recorded form the
// tests use, and Win32's "Error" caption for a null one.
#include "WindowFixture.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

namespace {

using MessageBox = WindowFixture;

// Plays the user from another process: presses Return on the top-level window
// named caption until it is gone; exits 0 once it answered one, 1 if no such
// window came within 30 seconds. A process, not a thread: SDL forks to show
// its box, and a fork beside a running thread can inherit its locks.
pid_t StartAnswering(const std::string& caption)
{
    const std::string script =
        "end=$(($(date +%s) + 30)); pressed=0\n"
        "while [ \"$(date +%s)\" -lt \"$end\" ]; do\n"
        "  id=$(xwininfo -root -tree | grep -F '\"" +
        caption +
        "\"' | awk '{print $1; exit}')\n"
        "  if [ -n \"$id\" ]; then xdotool key --window \"$id\" Return; pressed=1\n"
        "  elif [ \"$pressed\" = 1 ]; then exit 0; fi\n"
        "  sleep 0.2\n"
        "done\n"
        "exit 1\n";
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    pid_t answerer = 0;
    if (posix_spawn(&answerer, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        return 0;
    }
    return answerer;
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

TEST_F(MessageBox, RealBoxIsModalUntilReturnIsPressed)
{
    HWND window = MakeWindow();
    ShowWindow(window, SW_SHOW);
    const pid_t answerer = StartAnswering("Orvane Test Box");
    ASSERT_GT(answerer, 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(window, "A real box", "Orvane Test Box", MB_ICONERROR), IDOK);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    int status = -1;
    ASSERT_EQ(waitpid(answerer, &status, 0), answerer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the box was not found and answered";
    EXPECT_EQ(errors.find("A real box"), std::string::npos) << errors;
}
