#include "core/StagedFolder.h"

#include "core/FailureText.h"
#include "core/FileFaultInjector.h"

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

enum BackupState { kNoTarget = 0, kBackedUp = 1, kNotBackedUp = 2 };

wxString Join(const wxString& folder, const wxString& name)
{
    return folder + wxFILE_SEP_PATH + name;
}

bool LStat(const wxString& path, struct stat& info)
{
    return ::lstat(path.fn_str(), &info) == 0;
}

// Removes a folder and everything below it without following links.
void RemoveTree(const wxString& folder)
{
    DIR* dir = ::opendir(folder.fn_str());
    if (dir != nullptr) {
        while (const dirent* item = ::readdir(dir)) {
            if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
                continue;
            const wxString path = Join(folder, wxString(item->d_name, *wxConvFileName));
            struct stat info;
            if (LStat(path, info) && S_ISDIR(info.st_mode))
                RemoveTree(path);
            else
                ::unlink(path.fn_str());
        }
        ::closedir(dir);
    }
    ::rmdir(folder.fn_str());
}

void SyncFolder(const wxString& folder)
{
    const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

wxString BackupName(size_t i)
{
    return wxString::Format(".backup-%zu", i);
}

} // namespace

StagedFolder::~StagedFolder()
{
    Abort();
}

bool StagedFolder::Fail(const wxString& name, const wxString& reason, int error)
{
    m_failure = error != 0 ? vex::FileFailure(name, reason + " (" + vex::SystemErrorText(error) + ")")
                           : vex::FileFailure(name, reason);
    return false;
}

