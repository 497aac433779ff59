#ifndef VEX_PEOPLE_ACTUALPERSON_H
#define VEX_PEOPLE_ACTUALPERSON_H

#include "core/CompactString.h"
#include "core/PackedDate.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/ShortDate.h"
#include "people/ActualPersonExtras.h"
#include "people/Person.h"
#include "people/RelationshipContainer.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class Ban;
class BanArray;
class City;
class Club;
class DBRecordArray;
class Confidence;
class Contract;
class ContractList;
class DBSectionArray;
class DatabaseTables;
class FutureTransfer;
class JobPreferences;
class Loan;
class Nation;
class NonPlayingHistory;
class NonPlayingHistoryEntry;
class NonPlayer;
class Official;
class PersonData;
class PersonLanguageArray;
class PersonLanguageLink;
class PersonName;
class PersonNameTable;
class PersonPreferences;
class Player;
class PlayingHistory;
class PlayingHistoryEntry;
class PropertiedArray;
class Relationship;
class Retirement;
class Stadium;
class StartingInjury;
class StartingInjuryArray;
class Team;

// A living person of the game: a non-player (type 1), a player (2), both
// (3) or a match official (4). The person type is also its stream kind and
// decides which parts it owns: a NonPlayer part (types 1 and 3), a Player
// part (2 and 3) or an Official part (4), and a PersonData record for every
// type but 4.
//
// Between reading and link-up every reference holds the number read from
// the file; nothing follows one before LinkUp, and destroying a person
// touches no record it names.
class ActualPerson : public Person, public RelationshipContainer
{
    VEX_DECLARE_POOLED(ActualPerson)

public:
    enum PersonType : uint8_t
    {
        kNonPlayer = 1,
        kPlayer = 2,
        kPlayerNonPlayer = 3,
        kOfficial = 4,
    };

    // Data versions that move fields of the body.
    static constexpr uint16_t kLastVersionWithoutExtraValues = 1105;
    static constexpr uint16_t kLastVersionWithoutNameWord = 1123;
    static constexpr uint16_t kFirstVersionWithOldSigned = 1070;
    static constexpr uint16_t kLastVersionWithoutOldIndex = 1020;
    static constexpr uint16_t kVersionWithSecondOldIndex = 1021;
    static constexpr uint16_t kLastVersionWithoutOldDate = 1032;

    explicit ActualPerson(uint8_t personType = kPlayer);
    ~ActualPerson() override;

