/*
 * Tests how ShaderProgram loads, builds, binds and releases, using a live GL context and real
 * files in a scratch directory. The fixture creates a probe shader before and after a Load, so
 * their two names show what was created in between, and it can watch both input files to learn
 * which were opened, read and closed. A table of bad inputs feeds one parameterised test, which
 * expects no program and no live object besides the probes.
 */
#include "GlContext.h"
#include "ScratchDir.h"
#include "shader/ShaderProgram.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string vertexText = "#version 110\nvoid main()\n{\n    gl_Position = gl_Vertex;\n}\n";
const std::string fragmentText = "#version 110\nvoid main()\n{\n    gl_FragColor = vec4(1.0);\n}\n";

// A valid vertex shader of exactly size bytes whose closing brace is the last
// byte, so losing any of the tail breaks it.
std::string VertexOfSize(std::size_t size)
{
    // head ends inside a line comment, so the padding is comment text and the shader compiles at
    // any length; the newline that starts tail ends the comment.
    const std::string head = "#version 110\nvoid main()\n{\n    gl_Position = gl_Vertex;\n//";
    const std::string tail = "\n}";
    // size must be at least the 60 bytes of head and tail, since the unsigned subtraction would
    // wrap. For 4096 the padding is 4096 - 58 - 2 = 4036 characters.
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

std::string WithCrLf(const std::string& text)
{
    std::string converted;
    for (char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// A FIFO whose write end the test holds open (O_RDWR does not block on
// Linux), so opening it for reading returns at once.
class HeldFifo {
public:
    HeldFifo(const std::string& path, const std::string& bytes)
    {
        mkfifo(path.c_str(), 0600);
        end = open(path.c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_EQ(write(end, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    ~HeldFifo() { close(end); }
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;

    // Drains what is left through the same descriptor. As the object itself holds the write end,
    // the pipe never reaches end of file; the loop ends on the error a non-blocking read gives on
    // an empty pipe. A second call returns an empty string.
    std::string Unread() const
    {
        std::string bytes;
        char buffer[256];
        ssize_t length;
        while ((length = read(end, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, static_cast<std::size_t>(length));
        }
        return bytes;
    }

private:
    int end;
};

// googletest runs TearDown before it destroys the fixture, so these members outlive the context; a
// test whose program builds calls Release itself while the context is still current.
class LoadTest : public GlContextTest {
protected:
    // Loads into a fresh object between two probe shaders.
    bool LoadBetweenProbes(const std::string& vertexPath, const std::string& fragmentPath)
    {
        before = Probe();
        const bool loaded = shader.Load(vertexPath.c_str(), fragmentPath.c_str());
        after = Probe();
        return loaded;
    }
    // Loads between probes while watching what happens to both files.
    bool LoadWatched(const std::string& vertexPath, const std::string& fragmentPath)
    {
        // Both files must exist by now, as FileWatch throws on a missing path. Setting the watches
        // after the files are written keeps the test's own writing out of the record.
        vertexWatch = std::make_unique<FileWatch>(vertexPath);
        fragmentWatch = std::make_unique<FileWatch>(fragmentPath);
        const bool loaded = LoadBetweenProbes(vertexPath, fragmentPath);
        vertexWatch->Collect();
        fragmentWatch->Collect();
        return loaded;
    }
    // Relies on the driver numbering objects in sequence: probes 1 and 2 leave no room for another
    // name, while 1 and 3 mean that 2 was taken.
    void ExpectNothingCreated() const { EXPECT_EQ(after, before + 1) << "a GL object was created"; }
    // Weaker than the check above: Load may have created objects as long as it deleted them. With
    // probes 1 and 4, names 2 and 3 must be dead.
    void ExpectNothingAlive() const { EXPECT_EQ(LiveObjects(after), (std::vector<GLuint>{before, after})); }

    ScratchDir scratch;
    ShaderProgram shader;
    GLuint before = 0;
    GLuint after = 0;
    std::unique_ptr<FileWatch> vertexWatch;
    std::unique_ptr<FileWatch> fragmentWatch;
};

TEST_F(LoadTest, AcceptsVertexFileOf4096BytesAndHandsAllOfItToTheCompiler)
{
    const std::string vertex = VertexOfSize(4096);
    const std::string vertexPath = scratch.Write("big.vp", vertex);
    ASSERT_TRUE(LoadWatched(vertexPath, scratch.Write("plain.fp", fragmentText)));
    ASSERT_NE(shader.program, 0u);

    GLuint attached[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(shader.program, 2, &count, attached);
    ASSERT_EQ(count, 2);
    for (GLuint name : attached) {
        GLint type = 0;
        glGetShaderiv(name, GL_SHADER_TYPE, &type);
        if (type != GL_VERTEX_SHADER) {
            continue;
        }
        GLint length = 0;
        glGetShaderiv(name, GL_SHADER_SOURCE_LENGTH, &length);
        EXPECT_EQ(length, 4097) << "the text and its terminator";
        // The buffer is larger than the 4097 bytes needed and filled with a marker, so text that
        // was cut short or never written cannot compare equal to vertex.
        std::vector<char> source(5000, '?');
        glGetShaderSource(name, static_cast<GLsizei>(source.size()), nullptr, source.data());
        EXPECT_EQ(std::string(source.data()), vertex);
    }

    EXPECT_TRUE(vertexWatch->read && vertexWatch->closed);
    EXPECT_TRUE(fragmentWatch->read && fragmentWatch->closed);
    shader.Release();
}

// The watch must show an open and a close but no read, so the size has to be settled on the opened
// file before its content is touched.
TEST_F(LoadTest, RejectsVertexFileOf4097BytesWithoutOpeningTheFragmentFile)
{
    EXPECT_FALSE(LoadWatched(scratch.Write("big.vp", VertexOfSize(4097)), scratch.Write("plain.fp", fragmentText)));

    EXPECT_EQ(shader.program, 0u);
    ExpectNothingCreated();
    EXPECT_TRUE(vertexWatch->opened);
    EXPECT_FALSE(vertexWatch->read);
    EXPECT_TRUE(vertexWatch->closed);
    EXPECT_FALSE(fragmentWatch->opened);
}

TEST_F(LoadTest, RejectsFragmentFileOf4097BytesAfterReadingTheVertexFile)
{
    // The padding is a trailing comment, so only the size is at fault: 59 + 2 + 4036 = 4097 bytes.
    const std::string fragment = fragmentText + "//" + std::string(4097 - fragmentText.size() - 2, 'x');
    ASSERT_EQ(fragment.size(), 4097u);

    EXPECT_FALSE(LoadWatched(scratch.Write("plain.vp", vertexText), scratch.Write("big.fp", fragment)));

    EXPECT_EQ(shader.program, 0u);
    ExpectNothingCreated();
    EXPECT_TRUE(vertexWatch->read && vertexWatch->closed);
    EXPECT_TRUE(fragmentWatch->opened);
    EXPECT_FALSE(fragmentWatch->read);
    EXPECT_TRUE(fragmentWatch->closed);
}

TEST_F(LoadTest, CrLfSourcesBuildTheSameProgramAsLfOnes)
{
    // The comment and the directive end at the line end; were CR not one,
    // the comment would swallow the next line.
    const std::string fragment =
        "#version 110\n"
        "// the tint is halved\n"
        "#define SCALE 0.5\n"
        "uniform vec4 tint;\n"
        "void main()\n"
        "{\n"
        "    gl_FragColor = tint * SCALE;\n"
        "}\n";
    ShaderProgram lf;
    ShaderProgram crlf;
    ASSERT_TRUE(lf.Load(scratch.Write("lf.vp", vertexText).c_str(), scratch.Write("lf.fp", fragment).c_str()));
    ASSERT_TRUE(crlf.Load(scratch.Write("crlf.vp", WithCrLf(vertexText)).c_str(),
                          scratch.Write("crlf.fp", WithCrLf(fragment)).c_str()));

    for (const ShaderProgram* program : {&lf, &crlf}) {
        GLint uniforms = 0;
        glGetProgramiv(program->program, GL_ACTIVE_UNIFORMS, &uniforms);
        EXPECT_EQ(uniforms, 1);
        EXPECT_EQ(glGetUniformLocation(program->program, "tint"), 0);
    }
    lf.Release();
    crlf.Release();
}

namespace {

PFNGLGETPROGRAMIVPROC driversGetProgramiv = nullptr;

// A driver that links a program whatever its shaders' compile status.
void GLAPIENTRY LinksAnyway(GLuint program, GLenum name, GLint* value)
{
    driversGetProgramiv(program, name, value);
    if (name == GL_LINK_STATUS) {
        *value = GL_TRUE;
    }
}

}  // namespace

TEST_F(LoadTest, FragmentShaderThatDoesNotCompileFailsBuildWhereTheDriverLinksAnyway)
{
    // The driver's own entry point: libepoxy's first one calls back through
    // the pointer it replaces.
    driversGetProgramiv = reinterpret_cast<PFNGLGETPROGRAMIVPROC>(SDL_GL_GetProcAddress("glGetProgramiv"));
    ASSERT_NE(driversGetProgramiv, nullptr);
    // glGetProgramiv is a macro for this libepoxy function pointer, so replacing it redirects
    // callers in the whole process. It is put back before the expectations, since later tests use
    // it too.
    const PFNGLGETPROGRAMIVPROC previous = epoxy_glGetProgramiv;
    epoxy_glGetProgramiv = LinksAnyway;
    // The vertex shader is valid and the link status reads true whatever happens, so a Build that
    // looked at the link status alone would succeed here.
    const bool built = shader.Build(vertexText.c_str(), "#version 110\nvoid main() { this is not GLSL }\n");
    epoxy_glGetProgramiv = previous;

    EXPECT_FALSE(built);
    EXPECT_EQ(shader.program, 0u);
}

TEST_F(LoadTest, ReleaseDeletesTheProgramAndASecondReleaseDoesNothing)
{
    ASSERT_TRUE(
        shader.Load(scratch.Write("plain.vp", vertexText).c_str(), scratch.Write("plain.fp", fragmentText).c_str()));
    const GLuint program = shader.program;
    ASSERT_TRUE(glIsProgram(program));

    shader.Release();
    EXPECT_EQ(shader.program, 0u);
    // Holds at once because the program was never bound: GL puts off deleting a program that is
    // still current.
    EXPECT_FALSE(glIsProgram(program));
    shader.Release();
    EXPECT_EQ(shader.program, 0u);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(LoadTest, BindMakesTheProgramCurrentAndUnbindLeavesNoneCurrent)
{
    ASSERT_TRUE(
        shader.Load(scratch.Write("plain.vp", vertexText).c_str(), scratch.Write("plain.fp", fragmentText).c_str()));
    GLint current = 0;

    shader.Bind();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(current), shader.program);

    ShaderProgram::Unbind();
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(current, 0);
    shader.Release();
}

TEST_F(LoadTest, FifoIsRejectedWithoutReadingFromIt)
{
    const std::string fifoPath = scratch.Path("pipe.vp");
    // The FIFO holds a valid shader, so a Load that read it could succeed; finding the text intact
    // afterwards shows that no byte was taken.
    HeldFifo fifo(fifoPath, vertexText);

    EXPECT_FALSE(LoadWatched(fifoPath, scratch.Write("plain.fp", fragmentText)));

    EXPECT_EQ(fifo.Unread(), vertexText);
    ExpectNothingCreated();
    EXPECT_FALSE(fragmentWatch->opened);
}

TEST_F(LoadTest, FifoWithoutWriterIsRejectedWithoutWaiting)
{
    const std::string fifoPath = scratch.Path("lonely.vp");
    ASSERT_EQ(mkfifo(fifoPath.c_str(), 0600), 0);
    const std::string fragmentPath = scratch.Write("plain.fp", fragmentText);

    // Loading fails before any GL call, so it may run off the context's thread.
    auto loaded = std::async(std::launch::async, [&] { return shader.Load(fifoPath.c_str(), fragmentPath.c_str()); });
    // The future of std::async joins its thread when destroyed, so a Load that hung would hang the
    // test as well; after five seconds the branch below lets it go.
    const bool waited = loaded.wait_for(std::chrono::seconds(5)) != std::future_status::ready;
    if (waited) {
        // A writer that comes and goes lets a waiting open go on.
        close(open(fifoPath.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(waited) << "Load waited inside open for a writer";
    EXPECT_FALSE(loaded.get());
    EXPECT_EQ(shader.program, 0u);
}

// Inputs that must make Load fail and leave no GL object alive.
struct BadInput {
    const char* label;
    // Makes the two files and returns their paths (vertex, fragment).
    std::function<std::pair<std::string, std::string>(const ScratchDir&, std::unique_ptr<HeldFifo>&)> make;
};

// A fixed seed gives the same bytes on every run. 1000 bytes stay below the 4096 that Load
// accepts, so size cannot be the reason for the rejection.
std::string Garbage()
{
    std::minstd_rand random(4);
    std::string bytes(1000, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// Each row spoils one of the two files and leaves the other valid, so the failure comes from the
// fault in its label.
const BadInput badInputs[] = {
    {"MissingVertexFile",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Path("none.vp"), dir.Write("plain.fp", fragmentText));
     }},
    {"MissingFragmentFile",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Write("plain.vp", vertexText), dir.Path("none.fp"));
     }},
    {"VertexSyntaxError",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Write("bad.vp", "#version 110\nvoid main()\n{\n    gl_Position = ;\n}\n"),
                               dir.Write("plain.fp", fragmentText));
     }},
    {"FragmentSyntaxError",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Write("plain.vp", vertexText),
                               dir.Write("bad.fp", "#version 110\nvoid main()\n{\n    gl_FragColor = vec4(1.0)\n}\n"));
     }},
    {"VertexWithoutMain",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Write("nomain.vp", "#version 110\nuniform vec4 unused;\n"),
                               dir.Write("plain.fp", fragmentText));
     }},
    {"EmptyVertexFile",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Write("empty.vp", ""), dir.Write("plain.fp", fragmentText));
     }},
    {"NulBytesInside",
     [](const ScratchDir& dir, auto&) {
         std::string vertex = vertexText;
         // The length is given because a string built from the literal alone would end at its
         // first NUL and insert nothing.
         vertex.insert(vertex.find('{') + 1, std::string("\0\0", 2));
         return std::make_pair(dir.Write("nul.vp", vertex), dir.Write("plain.fp", fragmentText));
     }},
    {"BinaryGarbage",
     [](const ScratchDir& dir, auto&) {
         return std::make_pair(dir.Write("garbage.vp", Garbage()), dir.Write("plain.fp", fragmentText));
     }},
    {"Directory",
     [](const ScratchDir& dir, auto&) {
         std::filesystem::create_directory(dir.Path("folder.vp"));
         return std::make_pair(dir.Path("folder.vp"), dir.Write("plain.fp", fragmentText));
     }},
    {"Fifo",
     [](const ScratchDir& dir, std::unique_ptr<HeldFifo>& fifo) {
         // Handed to the caller so that the write end stays open until Load has returned.
         fifo = std::make_unique<HeldFifo>(dir.Path("pipe.fp"), fragmentText);
         return std::make_pair(dir.Write("plain.vp", vertexText), dir.Path("pipe.fp"));
     }},
    {"Device", [](const ScratchDir& dir,
                  auto&) { return std::make_pair(std::string("/dev/zero"), dir.Write("plain.fp", fragmentText)); }},
    {"DanglingLink",
     [](const ScratchDir& dir, auto&) {
         std::filesystem::create_symlink(dir.Path("gone.vp"), dir.Path("link.vp"));
         return std::make_pair(dir.Path("link.vp"), dir.Write("plain.fp", fragmentText));
     }},
};

void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.label;
}

class BadInputTest : public LoadTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, FailsWithNoProgramAndNothingAlive)
{
    std::unique_ptr<HeldFifo> fifo;
    const auto [vertexPath, fragmentPath] = GetParam().make(scratch, fifo);

    // Not LoadWatched, because FileWatch would throw for the rows whose file is missing.
    EXPECT_FALSE(LoadBetweenProbes(vertexPath, fragmentPath));

    EXPECT_EQ(shader.program, 0u);
    // Shader errors show up only once objects exist, so the test asks that nothing survives, not
    // that nothing was created.
    ExpectNothingAlive();
}

INSTANTIATE_TEST_SUITE_P(Load, BadInputTest, ::testing::ValuesIn(badInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.label; });

}  // namespace
