#ifndef VEX_EDITOR_COLUMNLISTCATALOGUE_H
#define VEX_EDITOR_COLUMNLISTCATALOGUE_H

#include "editor/search/DBClassColumnList.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

// Every column list of EditorColumns.xml, read once for the program.
class ColumnListCatalogue
{
public:
    // The program's catalogue; it reads the file of the editor data folder
    // the first time a list is asked for.
    static ColumnListCatalogue& Get();

    // Replaces the lists by those of the file. A missing or unreadable file,
    // or a root other than "editor_columns", leaves no list; a list with an
    // unknown kind or a bad column is left out alone. False when the file
    // gave no catalogue at all.
    bool Load(const wxString& path);

    // The first list of the record type; null when there is none.
    const DBClassColumnList* Find(int32_t recordType);

    size_t GetCount();
    const DBClassColumnList* Item(size_t index);

    // Forgets the lists; the next question reads the file again.
    void Reset();

private:
    void LoadOnce();

    bool m_loaded = false;
    std::vector<std::unique_ptr<DBClassColumnList>> m_lists;
};

#endif
