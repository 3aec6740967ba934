// A shader file that another program replaces with a FIFO after any look at
// its path, right before it is opened. The open calls of this executable,
// libstdc++'s included, pass through the stand-ins below, which make that
// swap for the one path armed.
#include "GlContext.h"
#include "ScratchDir.h"
#include "shader/ShaderProgram.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Other threads (the driver's) open files too.
char armedPath[4096];
std::atomic<bool> armed{false};

void Arm(const std::string& path)
{
    path.copy(armedPath, sizeof armedPath - 1);
    armed = true;
}

void SwapInFifo(const char* path)
{
    if (!armed || std::strcmp(armedPath, path) != 0 || !armed.exchange(false)) {
        return;
    }
    const std::string fifo = std::string(path) + ".fifo";
    mkfifo(fifo.c_str(), 0600);
    rename(fifo.c_str(), path);
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...)
{
    SwapInFifo(path);
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    va_end(rest);
    return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

extern "C" FILE* fopen(const char* path, const char* mode)
{
    SwapInFifo(path);
    return Next<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}

// On 64-bit systems the large-file forms are the same calls.
extern "C" int open64(const char* path, int flags, ...) __attribute__((alias("open")));
extern "C" FILE* fopen64(const char* path, const char* mode) __attribute__((alias("fopen")));

namespace {

const std::string vertexText = "#version 110\nvoid main()\n{\n    gl_Position = gl_Vertex;\n}\n";
const std::string fragmentText = "#version 110\nvoid main()\n{\n    gl_FragColor = vec4(1.0);\n}\n";

class SwapTest : public GlContextTest {};

// A load that waits in open is let go after a while by writers that come and
// go, so that a failure ends.
TEST_F(SwapTest, FifoSwappedInBeforeTheOpenIsRefusedWithoutWaiting)
{
    ScratchDir scratch;
    const std::string vertexPath = scratch.Write("swapped.vp", vertexText);
    const std::string fragmentPath = scratch.Write("plain.fp", fragmentText);
    Arm(vertexPath);

    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    std::atomic<bool> waited{false};
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> held(lock);
        if (done.wait_for(held, std::chrono::seconds(5), [&] { return finished; })) {
            return;
        }
        waited = true;
        // Opening for writing succeeds only while the reader waits in open.
        while (!done.wait_for(held, std::chrono::milliseconds(100), [&] { return finished; })) {
            close(::open(vertexPath.c_str(), O_WRONLY | O_NONBLOCK));
        }
    });
    ShaderProgram shader;
    const GLuint before = Probe();
    const bool loaded = shader.Load(vertexPath.c_str(), fragmentPath.c_str());
    const GLuint after = Probe();
    {
        std::lock_guard<std::mutex> held(lock);
        finished = true;
    }
    done.notify_one();
    watchdog.join();

    struct stat status {};
    ASSERT_EQ(stat(vertexPath.c_str(), &status), 0);
    ASSERT_TRUE(S_ISFIFO(status.st_mode)) << "the file was not swapped";
    EXPECT_FALSE(waited) << "Load waited inside open for a writer";
    EXPECT_FALSE(loaded);
    EXPECT_EQ(shader.program, 0u);
    EXPECT_EQ(after, before + 1) << "a GL object was created for the FIFO's empty text";
}

}  // namespace