    // DatabaseRecord
    bool GetName(wxString& name) const override;
    bool CreateNew() override;
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    void LinkUpOwnParts(DatabaseTables& database) override;
    void CountSharedReferences() override;
    int GetStreamKind() const override { return m_personType; }
    bool MatchesName(const wxString& text) const override;
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetPropertyWithoutAccents(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override;
    uint32_t GetImageCode() const override;

    // Person
    bool IsActualPerson() const override { return true; }
    ActualPerson* AsActualPerson() override { return this; }
    const ActualPerson* AsActualPerson() const override { return this; }
    void GetFullDisplayName(wxString& name) const override;

    // RelationshipContainer: the relationships live in the preferences
    // part, created by the first add and deleted when it holds nothing.
    uint8_t GetRelationshipCount() const override;
    Relationship* GetRelationshipAt(uint8_t index) const override;
    bool AddRelationship(Relationship* relationship) override;
    void RemoveRelationshipAt(uint8_t index) override;
    void RemoveRelationship(Relationship* relationship) override;

    // Person types and parts.
    static bool IsPlayerType(uint8_t type) { return type == kPlayer || type == kPlayerNonPlayer; }
    static bool IsNonPlayerType(uint8_t type) { return type == kNonPlayer || type == kPlayerNonPlayer; }
    static bool IsOfficialType(uint8_t type) { return type == kOfficial; }
    uint8_t GetPersonType() const { return m_personType; }
    // Gives the person the parts of another type 1 to 4 and drops the
    // others; nothing for the same type or any other value.
    void SetPersonType(uint8_t type);
    // With any false: exactly a player (non-player); with any true: any type
    // with the player (non-player) side. The part must exist either way.
    bool IsPlayer(bool any) const;
    bool IsNonPlayer(bool any) const;
    bool IsPlayerNonPlayer() const;
    bool IsOfficial() const;
    Player* GetPlayer() const { return m_player; }
    NonPlayer* GetNonPlayer() const { return m_nonPlayer; }
    Official* GetOfficial() const { return m_official; }

    // Names (shared records of the Database's three name tables).
    wxString GetFirstName() const;
    wxString GetSecondName() const;
    wxString GetCommonName() const;
    wxString GetFullName() const { return m_fullName.ToWxString(); }
    void SetFullName(const wxString& name);
    // First name, a blank, second name; the one present; false for neither.
    bool GetFirstAndSecondName(wxString& name) const;
    void SetFirstName(const wxString& text);
    void SetSecondName(const wxString& text);
    void SetCommonName(const wxString& text);
    PersonName* GetFirstNameRecord() const { return m_firstName.Get(); }
    PersonName* GetSecondNameRecord() const { return m_secondName.Get(); }
    PersonName* GetCommonNameRecord() const { return m_commonName.Get(); }

    Nation* GetNation() const { return m_nation.Get(); }
    // Moves the person and its three names to the nation.
    void SetNation(Nation* nation);

    ShortDate GetDateOfBirth() const { return m_dateOfBirth; }
    void SetDateOfBirth(const ShortDate& date) { m_dateOfBirth = date; }
    // Whole years at the game start date; -1 without a date of birth.
    int8_t GetAge() const;
    bool IsFemale() const { return m_female; }
    // True is kept only while the club job is Physio.
    void SetFemale(bool female);
    City* GetCityOfBirth() const { return m_cityOfBirth.Get(); }
    void SetCityOfBirth(City* city);
    Club* GetLinkedClub() const { return m_linkedClub.Get(); }
    // Nothing edits the linked club; the builder sets it.
    void SetLinkedClub(Club* club) { m_linkedClub = club; }

    uint8_t GetInternationalAppearances() const { return m_caps[0]; }
    uint8_t GetInternationalGoals() const { return m_caps[1]; }
    uint8_t GetU21InternationalAppearances() const { return m_caps[2]; }
    uint8_t GetU21InternationalGoals() const { return m_caps[3]; }
    void SetInternationalAppearances(int value) { m_caps[0] = static_cast<uint8_t>(value); }
    void SetInternationalGoals(int value) { m_caps[1] = static_cast<uint8_t>(value); }
    void SetU21InternationalAppearances(int value) { m_caps[2] = static_cast<uint8_t>(value); }
    void SetU21InternationalGoals(int value) { m_caps[3] = static_cast<uint8_t>(value); }

    Team* GetContractedTeam() const { return m_contractedTeam.Get(); }
    Team* GetNationalTeam() const { return m_nationalTeam.Get(); }
    uint8_t GetClubJob() const { return m_clubJob; }
    uint8_t GetNationJob() const { return m_nationJob; }
    ShortDate GetClubDateJoined() const { return m_clubDateJoined; }
    ShortDate GetNationDateJoined() const { return m_nationDateJoined; }
    void SetClubDateJoined(const ShortDate& date) { m_clubDateJoined = date; }
    void SetNationDateJoined(const ShortDate& date) { m_nationDateJoined = date; }

    PersonData* GetPersonData() const { return m_personData.Get(); }
    // From the PlayingData when the person plays, else the NonPlayingData.
    int8_t GetDetermination() const;
    // The Player part's value when the person has one, else the NonPlayer
    // part's, else 0.
    int16_t GetRankingValue() const;

    // Contracts: created with the first contract, owned.
    ContractList* GetContracts() const { return m_contracts; }
    // Appends a contract the person then owns; false, taking nothing, when
    // the list already holds the 255 its byte count can say.
    bool AddContract(Contract* contract);

    // Jobs, teams and contracts (people/ActualPersonJobs.cpp). A setter
    // ignores a value its rules refuse; the team setters keep the teams'
    // lists and the person's contracts in step.
    bool AcceptsClubJob(uint8_t job) const;
    bool AcceptsNationJob(uint8_t job) const;
    void SetClubJob(uint8_t job);
    void SetNationJob(uint8_t job);
    Club* GetContractedClub() const;
    void SetContractedTeam(Team* team);
    Nation* GetContractedNation() const;
    // The nation's main team becomes the national team; null leaves it.
    void SetContractedNation(Nation* nation);
    // The contract with the contracted club, with another club, with a nation.
    Contract* GetClubContract() const;
    Contract* GetCoownershipContract() const;
    Contract* GetNationContract() const;
    Club* GetCoownedBy() const;
    void SetCoownedBy(Club* club);
    int32_t GetCoownWage() const;
    void SetCoownWage(int32_t wage);
    // Removes every contract whose employer is the club.
    void RemoveClubContracts(const Club* club);

    // The club contract's fields: defaults, and changes ignored, without one.
    ShortDate GetClubContractStarted() const;
    ShortDate GetClubContractExpires() const;
    void SetClubContractStarted(const ShortDate& date);
    void SetClubContractExpires(const ShortDate& date);
    bool IsClubFullTime() const;
    void SetClubFullTime(bool fullTime);
    int32_t GetClubWage() const;
    void SetClubWage(int32_t wage);
    int32_t GetAppearanceBonus() const;
    void SetAppearanceBonus(int32_t bonus);
    int32_t GetGoalBonus() const;
    void SetGoalBonus(int32_t bonus);
    int8_t GetPromotionWageIncrease() const;
    void SetPromotionWageIncrease(int value);
    int8_t GetRelegationWageDecrease() const;
    void SetRelegationWageDecrease(int value);
    int8_t GetYearlyWageIncrease() const;
    void SetYearlyWageIncrease(int value);
    int32_t GetMinimumFee() const;
    void SetMinimumFee(int32_t value);
    int32_t GetRelegationReleaseFee() const;
    void SetRelegationReleaseFee(int32_t value);
    int32_t GetNonPromotionReleaseFee() const;
    void SetNonPromotionReleaseFee(int32_t value);
    int8_t GetSquadNumber() const;
    void SetSquadNumber(int number);
    // The nation contract's fields.
    ShortDate GetNationContractStarted() const;
    ShortDate GetNationContractExpires() const;
    int32_t GetNationWage() const;
    void SetNationContractStarted(const ShortDate& date);
    void SetNationContractExpires(const ShortDate& date);
    void SetNationWage(int32_t wage);

    // Loan, future transfer, confidence and retirements
    // (people/ActualPersonLinks.cpp): each record exists exactly while the
    // person has a value of it; its fields read as defaults without it.
    Club* GetLoanClub() const;
    Team* GetLoanTeam() const;
    void SetLoanClub(Club* club);
    ShortDate GetLoanStartDate() const;
    ShortDate GetLoanEndDate() const;
    void SetLoanStartDate(const ShortDate& date);
    void SetLoanEndDate(const ShortDate& date);
    bool CanLoanBeRecalled() const;
    void SetLoanCanBeRecalled(bool recall);
    int8_t GetLoanSquadNumber() const;
    void SetLoanSquadNumber(int number);
    int32_t GetLoanFutureCash() const;
    void SetLoanFutureCash(int32_t cash);
    int8_t GetLoanWagesPercentage() const;
    void SetLoanWagesPercentage(int percentage);
    Club* GetFutureTransferClub() const;
    Team* GetFutureTransferTeam() const;
    void SetFutureTransferClub(Club* club);
    ShortDate GetFutureTransferDate() const;
    void SetFutureTransferDate(const ShortDate& date);
    int32_t GetFutureTransferFee() const;
    void SetFutureTransferFee(int32_t fee);
    int32_t GetFutureTransferWage() const;
    void SetFutureTransferWage(int32_t wage);
    ShortDate GetFutureTransferEndDate() const;
    void SetFutureTransferEndDate(const ShortDate& date);
    uint8_t GetFutureTransferNewJob() const;
    void SetFutureTransferNewJob(uint8_t job);
    uint16_t GetBoardConfidence() const;
    uint16_t GetFanConfidence() const;
    void SetBoardConfidence(uint16_t value);
    void SetFanConfidence(uint16_t value);
    ShortDate GetRetirementDate() const;
    ShortDate GetNonPlayingRetirementDate() const;
    void SetRetirementDate(const ShortDate& date);
    void SetNonPlayingRetirementDate(const ShortDate& date);

    // Personality attributes of the PersonData record: 0, and changes
    // ignored, without one.
    int8_t GetAdaptability() const;
    int8_t GetAmbition() const;
    int8_t GetControversy() const;
    int8_t GetLoyalty() const;
    int8_t GetPressure() const;
    int8_t GetProfessionalism() const;
    int8_t GetSportsmanship() const;
    int8_t GetTemperament() const;
    void SetAdaptability(int value);
    void SetAmbition(int value);
    void SetControversy(int value);
    void SetLoyalty(int value);
    void SetPressure(int value);
    void SetProfessionalism(int value);
    void SetSportsmanship(int value);
    void SetTemperament(int value);
    void SetDetermination(int value);
    bool IsDeclaredForNation() const;
    void SetDeclaredForNation(bool declared);

    // Job preferences: the part exists exactly while one value is not 0.
    int8_t GetJobPreferenceManager() const;
    int8_t GetJobPreferenceAssistantManager() const;
    int8_t GetJobPreferenceCoach() const;
    int8_t GetJobPreferencePhysio() const;
    int8_t GetJobPreferenceScout() const;
    int8_t GetJobPreferenceGoalkeepingCoach() const;
    int8_t GetJobPreferenceFitnessCoach() const;
    void SetJobPreferenceManager(int value);
    void SetJobPreferenceAssistantManager(int value);
    void SetJobPreferenceCoach(int value);
    void SetJobPreferencePhysio(int value);
    void SetJobPreferenceScout(int value);
    void SetJobPreferenceGoalkeepingCoach(int value);
    void SetJobPreferenceFitnessCoach(int value);

    // What a change of person type leaves behind (people/ActualPersonType.cpp).
    void ApplyOfficialType();
    void ApplyPlayerNonPlayerType();
    void ApplyPlayerType();
    void ApplyNonPlayerType();

    // Second nations and international retirement, as relationships.
    void GetSecondNations(DBRecordArray& nations) const;
    void AddSecondNation(Nation* nation);
    void RemoveSecondNation(Nation* nation);
    bool IsInternationallyRetired() const;
    void SetInternationallyRetired(bool retired);

    // Bans: records of the BanTable the person lists.
    uint8_t GetBanCount() const;
    Ban* GetBanAt(size_t index) const;
    // A new ban of the person, added to the BanTable; null when no unique
    // ID is left.
    Ban* AddBan();
    void AttachBan(Ban* ban);
    // Takes the ban out of the list and out of the BanTable, which deletes
    // it; nothing without a list or for null.
    void DeleteBan(Ban* ban);
    void DeleteAllBans();
    // A new starting injury of the person, added to its table.
    StartingInjury* AddStartingInjury();
    void DeleteAllStartingInjuries();
    // A new language link of the person (no language, proficiency 0), in
    // the person's list and the PersonLanguageTable.
    PersonLanguageLink* AddLanguage();
    void DeleteLanguage(PersonLanguageLink* link);
    void DeleteAllLanguages();

    // History lines beside the add and count operations: deleting takes the
    // line out of its list and deletes it, moving places it at a position
    // (past the end: last), nothing without the list. Moving answers
    // whether the line changed place (false for a line not in the list or
    // already there).
    void DeletePlayingHistoryEntry(PlayingHistoryEntry* entry);
    void DeleteNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry);
    bool MovePlayingHistoryEntry(PlayingHistoryEntry* entry, size_t position);
    bool MoveNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry, size_t position);
    // Empties the list, then lists every line in order.
    void GetPlayingHistoryEntries(PropertiedArray& entries) const;
    void GetNonPlayingHistoryEntries(PropertiedArray& entries) const;
    // The line at the index or null; true when there is one.
    bool GetPlayingHistoryEntry(size_t index, PlayingHistoryEntry*& entry) const;
    bool GetNonPlayingHistoryEntry(size_t index, NonPlayingHistoryEntry*& entry) const;

    // Clean-ups for a record being deleted elsewhere, and the detaching of
    // the person itself before it is deleted (people/ActualPersonCleanUp.cpp).
    void RemovePerson(const Person* person);
    void RemoveClub(const Club* club);
    void RemoveStadium(const Stadium* stadium);
    void RemoveTeam(const Team* team);
    void RemoveCityOfBirth(const City* city);
    void ClearAllLinks();

    PersonPreferences* GetPreferences() const { return m_preferences; }
    JobPreferences* GetJobPreferences() const { return GetExtra(&ActualPersonExtras::jobPreferences); }

    // Records that link themselves to the person when they are linked up.
    Loan* GetLoan() const { return GetExtra(&ActualPersonExtras::loan); }
    void SetLoan(Loan* loan) { SetExtra(&ActualPersonExtras::loan, loan); }
    Confidence* GetConfidence() const { return GetExtra(&ActualPersonExtras::confidence); }
    void SetConfidence(Confidence* confidence) { SetExtra(&ActualPersonExtras::confidence, confidence); }
    FutureTransfer* GetFutureTransfer() const { return GetExtra(&ActualPersonExtras::futureTransfer); }
    void SetFutureTransfer(FutureTransfer* transfer) { SetExtra(&ActualPersonExtras::futureTransfer, transfer); }
    Retirement* GetPlayingRetirement() const { return GetExtra(&ActualPersonExtras::playingRetirement); }
    void SetPlayingRetirement(Retirement* retirement) { SetExtra(&ActualPersonExtras::playingRetirement, retirement); }
    Retirement* GetNonPlayingRetirement() const { return GetExtra(&ActualPersonExtras::nonPlayingRetirement); }
    void SetNonPlayingRetirement(Retirement* retirement)
    {
        SetExtra(&ActualPersonExtras::nonPlayingRetirement, retirement);
    }
    void AttachLanguage(PersonLanguageLink* link);
    PersonLanguageArray* GetLanguages() const { return m_languages; }
    uint8_t GetLanguageCount() const;
    PersonLanguageLink* GetLanguageAt(size_t index) const;

    // Starting injuries: records of the StartingInjuryTable the person
    // lists in table order.
    uint8_t GetStartingInjuryCount() const;
    StartingInjury* GetStartingInjuryAt(size_t index) const;
    // Lists an existing starting injury (its link-up after loading).
    void AttachStartingInjury(StartingInjury* injury);
    // Takes the injury out of the list and out of its table, which deletes
    // it; nothing without a list or for null.
    void DeleteStartingInjury(StartingInjury* injury);
    // Takes the injury out of the person's list only, for a table that
    // removes it from itself.
    void DetachStartingInjury(StartingInjury* injury);

    // History lines, owned by their lists and stored in the history files;
    // at most 255 of each. Adding creates the list on first use and answers
    // false, taking nothing, when the list is full.
    bool AddPlayingHistoryEntry(PlayingHistoryEntry* entry);
    uint8_t GetPlayingHistoryCount() const;
    PlayingHistoryEntry* GetPlayingHistoryEntryAt(size_t index) const;
    // The first line (null without one) and the number of lines.
    uint8_t GetFirstPlayingHistoryEntry(PlayingHistoryEntry*& entry) const;
    PlayingHistory* GetPlayingHistory() const { return m_playingHistory; }
    bool AddNonPlayingHistoryEntry(NonPlayingHistoryEntry* entry);
    uint8_t GetNonPlayingHistoryCount() const;
    NonPlayingHistoryEntry* GetNonPlayingHistoryEntryAt(size_t index) const;
    uint8_t GetFirstNonPlayingHistoryEntry(NonPlayingHistoryEntry*& entry) const;
    NonPlayingHistory* GetNonPlayingHistory() const { return m_nonPlayingHistory; }


