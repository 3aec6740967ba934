/*
 * Gives tests a temporary directory of their own and a record of how a file was touched. A
 * ScratchDir makes its directory when constructed and removes it when destroyed, and Write fills
 * it with input files. A FileWatch set on an existing file lets the kernel queue events until
 * Collect drains them into the flags.
 */
#include "ScratchDir.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

ScratchDir::ScratchDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-shader-XXXXXX").string();
    // mkdtemp replaces the trailing Xs in place, so it needs a writable, NUL-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    root = name.data();
}

ScratchDir::~ScratchDir()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string ScratchDir::Path(const std::string& name) const
{
    return root + "/" + name;
}

std::string ScratchDir::Write(const std::string& name, const std::string& bytes) const
{
    const std::string path = Path(name);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

FileWatch::FileWatch(const std::string& path) : notify(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (notify < 0 || inotify_add_watch(notify, path.c_str(), IN_OPEN | IN_ACCESS | IN_CLOSE) < 0) {
        throw std::runtime_error("cannot watch " + path);
    }
}

FileWatch::~FileWatch()
{
    close(notify);
}

void FileWatch::Collect()
{
    alignas(inotify_event) char buffer[4096];
    ssize_t length;
    // The descriptor is non-blocking, so the loop ends with an error once the queue is empty. The
    // :: is needed because the member read hides the function.
    while ((length = ::read(notify, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opened = opened || (event->mask & IN_OPEN) != 0;
            read = read || (event->mask & IN_ACCESS) != 0;
            closed = closed || (event->mask & IN_CLOSE) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
}
