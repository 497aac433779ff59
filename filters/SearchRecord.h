#ifndef VEX_FILTERS_SEARCHRECORD_H
#define VEX_FILTERS_SEARCHRECORD_H

#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"

#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <vector>

class BaseDatabaseTable;
class DatabaseTables;
class SearchData;
class SectionSearchData;

// The search section, shown like a record: one section per searchable
// record kind, each with a search kept until another database is loaded.
// There is one, never stored in a table.
class SearchRecord : public DatabaseRecord
{
public:
    static SearchRecord& Get();

    ~SearchRecord() override;

    bool GetName(wxString& name) const override;
    int GetRecordType() const override { return vex::RecordType::kSearch; }
    bool CanRemoveBookmark() const override { return false; }
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    uint32_t GetImageCode() const override;

    // Drops every section search (their tables belong to the database
    // being replaced), makes every other live search forget the records it
    // holds, and keeps the database. A load calls it before and after.
    void SetDatabase(DatabaseTables* database);
    DatabaseTables* GetDatabase() const { return m_database; }

    // The table a section searches; null without a database or for a code
    // that is not a section.
    BaseDatabaseTable* GetSectionTable(uint32_t section) const;
    // The section's search, made on first use over the section's table and
    // starting from the table's default filter. Nothing is searched.
    SectionSearchData& GetSectionSearch(uint32_t section);
    SectionSearchData& GetSearch(uint32_t section) { return GetSectionSearch(section); }
    // Copies the search into the section's search; its section stays.
    void SetSectionSearch(uint32_t section, const SearchData& search);

private:
    SearchRecord();

    DatabaseTables* m_database = nullptr;
    std::vector<std::unique_ptr<SectionSearchData>> m_searches;
};

#endif
