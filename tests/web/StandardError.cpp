#include "StandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

std::string StandardErrorOf(const std::function<void()>& call)
{
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open("/tmp/standard-error", O_RDWR | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    call();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::string written;
    char chunk[256];
    lseek(file, 0, SEEK_SET);
    for (ssize_t got = read(file, chunk, sizeof chunk); got > 0; got = read(file, chunk, sizeof chunk)) {
        written.append(chunk, static_cast<size_t>(got));
    }
    close(file);
    return written;
}
