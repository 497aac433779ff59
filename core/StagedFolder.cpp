/*
 * Collects the files of a save in a private folder inside the target, so that Commit has only to
 * move them. Begin makes the folder; CreateFile, AddWrittenFile and CopyFile then put files in it
 * and note their names in m_files, while AddSubfolder notes folders in m_subfolders. A subfolder
 * must be added before a file inside it is created. A non-empty m_staging marks an active save,
 * and the prefix of m_stagingName tells Abort whether the folder may still be deleted.
 */
#include "core/StagedFolder.h"

#include "core/CommitPlan.h"
#include "core/FailureText.h"
#include "core/FileFaultInjector.h"
#include "core/OpenForReading.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString Join(const wxString& folder, const wxString& name)
{
    return folder + wxFILE_SEP_PATH + name;
}

// Looks at the entry itself, so a symbolic link is reported as a link and not as what it points
// to.
bool LStat(const wxString& path, struct stat& info)
{
    return ::lstat(path.fn_str(), &info) == 0;
}

} // namespace

// Empties the folder depth first, since rmdir removes only an empty one. A link to a folder is
// unlinked, never entered. Errors are ignored, so what cannot be deleted stays behind with its
// parents.
void StagedFolder::RemoveTree(const wxString& folder)
{
    DIR* dir = ::opendir(folder.fn_str());
    if (dir != nullptr) {
        while (const dirent* item = ::readdir(dir)) {
            if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
                continue;
            const wxString path = Join(folder, wxString(item->d_name, *wxConvFileName));
            struct stat info;
            if (LStat(path, info) && S_ISDIR(info.st_mode))
                StagedFolder::RemoveTree(path);
            else
                ::unlink(path.fn_str());
        }
        ::closedir(dir);
    }
    ::rmdir(folder.fn_str());
}

StagedFolder::~StagedFolder()
{
    // Commit leaves m_staging empty on its way out, whatever the outcome, so after it this removes
    // nothing.
    Abort();
}

// Returns false in every case, so that a caller can record the failure and return in one
// statement. An error of 0 leaves out the system's text.
bool StagedFolder::Fail(const wxString& name, const wxString& reason, int error)
{
    m_failure = error != 0 ? vex::FileFailure(name, reason + " (" + vex::SystemErrorText(error) + ")")
                           : vex::FileFailure(name, reason);
    return false;
}

