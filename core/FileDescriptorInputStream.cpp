/*
 * Serves wxInputStream's reads and seeks straight from a descriptor that it closes when destroyed.
 * A read that gives nothing records end of file or an error in m_lasterror, while the position and
 * length calls answer wxInvalidOffset when they fail.
 */
#include "core/FileDescriptorInputStream.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

FileDescriptorInputStream::FileDescriptorInputStream(int fd)
    : m_fd(fd)
{
    // A negative descriptor is accepted: the stream starts out not OK and the calls below refuse
    // to use it.
    if (m_fd < 0)
        m_lasterror = wxSTREAM_READ_ERROR;
}

FileDescriptorInputStream::~FileDescriptorInputStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

size_t FileDescriptorInputStream::OnSysRead(void* buffer, size_t size)
{
    if (m_fd < 0) {
        m_lasterror = wxSTREAM_READ_ERROR;
        return 0;
    }
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, size);
        // A count below size is still a success and leaves m_lasterror alone.
        if (n > 0)
            return static_cast<size_t>(n);
        // A signal that came before any byte is no failure, so the read is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        m_lasterror = n == 0 ? wxSTREAM_EOF : wxSTREAM_READ_ERROR;
        return 0;
    }
}

wxFileOffset FileDescriptorInputStream::OnSysSeek(wxFileOffset pos, wxSeekMode mode)
{
    if (m_fd < 0)
        return wxInvalidOffset;
    const int whence = mode == wxFromStart ? SEEK_SET : mode == wxFromCurrent ? SEEK_CUR : SEEK_END;
    const off_t reached = ::lseek(m_fd, static_cast<off_t>(pos), whence);
    return reached < 0 ? wxInvalidOffset : static_cast<wxFileOffset>(reached);
}

wxFileOffset FileDescriptorInputStream::OnSysTell() const
{
    if (m_fd < 0)
        return wxInvalidOffset;
    // Moving by zero from the current place changes nothing and answers the position.
    const off_t here = ::lseek(m_fd, 0, SEEK_CUR);
    return here < 0 ? wxInvalidOffset : static_cast<wxFileOffset>(here);
}

wxFileOffset FileDescriptorInputStream::GetLength() const
{
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return wxInvalidOffset;
    return static_cast<wxFileOffset>(info.st_size);
}
