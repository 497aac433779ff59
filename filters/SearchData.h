#ifndef VEX_FILTERS_SEARCHDATA_H
#define VEX_FILTERS_SEARCHDATA_H

#include "core/DBRecordArray.h"
#include "filters/Filter.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class BaseDatabaseTable;
class DatabaseProgress;
class DatabaseRecord;
class NameRule;

// One search over one table: a fixed filter set by the code that owns the
// search, a search filter the user edits (with the name rule of the search
// box), the records found, the one selected and the order they are shown
// in. Every live search is registered, so that a record about to be
// deleted can be dropped from all of them.
class SearchData
{
public:
    SearchData();
    SearchData(const SearchData& other);
    virtual ~SearchData();

    // Copies filters, results, selection, table, sort key and direction;
    // the registration stays.
    SearchData& operator=(const SearchData& other);

    Filter& GetFixedFilter() { return m_fixedFilter; }
    const Filter& GetFixedFilter() const { return m_fixedFilter; }
    void SetFixedFilter(const Filter& filter) { m_fixedFilter = filter; }
    Filter& GetSearchFilter() { return m_searchFilter; }
    const Filter& GetSearchFilter() const { return m_searchFilter; }
    void SetSearchFilter(const Filter& filter) { m_searchFilter = filter; }

    const DBRecordArray& GetResults() const { return m_results; }
    void SetResults(const DBRecordArray& results) { m_results = results; }
    void ClearResults() { m_results.Clear(); }
    // Appends the record unless it is listed; true when it was added.
    bool AddResult(DatabaseRecord* record);
    // Unselects the record when selected, then drops its first occurrence.
    void RemoveResult(DatabaseRecord* record);

    DatabaseRecord* GetSelectedRecord() const { return m_selected; }
    void SetSelectedRecord(DatabaseRecord* record) { m_selected = record; }

    BaseDatabaseTable* GetTable() const { return m_table; }
    // Also empties the results, which belong to the old table.
    void SetTable(BaseDatabaseTable* table);

    uint32_t GetSortKey() const { return m_sortKey; }
    void SetSortKey(uint32_t key) { m_sortKey = key; }
    bool IsDescending() const { return m_descending; }
    void SetDescending(bool descending) { m_descending = descending; }

    // The search filter's first name rule, appended (empty, shown) when it
    // has none.
    NameRule* GetNameRule();
    void SetSearchText(const wxString& text);
    wxString GetSearchText();

    // Fills the results with the searchable records of the table that both
    // filters accept, then sorts them. Nothing happens without a table.
    void Search(DatabaseProgress* progress);
    // Orders the results by the sort key: records without the property
    // last, and the whole order reversed when descending.
    void SortResults();
    // Where a sorts against b in this search's order: negative, 0 or
    // positive. The order SortResults arranges the results in.
    int CompareRecords(const DatabaseRecord* a, const DatabaseRecord* b) const;

    // Forgets the record: the selection, its place in the results and its
    // selection in every record rule of both filters.
    void RemoveRecord(DatabaseRecord* record);
    // RemoveRecord on every live search, in the order they were made.
    static void RemoveRecordFromAllSearches(DatabaseRecord* record);

    // Drops every record of the database about to be replaced: the
    // results, the selection and the record of every record rule of both
    // filters. Text, rules, table and order stay (a Database keeps its
    // tables across loads).
    void ForgetRecords();
    // ForgetRecords on every live search; a load calls it before the
    // records of the old database go.
    static void ForgetRecordsInAllSearches();
    // Every live search over one of these tables (those of a Database
    // about to be freed) forgets its records and then its table, so that
    // no copy kept by a window or a cache points into the freed Database.
    static void ForgetTablesInAllSearches(const std::vector<BaseDatabaseTable*>& tables);
    static const std::vector<SearchData*>& GetRegistry();

private:
    Filter m_fixedFilter;
    Filter m_searchFilter;
    DBRecordArray m_results;
    DatabaseRecord* m_selected = nullptr;
    uint32_t m_sortKey;
    bool m_descending = false;
    BaseDatabaseTable* m_table = nullptr;
};

#endif
