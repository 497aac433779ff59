#include "core/CheckedFileOutputStream.h"

#include "core/FileFaultInjector.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

CheckedFileOutputStream::CheckedFileOutputStream(int fd)
    : m_fd(fd)
{
    if (m_fd < 0)
        m_lasterror = wxSTREAM_WRITE_ERROR;
}

CheckedFileOutputStream::~CheckedFileOutputStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

size_t CheckedFileOutputStream::OnSysWrite(const void* buffer, size_t size)
{
    if (m_fd < 0 || m_failed || FileFaultInjector::ShouldFail()) {
        m_failed = true;
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            m_lasterror = wxSTREAM_WRITE_ERROR;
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
    if (FileFaultInjector::ShouldFail() || ::fsync(m_fd) != 0)
        ok = false;
    if (FileFaultInjector::ShouldFail())
        ok = false;
    if (::close(m_fd) != 0)
        ok = false;
    m_fd = -1;
    if (!ok) {
        m_failed = true;
        m_lasterror = wxSTREAM_WRITE_ERROR;
    }
    return ok;
}
