/*
 * Presents searching as one record whose sections each search one kind of record. A fixed list
 * pairs section codes with record types; it yields both the sections shown and the database table
 * each one searches. Section searches are made on first request and kept until SetDatabase
 * destroys them, so a reference to one must not be held across that call.
 */
#include "filters/SearchRecord.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/DatabaseTables.h"
#include "core/RecordTypes.h"
#include "core/SectionCatalogue.h"
#include "core/Translate.h"
#include "filters/DefaultFilter.h"
#include "filters/SectionSearchData.h"

#include <wx/intl.h>

namespace {

struct Section
{
    uint32_t code;
    int recordType;
};

// The sections in tree order, each with the kind of record it searches.
const Section kSections[] = {
    {vex::Section::kSearchPeople, vex::RecordType::kPerson},
    {vex::Section::kSearchClubs, vex::RecordType::kClub},
    {vex::Section::kSearchNations, vex::RecordType::kNation},
    {vex::Section::kSearchContinents, vex::RecordType::kContinent},
    {vex::Section::kSearchCities, vex::RecordType::kCity},
    {vex::Section::kSearchCompetitions, vex::RecordType::kCompetition},
    {vex::Section::kSearchStadiums, vex::RecordType::kStadium},
    {vex::Section::kSearchWeather, vex::RecordType::kWeather},
    {vex::Section::kSearchInjuries, vex::RecordType::kInjury},
    {vex::Section::kSearchMediaSources, vex::RecordType::kMediaSource},
    {vex::Section::kSearchLanguages, vex::RecordType::kLanguage},
    {vex::Section::kSearchAwards, vex::RecordType::kAward},
    {vex::Section::kSearchStageNames, vex::RecordType::kStageName},
};

const Section* FindSection(uint32_t code)
{
    for (const Section& section : kSections) {
        if (section.code == code)
            return &section;
    }
    return nullptr;
}

} // namespace

SearchRecord& SearchRecord::Get()
{
    static SearchRecord record;
    return record;
}

SearchRecord::SearchRecord()
{
    // The registry of live searches must outlive the section searches, which
    // leave it when this record is destroyed at program end: being built
    // first, it is destroyed last.
    SearchData::GetRegistry();
}

// Defaulted here, where SectionSearchData is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
SearchRecord::~SearchRecord() = default;

bool SearchRecord::GetName(wxString& name) const
{
    name = vex::Translate(wxTRANSLATE("Search"));
    return true;
}

bool SearchRecord::GetSections(DBSectionArray& sections) const
{
    for (const Section& section : kSections)
        sections.Add(vex::NewSection(section.code));
    return true;
}

uint32_t SearchRecord::GetDefaultSection() const
{
    return vex::Section::kSearchPeople;
}

uint32_t SearchRecord::GetImageCode() const
{
    return vex::RecordImage::kSearch;
}

void SearchRecord::SetDatabase(DatabaseTables* database)
{
    // Destroying these first takes them out of the registry, so the call below visits only the
    // searches kept elsewhere.
    m_searches.clear();
    // Searches kept elsewhere (a record picker's, a search panel's copy)
    // must not show or test records of the database going away either.
    SearchData::ForgetRecordsInAllSearches();
    m_database = database;
}

BaseDatabaseTable* SearchRecord::GetSectionTable(uint32_t section) const
{
    const Section* found = FindSection(section);
    if (m_database == nullptr || found == nullptr)
        return nullptr;
    return m_database->GetTableOfType(found->recordType);
}

SectionSearchData& SearchRecord::GetSectionSearch(uint32_t section)
{
    for (const std::unique_ptr<SectionSearchData>& search : m_searches) {
        if (search->GetSection() == section)
            return *search;
    }
    // An unknown code or a missing database still gets a search, with a null table and no default
    // filter. It is kept too, so later calls return that same search until SetDatabase clears the
    // list.
    auto search = std::make_unique<SectionSearchData>(section);
    BaseDatabaseTable* table = GetSectionTable(section);
    search->SetTable(table);
    if (table != nullptr)
        search->SetSearchFilter(vex::DefaultFilterOf(*table));
    // The list holds pointers, so its growth moves no search and references returned earlier stay
    // valid.
    m_searches.push_back(std::move(search));
    return *m_searches.back();
}

void SearchRecord::SetSectionSearch(uint32_t section, const SearchData& search)
{
    // The cast picks SearchData's own assignment, which leaves the section code alone. The
    // source's table is copied as well, replacing the one GetSectionSearch set.
    static_cast<SearchData&>(GetSectionSearch(section)) = search;
}
