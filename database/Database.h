#ifndef VEX_DATABASE_DATABASE_H
#define VEX_DATABASE_DATABASE_H

#include "core/DatabaseTables.h"
#include "core/Date.h"
#include "core/FileStateSnapshot.h"
#include "core/RecordRef.h"

#include <wx/filename.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class BufferedDataInputStream;
class BufferedDataOutputStream;
class DatabaseInputFile;
class DatabaseProgress;
class DatabaseRecord;
class StagedFolder;
class VexDataInputFile;
class VexDataOutputFile;
class JobWeightings;
class PositionWeightings;
class ActualPerson;
class LanguageIndex;
class LanguageIndexArray;
class MediaSource;
class RetiredPerson;

// The whole loaded database: every table of records, the link tables, the
// lang_db.dat index, the weighting lists of the server_db.dat header, its
// four dates, the folders it was loaded from and saved to, the load options
// and the language whose names are shown. There is one, reached through
// Get (to read) and GetForChange (to change); the records reach it through
// the DatabaseTables it implements.
class Database final : public DatabaseTables
{
public:
    Database();
    ~Database() override;

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The one Database, created empty on the first call.
    static Database* Get();
    // Get, then marks the Database modified. Called once a change has been
    // made (the editor's field binder calls it after the setter stored the
    // value), so a change that did not happen marks nothing.
    static Database* GetForChange();
    // Deletes the one Database with every table and record; a later Get
    // creates a new empty one, so nothing is left pointing at freed memory.
    // The search section lets go of it, and every live search over one of
    // its tables forgets that table and its records, first.
    static void Destroy();

    // Reads a database folder; the language is chosen by its unique ID.
    virtual bool Load(const wxFileName& folder, int32_t languageId, DatabaseProgress* progress);
    // Writes the whole database into a folder.
    bool Save(const wxFileName& folder, DatabaseProgress* progress);
    // Whether the last save stopped at a read-only target file.
    bool HasReadOnlyFile() const;
    // Before a save into folder: the files of the database there (those a
    // load reads) that another program rewrote, added or removed since
    // this Database loaded them or last saved them. Empty when folder is
    // not the one loaded or saved last, or when nothing changed; a save
    // into it would then undo nothing of another program's.
    std::vector<wxString> FindFilesChangedSinceLoad(const wxFileName& folder) const;
    // What stopped the last load or save, in words for the user: the file,
    // the work under way and what was wrong ("people_db.dat, Loading
    // People: the data ends too early."). Empty after a load or save that
    // succeeded.
    const wxString& GetLastError() const { return m_lastError; }
    // The progress of the load or save under way; null between them, so
    // nothing reports to a progress object after its operation returned.
    DatabaseProgress* GetProgress() const { return m_progress; }
    // Saves write every file big-endian, as a big-endian machine does. The
    // editor never sets it: it always writes little-endian. Tests make such
    // folders with it to check that they load.
    void SetSaveSwapped(bool swapped) { m_saveSwapped = swapped; }
    bool IsSaveSwapped() const { return m_saveSwapped; }

    // Empties every table and list; keeps the load options and the dates.
    void Clear();

    bool IsLoaded() const { return m_loaded; }
    bool IsModified() const override { return m_modified; }
    void SetModified(bool modified) override { m_modified = modified; }
    Language* GetSelectedLanguage() const override { return m_selectedLanguage; }
    void SetSelectedLanguage(Language* language) { m_selectedLanguage = language; }

    bool IsLoadAllLanguages() const { return m_loadAllLanguages; }
    void SetLoadAllLanguages(bool load) { m_loadAllLanguages = load; }
    bool IsLoadPlayingHistories() const override { return m_loadPlayingHistories; }
    void SetLoadPlayingHistories(bool load) { m_loadPlayingHistories = load; }
    bool IsLoadNonPlayingHistories() const override { return m_loadNonPlayingHistories; }
    void SetLoadNonPlayingHistories(bool load) { m_loadNonPlayingHistories = load; }

    const wxFileName& GetSourceFolder() const { return m_sourceFolder; }
    const wxFileName& GetTargetFolder() const { return m_targetFolder; }
    uint16_t GetServerDbVersion() const { return m_serverDbVersion; }
    // The four dates of the server_db.dat header, index 0 to 3.
    Date& GetHeaderDate(int index) { return m_headerDates[index & 3]; }

