#include "core/DescriptionTemporary.h"

#include "core/FileFaultInjector.h"
#include "core/FileUtils.h"
#include "core/UniqueFd.h"

#include <wx/filename.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vex {

namespace {

// A folder that removes the temporary between mkstemp and the writer's lock
// makes the writer start again with a new name; it cannot happen twice in a
// row but for a folder being torn down.
constexpr int kAttempts = 3;

bool IsTemporaryName(const char* name)
{
    return std::strncmp(name, kDescriptionTemporaryPrefix, std::strlen(kDescriptionTemporaryPrefix)) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether name (in folderFd, or a path with AT_FDCWD) still names the file
// open as fd.
bool StillNamed(int folderFd, const char* name, int fd)
{
    struct stat open;
    struct stat named;
    return ::fstat(fd, &open) == 0 && ::fstatat(folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(open, named);
}

bool WriteAll(int fd, const char* data, size_t left)
{
    while (left > 0) {
        const ssize_t count = ::write(fd, data, left);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data += count;
        left -= static_cast<size_t>(count);
    }
    return true;
}

// Whether a record lock (fcntl, of a process or of an open file) is held on
// any byte of the file open as fd: a program that writes its file under
// such a lock rather than flock's is still writing it.
bool IsHeldByAnother(int fd)
{
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0; // to the end of the file, however far it grows
    // An open file's lock conflicts with a process's lock of this process
    // too, which the older query would pass over.
    if (::fcntl(fd, F_OFD_GETLK, &probe) == 0)
        return probe.l_type != F_UNLCK;
    probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

std::vector<std::string> TemporaryNames(int folderFd)
{
    std::vector<std::string> names = FolderEntryNames(folderFd);
    names.erase(std::remove_if(names.begin(), names.end(),
                    [](const std::string& name) { return !IsTemporaryName(name.c_str()); }),
        names.end());
    return names;
}

} // namespace

bool ReplaceFileThroughTemporary(const wxString& path, const void* bytes, size_t size)
{
    const wxFileName target(path);
    // A name of its own: the file's name may be as long as a name can be.
    const wxString pattern
        = wxFileName(target.GetPath(), wxString(kDescriptionTemporaryPrefix) + wxS("XXXXXX")).GetFullPath();
    // Removing a temporary that failed keeps the error that made it fail.
    auto removeAfter = [](const char* temporary) {
        const int error = errno;
        ::unlink(temporary);
        errno = error;
        return false;
    };
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        wxCharBuffer temporary = pattern.fn_str();
        if (temporary.length() == 0) {
            errno = EINVAL;
            return false;
        }
        UniqueFd file(::mkostemp(temporary.data(), O_CLOEXEC));
        if (!file.IsOpen())
            return false;
        if (::flock(file.Get(), LOCK_EX) != 0)
            return removeAfter(temporary.data());
        // Taken for a killed write's before the lock was had: the name is
        // gone (or another's), and this file with it.
        if (!StillNamed(AT_FDCWD, temporary.data(), file.Get()))
            continue;
        FileFaultInjector::Step();
        const bool written = ::fchmod(file.Get(), 0644) == 0 &&
                             WriteAll(file.Get(), static_cast<const char*>(bytes), size) &&
                             ::fsync(file.Get()) == 0;
        FileFaultInjector::Step();
        // The lock is let go when the file closes, after the rename.
        if (written && ::rename(temporary.data(), static_cast<const char*>(path.fn_str())) == 0)
            return true;
        return removeAfter(temporary.data());
    }
    errno = EAGAIN;
    return false;
}

bool RemoveStaleDescriptionTemporaries(int folderFd)
{
    bool removed = false;
    for (const std::string& name : TemporaryNames(folderFd)) {
        // A link or anything but a regular file under such a name was not
        // made by a writer: it stays, and is not even opened (opening a
        // pipe would let a writer blocked on it go on into a broken pipe).
        struct stat named;
        if (::fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode))
            continue;
        UniqueFd file(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info;
        if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || !SameFile(info, named))
            continue;
        if (IsHeldByAnother(file.Get()) || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a writer holds it
        // A writer that renamed it let go of the lock only after: the name
        // is then gone, or another's.
        if (StillNamed(folderFd, name.c_str(), file.Get()) && ::unlinkat(folderFd, name.c_str(), 0) == 0)
            removed = true;
    }
    return removed;
}

} // namespace vex
