#ifndef VEX_CORE_OPENFORREADING_H
#define VEX_CORE_OPENFORREADING_H

#include <fcntl.h>

namespace vex {

// Opens name (a path, or a name in the folder of folderFd) for reading
// without blocking: a pipe or a device planted under the name would hold
// the open, or the first read, for good. Answers the descriptor of a regular
// file only; -1 otherwise, with notRegular set when something other than a
// regular file stands there and errno set when the open failed. extraFlags
// adds O_NOFOLLOW where a link must not be followed.
int OpenForReading(int folderFd, const char* name, int extraFlags, bool& notRegular);

inline int OpenForReading(const char* path, bool& notRegular)
{
    return OpenForReading(AT_FDCWD, path, 0, notRegular);
}

} // namespace vex

#endif
