#ifndef VEX_CORE_DATABASETABLES_H
#define VEX_CORE_DATABASETABLES_H

#include "core/RecordRef.h"

#include <cstdint>
#include <vector>

class AveragePointsTable;
class Award;
class AwardHistoryTable;
class AwardTable;
class BanTable;
class BaseDatabaseTable;
class City;
class CityTable;
class Club;
class ClubDebtTable;
class ClubHistoryTable;
class ClubLinkTable;
class ClubRecordTable;
class ClubTable;
class CommonNameLinkTable;
class Competition;
class CompetitionHistoryTable;
class CompetitionTable;
class ConfidenceTable;
class Continent;
class ContinentTable;
class CurrencyTable;
class FutureTransferTable;
class Injury;
class InjuryTable;
class InternationalFriendlyTable;
class Language;
class LanguageTable;
class LoanTable;
class LocalRegion;
class LocalRegionTable;
class ManagerHOFTable;
class MediaSourceTable;
class MonthlyInstallmentsTable;
class Nation;
class NationTable;
class NonPlayingData;
class NonPlayingDataTable;
class Person;
class PersonData;
class PersonDataTable;
class PersonLanguageTable;
class PersonName;
class PersonNameTable;
class PersonTable;
class PlayerTypeTable;
class PlayingData;
class PlayingDataTable;
class Region;
class RegionTable;
class RetirementTable;
class Stadium;
class StadiumChangeTable;
class StadiumTable;
class StageNameTable;
class StartingInjuryTable;
class Team;
class TeamTable;
class Weather;
class WeatherTable;

// What the records, their tables and the filters see of the database they
// belong to: every table by kind, the resolvers that turn the numbers read
// from file into records, the language whose names are shown, the load
// options and the modified flag. The Database (database/Database.h) owns
// the tables and so stands above every record kind; it is the one class
// that implements this, and the record kinds reach it only through here.
// The loader links every record up through these calls: they are virtual,
// and none allocates or locks.
class DatabaseTables
{
public:
    virtual ~DatabaseTables() = default;

    // The one database, created empty on the first call; GetForChange
    // marks it modified as well. Both are defined beside the Database
    // (database/Database.cpp), which the data library always holds: the
    // link puts the one Database behind them, so it is still made on first
    // use, and no record or test has to register it before asking.
    static DatabaseTables* Get();
    static DatabaseTables* GetForChange();

    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    // The language whose names are shown; null before a load.
    virtual Language* GetSelectedLanguage() const = 0;
    // Whether the histories were asked for at load: a person shows its
    // history sections only then.
    virtual bool IsLoadPlayingHistories() const = 0;
    virtual bool IsLoadNonPlayingHistories() const = 0;

    // The tables; the database keeps ownership.
    virtual AwardTable* GetAwardTable() const = 0;
    virtual CityTable* GetCityTable() const = 0;
    virtual ClubTable* GetClubTable() const = 0;
    virtual CompetitionTable* GetCompetitionTable() const = 0;
    virtual ContinentTable* GetContinentTable() const = 0;
    virtual CurrencyTable* GetCurrencyTable() const = 0;
    virtual InjuryTable* GetInjuryTable() const = 0;
    virtual MediaSourceTable* GetMediaSourceTable() const = 0;
    virtual LanguageTable* GetLanguageTable() const = 0;
    virtual NationTable* GetNationTable() const = 0;
    virtual PersonNameTable* GetFirstNameTable() const = 0;
    virtual PersonNameTable* GetSecondNameTable() const = 0;
    virtual PersonNameTable* GetCommonNameTable() const = 0;
    virtual RegionTable* GetRegionTable() const = 0;
    virtual LocalRegionTable* GetLocalRegionTable() const = 0;
    virtual StadiumTable* GetStadiumTable() const = 0;
    virtual StadiumChangeTable* GetStadiumChangeTable() const = 0;
    virtual StageNameTable* GetStageNameTable() const = 0;
    virtual TeamTable* GetTeamTable() const = 0;
    virtual WeatherTable* GetWeatherTable() const = 0;
    virtual PlayerTypeTable* GetPlayerTypeTable() const = 0;
    virtual AwardHistoryTable* GetAwardHistoryTable() const = 0;
    virtual CompetitionHistoryTable* GetCompetitionHistoryTable() const = 0;
    virtual LoanTable* GetLoanTable() const = 0;
    virtual StartingInjuryTable* GetStartingInjuryTable() const = 0;
    virtual ConfidenceTable* GetConfidenceTable() const = 0;
    virtual FutureTransferTable* GetFutureTransferTable() const = 0;
    virtual ClubDebtTable* GetClubDebtTable() const = 0;
    virtual ManagerHOFTable* GetManagerHOFTable() const = 0;
    virtual ClubHistoryTable* GetClubHistoryTable() const = 0;
    virtual BanTable* GetBanTable() const = 0;
    virtual AveragePointsTable* GetAveragePointsTable() const = 0;
    virtual InternationalFriendlyTable* GetInternationalFriendlyTable() const = 0;
    virtual RetirementTable* GetRetirementTable() const = 0;
    virtual MonthlyInstallmentsTable* GetMonthlyInstallmentsTable() const = 0;
    virtual ClubRecordTable* GetClubRecordTable() const = 0;
    virtual PersonLanguageTable* GetPersonLanguageTable() const = 0;
    virtual CommonNameLinkTable* GetCommonNameLinkTable() const = 0;
    virtual ClubLinkTable* GetClubLinkTable() const = 0;
    virtual PersonTable* GetPersonTable() const = 0;
    virtual PersonDataTable* GetPersonDataTable() const = 0;
    virtual PlayingDataTable* GetPlayingDataTable() const = 0;
    virtual NonPlayingDataTable* GetNonPlayingDataTable() const = 0;

