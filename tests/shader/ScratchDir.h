#ifndef ORVANE_TESTS_SHADER_SCRATCHDIR_H
#define ORVANE_TESTS_SHADER_SCRATCHDIR_H

#include <string>

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string Path(const std::string& name) const;
    // Writes bytes unchanged (binary) to name and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string root;
};

// Records the opens, reads and closes of one file through inotify.
class FileWatch {
public:
    explicit FileWatch(const std::string& path);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Reads the events seen so far; the flags then tell what happened.
    void Collect();
    bool opened = false;
    bool read = false;
    bool closed = false;

private:
    int notify;
};

#endif
