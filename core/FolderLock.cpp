#include "core/FolderLock.h"

#include "core/FailureText.h"

#include <wx/intl.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    Release();
}

bool FolderLock::Acquire(const wxString& folder, wxString& failure)
{
    Release();
    const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        failure = vex::FileFailure(folder,
            _("another program is loading or saving this folder; try again when "
              "it has finished"));
        return false;
    }
    // Held, or not offered by the file system: either way the work goes on.
    m_fd = fd;
    return true;
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
