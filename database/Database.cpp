/*
 * Owns the tables of the one Database and governs their lifetime: Get makes them on first use,
 * Clear empties them in place and Destroy frees them after the searches have let go. Changes go
 * through GetForChange, which sets the modified flag. The table lists built here fix the order in
 * which other code walks the tables, and the server file's list is cut from the full one by count.
 * The resolvers at the end turn the number in a record's reference slot into a pointer, by index
 * or by unique ID, each against one particular table.
 */
#include "database/Database.h"

#include "core/RecordTypes.h"
#include "filters/SearchData.h"
#include "filters/SearchRecord.h"
#include "people/CommonNameLinkTable.h"
#include "people/ConfidenceTable.h"
#include "people/FutureTransferTable.h"
#include "people/JobWeightings.h"
#include "people/LoanTable.h"
#include "people/ManagerHOFTable.h"
#include "people/MonthlyInstallmentsTable.h"
#include "people/NonPlayingDataTable.h"
#include "people/PersonDataTable.h"
#include "people/PersonLanguageTable.h"
#include "people/PersonNameTable.h"
#include "people/PersonTable.h"
#include "people/PlayerTypeTable.h"
#include "people/PlayingDataTable.h"
#include "people/PositionWeightings.h"
#include "people/RetirementTable.h"
#include "people/StageNameTable.h"
#include "people/StartingInjuryTable.h"
#include "world/AveragePointsTable.h"
#include "world/AwardHistoryTable.h"
#include "world/AwardTable.h"
#include "world/BanTable.h"
#include "world/CityTable.h"
#include "world/ClubDebtTable.h"
#include "world/ClubHistoryTable.h"
#include "world/ClubLinkTable.h"
#include "world/ClubRecordTable.h"
#include "world/ClubTable.h"
#include "world/CompetitionHistoryTable.h"
#include "world/CompetitionTable.h"
#include "world/ContinentTable.h"
#include "world/CurrencyTable.h"
#include "world/InjuryTable.h"
#include "world/InternationalFriendlyTable.h"
#include "world/LanguageIndexArray.h"
#include "world/LanguageTable.h"
#include "world/LocalRegionTable.h"
#include "world/MediaSourceTable.h"
#include "world/NationTable.h"
#include "world/RegionTable.h"
#include "world/StadiumChangeTable.h"
#include "world/StadiumTable.h"
#include "world/TeamTable.h"
#include "world/WeatherTable.h"

// Makes every table empty, so the methods below use the pointers without a null test. The
// constructor and destructor stand in this file because creating and deleting through unique_ptr
// need the complete table classes, which Database.h only declares. The initializers follow the
// declaration order in the class, which is the order C++ runs them in.
Database::Database()
    : m_positionWeightings(new PositionWeightings),
      m_jobWeightings(new JobWeightings),
      m_awards(new AwardTable),
      m_cities(new CityTable),
      m_clubs(new ClubTable),
      m_competitions(new CompetitionTable),
      m_continents(new ContinentTable),
      m_currencies(new CurrencyTable),
      m_injuries(new InjuryTable),
      m_mediaSources(new MediaSourceTable),
      m_languages(new LanguageTable),
      m_nations(new NationTable),
      m_firstNames(new PersonNameTable),
      m_secondNames(new PersonNameTable),
      m_commonNames(new PersonNameTable),
      m_regions(new RegionTable),
      m_localRegions(new LocalRegionTable),
      m_stadiums(new StadiumTable),
      m_stadiumChanges(new StadiumChangeTable),
      m_stageNames(new StageNameTable),
      m_teams(new TeamTable),
      m_weather(new WeatherTable),
      m_playerTypes(new PlayerTypeTable),
      m_awardHistories(new AwardHistoryTable),
      m_competitionHistories(new CompetitionHistoryTable),
      m_loans(new LoanTable),
      m_startingInjuries(new StartingInjuryTable),
      m_confidence(new ConfidenceTable),
      m_futureTransfers(new FutureTransferTable),
      m_clubDebts(new ClubDebtTable),
      m_hallOfFame(new ManagerHOFTable),
      m_clubHistories(new ClubHistoryTable),
      m_bans(new BanTable),
      m_averagePoints(new AveragePointsTable),
      m_internationalFriendlies(new InternationalFriendlyTable),
      m_retirements(new RetirementTable),
      m_monthlyInstallments(new MonthlyInstallmentsTable),
      m_clubRecords(new ClubRecordTable),
      m_personLanguages(new PersonLanguageTable),
      m_commonNameLinks(new CommonNameLinkTable),
      m_clubLinks(new ClubLinkTable),
      m_people(new PersonTable),
      m_personData(new PersonDataTable),
      m_playingData(new PlayingDataTable),
      m_nonPlayingData(new NonPlayingDataTable),
      m_languageIndex(new LanguageIndexArray)
{
}

