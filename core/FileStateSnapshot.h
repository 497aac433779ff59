#ifndef VEX_CORE_FILESTATESNAPSHOT_H
#define VEX_CORE_FILESTATESNAPSHOT_H

#include <wx/string.h>

#include <cstdint>
#include <vector>

// What a load saw of the files it read in a folder, to tell later whether
// another program saved over them meanwhile. Each file is known by its
// device, inode, size and modification time to the nanosecond: a save
// renames new files in, so a file rewritten with the same size still
// differs by its inode, and one written in place by its time. A file that
// was missing is remembered as missing, so one that appears counts as a
// change too.
class FileStateSnapshot
{
public:
    // Notes the state of each named file of folder now; replaces what was
    // noted before.
    void Take(const wxString& folder, const std::vector<wxString>& names);
    void Clear();
    bool IsEmpty() const { return m_files.empty(); }
    const wxString& GetFolder() const { return m_folder; }

    // The names, in the order given to Take, of the files whose state
    // differs from the one noted: rewritten, replaced, appeared or gone.
    std::vector<wxString> FindChanged() const;

private:
    struct FileState
    {
        wxString name;
        bool present = false;
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedSeconds = 0;
        int64_t modifiedNanoseconds = 0;

        bool operator==(const FileState& other) const;
    };
    static FileState StateOf(const wxString& folder, const wxString& name);

    wxString m_folder;
    std::vector<FileState> m_files;
};

#endif
