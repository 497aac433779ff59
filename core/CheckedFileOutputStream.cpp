/*
 * Writes to a file descriptor and remembers the first failure, so that the caller can learn at the
 * end whether the whole file was stored. Failed write, sync and close calls go through Failed,
 * whose flag makes later writes return 0 at once. Close comes last: it gives the descriptor up,
 * and writes, seeks and length queries after it fail.
 */
#include "core/CheckedFileOutputStream.h"

#include "core/FileFaultInjector.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error of a failed call, EIO when a test made it fail.
int ErrorOf(bool injected)
{
    // An errno of 0 becomes EIO too, because 0 in m_errno means that nothing has failed.
    return injected || errno == 0 ? EIO : errno;
}

} // namespace

CheckedFileOutputStream::CheckedFileOutputStream(int fd)
    : m_fd(fd)
{
    if (m_fd < 0) {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        m_errno = EBADF;
    }
}

CheckedFileOutputStream::~CheckedFileOutputStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

size_t CheckedFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (m_fd < 0 || m_failed)
        return 0;
    if (FileFaultInjector::ShouldFail()) {
        Failed(EIO);
        return 0;
    }
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is recorded as a full disk.
            Failed(n < 0 ? ErrorOf(false) : ENOSPC);
            break;
        }
        done += static_cast<size_t>(n);
    }
    return done;
}

wxFileOffset CheckedFileOutputStream::OnSysSeek(wxFileOffset pos, wxSeekMode mode)
{
    if (m_fd < 0)
        return wxInvalidOffset;
    const int whence = mode == wxFromStart ? SEEK_SET : mode == wxFromCurrent ? SEEK_CUR : SEEK_END;
    const off_t reached = ::lseek(m_fd, static_cast<off_t>(pos), whence);
    return reached < 0 ? wxInvalidOffset : static_cast<wxFileOffset>(reached);
}

wxFileOffset CheckedFileOutputStream::OnSysTell() const
{
    if (m_fd < 0)
        return wxInvalidOffset;
    const off_t here = ::lseek(m_fd, 0, SEEK_CUR);
    return here < 0 ? wxInvalidOffset : static_cast<wxFileOffset>(here);
}

wxFileOffset CheckedFileOutputStream::GetLength() const
{
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return wxInvalidOffset;
    return static_cast<wxFileOffset>(info.st_size);
}

bool CheckedFileOutputStream::Close()
{
    if (m_fd < 0)
        return false;
    bool ok = !m_failed && wxOutputStream::IsOk();
    bool injected = FileFaultInjector::ShouldFail();
    if (injected || ::fsync(m_fd) != 0) {
        Failed(ErrorOf(injected));
        ok = false;
    }
    injected = FileFaultInjector::ShouldFail();
    // The real close comes first in the condition, so the descriptor is given up even when a
    // failure is injected.
    if (::close(m_fd) != 0 || injected) {
        Failed(ErrorOf(injected));
        ok = false;
    }
    m_fd = -1;
    // An error held only by the base stream has no number yet and gets EIO; a number recorded
    // earlier stays.
    if (!ok)
        Failed(EIO);
    return ok;
}

void CheckedFileOutputStream::Failed(int error)
{
    if (m_errno == 0)
        m_errno = error;
    m_failed = true;
    m_lasterror = wxSTREAM_WRITE_ERROR;
}
