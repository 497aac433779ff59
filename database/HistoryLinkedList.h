#ifndef VEX_DATABASE_HISTORYLINKEDLIST_H
#define VEX_DATABASE_HISTORYLINKEDLIST_H

#include <wx/filename.h>
#include <wx/string.h>

class Database;
class DatabaseProgress;

// Reads and writes one kind of history (T is PlayingHistoryEntry or
// NonPlayingHistoryEntry) in its three files beside the database files:
//
//   <base>_index<ext>  header (version 1016..1143, written 1143), int32
//                      count, then per listed person int32 unique ID and
//                      int32 slot;
//   <base>_id<ext>     header (version 1), per slot s at offset 8*s the
//                      offsets in the data file of the person's first and
//                      last line;
//   <base>_dt<ext>     header (version 1), the lines, each followed by the
//                      int32 offset of the person's next line or -1.
//
// Offsets count from the end of the header. The lines' version-dependent
// fields follow the index file's version. Persons and the teams and
// competitions the lines name are stored by unique ID.
//
// The files are untrusted: a person is listed once, a slot must lie inside
// the id file and be one person's, each chain must start inside the data file and move strictly
// forward to its -1, no line belongs to two people, no person takes more
// than the 255 lines its list can hold, and each file ends with its last
// entry, slot or line (the data file's end is not judged when a person was
// skipped, whose lines are not read). Anything else fails the load, naming
// the file at fault, so a damaged file can neither loop, nor reach the
// header, nor make a small folder load as a huge one.
template <class T> class HistoryLinkedList
{
public:
    HistoryLinkedList(const wxString& baseName, const wxString& extension, Database* database)
        : m_baseName(baseName), m_extension(extension), m_database(database)
    {
    }
    virtual ~HistoryLinkedList() = default;

    HistoryLinkedList(const HistoryLinkedList&) = delete;
    HistoryLinkedList& operator=(const HistoryLinkedList&) = delete;

    // Appends every line of the files in folder to its person. Index
    // entries of unknown or retired persons are skipped.
    bool Load(const wxFileName& folder, DatabaseProgress* progress);
    // Writes the files into folder from every actual person's lines.
    bool Save(const wxFileName& folder, DatabaseProgress* progress);

    // "_index", "_id" or "_dt" between the base name and the extension.
    wxString GetFileName(const wxString& suffix) const { return m_baseName + suffix + m_extension; }

    // After Load or Save failed: the file and what was wrong, for the user.
    const wxString& GetFailure() const { return m_failure; }

private:
    bool Fail(const wxString& suffix, const wxString& reason);

    wxString m_baseName;
    wxString m_extension;
    Database* m_database;
    wxString m_failure;
};

#endif
