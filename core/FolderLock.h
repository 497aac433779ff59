#ifndef VEX_CORE_FOLDERLOCK_H
#define VEX_CORE_FOLDERLOCK_H

#include <wx/string.h>

// Keeps other programs' loads and saves out of a database folder while one
// runs: an exclusive advisory lock (flock) on the folder, held until the
// object goes. A folder whose file system offers no locks, or that cannot
// be opened, is used without one.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False, with the reason in failure, when another program holds the
    // folder; nothing waits.
    bool Acquire(const wxString& folder, wxString& failure);
    void Release();

private:
    int m_fd = -1;
};

#endif