    // The table holding the records of a type (vex::RecordType): national
    // teams are in the team table. Null for a type no table holds (the
    // search and editor records, kNone).
    virtual BaseDatabaseTable* GetTableOfType(int recordType) const = 0;
    // Every record table, in member order.
    virtual std::vector<BaseDatabaseTable*> GetRecordTables() const = 0;

    // Resolvers: each replaces the number a reference slot holds with the
    // record it names (null when none does) and answers that record. The
    // ID resolvers take the number as a unique ID, the others as a table
    // index.
    virtual Award* ResolveAwardPointer(RecordRef<Award>& slot) const = 0;
    virtual City* ResolveCityPointer(RecordRef<City>& slot) const = 0;
    virtual Club* ResolveClubPointer(RecordRef<Club>& slot) const = 0;
    virtual Competition* ResolveCompetitionPointer(RecordRef<Competition>& slot) const = 0;
    virtual Continent* ResolveContinentPointer(RecordRef<Continent>& slot) const = 0;
    virtual Injury* ResolveInjuryPointer(RecordRef<Injury>& slot) const = 0;
    virtual Language* ResolveLanguagePointer(RecordRef<Language>& slot) const = 0;
    virtual Nation* ResolveNationPointer(RecordRef<Nation>& slot) const = 0;
    virtual PersonName* ResolveFirstNamePointer(RecordRef<PersonName>& slot) const = 0;
    virtual PersonName* ResolveSecondNamePointer(RecordRef<PersonName>& slot) const = 0;
    virtual PersonName* ResolveCommonNamePointer(RecordRef<PersonName>& slot) const = 0;
    virtual Region* ResolveRegionPointer(RecordRef<Region>& slot) const = 0;
    virtual LocalRegion* ResolveLocalRegionPointer(RecordRef<LocalRegion>& slot) const = 0;
    virtual Stadium* ResolveStadiumPointer(RecordRef<Stadium>& slot) const = 0;
    virtual Team* ResolveTeamPointer(RecordRef<Team>& slot) const = 0;
    virtual Weather* ResolveWeatherPointer(RecordRef<Weather>& slot) const = 0;
    virtual Person* ResolvePersonPointer(RecordRef<Person>& slot) const = 0;
    virtual PersonData* ResolvePersonDataPointer(RecordRef<PersonData>& slot) const = 0;
    virtual PlayingData* ResolvePlayingDataPointer(RecordRef<PlayingData>& slot) const = 0;
    virtual NonPlayingData* ResolveNonPlayingDataPointer(RecordRef<NonPlayingData>& slot) const = 0;
    virtual City* ResolveCityIDPointer(RecordRef<City>& slot) const = 0;
    virtual Club* ResolveClubIDPointer(RecordRef<Club>& slot) const = 0;
    virtual Competition* ResolveCompetitionIDPointer(RecordRef<Competition>& slot) const = 0;
    virtual Continent* ResolveContinentIDPointer(RecordRef<Continent>& slot) const = 0;
    virtual Language* ResolveLanguageIDPointer(RecordRef<Language>& slot) const = 0;
    virtual Nation* ResolveNationIDPointer(RecordRef<Nation>& slot) const = 0;
    virtual Person* ResolvePersonIDPointer(RecordRef<Person>& slot) const = 0;
    virtual Region* ResolveRegionIDPointer(RecordRef<Region>& slot) const = 0;
    virtual Team* ResolveTeamIDPointer(RecordRef<Team>& slot) const = 0;

protected:
    DatabaseTables() = default;
    DatabaseTables(const DatabaseTables&) = delete;
    DatabaseTables& operator=(const DatabaseTables&) = delete;
};

#endif