private:
    bool ReadParts(BufferedDataInputStream& stream);
    bool ReadIdentity(BufferedDataInputStream& stream);
    bool ReadEmployment(BufferedDataInputStream& stream);
    bool ReadOwnedParts(BufferedDataInputStream& stream);
    bool ReadTrailer(BufferedDataInputStream& stream);
    bool WriteParts(BufferedDataOutputStream& stream);
    bool WriteIdentity(BufferedDataOutputStream& stream);
    bool WriteEmployment(BufferedDataOutputStream& stream);
    bool WriteOwnedParts(BufferedDataOutputStream& stream);
    bool WriteTrailer(BufferedDataOutputStream& stream);
    void SetName(RecordRef<PersonName>& slot, PersonNameTable& table, const wxString& text);
    bool AcceptsJobOfType(uint8_t job) const;
    // Appends a new contract with the employer unless the person already has
    // one with it; answers the contract with the employer either way.
    Contract* EnsureClubContract(Club* club);
    Contract* EnsureNationContract(Nation* nation);
    Contract* AppendNewContract(bool coOwned);
    void RemoveConfidence();
    void RemoveLoan();
    void RemoveFutureTransfer();
    void SetJobPreference(int job, int value);
    void ApplyTypeCleanUp();
    void DropPlayer();
    void DropNonPlayer();
    void CreatePersonData();
    void DeletePersonData();
    // The starting-injury and history lists (people/ActualPersonLists.cpp).
    void LinkUpHistories(DatabaseTables& database);
    void DeleteInjuriesAndHistories();

    // The rarely set slots (ActualPersonExtras): null while the person has
    // none. Extras() creates the part; TrimExtras() frees it once nothing
    // in it is set.
    template <class T> T* GetExtra(T* ActualPersonExtras::*slot) const
    {
        return m_extras != nullptr ? m_extras->*slot : nullptr;
    }
    template <class T> void SetExtra(T* ActualPersonExtras::*slot, T* value)
    {
        if (value == nullptr && m_extras == nullptr)
            return;
        Extras().*slot = value;
        if (value == nullptr)
            TrimExtras();
    }
    ActualPersonExtras& Extras();
    void TrimExtras();

    // Ordered by size so that the record has no padding: it is the largest
    // record kind by count, held a quarter of a million times.
    NonPlayer* m_nonPlayer = nullptr;
    Player* m_player = nullptr;
    Official* m_official = nullptr;
    RecordRef<PersonName> m_firstName;
    RecordRef<PersonName> m_secondName;
    RecordRef<PersonName> m_commonName;
    RecordRef<Nation> m_nation;
    RecordRef<Club> m_linkedClub;
    RecordRef<Team> m_nationalTeam;
    RecordRef<Team> m_contractedTeam;
    RecordRef<PersonData> m_personData;
    RecordRef<City> m_cityOfBirth;
    ContractList* m_contracts = nullptr;
    PersonPreferences* m_preferences = nullptr;
    PersonLanguageArray* m_languages = nullptr;
    PlayingHistory* m_playingHistory = nullptr;
    NonPlayingHistory* m_nonPlayingHistory = nullptr;
    ActualPersonExtras* m_extras = nullptr;
    CompactString m_fullName;
    PackedDate m_dateOfBirth;
    PackedDate m_clubDateJoined;
    PackedDate m_nationDateJoined;
    uint8_t m_personType;
    bool m_female = false;
    uint8_t m_caps[4] = {};
    uint8_t m_nationJob = 0;
    uint8_t m_clubJob = 0;
    uint8_t m_clubStaffJob = 0;
    uint8_t m_nationStaffJob = 0;
    int8_t m_extraValue1 = -1;
    int8_t m_extraValue2 = 0;
};

#endif
