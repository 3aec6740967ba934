// A shader program that does not load: its box, then "OPENGL DID NOT INIT",
// and the program keeps drawing frames until Escape ends it normally.
#include "ProgramRun.h"
#include "SceneTesting.h"

#include <PlatformTesting.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the program in a scratch folder where one of four shader files has been removed or replaced
// with text that does not compile, then checks what the run showed. SetUp builds the folder and
// makes it the current directory. RunWithEscapeAt gathers GL state inside the first frame, while
// the context is there to ask, and the message boxes and file opens once RunProgram has returned.
// The test body compares the result with the FailureCase, whose basicShaderLoads tells a failure
// of the first program from one of the second. TearDown puts the current directory back and resets
// the platform layer.
enum class Change { Missing, Broken };

struct FailureCase {
    const char* file;
    Change change;
    const char* firstBox;
    bool basicShaderLoads;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FailureCase's namespace;
// without it a failure prints the parameter's raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.file << (c.change == Change::Missing ? " missing" : " broken");
}

// What one run of WinMain showed.
struct ProgramRun {
    int exitCode = 0;
    int frames = 0;
    std::vector<platform_testing::MessageBoxRecord> boxes;
    std::set<std::string> openedFiles;
    HWND window = nullptr;
    // Seen inside the first frame's SwapBuffers.
    Rgb centre{};
    GLint currentProgram = -1;
    std::vector<GLuint> liveBuffersAndTextures;
    std::size_t viewStackSize = 0;
};

// The files opened in a folder, by name, through inotify.
class OpenWatch {
public:
    explicit OpenWatch(const fs::path& folder) : descriptor(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(descriptor, folder.c_str(), IN_OPEN);
    }
    ~OpenWatch() { close(descriptor); }

    // Drains the queue, so a second call returns only the opens made since the first. The
    // descriptor is non-blocking: once no event is left, read returns -1 and the loop ends instead
    // of waiting.
    std::set<std::string> Opened() const
    {
        std::set<std::string> names;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t length; (length = read(descriptor, buffer, sizeof(buffer))) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // An event on the folder itself carries no name and has len 0.
                if (event->len > 0) {
                    names.insert(event->name);
                }
                // Records vary in size: len counts the name with its padding, so the step lands on
                // the next header.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int descriptor;
};

class SetupFailureTest : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char pattern[] = "/tmp/orvane-scene-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        for (const char* name : {"basic.vp", "basic.fp", "tex.vp", "tex.fp"}) {
            fs::copy_file(fs::path(ORVANE_SHADERS_DIR) / name, folder / name);
        }
        const FailureCase& c = GetParam();
        fs::remove(folder / c.file);
        if (c.change == Change::Broken) {
            std::ofstream(folder / c.file) << "#version 110\nvoid main() { this is not GLSL }\n";
        }
        previous = fs::current_path();
        fs::current_path(folder);
    }

    void TearDown() override
    {
        // Leaves the folder before deleting it, so the process is not left in a removed directory.
        fs::current_path(previous);
        fs::remove_all(folder);
        platform_testing::Reset();
    }

    // Runs WinMain and presses Escape inside frame escapeAt.
    ProgramRun RunWithEscapeAt(int escapeAt)
    {
        ProgramRun run;
        // Created after SetUp has copied and rewritten the files, so those opens are not counted.
        OpenWatch watch(folder);
        run.exitCode = RunProgram(escapeAt + 10, [&run, escapeAt](HWND window, int frame) {
            run.frames = frame;
            run.window = window;
            if (frame == 1) {
                run.centre = ReadBackBuffer(expected::windowWidth, expected::windowHeight).At(512, 384);
                glGetIntegerv(GL_CURRENT_PROGRAM, &run.currentProgram);
                for (GLuint name = 1; name <= 64; ++name) {
                    // A name counts only once its object exists: names that were generated but
                    // never bound answer false to both calls.
                    if (glIsBuffer(name) || glIsTexture(name)) {
                        run.liveBuffersAndTextures.push_back(name);
                    }
                }
                run.viewStackSize = viewStack.size();
            }
            if (frame == escapeAt) {
                platform_testing::PushKey(window, VK_ESCAPE, true, false);
            }
        });
        run.boxes = platform_testing::RecordedMessageBoxes();
        run.openedFiles = watch.Opened();
        return run;
    }

    fs::path folder;
    fs::path previous;
};

