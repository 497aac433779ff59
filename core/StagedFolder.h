#ifndef VEX_CORE_STAGEDFOLDER_H
#define VEX_CORE_STAGEDFOLDER_H

#include "core/CheckedFileOutputStream.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

class CommitPlan;
class FolderLock;

// The files of one save, written into a private hidden folder inside the
// target folder and moved over the target files only when every one of them
// was written, synced and closed without error. A save is all or nothing
// across its files, whenever it stops:
//
// - Until the commit point nothing in the target folder changes. A failed or
//   abandoned save removes its private folder (".vex-save-XXXXXX").
// - Commit first writes the plan of its moves into the private folder and
//   keeps a second name (a hard link, or a copy) of every file a move will
//   replace, then renames the private folder ".vex-commit-XXXXXX": that
//   rename is the commit point. The moves follow; a move that fails puts
//   back what the earlier ones replaced (the folder becomes
//   ".vex-undo-XXXXXX" while that happens). Done, the folder becomes
//   ".vex-done-XXXXXX" and is removed.
// - A save killed at any moment leaves one of those folders. Recover, which
//   every load and save runs on its folder before reading anything,
//   finishes a commit, completes an undo, and removes the rest, so a folder
//   is never read half committed. It also removes the temporary file of a
//   description write that was killed (core/DescriptionTemporary.h).
//
// The private folder is fresh (mkdtemp) and every file in it is created
// exclusively, so no symbolic link planted in the target folder is ever
// written through: a rename replaces such a link instead of following it.
// Every move goes through folder descriptors opened without following
// links. The caller keeps other saves out of the folder (FolderLock).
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

    // A save writes only the files of a database folder
    // (core/DatabaseFolderFiles.h); any other name is refused.

    // A new empty file that replaces name in the target folder on commit.
    // Null on failure.
    std::unique_ptr<CheckedFileOutputStream> CreateFile(const wxString& name);

    // A file that other code wrote into the private folder under name.
    // False unless it is a regular file there.
    bool AddWrittenFile(const wxString& name);

    // Copies sourcePath into the private folder as name, writable by its
    // owner and otherwise with the source's permissions. Only a regular
    // file is copied, opened without blocking.
    bool CopyFile(const wxString& sourcePath, const wxString& name);

    // Makes the private subfolder of that name: a subfolder of the target
    // folder to create on commit, into which the files copied into the
    // private one are moved. A subfolder that exists in the target as
    // anything but a real folder (a symbolic link, a file) is left alone
    // with nothing moved in.
    bool AddSubfolder(const wxString& subfolder);

    // Moves every file over its target; a file that replaces another takes
    // its permission bits. When a move fails, the files moved before it are
    // put back as they were. False when anything failed.
    bool Commit();
    // Removes the private folder and everything in it.
    void Abort();

    // After an operation failed: the file and what went wrong, for the user.
    const wxString& GetFailure() const { return m_failure; }

    // Finishes or undoes a save of the folder that was cut short, and
    // removes the private folders that killed saves left. False, with the
    // file and the reason in failure, when a save cut short can be neither
    // finished nor undone: the folder must then not be read.
    static bool Recover(const wxString& folder, wxString& failure);
    // Whether a save of the folder left anything for Recover to do.
    static bool NeedsRecovery(const wxString& folder);
    // Locks the folder (FolderLock) for a save, alone, or for a load,
    // shared with other loads, and recovers it first. A load that finds a
    // save to recover holds the folder alone while it does. False, with the
    // reason in failure, when the lock is refused or the recovery failed.
    static bool LockAndRecover(FolderLock& lock, const wxString& folder, bool forSave, wxString& failure);

private:
    // The private folder's name: a prefix for its state, then mkdtemp's
    // six characters.
    static constexpr const char* kSavePrefix = ".vex-save-";     // being written
    static constexpr const char* kCommitPrefix = ".vex-commit-"; // committed, moving into place
    static constexpr const char* kUndoPrefix = ".vex-undo-";     // a failed move being undone
    static constexpr const char* kDonePrefix = ".vex-done-";     // over, to be removed

    static void RemoveTree(const wxString& folder);
    static bool RecoverOne(int folderFd, const wxString& folder, const std::string& name, wxString& failure);

    bool Fail(const wxString& name, const wxString& reason, int error);
    void Register(const wxString& name);
    bool Prepare(int targetFd, int stagingFd, CommitPlan& plan);
    void CollectSubfolders(int targetFd, int stagingFd, CommitPlan& plan);
    bool KeepReplacedFile(int targetFd, int stagingFd, CommitPlan& plan, size_t i);
    bool NoteMovedFile(int stagingFd, CommitPlan& plan, size_t i);
    bool CheckName(const wxString& name);
    bool MoveIntoPlace(int targetFd, int stagingFd, const CommitPlan& plan);
    void Finish(int targetFd, const CommitPlan& plan);
    // Gives the private folder the name of a state; false when the rename
    // failed (errno set).
    bool RenameStaging(int targetFd, const char* prefix);
    // Lets go of a private folder that recovery must take further.
    void Forget();

    wxString m_target;
    wxString m_staging;
    std::string m_stagingName; // the private folder's name in the target folder
    std::vector<wxString> m_files;
    std::vector<wxString> m_subfolders;
    wxString m_failure;
};

#endif