    // Deleting and creating records.
    void DeleteRecord(DatabaseRecord* record);
    // Called with each record a delete is about to free, before anything
    // refers to it no more: the record asked for and every record its
    // cascade takes with it (a club's teams), so that holders outside the
    // database can let go of them first. Empty for none.
    using DeleteObserver = std::function<void(DatabaseRecord*)>;
    void SetDeleteObserver(DeleteObserver observer) { m_deleteObserver = std::move(observer); }
    void DeletePerson(Person* person);
    void DeleteTeam(Team* team);
    void DeleteClub(Club* club);
    void DeleteCity(City* city);
    void DeleteStadium(Stadium* stadium);
    void DeleteWeather(Weather* weather);
    void DeleteInjury(Injury* injury);
    void DeleteAward(Award* award);
    Award* CreateAward();
    Club* CreateClub();
    City* CreateCity();
    Stadium* CreateStadium();
    Injury* CreateInjury();
    MediaSource* CreateMediaSource();
    Weather* CreateWeather();
    ActualPerson* CreatePerson();
    RetiredPerson* CreateRetiredPerson();
    Team* CreateTeamForClub(Club* club);

    // Creates a record of the table's class for the editor, with a fresh
    // unique ID and, when withLanguages is set, an empty per-language entry
    // for every language of the index; null when per-language entries are
    // asked for while not all languages are loaded. Defined in
    // database/DatabaseCreate.h, which callers include.
    template <class Table> typename Table::RecordType* CreateAndAddRecord(Table& table, bool withLanguages);
    // Gives a new record an empty entry for every language of the index.
    template <class Record> void AddLanguageEntries(Record* record);

    // The tables and lists; the Database keeps ownership.
    AwardTable* GetAwardTable() const override { return m_awards.get(); }
    CityTable* GetCityTable() const override { return m_cities.get(); }
    ClubTable* GetClubTable() const override { return m_clubs.get(); }
    CompetitionTable* GetCompetitionTable() const override { return m_competitions.get(); }
    ContinentTable* GetContinentTable() const override { return m_continents.get(); }
    CurrencyTable* GetCurrencyTable() const override { return m_currencies.get(); }
    InjuryTable* GetInjuryTable() const override { return m_injuries.get(); }
    MediaSourceTable* GetMediaSourceTable() const override { return m_mediaSources.get(); }
    LanguageTable* GetLanguageTable() const override { return m_languages.get(); }
    NationTable* GetNationTable() const override { return m_nations.get(); }
    PersonNameTable* GetFirstNameTable() const override { return m_firstNames.get(); }
    PersonNameTable* GetSecondNameTable() const override { return m_secondNames.get(); }
    PersonNameTable* GetCommonNameTable() const override { return m_commonNames.get(); }
    RegionTable* GetRegionTable() const override { return m_regions.get(); }
    LocalRegionTable* GetLocalRegionTable() const override { return m_localRegions.get(); }
    StadiumTable* GetStadiumTable() const override { return m_stadiums.get(); }
    StadiumChangeTable* GetStadiumChangeTable() const override { return m_stadiumChanges.get(); }
    StageNameTable* GetStageNameTable() const override { return m_stageNames.get(); }
    TeamTable* GetTeamTable() const override { return m_teams.get(); }
    WeatherTable* GetWeatherTable() const override { return m_weather.get(); }
    PlayerTypeTable* GetPlayerTypeTable() const override { return m_playerTypes.get(); }
    AwardHistoryTable* GetAwardHistoryTable() const override { return m_awardHistories.get(); }
    CompetitionHistoryTable* GetCompetitionHistoryTable() const override { return m_competitionHistories.get(); }
    LoanTable* GetLoanTable() const override { return m_loans.get(); }
    StartingInjuryTable* GetStartingInjuryTable() const override { return m_startingInjuries.get(); }
    ConfidenceTable* GetConfidenceTable() const override { return m_confidence.get(); }
    FutureTransferTable* GetFutureTransferTable() const override { return m_futureTransfers.get(); }
    ClubDebtTable* GetClubDebtTable() const override { return m_clubDebts.get(); }
    ManagerHOFTable* GetManagerHOFTable() const override { return m_hallOfFame.get(); }
    ClubHistoryTable* GetClubHistoryTable() const override { return m_clubHistories.get(); }
    BanTable* GetBanTable() const override { return m_bans.get(); }
    AveragePointsTable* GetAveragePointsTable() const override { return m_averagePoints.get(); }
    InternationalFriendlyTable* GetInternationalFriendlyTable() const override { return m_internationalFriendlies.get(); }
    RetirementTable* GetRetirementTable() const override { return m_retirements.get(); }
    MonthlyInstallmentsTable* GetMonthlyInstallmentsTable() const override { return m_monthlyInstallments.get(); }
    ClubRecordTable* GetClubRecordTable() const override { return m_clubRecords.get(); }
    PersonLanguageTable* GetPersonLanguageTable() const override { return m_personLanguages.get(); }
    CommonNameLinkTable* GetCommonNameLinkTable() const override { return m_commonNameLinks.get(); }
    ClubLinkTable* GetClubLinkTable() const override { return m_clubLinks.get(); }
    PersonTable* GetPersonTable() const override { return m_people.get(); }
    PersonDataTable* GetPersonDataTable() const override { return m_personData.get(); }
    PlayingDataTable* GetPlayingDataTable() const override { return m_playingData.get(); }
    NonPlayingDataTable* GetNonPlayingDataTable() const override { return m_nonPlayingData.get(); }
    LanguageIndexArray* GetLanguageIndexArray() const { return m_languageIndex.get(); }
    PositionWeightings* GetPositionWeightings() const { return m_positionWeightings.get(); }
    JobWeightings* GetJobWeightings() const { return m_jobWeightings.get(); }

