// Descriptors 0, 1 and 2 open before any other code of the program runs, as
// daemons and posix_spawn callers make sure. A program started with one of
// them closed would otherwise hand that number to the next file it opens
// (the X connection, a pipe) and its messages for standard error would go
// there. Each closed one is opened on /dev/null.
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Before the constructors of the program's own objects.
__attribute__((constructor(101))) void OpenStandardDescriptors()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number: this one, as the ones below are open.
        const int opened = open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened > descriptor) {
            close(opened);
        }
    }
}

}  // namespace