// Members go in member order, as they were made.
Database::~Database()
{
    // Left to themselves, the members would be destroyed in reverse order of declaration, the
    // language index first and the weightings last. The explicit resets turn that round, so a new
    // table member needs its own line here, at its place in the order; without one it would go
    // only after all of these.
    m_positionWeightings.reset();
    m_jobWeightings.reset();
    m_awards.reset();
    m_cities.reset();
    m_clubs.reset();
    m_competitions.reset();
    m_continents.reset();
    m_currencies.reset();
    m_injuries.reset();
    m_mediaSources.reset();
    m_languages.reset();
    m_nations.reset();
    m_firstNames.reset();
    m_secondNames.reset();
    m_commonNames.reset();
    m_regions.reset();
    m_localRegions.reset();
    m_stadiums.reset();
    m_stadiumChanges.reset();
    m_stageNames.reset();
    m_teams.reset();
    m_weather.reset();
    m_playerTypes.reset();
    m_awardHistories.reset();
    m_competitionHistories.reset();
    m_loans.reset();
    m_startingInjuries.reset();
    m_confidence.reset();
    m_futureTransfers.reset();
    m_clubDebts.reset();
    m_hallOfFame.reset();
    m_clubHistories.reset();
    m_bans.reset();
    m_averagePoints.reset();
    m_internationalFriendlies.reset();
    m_retirements.reset();
    m_monthlyInstallments.reset();
    m_clubRecords.reset();
    m_personLanguages.reset();
    m_commonNameLinks.reset();
    m_clubLinks.reset();
    m_people.reset();
    m_personData.reset();
    m_playingData.reset();
    m_nonPlayingData.reset();
    m_languageIndex.reset();
}

namespace
{
// Null before the first Get and again after Destroy. A plain pointer, so nothing is destroyed at
// program exit unless Destroy is called.
Database* s_database = nullptr;
}

Database* Database::Get()
{
    if (!s_database)
        s_database = new Database;
    return s_database;
}

// The records' view of the one Database (core/DatabaseTables.h): defined
// here so that asking for it makes the Database on first use as Get does.
DatabaseTables* DatabaseTables::Get()
{
    // The Database is its own DatabaseTables, so this is the same object seen through its base
    // class.
    return Database::Get();
}

DatabaseTables* DatabaseTables::GetForChange()
{
    return Database::GetForChange();
}

void Database::Destroy()
{
    // Tests the pointer itself rather than calling Get, which would create a Database just to
    // delete it.
    if (s_database == nullptr)
        return;
    // Searches outlive the Database: the search section is one static
    // record, and windows and caches keep copies of searches. They let go
    // of its tables and records first, so that nothing built later (a
    // main window after a language switch) reaches them.
    SearchRecord& searchRecord = SearchRecord::Get();
    // The search record is detached only if it refers to this Database; a link to another one, or
    // none, stays as it is.
    if (searchRecord.GetDatabase() == s_database)
        searchRecord.SetDatabase(nullptr);
    // Must run before the delete: the list is made of pointers to tables that are still alive
    // here.
    SearchData::ForgetTablesInAllSearches(s_database->GetRecordTables());
    delete s_database;
    // Without this, Get would go on answering the freed object instead of making a new one.
    s_database = nullptr;
}

Database* Database::GetForChange()
{
    // If no Database exists yet, this creates an empty one and marks it modified at once.
    Database* database = Get();
    database->m_modified = true;
    return database;
}

