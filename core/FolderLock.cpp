/*
 * Locks a folder by opening it and calling flock on the descriptor, which keeps the lock until
 * Release closes it. Acquire and AcquireShared open the folder anew; MakeExclusive and MakeShared
 * convert the lock on the open descriptor. True means that the work may go on, not that a lock is
 * held: with no descriptor open, all four return true.
 */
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
    // Let go first: flock treats a second open of the same folder as a rival, even within one
    // process.
    Release();
    m_fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_folder = folder;
    return m_fd < 0 || Lock(LOCK_EX, failure);
}

bool FolderLock::AcquireShared(const wxString& folder, wxString& failure)
{
    Release();
    m_fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_folder = folder;
    return m_fd < 0 || Lock(LOCK_SH, failure);
}

bool FolderLock::MakeExclusive(wxString& failure)
{
    return m_fd < 0 || Lock(LOCK_EX, failure);
}

bool FolderLock::MakeShared(wxString& failure)
{
    return m_fd < 0 || Lock(LOCK_SH, failure);
}

bool FolderLock::Lock(int operation, wxString& failure)
{
    int result;
    do {
        result = ::flock(m_fd, operation | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno == EWOULDBLOCK) {
        // Copied because Release clears m_folder, which the message still needs.
        const wxString folder = m_folder;
        Release();
        failure = vex::FileFailure(folder, operation == LOCK_EX
                                               ? _("another program is loading or saving this folder; try again "
                                                   "when it has finished")
                                               : _("another program is saving this folder; try again when it "
                                                   "has finished"));
        return false;
    }
    // Held, or not offered by the file system: either way the work goes on.
    return true;
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folder.clear();
}
