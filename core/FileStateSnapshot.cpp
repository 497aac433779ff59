/*
 * Remembers stat results for a list of files and later finds which of them differ. Take fills
 * m_files in the order given; FindChanged runs StateOf again on each noted name and compares. It
 * leaves the noted state as it was, so a difference that lasts is reported on each call until the
 * next Take or Clear.
 */
#include "core/FileStateSnapshot.h"

#include <wx/filename.h>

#include <sys/stat.h>

bool FileStateSnapshot::FileState::operator==(const FileState& other) const
{
    if (present != other.present)
        return false;
    // Two missing files are equal whatever the other fields hold. Names are not compared, as
    // FindChanged sets a file only against itself.
    return !present ||
           (device == other.device && inode == other.inode && size == other.size &&
            modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds);
}

// The file as a load opens it, through any link. A file that cannot be
// looked at counts as missing: a load could not read it either.
FileStateSnapshot::FileState FileStateSnapshot::StateOf(const wxString& folder, const wxString& name)
{
    // Starts out as missing, so the early return below needs nothing but the name.
    FileState state;
    state.name = name;
    struct stat info;
    const wxString path = wxFileName(folder, name).GetFullPath();
    if (::stat(path.fn_str(), &info) != 0)
        return state;
    state.present = true;
    state.device = static_cast<uint64_t>(info.st_dev);
    state.inode = static_cast<uint64_t>(info.st_ino);
    state.size = static_cast<int64_t>(info.st_size);
    state.modifiedSeconds = static_cast<int64_t>(info.st_mtim.tv_sec);
    state.modifiedNanoseconds = static_cast<int64_t>(info.st_mtim.tv_nsec);
    return state;
}

void FileStateSnapshot::Take(const wxString& folder, const std::vector<wxString>& names)
{
    m_folder = folder;
    m_files.clear();
    m_files.reserve(names.size());
    for (const wxString& name : names)
        m_files.push_back(StateOf(folder, name));
}

void FileStateSnapshot::Clear()
{
    m_folder.clear();
    m_files.clear();
}

std::vector<wxString> FileStateSnapshot::FindChanged() const
{
    std::vector<wxString> changed;
    for (const FileState& noted : m_files) {
        if (!(StateOf(m_folder, noted.name) == noted))
            changed.push_back(noted.name);
    }
    return changed;
}