void Database::Clear()
{
    // The table objects themselves stay, so table pointers held elsewhere remain valid after
    // Clear, unlike after Destroy; only the contents go. Besides the load options and dates, the
    // server_db version, the last error text and the delete observer are left as they were.
    m_loaded = false;
    m_modified = false;
    // A plain pointer that this class does not own, dropped before the language table is emptied
    // so that it cannot outlast its record.
    m_selectedLanguage = nullptr;
    m_sourceFolder.Clear();
    m_targetFolder.Clear();
    // Forgets the recorded state of the files along with the folders it belongs to.
    m_readFiles.Clear();
    m_positionWeightings->Clear();
    m_jobWeightings->Clear();
    m_awards->Clear();
    m_cities->Clear();
    m_clubs->Clear();
    m_competitions->Clear();
    m_continents->Clear();
    m_currencies->Clear();
    m_injuries->Clear();
    m_mediaSources->Clear();
    m_languages->Clear();
    m_nations->Clear();
    m_firstNames->Clear();
    m_secondNames->Clear();
    m_commonNames->Clear();
    m_regions->Clear();
    m_localRegions->Clear();
    m_stadiums->Clear();
    m_stadiumChanges->Clear();
    m_stageNames->Clear();
    m_teams->Clear();
    m_weather->Clear();
    m_playerTypes->Clear();
    m_awardHistories->Clear();
    m_competitionHistories->Clear();
    m_loans->Clear();
    m_startingInjuries->Clear();
    m_confidence->Clear();
    m_futureTransfers->Clear();
    m_clubDebts->Clear();
    m_hallOfFame->Clear();
    m_clubHistories->Clear();
    m_bans->Clear();
    m_averagePoints->Clear();
    m_internationalFriendlies->Clear();
    m_retirements->Clear();
    m_monthlyInstallments->Clear();
    m_clubRecords->Clear();
    m_personLanguages->Clear();
    m_commonNameLinks->Clear();
    m_clubLinks->Clear();
    m_people->Clear();
    m_personData->Clear();
    m_playingData->Clear();
    m_nonPlayingData->Clear();
    m_languageIndex->Clear();
}

std::vector<BaseDatabaseTable*> Database::GetRecordTables() const
{
    // Forty tables: thirty-six up to the club records, then the four of people. The person
    // languages, common name links and club links are left out, as are the language index and the
    // weightings, so code that walks this list does not reach them. GetServerDbTables depends on
    // both the order and the count.
    return {m_awards.get(), m_cities.get(), m_clubs.get(), m_competitions.get(), m_continents.get(),
            m_currencies.get(), m_injuries.get(), m_mediaSources.get(), m_languages.get(), m_nations.get(),
            m_firstNames.get(), m_secondNames.get(), m_commonNames.get(), m_regions.get(),
            m_localRegions.get(), m_stadiums.get(), m_stadiumChanges.get(), m_stageNames.get(),
            m_teams.get(), m_weather.get(), m_playerTypes.get(), m_awardHistories.get(),
            m_competitionHistories.get(), m_loans.get(), m_startingInjuries.get(), m_confidence.get(),
            m_futureTransfers.get(), m_clubDebts.get(), m_hallOfFame.get(), m_clubHistories.get(),
            m_bans.get(), m_averagePoints.get(), m_internationalFriendlies.get(), m_retirements.get(),
            m_monthlyInstallments.get(), m_clubRecords.get(), m_people.get(), m_personData.get(),
            m_playingData.get(), m_nonPlayingData.get()};
}

BaseDatabaseTable* Database::GetTableOfType(int recordType) const
{
    // National teams have a record type of their own but no table of their own, so the type is
    // mapped before the search.
    if (recordType == vex::RecordType::kNationalTeam)
        recordType = vex::RecordType::kTeam;
    // Answered before the scan, so that no table can match kNone.
    if (recordType == vex::RecordType::kNone)
        return nullptr;
    // The first match in list order is answered, should more than one table report the type.
    for (BaseDatabaseTable* table : GetRecordTables()) {
        if (table->GetTableType() == recordType)
            return table;
    }
    return nullptr;
}

std::vector<BaseDatabaseTable*> Database::GetServerDbTables() const
{
    // The member order up to the club records is the file order.
    std::vector<BaseDatabaseTable*> tables = GetRecordTables();
    // Keeps the first 36 of the 40 entries, awards to club records, and drops the four people
    // tables at the end. The number is tied to the list in GetRecordTables: a server table added
    // there before the people needs 37 here, or the club records would fall off the end.
    tables.resize(36);
    return tables;
}

std::vector<BaseDatabaseTable*> Database::GetPeopleDbTables() const
{
    // The same four tables, in the same order, that GetServerDbTables cuts off, so the two lists
    // share no table and together make up GetRecordTables.
    return {m_people.get(), m_personData.get(), m_playingData.get(), m_nonPlayingData.get()};
}

uint32_t Database::GetNationCount() const
{
    return m_nations->GetCount();
}

Nation* Database::GetNationAt(int32_t position) const
{
    // The position is a place in the nation table, not a unique ID; it is passed on without a
    // range check here.
    return m_nations->GetAt(position);
}

Award* Database::ResolveAwardPointer(RecordRef<Award>& slot) const
{
    // This and the resolvers down to the non-playing data read the slot's number as a record
    // index. They are const because they change the caller's slot, not the Database.
    return slot.LinkByIndex(*m_awards);
}

City* Database::ResolveCityPointer(RecordRef<City>& slot) const
{
    return slot.LinkByIndex(*m_cities);
}