bool StagedFolder::Begin(const wxString& targetFolder)
{
    Abort();
    m_failure.clear();
    struct stat info;
    if (targetFolder.empty() || ::stat(targetFolder.fn_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return Fail(targetFolder, _("the folder does not exist"), 0);
    wxString target = targetFolder;
    while (target.length() > 1 && target.Last() == wxFILE_SEP_PATH)
        target.RemoveLast();
    const wxCharBuffer pattern = Join(target, ".vex-save-XXXXXX").fn_str();
    std::vector<char> buffer(pattern.data(), pattern.data() + std::strlen(pattern.data()) + 1);
    if (::mkdtemp(buffer.data()) == nullptr)
        return Fail(targetFolder, _("no working folder for the save can be made in it"), errno);
    m_target = target;
    m_staging = wxString(buffer.data(), *wxConvFileName);
    return true;
}

wxString StagedFolder::GetStagedPath(const wxString& name) const
{
    return Join(m_staging, name);
}

wxString StagedFolder::TargetPath(const wxString& name) const
{
    return Join(m_target, name);
}

std::unique_ptr<CheckedFileOutputStream> StagedFolder::CreateFile(const wxString& name)
{
    if (!IsActive())
        return nullptr;
    const int fd = ::open(GetStagedPath(name).fn_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0666);
    if (fd < 0) {
        Fail(name, _("it cannot be created"), errno);
        return nullptr;
    }
    Register(name, true);
    return std::make_unique<CheckedFileOutputStream>(fd);
}

bool StagedFolder::AddWrittenFile(const wxString& name)
{
    struct stat info;
    if (!IsActive() || !LStat(GetStagedPath(name), info) || !S_ISREG(info.st_mode))
        return Fail(name, _("it was not written"), 0);
    Register(name, true);
    return true;
}

void StagedFolder::Register(const wxString& name, bool keepTargetMode)
{
    // Files of subfolders are collected when the subfolders are prepared.
    if (name.Find(wxFILE_SEP_PATH) == wxNOT_FOUND)
        m_entries.push_back({name, keepTargetMode});
}

bool StagedFolder::CopyFile(const wxString& sourcePath, const wxString& name)
{
    if (!IsActive())
        return false;
    const wxString cannotCopy = wxString::Format(_("it cannot be copied from %s"), sourcePath);
    const int in = ::open(sourcePath.fn_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Fail(name, cannotCopy, errno);
    struct stat info;
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return Fail(name, cannotCopy, EINVAL);
    }
    std::unique_ptr<CheckedFileOutputStream> out = CreateFile(name);
    if (!out) {
        ::close(in);
        return false;
    }

    std::vector<char> buffer(256 * 1024);
    int readError = 0;
    bool written = true;
    for (;;) {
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
    const bool modeSet = ::chmod(GetStagedPath(name).fn_str(), mode) == 0;
    const int modeError = modeSet ? 0 : errno;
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
    m_subfolders.push_back(subfolder);
    return true;
}

bool StagedFolder::AddSubfolderFiles(const wxString& subfolder)
{
    const wxString staged = GetStagedPath(subfolder);
    DIR* dir = ::opendir(staged.fn_str());
    if (dir == nullptr)
        return true;
    while (const dirent* item = ::readdir(dir)) {
        const wxString name = subfolder + wxFILE_SEP_PATH + wxString(item->d_name, *wxConvFileName);
        struct stat info;
        if (LStat(GetStagedPath(name), info) && S_ISREG(info.st_mode))
            m_entries.push_back({name, true});
    }
    ::closedir(dir);
    return true;
}

bool StagedFolder::PrepareSubfolders()
{
    for (const wxString& subfolder : m_subfolders) {
        const wxString path = TargetPath(subfolder);
        struct stat info;
        bool usable = false;
        if (!LStat(path, info)) {
            if (errno == ENOENT && ::mkdir(path.fn_str(), 0755) == 0) {
                m_createdSubfolders.push_back(path);
                usable = true;
            }
        } else {
            usable = S_ISDIR(info.st_mode);
        }
        if (usable)
            AddSubfolderFiles(subfolder);
    }
    return true;
}

bool StagedFolder::Commit()
{
    if (!IsActive())
        return false;
    PrepareSubfolders();

    // Keep each target's permissions and a second name for it, so that a
    // failed move can put the old file back.
    m_backupState.assign(m_entries.size(), kNoTarget);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        const wxString target = TargetPath(entry.name);
        struct stat info;
        if (!LStat(target, info))
            continue;
        if (S_ISDIR(info.st_mode)) {
            RollBack(0);
            return Fail(entry.name, _("a folder stands in its place"), 0);
        }
        if (entry.keepTargetMode && S_ISREG(info.st_mode))
            ::chmod(GetStagedPath(entry.name).fn_str(), info.st_mode & 0777);
        const bool linked = ::link(target.fn_str(), GetStagedPath(BackupName(i)).fn_str()) == 0;
        m_backupState[i] = linked ? kBackedUp : kNotBackedUp;
    }

    for (size_t i = 0; i < m_entries.size(); ++i) {
        const wxString name = m_entries[i].name;
        const bool injected = FileFaultInjector::ShouldFail();
        if (injected || ::rename(GetStagedPath(name).fn_str(), TargetPath(name).fn_str()) != 0) {
            const int error = injected ? EIO : errno;
            RollBack(i);
            return Fail(name, _("it cannot be moved into place"), error);
        }
    }
    SyncFolder(m_target);
    for (const wxString& subfolder : m_subfolders)
        SyncFolder(TargetPath(subfolder));
    m_createdSubfolders.clear();
    Abort();
    return true;
}

void StagedFolder::RollBack(size_t moved)
{
    for (size_t i = 0; i < moved; ++i) {
        const wxString target = TargetPath(m_entries[i].name);
        if (m_backupState[i] == kBackedUp)
            ::rename(GetStagedPath(BackupName(i)).fn_str(), target.fn_str());
        else if (m_backupState[i] == kNoTarget)
            ::unlink(target.fn_str());
    }
    for (auto it = m_createdSubfolders.rbegin(); it != m_createdSubfolders.rend(); ++it)
        ::rmdir(it->fn_str());
    m_createdSubfolders.clear();
    Abort();
}

void StagedFolder::Abort()
{
    if (!m_staging.empty())
        RemoveTree(m_staging);
    m_staging.clear();
    m_target.clear();
    m_entries.clear();
    m_subfolders.clear();
    m_backupState.clear();
}
