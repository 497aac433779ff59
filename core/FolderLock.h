#ifndef VEX_CORE_FOLDERLOCK_H
#define VEX_CORE_FOLDERLOCK_H

#include <wx/string.h>

// Keeps saves out of a database folder while another program loads or
// saves it, and loads out while it is saved: an advisory lock (flock) on
// the folder, shared by loads (two programs may read one folder at once)
// and held alone by a save, until the object goes. A folder whose file
// system offers no locks, or that cannot be opened, is used without one.
// Nothing waits: a lock that cannot be had at once is refused.
class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // For a save: false, with the reason in failure, when another program
    // loads or saves the folder.
    bool Acquire(const wxString& folder, wxString& failure);
    // For a load: false, with the reason in failure, when another program
    // saves the folder.
    bool AcquireShared(const wxString& folder, wxString& failure);
    // Makes the lock held exclusive or shared. Turning it exclusive is
    // refused while another program shares it; a refused change lets the
    // lock go (the system drops it on the way).
    bool MakeExclusive(wxString& failure);
    bool MakeShared(wxString& failure);
    void Release();

private:
    bool Lock(int operation, wxString& failure);

    int m_fd = -1;
    wxString m_folder;
};

#endif
