#ifndef VEX_EDITOR_SECTIONCLIENTDATA_H
#define VEX_EDITOR_SECTIONCLIENTDATA_H

#include <wx/treebase.h>

#include <cstdint>

class DatabaseRecord;

// What an item of the sections tree opens: a record (not owned) in one of
// its sections. The tree deletes it with its item.
class SectionClientData : public wxTreeItemData
{
public:
    SectionClientData(DatabaseRecord* record, uint32_t section)
        : m_record(record)
        , m_section(section)
    {
    }

    DatabaseRecord* GetRecord() const { return m_record; }
    uint32_t GetSection() const { return m_section; }

private:
    DatabaseRecord* m_record;
    uint32_t m_section;
};

#endif