TEST_P(SetupFailureTest, ShowsTheShaderBoxThenKeepsRunningUntilEscape)
{
    const FailureCase& c = GetParam();
    const ProgramRun run = RunWithEscapeAt(5);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_GE(run.frames, 5);
    // An assertion that stops the test, because the lines below index both boxes.
    ASSERT_EQ(run.boxes.size(), 2u);
    EXPECT_EQ(run.boxes[0].text, c.firstBox);
    EXPECT_EQ(run.boxes[1].text, "OPENGL DID NOT INIT");
    for (const platform_testing::MessageBoxRecord& box : run.boxes) {
        EXPECT_EQ(box.owner, run.window);
        EXPECT_EQ(box.caption, "Orvane Demo!");
        EXPECT_FALSE(box.captionWasNull);
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK));
    }

    // Frames after the failure clear to the set-up's blue and draw nothing else.
    EXPECT_EQ(run.centre.r, 0);
    EXPECT_EQ(run.centre.g, 0);
    EXPECT_EQ(run.centre.b, 255);
    EXPECT_TRUE(run.liveBuffersAndTextures.empty());
    EXPECT_EQ(run.viewStackSize, 1u);
    EXPECT_EQ(run.currentProgram != 0, c.basicShaderLoads);
    // A frame of the working scene adds 0.4 degrees, so five of them would leave about 2.0 here.
    EXPECT_EQ(rotationAngle, 0.0f);
    // The bitwise OR is zero only if all five names are zero.
    EXPECT_EQ(cubeVertexBuffer | cubeTexCoordBuffer | outlineVertexBuffer | outlineIndexBuffer | targetTexture, 0u);
    EXPECT_FALSE(wglDeleteContext(renderContext)) << "Shutdown did not run after the failed set-up";

    // A missing file raises no open event, so in the case without tex.vp only an open of tex.fp
    // can make this true.
    const bool texOpened = run.openedFiles.count("tex.vp") + run.openedFiles.count("tex.fp") > 0;
    EXPECT_EQ(texOpened, c.basicShaderLoads) << "the texture program is read only after the basic one loaded";
    // Guards the check above: an absent tex open means something only if the watch does report
    // opens. With basic.vp missing the expected count is 0, in the other four cases 1.
    const bool basicVertexFileExists = c.change == Change::Broken || std::string(c.file) != "basic.vp";
    EXPECT_EQ(run.openedFiles.count("basic.vp") == 1, basicVertexFileExists) << "the watch sees the opens";
}

INSTANTIATE_TEST_SUITE_P(ShaderFiles, SetupFailureTest,
                         ::testing::Values(FailureCase{"basic.vp", Change::Missing, "BASIC SHADER DID NOT LOAD", false},
                                           FailureCase{"basic.vp", Change::Broken, "BASIC SHADER DID NOT LOAD", false},
                                           FailureCase{"basic.fp", Change::Broken, "BASIC SHADER DID NOT LOAD", false},
                                           FailureCase{"tex.fp", Change::Broken, "TEXTURE SHADER DID NOT LOAD", true},
                                           FailureCase{"tex.vp", Change::Missing, "TEXTURE SHADER DID NOT LOAD", true}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so basic.vp with Missing becomes basic_vpMissing.
                             std::string name = std::string(info.param.file) +
                                                (info.param.change == Change::Missing ? "Missing" : "Broken");
                             for (char& ch : name) {
                                 if (ch == '.') {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

}  // namespace
