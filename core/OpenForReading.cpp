#include "core/OpenForReading.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace vex {

int OpenForReading(int folderFd, const char* name, int extraFlags, bool& notRegular)
{
    notRegular = false;
    const int fd = ::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraFlags);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        notRegular = true;
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    // A regular file reads the same either way; reads wait for the disk as
    // they always do.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace vex
