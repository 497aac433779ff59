#include "filters/SearchRecord.h"

#include "core/BaseDatabaseTable.h"
#include "core/DBSectionArray.h"
#include "core/Database.h"
#include "core/FourCC.h"
#include "filters/SectionSearchData.h"
#include "people/PersonTable.h"
#include "people/StageNameTable.h"
#include "world/AwardTable.h"
#include "world/CityTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/InjuryTable.h"
#include "world/LanguageTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/StadiumTable.h"
#include "world/WeatherTable.h"

#include <wx/intl.h>

namespace {

struct Section
{
    const char* title;
    uint32_t code;
    uint32_t itemCode;
    BaseDatabaseTable* (*table)(const Database& database);
};

// The sections in tree order, each with the table it searches.
const Section kSections[] = {
    {wxTRANSLATE("People"), vex::FourCC("srcp"), vex::FourCC("srip"), [](const Database& d) -> BaseDatabaseTable* { return d.GetPersonTable(); }},
    {wxTRANSLATE("Clubs"), vex::FourCC("srcc"), vex::FourCC("sric"), [](const Database& d) -> BaseDatabaseTable* { return d.GetClubTable(); }},
    {wxTRANSLATE("Nations"), vex::FourCC("srcn"), vex::FourCC("srin"), [](const Database& d) -> BaseDatabaseTable* { return d.GetNationTable(); }},
    {wxTRANSLATE("Continents"), vex::FourCC("srco"), vex::FourCC("srio"), [](const Database& d) -> BaseDatabaseTable* { return d.GetContinentTable(); }},
    {wxTRANSLATE("Cities"), vex::FourCC("srcy"), vex::FourCC("sriy"), [](const Database& d) -> BaseDatabaseTable* { return d.GetCityTable(); }},
    {wxTRANSLATE("Competitions"), vex::FourCC("srcm"), vex::FourCC("srim"), [](const Database& d) -> BaseDatabaseTable* { return d.GetCompetitionTable(); }},
    {wxTRANSLATE("Stadiums"), vex::FourCC("srcs"), vex::FourCC("sris"), [](const Database& d) -> BaseDatabaseTable* { return d.GetStadiumTable(); }},
    {wxTRANSLATE("Weather"), vex::FourCC("srcw"), vex::FourCC("sriw"), [](const Database& d) -> BaseDatabaseTable* { return d.GetWeatherTable(); }},
    {wxTRANSLATE("Injuries"), vex::FourCC("srci"), vex::FourCC("srii"), [](const Database& d) -> BaseDatabaseTable* { return d.GetInjuryTable(); }},
    {wxTRANSLATE("Media Sources"), vex::FourCC("srcd"), vex::FourCC("srid"), [](const Database& d) -> BaseDatabaseTable* { return d.GetMediaSourceTable(); }},
    {wxTRANSLATE("Languages"), vex::FourCC("srcl"), vex::FourCC("sril"), [](const Database& d) -> BaseDatabaseTable* { return d.GetLanguageTable(); }},
    {wxTRANSLATE("Awards"), vex::FourCC("srca"), vex::FourCC("sria"), [](const Database& d) -> BaseDatabaseTable* { return d.GetAwardTable(); }},
    {wxTRANSLATE("Stage Names"), vex::FourCC("srct"), vex::FourCC("srit"), [](const Database& d) -> BaseDatabaseTable* { return d.GetStageNameTable(); }},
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

SearchRecord::~SearchRecord() = default;

bool SearchRecord::GetName(wxString& name) const
{
    name = _("Search");
    return true;
}

bool SearchRecord::GetSections(DBSectionArray& sections) const
{
    for (const Section& section : kSections)
        sections.Add(new DatabaseRecordSection(wxGetTranslation(section.title), section.code, section.itemCode));
    return true;
}

uint32_t SearchRecord::GetDefaultSection() const
{
    return vex::FourCC("srcp");
}

uint32_t SearchRecord::GetImageCode() const
{
    return vex::FourCC("srdi");
}

void SearchRecord::SetDatabase(Database* database)
{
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
    return found->table(*m_database);
}

SectionSearchData& SearchRecord::GetSectionSearch(uint32_t section)
{
    for (const std::unique_ptr<SectionSearchData>& search : m_searches) {
        if (search->GetSection() == section)
            return *search;
    }
    auto search = std::make_unique<SectionSearchData>(section);
    BaseDatabaseTable* table = GetSectionTable(section);
    search->SetTable(table);
    if (table != nullptr)
        search->SetSearchFilter(table->GetDefaultFilter());
    m_searches.push_back(std::move(search));
    return *m_searches.back();
}

void SearchRecord::SetSectionSearch(uint32_t section, const SearchData& search)
{
    static_cast<SearchData&>(GetSectionSearch(section)) = search;
}
