#include "core/FileUtils.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/stdpaths.h>

#include <sys/stat.h>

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
    return !path.empty() && (wxDirExists(path) || wxFileName::Mkdir(path, 0755, wxPATH_MKDIR_FULL));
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
    if (!wxCopyFile(source.GetFullPath(), target.GetFullPath(), true))
        return false;
    return !makeWritable || MakeFileWritable(target.GetFullPath());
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