    // The table holding the records of a type (vex::RecordType): national
    // teams are in the team table. Null for a type no table holds (the
    // search and editor records, kNone).
    BaseDatabaseTable* GetTableOfType(int recordType) const override;
    // Every record table, in member order.
    std::vector<BaseDatabaseTable*> GetRecordTables() const override;
    // The record tables of server_db.dat in file order, local regions
    // included (the link tables follow them on file).
    std::vector<BaseDatabaseTable*> GetServerDbTables() const;
    // The tables of people_db.dat in file order: people, person data,
    // playing data, non-playing data.
    std::vector<BaseDatabaseTable*> GetPeopleDbTables() const;

    uint32_t GetNationCount() const;
    Nation* GetNationAt(int32_t position) const;

    // Resolvers: each replaces the number a reference slot holds with the
    // record it names (null when none does) and answers that record.
    Award* ResolveAwardPointer(RecordRef<Award>& slot) const override;
    City* ResolveCityPointer(RecordRef<City>& slot) const override;
    Club* ResolveClubPointer(RecordRef<Club>& slot) const override;
    Competition* ResolveCompetitionPointer(RecordRef<Competition>& slot) const override;
    Continent* ResolveContinentPointer(RecordRef<Continent>& slot) const override;
    Injury* ResolveInjuryPointer(RecordRef<Injury>& slot) const override;
    Language* ResolveLanguagePointer(RecordRef<Language>& slot) const override;
    Nation* ResolveNationPointer(RecordRef<Nation>& slot) const override;
    PersonName* ResolveFirstNamePointer(RecordRef<PersonName>& slot) const override;
    PersonName* ResolveSecondNamePointer(RecordRef<PersonName>& slot) const override;
    PersonName* ResolveCommonNamePointer(RecordRef<PersonName>& slot) const override;
    Region* ResolveRegionPointer(RecordRef<Region>& slot) const override;
    LocalRegion* ResolveLocalRegionPointer(RecordRef<LocalRegion>& slot) const override;
    Stadium* ResolveStadiumPointer(RecordRef<Stadium>& slot) const override;
    Team* ResolveTeamPointer(RecordRef<Team>& slot) const override;
    Weather* ResolveWeatherPointer(RecordRef<Weather>& slot) const override;
    Person* ResolvePersonPointer(RecordRef<Person>& slot) const override;
    PersonData* ResolvePersonDataPointer(RecordRef<PersonData>& slot) const override;
    PlayingData* ResolvePlayingDataPointer(RecordRef<PlayingData>& slot) const override;
    NonPlayingData* ResolveNonPlayingDataPointer(RecordRef<NonPlayingData>& slot) const override;
    City* ResolveCityIDPointer(RecordRef<City>& slot) const override;
    Club* ResolveClubIDPointer(RecordRef<Club>& slot) const override;
    Competition* ResolveCompetitionIDPointer(RecordRef<Competition>& slot) const override;
    Continent* ResolveContinentIDPointer(RecordRef<Continent>& slot) const override;
    Language* ResolveLanguageIDPointer(RecordRef<Language>& slot) const override;
    Nation* ResolveNationIDPointer(RecordRef<Nation>& slot) const override;
    Person* ResolvePersonIDPointer(RecordRef<Person>& slot) const override;
    Region* ResolveRegionIDPointer(RecordRef<Region>& slot) const override;
    Team* ResolveTeamIDPointer(RecordRef<Team>& slot) const override;

private:
    // Loading (database/DatabaseLoad*.cpp).
    bool LoadFolder(const wxFileName& folder, int32_t languageId);
    bool LoadFiles(int32_t languageId);
    bool OpenMainFile(DatabaseInputFile& input, const wxString& name);
    bool LoadServerDb(int32_t& languageIndex);
    bool ReadServerDbHeader(BufferedDataInputStream& stream, int32_t& languageIndex);
    bool ReadTables(BufferedDataInputStream& stream);
    bool LoadPeopleDb();
    bool ReadPeopleDb(BufferedDataInputStream& stream);
    bool LoadHistories();
    void ResolvePointers(int32_t languageIndex);
    // lang_db.dat is read on a helper thread while people_db.dat and the
    // histories load (database/DatabaseLangDbRead.h): these touch only the
    // language index, the records' language entries and what read holds.
    struct LangDbRead;
    void ReadLangDb(LangDbRead& read);
    bool CheckLanguageIndex(LangDbRead& read);
    bool ReadLanguageBlocks(LangDbRead& read, VexDataInputFile& file, wxFileOffset bodyLength);
    bool ReadLanguageTables(LangDbRead& read, BufferedDataInputStream& stream, Language* language);
    void KeepLanguageBlock(LangDbRead& read, VexDataInputFile& file, wxFileOffset bodyLength,
                           wxFileOffset firstBlock, LanguageIndex& entry);
    bool LoadTable(BufferedDataInputStream& stream, BaseDatabaseTable& table, const wxString& message);

