#include "filters/SearchData.h"

#include "core/BaseDatabaseTable.h"
#include "core/DatabaseRecord.h"
#include "core/FourCC.h"
#include "filters/DBRecordFilterRule.h"
#include "filters/FilterRule.h"
#include "filters/NameRule.h"
#include "filters/SearchSortKeys.h"
#include "filters/SearchTable.h"

#include <algorithm>

namespace {

// The registry is built before the first search finishes its constructor,
// so it is destroyed after every search that is a static object; searches
// owned by other statics touch it in their owner's constructor.
std::vector<SearchData*>& Registry()
{
    static std::vector<SearchData*> registry;
    return registry;
}

// Unselects the record in every record rule of the filter.
void ForgetInRules(Filter& filter, const DatabaseRecord* record)
{
    const unsigned int count = filter.GetRuleCount();
    for (unsigned int i = 0; i < count; ++i) {
        auto* rule = dynamic_cast<DBRecordFilterRule*>(filter.GetRule(i));
        if (rule != nullptr && rule->GetRecord() == record)
            rule->SetRecord(nullptr);
    }
}

// Unselects every record rule of the filter.
void ForgetAllInRules(Filter& filter)
{
    const unsigned int count = filter.GetRuleCount();
    for (unsigned int i = 0; i < count; ++i) {
        if (auto* rule = dynamic_cast<DBRecordFilterRule*>(filter.GetRule(i)))
            rule->SetRecord(nullptr);
    }
}

} // namespace

SearchData::SearchData() : m_sortKey(vex::FourCC("name"))
{
    Registry().push_back(this);
}

SearchData::SearchData(const SearchData& other) : SearchData()
{
    *this = other;
}

SearchData::~SearchData()
{
    std::vector<SearchData*>& registry = Registry();
    auto it = std::find(registry.begin(), registry.end(), this);
    if (it != registry.end())
        registry.erase(it);
}

SearchData& SearchData::operator=(const SearchData& other)
{
    if (this == &other)
        return *this;
    m_searchFilter = other.m_searchFilter;
    m_fixedFilter = other.m_fixedFilter;
    m_results = other.m_results;
    m_selected = other.m_selected;
    m_table = other.m_table;
    m_sortKey = other.m_sortKey;
    m_descending = other.m_descending;
    return *this;
}

bool SearchData::AddResult(DatabaseRecord* record)
{
    return m_results.Add(record, true);
}

void SearchData::RemoveResult(DatabaseRecord* record)
{
    if (record == m_selected)
        m_selected = nullptr;
    m_results.Remove(record);
}

void SearchData::SetTable(BaseDatabaseTable* table)
{
    m_table = table;
    m_results.Clear();
}

NameRule* SearchData::GetNameRule()
{
    const unsigned int count = m_searchFilter.GetRuleCount();
    for (unsigned int i = 0; i < count; ++i) {
        if (auto* rule = dynamic_cast<NameRule*>(m_searchFilter.GetRule(i)))
            return rule;
    }
    auto* rule = new NameRule(wxString(), false);
    m_searchFilter.AddRule(rule);
    return rule;
}

void SearchData::SetSearchText(const wxString& text)
{
    GetNameRule()->SetText(text);
}

wxString SearchData::GetSearchText()
{
    return GetNameRule()->GetText();
}

void SearchData::Search(DatabaseProgress* progress)
{
    if (m_table == nullptr)
        return;
    vex::SearchTable(*m_table, m_fixedFilter, m_searchFilter, m_results, progress);
    SortResults();
}

// Each record's value is fetched and folded once (many on every core); the
// sort then moves the keys themselves, each carrying its record's place, so
// no comparison fetches, folds, allocates or follows a record. The sort is
// stable: equal keys keep their order of the table, in both directions.
void SearchData::SortResults()
{
    const size_t count = m_results.GetCount();
    if (count < 2)
        return;
    std::vector<DatabaseRecord*> records(count);
    for (size_t i = 0; i < count; ++i)
        records[i] = m_results.GetAt(i);
    SearchSortKeys keys;
    keys.Fetch(records.data(), count, m_sortKey);
    keys.Sort(m_descending);
    m_results.Clear();
    m_results.Reserve(count);
    for (const SearchSortKey& key : keys.GetKeys())
        m_results.Add(records[key.GetPlace()]);
}

int SearchData::CompareRecords(const DatabaseRecord* a, const DatabaseRecord* b) const
{
    const DatabaseRecord* const records[] = {a, b};
    SearchSortKeys keys;
    keys.Fetch(records, 2, m_sortKey);
    const int answer = keys[0].Compare(keys[1]);
    return m_descending ? -answer : answer;
}

void SearchData::RemoveRecord(DatabaseRecord* record)
{
    RemoveResult(record);
    ForgetInRules(m_searchFilter, record);
    ForgetInRules(m_fixedFilter, record);
}

void SearchData::RemoveRecordFromAllSearches(DatabaseRecord* record)
{
    for (SearchData* search : Registry())
        search->RemoveRecord(record);
}

void SearchData::ForgetRecords()
{
    m_selected = nullptr;
    m_results.Clear();
    ForgetAllInRules(m_searchFilter);
    ForgetAllInRules(m_fixedFilter);
}

void SearchData::ForgetRecordsInAllSearches()
{
    for (SearchData* search : Registry())
        search->ForgetRecords();
}

void SearchData::ForgetTablesInAllSearches(const std::vector<BaseDatabaseTable*>& tables)
{
    for (SearchData* search : Registry()) {
        if (search->m_table == nullptr || std::find(tables.begin(), tables.end(), search->m_table) == tables.end())
            continue;
        search->ForgetRecords();
        search->m_table = nullptr;
    }
}

const std::vector<SearchData*>& SearchData::GetRegistry()
{
    return Registry();
}
