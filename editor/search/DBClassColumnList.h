#ifndef VEX_EDITOR_DBCLASSCOLUMNLIST_H
#define VEX_EDITOR_DBCLASSCOLUMNLIST_H

#include "editor/search/PropertyColumnList.h"

#include <cstdint>

class wxXmlNode;

// The columns that lists of one record kind show, as EditorColumns.xml in
// the editor data folder gives them.
class DBClassColumnList : public PropertyColumnList
{
public:
    DBClassColumnList() = default;
    explicit DBClassColumnList(int32_t recordType)
        : m_recordType(recordType)
    {
    }
    DBClassColumnList(const DBClassColumnList& other) = default;
    DBClassColumnList& operator=(const DBClassColumnList& other) = default;
    ~DBClassColumnList() override = default;

    int32_t GetRecordType() const { return m_recordType; }
    void SetRecordType(int32_t recordType) { m_recordType = recordType; }

    // Reads a "column_list" element whose "type" names a record kind
    // ("People", "Club", ... exactly as written); false for an unknown kind
    // or a bad column.
    bool ReadXml(const wxXmlNode* node) override;

    // The record type a kind name of EditorColumns.xml stands for; 0 for
    // none.
    static int32_t RecordTypeFromKindName(const wxString& name);

    // The list for a record type, read from EditorColumns.xml on first use;
    // null when the file gives none.
    static const DBClassColumnList* FindByType(int32_t recordType);

private:
    int32_t m_recordType = 0;
};

// The same as DBClassColumnList::FindByType.
inline const DBClassColumnList* FindColumnList(int32_t recordType)
{
    return DBClassColumnList::FindByType(recordType);
}

#endif
