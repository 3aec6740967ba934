// MessageBoxA: a real SDL box answered with Return, the recorded form the
// tests use, and Win32's "Error" caption for a null one.
#include "window_fixture.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using MessageBox = WindowFixture;

// Collects the command's standard output until end of file. A pipe that cannot be opened gives an
// empty string, the same as a command that prints nothing, and the exit status is dropped.
std::string RunCommand(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
            output.append(buffer, read);
        }
        pclose(pipe);
    }
    return output;
}

// The X window id of the top-level window named caption, or "".
std::string FindWindowNamed(const std::string& caption) {
    const std::string tree = RunCommand("xwininfo -root -tree 2>/dev/null");
    // The quotes are part of the search, so a longer title that merely contains the caption does
    // not match.
    const size_t name = tree.find("\"" + caption + "\"");
    if (name == std::string::npos) {
        return "";
    }
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t lineStart = tree.rfind('\n', name) + 1;
    const size_t id = tree.find("0x", lineStart);
    // The id must stand before the name on its line: from a line such as 0x1400007 "Orvane Test
    // Box" the result is 0x1400007. If the first 0x comes after the name, or there is none, the
    // result is empty.
    return id < name ? tree.substr(id, tree.find(' ', id) - id) : "";
}

}  // namespace

TEST_F(MessageBox, AnsweredBoxesAreRecordedWithWin32sDefaultCaption) {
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
    // The record holds the caption as shown, "Error", while captionWasNull still tells a null
    // caption from one passed as that word.
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_TRUE(boxes[0].captionWasNull);
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[1].owner, window);
    EXPECT_EQ(boxes[1].caption, "Caption");
    EXPECT_FALSE(boxes[1].captionWasNull);
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_ICONERROR));

    // Clearing comes last because the checks above read the recorded entries.
    platform_testing::ClearRecordedMessageBoxes();
    EXPECT_TRUE(platform_testing::RecordedMessageBoxes().empty());
}

TEST_F(MessageBox, RealBoxIsModalUntilReturnIsPressed) {
    HWND window = MakeWindow();
    ShowWindow(window, SW_SHOW);
    const std::string caption = "Orvane Test Box";
    std::atomic<bool> answered{false};
    // MessageBoxA blocks this thread until the box is answered, so a second thread plays the user:
    // it looks for the box about every 100 ms, for up to 20 seconds, and then sends Return.
    std::thread user([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string id = FindWindowNamed(caption);
            if (!id.empty()) {
                // A window can be listed in the tree before it is ready to take keys.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                RunCommand("xdotool key --window " + id + " Return");
                answered = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(window, "A real box", caption.c_str(), MB_ICONERROR), IDOK);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // The box may close before the thread has set answered, so the flag is read only after the
    // join.
    user.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(errors.find("A real box"), std::string::npos) << errors;
    EXPECT_TRUE(FindWindowNamed(caption).empty());
}