    // Saving (database/DatabaseSave*.cpp).
    bool SaveFolder(const wxFileName& folder);
    bool SaveFiles(bool sameFolder);
    bool CheckFilesWritable();
    void SortPeople();
    bool SaveHistories();
    void SortTables();
    bool SaveLangDb();
    bool WriteLanguageBlocks(VexDataOutputFile& file, wxOutputStream& fileStream);
    bool SaveDbFile(bool client);
    bool WriteServerDbHeader(BufferedDataOutputStream& stream);
    bool WriteTables(BufferedDataOutputStream& stream);
    bool SavePeopleDb();
    bool WritePeopleDb(BufferedDataOutputStream& stream);
    bool CopyMissingFiles();
    bool SaveTable(BufferedDataOutputStream& stream, BaseDatabaseTable& table, const wxString& message);

    void SetMessage(const wxString& text);
    void StepFull();
    void AnnounceDelete(DatabaseRecord* record)
    {
        if (m_deleteObserver)
            m_deleteObserver(record);
    }
    // Keep the first failure of a load or save for GetLastError; false.
    bool Fail(const wxString& text);
    // A failure of the file under way, with the step under way if given.
    bool FailFile(const wxString& reason, const wxString& step = wxString());
    // Memory ran out during a load or save of folder: the failure of the
    // file under way (or of the folder), told with the heap held back for
    // it. reason is untranslated.
    bool FailOutOfMemory(const wxFileName& folder, const char* reason);
    // The files a load reads with the load options in force when this
    // Database was loaded: the main three and the histories loaded.
    std::vector<wxString> ReadFileNames() const;

