#include "core/StagedFolder.h"

#include "core/CommitPlan.h"
#include "core/DescriptionTemporary.h"
#include "core/FailureText.h"
#include "core/FileFaultInjector.h"
#include "core/FolderLock.h"
#include "core/OpenForReading.h"
#include "core/UniqueFd.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The commit of a save's files, and the recovery of one cut short (the
// protocol is described with the class).

namespace {

int OpenFolderAt(int parentFd, const char* name)
{
    return ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

wxString FromFileName(const std::string& name)
{
    return wxString(name.c_str(), *wxConvFileName);
}

// Syncs the folder and every subfolder of the plan, so that the renames in
// them are on the disk.
bool SyncFolders(int folderFd, const CommitPlan& plan)
{
    bool synced = ::fsync(folderFd) == 0;
    for (const CommitPlan::Subfolder& subfolder : plan.subfolders) {
        UniqueFd fd(OpenFolderAt(folderFd, subfolder.name.c_str()));
        synced = (!fd.IsOpen() || ::fsync(fd.Get()) == 0) && synced;
    }
    return synced;
}

// Copies a regular file (opened without following links, and without
// blocking on anything else) to a new file of the private folder, on the
// disk before it answers true.
bool CopyToBackup(int fromFolder, const char* name, int stagingFd, const char* backup)
{
    bool notRegular = false;
    UniqueFd in(vex::OpenForReading(fromFolder, name, O_NOFOLLOW, notRegular));
    UniqueFd out(in.IsOpen()
            ? ::openat(stagingFd, backup, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
            : -1);
    if (!out.IsOpen())
        return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = ::write(out.Get(), buffer + done, static_cast<size_t>(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += written;
        }
    }
    return ::fsync(out.Get()) == 0;
}

} // namespace

bool StagedFolder::Commit()
{
    if (!IsActive())
        return false;
    UniqueFd target(::open(m_target.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    UniqueFd staging(target.IsOpen() ? OpenFolderAt(target.Get(), m_stagingName.c_str()) : -1);
    if (!staging.IsOpen()) {
        Fail(m_target, _("the folder cannot be opened"), errno);
        Abort();
        return false;
    }
    CommitPlan plan;
    if (!Prepare(target.Get(), staging.Get(), plan)) {
        Abort();
        return false;
    }

    // The commit point: from here on the save is finished, by this call or
    // by the recovery of the next load or save.
    bool injected = FileFaultInjector::ShouldFail();
    if (injected || !RenameStaging(target.Get(), kCommitPrefix)) {
        Fail(m_target, _("the save cannot be committed"), injected ? EIO : errno);
        Abort();
        return false;
    }
    injected = FileFaultInjector::ShouldFail();
    if (injected || ::fsync(target.Get()) != 0) {
        // Nothing has moved: the save can still be taken back whole.
        Fail(m_target, _("the save cannot be committed"), injected ? EIO : errno);
        if (RenameStaging(target.Get(), kSavePrefix))
            Abort();
        else
            Forget();
        return false;
    }
    if (!MoveIntoPlace(target.Get(), staging.Get(), plan))
        return false;
    Finish(target.Get(), plan);
    return true;
}

bool StagedFolder::Prepare(int targetFd, int stagingFd, CommitPlan& plan)
{
    for (const wxString& name : m_files)
        plan.files.push_back({std::string(name.fn_str()), {}, false, {}});
    CollectSubfolders(targetFd, stagingFd, plan);
    for (size_t i = 0; i < plan.files.size(); ++i) {
        if (!KeepReplacedFile(targetFd, stagingFd, plan, i) || !NoteMovedFile(stagingFd, plan, i))
            return false;
    }
    if (!plan.Write(stagingFd))
        return Fail(m_target, _("the plan of the save cannot be written"), errno);
    // The files, the plan and the second names must all be on the disk
    // before the commit point.
    auto synced = [](int fd) {
        errno = 0;
        return !FileFaultInjector::ShouldFail() && ::fsync(fd) == 0;
    };
    bool ok = synced(stagingFd);
    for (size_t i = 0; ok && i < plan.subfolders.size(); ++i) {
        UniqueFd fd(OpenFolderAt(stagingFd, plan.subfolders[i].name.c_str()));
        ok = !fd.IsOpen() || synced(fd.Get());
    }
    return ok || Fail(m_target, _("the save's files cannot be synced"), errno != 0 ? errno : EIO);
}

void StagedFolder::CollectSubfolders(int targetFd, int stagingFd, CommitPlan& plan)
{
    for (const wxString& name : m_subfolders) {
        const std::string subfolder(name.fn_str());
        struct stat info;
        bool created;
        if (::fstatat(targetFd, subfolder.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISDIR(info.st_mode))
                continue; // a link or a file stands there: nothing is moved in
            created = false;
        } else if (errno == ENOENT) {
            created = true;
        } else {
            continue;
        }
        plan.subfolders.push_back({ subfolder, created });

        UniqueFd staged(OpenFolderAt(stagingFd, subfolder.c_str()));
        DIR* dir = staged.IsOpen() ? ::fdopendir(::dup(staged.Get())) : nullptr;
        if (dir == nullptr)
            continue;
        std::vector<std::string> names;
        while (const dirent* item = ::readdir(dir)) {
            if (::fstatat(staged.Get(), item->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(info.st_mode))
                names.push_back(item->d_name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        for (const std::string& file : names) {
            if (CommitPlan::IsFileName(subfolder + "/" + file))
                plan.files.push_back({subfolder + "/" + file, {}, false, {}});
        }
    }
}

// A file about to be replaced gives the new one its permission bits and
// keeps a second name in the private folder, so that an undone save can put
// it back. A planted link is kept as the link.
bool StagedFolder::KeepReplacedFile(int targetFd, int stagingFd, CommitPlan& plan, size_t i)
{
    CommitPlan::File& file = plan.files[i];
    const size_t slash = file.name.find('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.name.substr(0, slash);
    const std::string base = slash == std::string::npos ? file.name : file.name.substr(slash + 1);
    const wxString name = FromFileName(file.name);
    UniqueFd targetFolder(folder.empty() ? ::dup(targetFd) : OpenFolderAt(targetFd, folder.c_str()));
    UniqueFd stagedFolder(folder.empty() ? ::dup(stagingFd) : OpenFolderAt(stagingFd, folder.c_str()));
    FileFaultInjector::Step();
    struct stat info;
    if (!targetFolder.IsOpen()
        || ::fstatat(targetFolder.Get(), base.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (targetFolder.IsOpen() && errno != ENOENT)
            return Fail(name, _("the file it replaces cannot be looked at"), errno);
        file.replaces = false;
        return true;
    }
    if (S_ISDIR(info.st_mode))
        return Fail(name, _("a folder stands in its place"), 0);
    file.replaced = CommitPlan::Identity::Of(info);
    if (S_ISREG(info.st_mode) && ::fchmodat(stagedFolder.Get(), base.c_str(), info.st_mode & 0777, 0) != 0)
        return Fail(name, _("its permissions cannot be set"), errno);
    const std::string backup = CommitPlan::BackupName(i);
    if (::linkat(targetFolder.Get(), base.c_str(), stagingFd, backup.c_str(), 0) != 0
        && !(S_ISREG(info.st_mode)
            && CopyToBackup(targetFolder.Get(), base.c_str(), stagingFd, backup.c_str())))
        return Fail(name, _("the file it replaces cannot be kept until the save is over"), errno);
    file.replaces = true;
    return true;
}

// The file the save moves in, as it will stand in the folder: what
// recovery knows it by.
bool StagedFolder::NoteMovedFile(int stagingFd, CommitPlan& plan, size_t i)
{
    CommitPlan::File& file = plan.files[i];
    const size_t slash = file.name.find('/');
    UniqueFd folder(slash == std::string::npos ? ::dup(stagingFd)
                                               : OpenFolderAt(stagingFd, file.name.substr(0, slash).c_str()));
    const std::string base = slash == std::string::npos ? file.name : file.name.substr(slash + 1);
    struct stat info;
    if (!folder.IsOpen() || ::fstatat(folder.Get(), base.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode))
        return Fail(FromFileName(file.name), _("it was not written"), 0);
    file.moved = CommitPlan::Identity::Of(info);
    return true;
}

bool StagedFolder::MoveIntoPlace(int targetFd, int stagingFd, const CommitPlan& plan)
{
    std::string failed;
    if (plan.RollForward(targetFd, stagingFd, failed))
        return true;
    const int error = errno;
    const wxString name = FromFileName(failed);
    // What moved goes back. Should the folder not even take the mark of an
    // undo, the commit stands and the next load or save completes it.
    FileFaultInjector::Step();
    if (!RenameStaging(targetFd, kUndoPrefix) || ::fsync(targetFd) != 0) {
        Forget();
        return Fail(name,
            wxString::Format(
                _("it cannot be moved into place (%s); the next load or save of the folder completes the save"),
                vex::SystemErrorText(error)),
            0);
    }
    std::string notBack;
    if (!plan.RollBack(targetFd, stagingFd, notBack)) {
        Forget();
        return Fail(name,
            wxString::Format(_("it cannot be moved into place (%s), and not all that was moved can be put back "
                               "now; the next load or save of the folder puts it back"),
                vex::SystemErrorText(error)),
            0);
    }
    SyncFolders(targetFd, plan);
    FileFaultInjector::Step();
    if (RenameStaging(targetFd, kDonePrefix))
        Abort();
    else
        Forget();
    return Fail(name, _("it cannot be moved into place"), error);
}

void StagedFolder::Finish(int targetFd, const CommitPlan& plan)
{ // Until the moves are on the disk the private folder stays committed:
    // after a crash the recovery would do them again.
    FileFaultInjector::Step();
    if (!SyncFolders(targetFd, plan)) {
        Forget();
        return;
    }
    FileFaultInjector::Step();
    if (!RenameStaging(targetFd, kDonePrefix)) {
        Forget();
        return;
    }
    FileFaultInjector::Step();
    Abort();
}

bool StagedFolder::RenameStaging(int targetFd, const char* prefix)
{
    const size_t stateLength = m_stagingName.rfind('-') + 1;
    const std::string renamed = prefix + m_stagingName.substr(stateLength);
    if (::renameat(targetFd, m_stagingName.c_str(), targetFd, renamed.c_str()) != 0)
        return false;
    m_stagingName = renamed;
    m_staging = m_target + wxFILE_SEP_PATH + FromFileName(renamed);
    return true;
}

void StagedFolder::Forget()
{
    m_staging.clear();
    Abort();
}

bool StagedFolder::Recover(const wxString& folder, wxString& failure)
{
    UniqueFd folderFd(::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.IsOpen())
        return true; // nothing can be looked at; the load or save says why
    std::vector<std::string> names;
    DIR* dir = ::fdopendir(::dup(folderFd.Get()));
    if (dir == nullptr)
        return true;
    while (const dirent* item = ::readdir(dir)) {
        if (StartsWith(item->d_name, ".vex-"))
            names.push_back(item->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());

    // A description whose write was killed before its rename.
    bool changed = vex::RemoveStaleDescriptionTemporaries(folderFd.Get());
    for (const std::string& name : names) {
        if (StartsWith(name, kCommitPrefix) || StartsWith(name, kUndoPrefix)) {
            if (!RecoverOne(folderFd.Get(), folder, name, failure))
                return false;
            changed = true;
        }
    }
    // What is left is private folders of saves that never committed, or
    // that were over: nothing in them is needed.
    for (const std::string& name : names) {
        if (StartsWith(name, kSavePrefix) || StartsWith(name, kDonePrefix)) {
            struct stat info;
            if (::fstatat(folderFd.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISDIR(info.st_mode))
                RemoveTree(folder + wxFILE_SEP_PATH + FromFileName(name));
            else
                ::unlinkat(folderFd.Get(), name.c_str(), 0);
            changed = true;
        }
    }
    if (changed)
        ::fsync(folderFd.Get());
    return true;
}

bool StagedFolder::NeedsRecovery(const wxString& folder)
{
    DIR* dir = ::opendir(folder.fn_str());
    if (dir == nullptr)
        return false;
    bool found = false;
    while (const dirent* item = ::readdir(dir)) {
        for (const char* prefix : {kSavePrefix, kCommitPrefix, kUndoPrefix, kDonePrefix})
            found = found || StartsWith(item->d_name, prefix);
    }
    ::closedir(dir);
    return found;
}

bool StagedFolder::LockAndRecover(FolderLock& lock, const wxString& folder, bool forSave, wxString& failure)
{
    if (forSave)
        return lock.Acquire(folder, failure) && Recover(folder, failure);
    if (!lock.AcquireShared(folder, failure))
        return false;
    // No save runs while a load holds the folder, so what a save left was
    // left before any load that holds it now; the first to look recovers it.
    if (!NeedsRecovery(folder)) {
        // A killed description write's temporary needs no lock of the
        // folder's: it is removed only when its writer no longer holds it.
        UniqueFd folderFd(::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folderFd.IsOpen() && vex::RemoveStaleDescriptionTemporaries(folderFd.Get()))
            ::fsync(folderFd.Get());
        return true;
    }
    return lock.MakeExclusive(failure) && Recover(folder, failure) && lock.MakeShared(failure);
}

bool StagedFolder::RecoverOne(
    int folderFd, const wxString& folder, const std::string& name, wxString& failure)
{
    const wxString path = folder + wxFILE_SEP_PATH + FromFileName(name);
    UniqueFd stagingFd(OpenFolderAt(folderFd, name.c_str()));
    CommitPlan plan;
    if (!stagingFd.IsOpen() || !plan.Read(stagingFd.Get())) {
        failure = vex::FileFailure(path,
            _("a save of the folder was cut short, and its plan cannot be read; the "
              "folder may hold files of two saves"));
        return false;
    }
    std::string failed;
    const bool forward = StartsWith(name, kCommitPrefix);
    const bool done = forward ? plan.RollForward(folderFd, stagingFd.Get(), failed)
                              : plan.RollBack(folderFd, stagingFd.Get(), failed);
    if (!done) {
        const wxString reason = forward ? _("a save of the folder was cut short and cannot be completed")
                                        : _("a save of the folder was cut short and cannot be undone");
        failure = vex::FileFailure(FromFileName(failed), reason + " (" + vex::SystemErrorText(errno) + ")");
        return false;
    }
    SyncFolders(folderFd, plan);
    const std::string over = kDonePrefix + name.substr(name.rfind('-') + 1);
    if (::renameat(folderFd, name.c_str(), folderFd, over.c_str()) == 0)
        RemoveTree(folder + wxFILE_SEP_PATH + FromFileName(over));
    return true;
}