bool StagedFolder::Begin(const wxString& targetFolder)
{
    // A second Begin on the same object abandons the save it was still holding.
    Abort();
    m_failure.clear();
    struct stat info;
    if (targetFolder.empty() || ::stat(targetFolder.fn_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Fail(targetFolder, _("the folder does not exist"), 0);
    wxString target = targetFolder;
    // "/data/db//" becomes "/data/db"; the length test keeps the root folder "/" from becoming
    // empty.
    while (target.length() > 1 && target.Last() == wxFILE_SEP_PATH)
        target.RemoveLast();
    const wxCharBuffer pattern = Join(target, wxString(kSavePrefix) + "XXXXXX").fn_str();
    // mkdtemp writes the final name over the six X characters, so it needs a writable copy,
    // including the terminating zero.
    std::vector<char> buffer(pattern.data(), pattern.data() + std::strlen(pattern.data()) + 1);
    if (::mkdtemp(buffer.data()) == nullptr)
        return Fail(targetFolder, _("no working folder for the save can be made in it"), errno);
    // Set only once the folder exists: after a failed Begin, IsActive stays false and the other
    // methods refuse to work.
    m_target = target;
    m_staging = wxString(buffer.data(), *wxConvFileName);
    m_stagingName = std::strrchr(buffer.data(), '/') + 1;
    return true;
}

wxString StagedFolder::GetStagedPath(const wxString& name) const
{
    return Join(m_staging, name);
}

bool StagedFolder::CheckName(const wxString& name)
{
    return CommitPlan::IsFileName(std::string(name.fn_str())) ||
           Fail(name, _("it is not a file of a database folder"), 0);
}

std::unique_ptr<CheckedFileOutputStream> StagedFolder::CreateFile(const wxString& name)
{
    if (!IsActive() || !CheckName(name))
        return nullptr;
    // O_EXCL makes a second creation of the same name fail instead of emptying the first file.
    const int fd = ::open(GetStagedPath(name).fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
    if (fd < 0) {
        Fail(name, _("it cannot be created"), errno);
        return nullptr;
    }
    Register(name);
    return std::make_unique<CheckedFileOutputStream>(fd);
}

bool StagedFolder::AddWrittenFile(const wxString& name)
{
    struct stat info;
    if (!IsActive() || !CheckName(name))
        return false;
    // A symbolic link fails this test even when it points to a regular file.
    if (!LStat(GetStagedPath(name), info) || !S_ISREG(info.st_mode))
        return Fail(name, _("it was not written"), 0);
    Register(name);
    return true;
}

void StagedFolder::Register(const wxString& name)
{
    // Files of subfolders are collected when the commit looks at them.
    if (name.Find(wxFILE_SEP_PATH) == wxNOT_FOUND)
        m_files.push_back(name);
}

bool StagedFolder::CopyFile(const wxString& sourcePath, const wxString& name)
{
    if (!IsActive() || !CheckName(name))
        return false;
    const wxString cannotCopy = wxString::Format(_("it cannot be copied from %s"), sourcePath);
    // A pipe in the source's place would hold the save with the user's
    // edits unsaved: only a regular file is opened, without blocking.
    bool notRegular = false;
    const int in = vex::OpenForReading(sourcePath.fn_str(), notRegular);
    if (in < 0 && notRegular)
        return Fail(name, wxString::Format(_("it cannot be copied from %s, which is not a regular file"), sourcePath),
                    0);
    if (in < 0)
        return Fail(name, cannotCopy, errno);
    struct stat info;
    if (::fstat(in, &info) != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(in);
        return Fail(name, cannotCopy, error);
    }
    // CreateFile checks the name again, registers it and records its own failure. If a later step
    // fails, the partial copy stays in the private folder and in m_files until Abort.
    std::unique_ptr<CheckedFileOutputStream> out = CreateFile(name);
    if (!out) {
        ::close(in);
        return false;
    }

    std::vector<char> buffer(256 * 1024);
    int readError = 0;
    bool written = true;
    for (;;) {
        // A read of 0 bytes is the end of the file, a negative one an error, except that an
        // interrupted read is repeated.
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            readError = errno;
        if (n <= 0)
            break;
        out->Write(buffer.data(), static_cast<size_t>(n));
        if (out->LastWrite() != static_cast<size_t>(n)) {
            written = false;
            break;
        }
    }
    ::close(in);
    // Where no file is replaced, the copy may be changed by its owner
    // whatever the source allowed; one that replaces a file takes that
    // file's permissions at commit.
    const mode_t mode = (info.st_mode & 0777) | S_IWUSR;
    // The umask may have trimmed the mode at creation, so it is set outright: a source with 0444
    // gives 0644.
    const bool modeSet = ::chmod(GetStagedPath(name).fn_str(), mode) == 0;
    const int modeError = modeSet ? 0 : errno;
    // Closed before any result is judged, because a failed close counts as a failed write. Of
    // several errors the read error is reported first, then the write error, then the permissions.
    const bool closed = out->Close();
    if (readError != 0)
        return Fail(name, cannotCopy, readError);
    if (!written || !closed)
        return Fail(name, _("it cannot be written"), out->GetErrorNumber());
    if (!modeSet)
        return Fail(name, _("its permissions cannot be set"), modeError);
    return true;
}

bool StagedFolder::AddSubfolder(const wxString& subfolder)
{
    if (!IsActive())
        return false;
    if (!CommitPlan::IsSubfolderName(std::string(subfolder.fn_str())))
        return Fail(subfolder, _("it is not a folder of a database folder"), 0);
    // An injected failure skips mkdir and so leaves no errno of its own; EIO stands in for it.
    const bool injected = FileFaultInjector::ShouldFail();
    if (injected || ::mkdir(GetStagedPath(subfolder).fn_str(), 0755) != 0)
        return Fail(subfolder, _("the folder cannot be made"), injected ? EIO : errno);
    m_subfolders.push_back(subfolder);
    return true;
}

// May be called at any time, also with no save active. Forget empties m_staging first, so that
// this clears the members and leaves the folder on the disk.
void StagedFolder::Abort()
{
    // A committed folder holds files that belong in the target: only
    // recovery may take it further.
    const bool committed = m_stagingName.compare(0, std::strlen(kCommitPrefix), kCommitPrefix) == 0 ||
                           m_stagingName.compare(0, std::strlen(kUndoPrefix), kUndoPrefix) == 0;
    if (!m_staging.empty() && !committed)
        RemoveTree(m_staging);
    // m_failure is kept, so the reason can still be read after the save was abandoned; the next
    // Begin clears it.
    m_staging.clear();
    m_stagingName.clear();
    m_target.clear();
    m_files.clear();
    m_subfolders.clear();
}