Club* Database::ResolveClubPointer(RecordRef<Club>& slot) const
{
    return slot.LinkByIndex(*m_clubs);
}

Competition* Database::ResolveCompetitionPointer(RecordRef<Competition>& slot) const
{
    return slot.LinkByIndex(*m_competitions);
}

Continent* Database::ResolveContinentPointer(RecordRef<Continent>& slot) const
{
    return slot.LinkByIndex(*m_continents);
}

Injury* Database::ResolveInjuryPointer(RecordRef<Injury>& slot) const
{
    return slot.LinkByIndex(*m_injuries);
}

Language* Database::ResolveLanguagePointer(RecordRef<Language>& slot) const
{
    return slot.LinkByIndex(*m_languages);
}

Nation* Database::ResolveNationPointer(RecordRef<Nation>& slot) const
{
    return slot.LinkByIndex(*m_nations);
}

PersonName* Database::ResolveFirstNamePointer(RecordRef<PersonName>& slot) const
{
    // First, second and common names share the record class PersonName, so the compiler cannot
    // tell their slots apart. Each kind has its own table, and the caller must pick the matching
    // resolver: number 12 in a first name slot, given to the second name resolver, would be looked
    // up among the second names.
    return slot.LinkByIndex(*m_firstNames);
}

PersonName* Database::ResolveSecondNamePointer(RecordRef<PersonName>& slot) const
{
    return slot.LinkByIndex(*m_secondNames);
}

PersonName* Database::ResolveCommonNamePointer(RecordRef<PersonName>& slot) const
{
    return slot.LinkByIndex(*m_commonNames);
}

Region* Database::ResolveRegionPointer(RecordRef<Region>& slot) const
{
    return slot.LinkByIndex(*m_regions);
}

LocalRegion* Database::ResolveLocalRegionPointer(RecordRef<LocalRegion>& slot) const
{
    return slot.LinkByIndex(*m_localRegions);
}

Stadium* Database::ResolveStadiumPointer(RecordRef<Stadium>& slot) const
{
    return slot.LinkByIndex(*m_stadiums);
}

Team* Database::ResolveTeamPointer(RecordRef<Team>& slot) const
{
    return slot.LinkByIndex(*m_teams);
}

Weather* Database::ResolveWeatherPointer(RecordRef<Weather>& slot) const
{
    return slot.LinkByIndex(*m_weather);
}

Person* Database::ResolvePersonPointer(RecordRef<Person>& slot) const
{
    return slot.LinkByIndex(*m_people);
}

PersonData* Database::ResolvePersonDataPointer(RecordRef<PersonData>& slot) const
{
    return slot.LinkByIndex(*m_personData);
}

PlayingData* Database::ResolvePlayingDataPointer(RecordRef<PlayingData>& slot) const
{
    return slot.LinkByIndex(*m_playingData);
}

NonPlayingData* Database::ResolveNonPlayingDataPointer(RecordRef<NonPlayingData>& slot) const
{
    return slot.LinkByIndex(*m_nonPlayingData);
}

City* Database::ResolveCityIDPointer(RecordRef<City>& slot) const
{
    // From here on the slot's number is read as a unique ID instead of an index. A slot holding 7
    // asks ResolveCityPointer for the city with index 7, but this resolver for the city whose
    // unique ID is 7. Both take the same slot type, so the caller must know which kind of number
    // the slot holds.
    return slot.LinkById(*m_cities);
}

Club* Database::ResolveClubIDPointer(RecordRef<Club>& slot) const
{
    return slot.LinkById(*m_clubs);
}

Competition* Database::ResolveCompetitionIDPointer(RecordRef<Competition>& slot) const
{
    return slot.LinkById(*m_competitions);
}

Continent* Database::ResolveContinentIDPointer(RecordRef<Continent>& slot) const
{
    return slot.LinkById(*m_continents);
}

Language* Database::ResolveLanguageIDPointer(RecordRef<Language>& slot) const
{
    return slot.LinkById(*m_languages);
}

Nation* Database::ResolveNationIDPointer(RecordRef<Nation>& slot) const
{
    return slot.LinkById(*m_nations);
}

Person* Database::ResolvePersonIDPointer(RecordRef<Person>& slot) const
{
    // Both person resolvers search the same people table; only the meaning of the number differs.
    return slot.LinkById(*m_people);
}

Region* Database::ResolveRegionIDPointer(RecordRef<Region>& slot) const
{
    return slot.LinkById(*m_regions);
}

Team* Database::ResolveTeamIDPointer(RecordRef<Team>& slot) const
{
    return slot.LinkById(*m_teams);
}
