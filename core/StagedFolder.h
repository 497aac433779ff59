#ifndef VEX_CORE_STAGEDFOLDER_H
#define VEX_CORE_STAGEDFOLDER_H

#include "core/CheckedFileOutputStream.h"

#include <wx/string.h>

#include <memory>
#include <vector>

// The files of one save, written into a private hidden folder inside the
// target folder and moved over the target files only when every one of them
// was written, synced and closed without error. Until Commit the target
// folder's own files are untouched; a failed or abandoned save removes the
// private folder with everything in it.
//
// The private folder is fresh (mkdtemp) and every file in it is created
// exclusively, so no symbolic link planted in the target folder is ever
// written through: a rename replaces such a link instead of following it.
class StagedFolder
{
public:
    StagedFolder() = default;
    // Abandons the files unless Commit succeeded.
    ~StagedFolder();

    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    // Makes the private folder inside targetFolder, which must exist.
    bool Begin(const wxString& targetFolder);
    bool IsActive() const { return !m_staging.empty(); }
    const wxString& GetStagingFolder() const { return m_staging; }
    wxString GetStagedPath(const wxString& name) const;

    // A new empty file that replaces name in the target folder on commit,
    // keeping the permissions of the file it replaces. Null on failure.
    std::unique_ptr<CheckedFileOutputStream> CreateFile(const wxString& name);

    // A file that other code wrote into the private folder under name.
    // False unless it is a regular file there.
    bool AddWrittenFile(const wxString& name);

    // Copies sourcePath into the private folder as name, writable by its
    // owner and otherwise with the source's permissions.
    bool CopyFile(const wxString& sourcePath, const wxString& name);

    // A subfolder of the target folder to create on commit, and whose
    // files copied into the private subfolder of the same name are moved
    // into it. A subfolder that exists in the target as anything but a real
    // folder (a symbolic link, a file) is left alone with nothing moved in.
    bool AddSubfolder(const wxString& subfolder);

    // Moves every file over its target. When a move fails the files moved
    // before it are put back as they were. False when anything failed.
    bool Commit();
    // Removes the private folder and everything in it.
    void Abort();

    // After an operation failed: the file and what went wrong, for the user.
    const wxString& GetFailure() const { return m_failure; }

private:
    struct Entry
    {
        wxString name;
        bool keepTargetMode;
    };

    bool Fail(const wxString& name, const wxString& reason, int error);
    void Register(const wxString& name, bool keepTargetMode);
    bool AddSubfolderFiles(const wxString& subfolder);
    bool PrepareSubfolders();
    void RollBack(size_t moved);
    wxString TargetPath(const wxString& name) const;

    wxString m_target;
    wxString m_staging;
    std::vector<Entry> m_entries;
    std::vector<wxString> m_subfolders;
    std::vector<wxString> m_createdSubfolders;
    std::vector<int> m_backupState; // per entry: 0 no target, 1 backed up, 2 target without backup
    wxString m_failure;
};

#endif
