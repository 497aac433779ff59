#include "tools/builder/DatabaseBuilder.h"

#include "core/DatabaseFolderFiles.h"
#include "core/FailureText.h"
#include "core/FileUtils.h"
#include "core/FolderLock.h"
#include "core/StagedFolder.h"
#include "core/UniqueFd.h"
#include "database/Database.h"
#include "database/DatabaseInfo.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A new database made where the user asked, through the same staged commit
// as a save: the build runs in the save's private folder inside the target,
// and its files move into the target together only once it is over.

namespace {

// The names in the folder that belong to a database: its files, whatever
// stands under such a name (a link or a folder too), the files of its extra
// subfolders, and the description. The first of them by name, to be told
// the same whatever order the folder lists them in; empty when none.
std::string FirstDatabaseEntry(const wxString& folder, const std::string& description)
{
    UniqueFd folderFd(::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.IsOpen())
        return std::string();
    std::vector<std::string> found;
    for (const std::string& name : FolderEntryNames(folderFd.Get())) {
        if (name == description || vex::IsDatabaseFolderFile(name))
            found.push_back(name);
        if (!vex::IsExtraFileFolder(name))
            continue;
        UniqueFd sub(::openat(folderFd.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        for (const std::string& file : sub.IsOpen() ? FolderEntryNames(sub.Get()) : std::vector<std::string>()) {
            if (vex::IsDatabaseFolderFile(name + "/" + file))
                found.push_back(name + "/" + file);
        }
    }
    return found.empty() ? std::string() : *std::min_element(found.begin(), found.end());
}

// The files the build left in the private folder, each to move into the
// target at commit.
bool AddBuiltFiles(StagedFolder& staging, std::vector<std::string>& added)
{
    UniqueFd folderFd(::open(staging.GetStagingFolder().fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.IsOpen())
        return false;
    for (const std::string& name : FolderEntryNames(folderFd.Get())) {
        struct stat info;
        if (!vex::IsDatabaseFolderFile(name) || ::fstatat(folderFd.Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (!staging.AddWrittenFile(wxString(name.c_str(), *wxConvFileName)))
            return false;
        added.push_back(name);
    }
    return true;
}

void RemoveFiles(const wxString& folder, const std::vector<std::string>& names)
{
    UniqueFd folderFd(::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.IsOpen())
        return;
    for (const std::string& name : names)
        ::unlinkat(folderFd.Get(), name.c_str(), 0);
    ::fsync(folderFd.Get());
}

} // namespace

bool DatabaseBuilder::Fail(const wxString& failure)
{
    m_failure = failure;
    return false;
}

bool DatabaseBuilder::Make(Database& database, const wxString& folder)
{
    m_failure.clear();
    wxString path = folder;
    while (path.length() > 1 && path.Last() == wxFILE_SEP_PATH)
        path.RemoveLast();
    struct stat info;
    const bool existed = ::stat(path.fn_str(), &info) == 0;
    if (existed && !S_ISDIR(info.st_mode))
        return Fail(vex::FileFailure(path, _("it is not a folder")));
    if (!existed && !MakeFolder(path)) {
        const int error = ::mkdir(path.fn_str(), 0755) == 0 ? 0 : errno;
        return Fail(vex::FileFailure(path, wxString::Format(_("the folder cannot be made (%s)"),
                                                            vex::SystemErrorText(error != 0 ? error : EIO))));
    }
    const bool made = MakeInto(database, path);
    database.Clear();
    // A folder made for a build that failed goes again when nothing is
    // left in it.
    if (!made && !existed)
        ::rmdir(path.fn_str());
    return made;
}

bool DatabaseBuilder::MakeInto(Database& database, const wxString& folder)
{
    FolderLock lock;
    wxString failure;
    if (!StagedFolder::LockAndRecover(lock, folder, true, failure))
        return Fail(failure);
    DatabaseInfo description(false, false);
    description.SetFolder(folder + wxFILE_SEP_PATH);
    description.SetName(description.GetFolderName());
    const std::string held =
        FirstDatabaseEntry(folder, std::string(wxFileName(description.GetDescriptionFilePath()).GetFullName().fn_str()));
    if (!held.empty())
        return Fail(vex::FileFailure(
            folder, wxString::Format(_("the folder already holds a database (%s); a new one is made only in a folder "
                                       "without one"),
                                     wxString(held.c_str(), *wxConvFileName))));

    StagedFolder staging;
    if (!staging.Begin(folder))
        return Fail(staging.GetFailure());
    if (!Build(database, staging.GetStagingFolder()))
        return false;
    std::vector<std::string> committed;
    if (!AddBuiltFiles(staging, committed))
        return Fail(staging.GetFailure().empty()
                        ? vex::FileFailure(staging.GetStagingFolder(), _("the built files cannot be listed"))
                        : staging.GetFailure());
    if (!staging.Commit())
        return Fail(staging.GetFailure());
    // Written last, so that a folder with a description always holds the
    // database it describes.
    if (description.WriteDescription(&failure))
        return true;
    RemoveFiles(folder, committed);
    return Fail(failure);
}