    bool m_loaded = false;
    bool m_modified = false;
    wxFileName m_sourceFolder;
    wxFileName m_targetFolder;
    bool m_loadAllLanguages = false;
    bool m_loadPlayingHistories = false;
    bool m_loadNonPlayingHistories = false;
    bool m_readOnlyFile = false;
    bool m_saveSwapped = false;
    wxString m_lastError;
    // The file being read or written and the step under way, for the
    // failure text.
    wxString m_workFile;
    wxString m_workStep;
    // Heap held back so that the words of a failure can be put together
    // when memory ran out: given up just before, taken again after.
    static constexpr size_t kFailureRoom = 64 * 1024;
    std::unique_ptr<char[]> m_failureRoom{new char[kFailureRoom]};
    // The load options in force when the database was loaded: they decide
    // what a save rewrites and what it copies, whatever the options say now.
    bool m_loadedAllLanguages = false;
    bool m_loadedPlayingHistories = false;
    bool m_loadedNonPlayingHistories = false;
    DatabaseProgress* m_progress = nullptr;
    DeleteObserver m_deleteObserver;
    // The files of the save under way, written aside until all succeeded.
    StagedFolder* m_staging = nullptr;
    // The files a load read as it saw them, or as the last save wrote them.
    FileStateSnapshot m_readFiles;
    uint16_t m_serverDbVersion = 0;
    Language* m_selectedLanguage = nullptr;
    Date m_headerDates[4];
    std::unique_ptr<PositionWeightings> m_positionWeightings;
    std::unique_ptr<JobWeightings> m_jobWeightings;
    std::unique_ptr<AwardTable> m_awards;
    std::unique_ptr<CityTable> m_cities;
    std::unique_ptr<ClubTable> m_clubs;
    std::unique_ptr<CompetitionTable> m_competitions;
    std::unique_ptr<ContinentTable> m_continents;
    std::unique_ptr<CurrencyTable> m_currencies;
    std::unique_ptr<InjuryTable> m_injuries;
    std::unique_ptr<MediaSourceTable> m_mediaSources;
    std::unique_ptr<LanguageTable> m_languages;
    std::unique_ptr<NationTable> m_nations;
    std::unique_ptr<PersonNameTable> m_firstNames;
    std::unique_ptr<PersonNameTable> m_secondNames;
    std::unique_ptr<PersonNameTable> m_commonNames;
    std::unique_ptr<RegionTable> m_regions;
    std::unique_ptr<LocalRegionTable> m_localRegions;
    std::unique_ptr<StadiumTable> m_stadiums;
    std::unique_ptr<StadiumChangeTable> m_stadiumChanges;
    std::unique_ptr<StageNameTable> m_stageNames;
    std::unique_ptr<TeamTable> m_teams;
    std::unique_ptr<WeatherTable> m_weather;
    std::unique_ptr<PlayerTypeTable> m_playerTypes;
    std::unique_ptr<AwardHistoryTable> m_awardHistories;
    std::unique_ptr<CompetitionHistoryTable> m_competitionHistories;
    std::unique_ptr<LoanTable> m_loans;
    std::unique_ptr<StartingInjuryTable> m_startingInjuries;
    std::unique_ptr<ConfidenceTable> m_confidence;
    std::unique_ptr<FutureTransferTable> m_futureTransfers;
    std::unique_ptr<ClubDebtTable> m_clubDebts;
    std::unique_ptr<ManagerHOFTable> m_hallOfFame;
    std::unique_ptr<ClubHistoryTable> m_clubHistories;
    std::unique_ptr<BanTable> m_bans;
    std::unique_ptr<AveragePointsTable> m_averagePoints;
    std::unique_ptr<InternationalFriendlyTable> m_internationalFriendlies;
    std::unique_ptr<RetirementTable> m_retirements;
    std::unique_ptr<MonthlyInstallmentsTable> m_monthlyInstallments;
    std::unique_ptr<ClubRecordTable> m_clubRecords;
    std::unique_ptr<PersonLanguageTable> m_personLanguages;
    std::unique_ptr<CommonNameLinkTable> m_commonNameLinks;
    std::unique_ptr<ClubLinkTable> m_clubLinks;
    std::unique_ptr<PersonTable> m_people;
    std::unique_ptr<PersonDataTable> m_personData;
    std::unique_ptr<PlayingDataTable> m_playingData;
    std::unique_ptr<NonPlayingDataTable> m_nonPlayingData;
    std::unique_ptr<LanguageIndexArray> m_languageIndex;
};

#endif
