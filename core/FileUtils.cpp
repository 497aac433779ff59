#include "core/FileUtils.h"

#include "core/OpenForReading.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const wxString& InvalidFileNameChars()
{
    static const wxString chars = ":/\\\"*?<>|";
    return chars;
}

bool StatPath(const wxString& path, struct stat& info)
{
    return !path.empty() && ::stat(path.fn_str(), &info) == 0;
}

bool IsRegularFileNotLink(const wxString& path)
{
    struct stat info;
    return ::lstat(path.fn_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsControlChar(wxUniChar c)
{
    const uint32_t v = c.GetValue();
    return v < 0x20 || (v >= 0x7F && v <= 0x9F);
}

// Copies what is left to read of in to out; false when a read or a write
// failed.
bool CopyBytes(int in, int out)
{
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t written = ::write(out, buffer.data() + done, static_cast<size_t>(n - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += written;
        }
    }
}

wxString ExistingFolder(const wxString& path)
{
    return !path.empty() && wxDirExists(path) ? path : wxString();
}

} // namespace

bool IsFileReadOnly(const wxString& path)
{
    struct stat info;
    return StatPath(path, info) && (info.st_mode & S_IWUSR) == 0;
}

bool MakeFileWritable(const wxString& path)
{
    struct stat info;
    if (!StatPath(path, info))
        return false;
    return ::chmod(path.fn_str(), (info.st_mode & 07777) | S_IWUSR) == 0;
}

void ReplaceInvalidFileNameChars(wxString& text)
{
    const wxString& invalid = InvalidFileNameChars();
    for (wxString::iterator it = text.begin(); it != text.end(); ++it) {
        if (invalid.find(*it) != wxString::npos)
            *it = '_';
    }
}

bool DatabaseFolderName(const wxString& name, wxString& folderName)
{
    folderName.clear();
    for (wxString::const_iterator it = name.begin(); it != name.end(); ++it) {
        if (IsControlChar(*it))
            return false;
    }
    wxString folder = name;
    ReplaceInvalidFileNameChars(folder);
    // Leading dots would hide the folder (or make it "..") and trailing dots
    // and spaces are dropped by some file systems, so the folder would not
    // be found again under the name it was given.
    const size_t first = folder.find_first_not_of('.');
    if (first == wxString::npos)
        return false;
    folder.erase(0, first);
    const size_t last = folder.find_last_not_of(". ");
    if (last == wxString::npos)
        return false;
    folder.erase(last + 1);
    // One name of a path holds at most 255 bytes in the file system's
    // encoding, the description file's too; a name that encoding cannot hold
    // is refused as well.
    const wxCharBuffer bytes = folder.fn_str();
    if (bytes.length() == 0 || bytes.length() > kMaxFolderNameBytes)
        return false;
    folderName = folder;
    return true;
}

bool MakeFolder(const wxString& path)
{
    if (path.empty())
        return false;
    // Each missing folder on the way in turn, quietly: the caller tells
    // the user what went wrong in its own words.
    const std::string full(path.fn_str());
    for (size_t end = full.find('/', 1); end != std::string::npos; end = full.find('/', end + 1))
        ::mkdir(full.substr(0, end).c_str(), 0755);
    ::mkdir(full.c_str(), 0755);
    struct stat info;
    return ::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

wxString GetDocumentsFolder()
{
    return ExistingFolder(wxStandardPaths::Get().GetDocumentsDir());
}

wxString GetSharedUserDataFolder()
{
    return ExistingFolder(wxString::FromUTF8(VEX_SHARED_DATA_DIR));
}

bool CopyFileMakeWritable(const wxFileName& sourceFolder, const wxFileName& targetFolder,
    const wxString& fileName, bool makeWritable)
{
    const wxFileName source(sourceFolder.GetPath(), fileName);
    const wxFileName target(targetFolder.GetPath(), fileName);
    // Only a regular file is copied, opened without blocking (a pipe in its
    // place would hold the caller for good), and nothing is logged.
    bool notRegular = false;
    const int in = vex::OpenForReading(source.GetFullPath().fn_str(), notRegular);
    if (in < 0)
        return false;
    struct stat info;
    const int out = ::fstat(in, &info) == 0
        ? ::open(target.GetFullPath().fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, info.st_mode & 0777)
        : -1;
    bool copied = out >= 0 && CopyBytes(in, out) && ::fchmod(out, info.st_mode & 07777) == 0
        && ::fsync(out) == 0;
    copied = (out < 0 || ::close(out) == 0) && copied;
    ::close(in);
    return copied && (!makeWritable || MakeFileWritable(target.GetFullPath()));
}

bool CopyFolderFiles(const wxFileName& sourceFolder, const wxFileName& targetFolder, const wxString& pattern,
    bool recurse)
{
    const wxString sourcePath = sourceFolder.GetPath();
    if (!wxDirExists(sourcePath))
        return true;
    wxArrayString files;
    const int flags = wxDIR_FILES | wxDIR_NO_FOLLOW | (recurse ? wxDIR_DIRS : 0);
    wxDir::GetAllFiles(sourcePath, &files, pattern, flags);
    for (const wxString& path : files) {
        if (!IsRegularFileNotLink(path))
            continue;
        const wxFileName file(path);
        if (!CopyFileMakeWritable(wxFileName(file.GetPath(), wxString()), targetFolder, file.GetFullName(), true))
            return false;
    }
    return true;
}

std::vector<std::string> FolderEntryNames(int folderFd)
{
    std::vector<std::string> names;
    const int listed = ::dup(folderFd);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    // A duplicate shares its offset with the folder's descriptor, which may
    // have been read before.
    ::rewinddir(dir);
    while (const dirent* item = ::readdir(dir))
        names.emplace_back(item->d_name);
    ::closedir(dir);
    return names;
}
